#include "cli/build_command.h"

#include "app/lang_table.h"
#include "cli/cli_texts.h"
#include "cli/picture_screens.h"
#include "device/picture_import.h"
#include "device/project_images.h"
#include "model/screen_set.h"

#include <algorithm>
#include <vector>

namespace {

const QString kCounterClockwise = QStringLiteral("--ccw");
const QString kDither = QStringLiteral("--dither");

std::filesystem::path PathOf(const QString& name)
{
    return name.toStdU16String();
}

// The screens of the pictures, at most 21, or the picture that could not be read.
struct ImportedPictures {
    std::vector<ScreenLeds> screens;
    // Frames beyond the 21st.
    int leftOut = 0;
    QString unreadable;
};

// The frames are counted first, so that every picture is decoded with the number of screens it
// fills known: the first 21 frames, in order, as the files count them. A picture that finds no
// room is not decoded, but its file must still be a picture, so that a mistyped name is never
// passed over.
ImportedPictures ImportAll(const BuildRequest& request)
{
    ImportedPictures imported;
    std::vector<int> takes;
    int room = kMaxScreens;
    for (const QString& picture : request.pictures) {
        const int count = PictureFrameCount(PathOf(picture));
        if (count == 0) {
            imported.unreadable = picture;
            return imported;
        }
        takes.push_back(std::min(count, room));
        imported.leftOut += count - takes.back();
        room -= takes.back();
    }
    const auto screens = PictureScreens(request.pictures, takes, request.dither);
    for (std::size_t i = 0; i < screens.size(); ++i) {
        if (takes[i] > 0 && screens[i].empty()) {
            imported.unreadable = request.pictures[static_cast<qsizetype>(i)];
            return imported;
        }
        imported.screens.insert(imported.screens.end(), screens[i].begin(), screens[i].end());
    }
    return imported;
}

} // namespace

QSet<QString> BuildOptions()
{
    return {kCounterClockwise, kDither};
}

BuildRequest BuildRequestOf(const QStringList& files, const QSet<QString>& options)
{
    return {files.value(0), files.mid(1), options.contains(kCounterClockwise), options.contains(kDither)};
}

ExitStatus RunBuild(const BuildRequest& request, CliContext& context)
{
    const ImportedPictures imported = ImportAll(request);
    if (!imported.unreadable.isEmpty()) {
        Report(context.err, imported.unreadable, EditorText(kMsgOpenFileError));
        return ExitStatus::CannotOpen;
    }
    if (imported.leftOut > 0)
        Report(context.err, QStringLiteral("a project holds at most %1 screens: the first %1 are kept, %2 more left out")
                                .arg(kMaxScreens)
                                .arg(imported.leftOut)
                                .toStdU16String());

    CCBmpData screens;
    screens.SetCount(static_cast<int>(imported.screens.size()));
    for (int i = 0; i < screens.m_nCount; ++i)
        screens.PackPixels(imported.screens[static_cast<std::size_t>(i)].data(), screens.Screen(i));
    ProjectImages images;
    if (images.SaveProjectFile(PathOf(request.output), screens, request.counterClockwise) != ProjectFileError::None) {
        Report(context.err, request.output, EditorText(kMsgWriteFileError));
        return ExitStatus::WriteError;
    }
    context.out << "screens: " << screens.m_nCount << '\n';
    return ExitStatus::Ok;
}
