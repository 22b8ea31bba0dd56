#include "cli/build_command.h"

#include "app/lang_table.h"
#include "cli/cli_texts.h"
#include "device/picture_import.h"
#include "device/project_images.h"
#include "editor/disc_dither.h"
#include "editor/imported_screen.h"
#include "model/screen_set.h"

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

ImportedPictures ImportAll(const BuildRequest& request)
{
    ImportedPictures imported;
    ScreenImporter importer;
    const ScreenLeds black{};
    for (const QString& picture : request.pictures) {
        const int room = kMaxScreens - static_cast<int>(imported.screens.size());
        // A picture that finds no room is still looked at, so that a mistyped name is never passed over.
        const int count = PictureFrameCount(PathOf(picture));
        std::vector<QImage> frames;
        if (count > 0 && room > 0)
            frames = ImportPictureFrames(PathOf(picture), StandardCanvasSize(), room);
        if (count == 0 || (room > 0 && frames.empty())) {
            imported.unreadable = picture;
            return imported;
        }
        if (static_cast<int>(frames.size()) == room)
            imported.leftOut += count - room;
        else if (room == 0)
            imported.leftOut += count;
        for (const QImage& frame : frames)
            imported.screens.push_back(
                importer.Imported(request.dither ? DitheredForDisc(frame, kDefaultZoom) : frame, black));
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
