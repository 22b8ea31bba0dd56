#include "cli/export_command.h"

#include "app/lang_table.h"
#include "cli/cli_texts.h"
#include "cli/file_batch.h"
#include "cli/project_reading.h"
#include "cli/screen_pictures.h"
#include "model/screen_set.h"

#include <QDir>
#include <QFileInfo>

#include <array>
#include <vector>

namespace {

// "screen01.png", "screen01-strip.png": two digits, as a project holds at most 21 screens, so
// the files sort in the screens' order.
QString FileName(int screen, const char* suffix)
{
    return QStringLiteral("screen%1%2.png").arg(screen, 2, 10, QLatin1Char('0')).arg(QLatin1String(suffix));
}

std::vector<PlannedFile> PlanFiles(const CCBmpData& screens, const QDir& folder)
{
    ScreenPictures pictures;
    std::vector<PlannedFile> files;
    std::array<COLORREF, kScreenPixels> colours;
    for (int i = 0; i < screens.m_nCount; ++i) {
        screens.UnpackPixels(screens.Screen(i), colours.data());
        files.push_back({folder.filePath(FileName(i + 1, "")), PngBytes(pictures.Disc(colours))});
        files.push_back({folder.filePath(FileName(i + 1, "-strip")), PngBytes(StripPicture(colours))});
    }
    return files;
}

// The outermost folder of the path that is missing, which making the path makes; empty when the
// path exists.
QString OutermostMissing(const QString& folder)
{
    QString missing;
    for (QFileInfo info(QDir(folder).absolutePath()); !info.exists(); info = QFileInfo(info.absolutePath()))
        missing = info.absoluteFilePath();
    return missing;
}

// Removes the folders making `folder` made, from the innermost out to `outermost`, each only if
// it is empty.
void RemoveMadeFolders(const QString& folder, const QString& outermost)
{
    for (QString path = QDir(folder).absolutePath(); QDir().rmdir(path) && path != outermost;
         path = QFileInfo(path).absolutePath()) {
    }
}

} // namespace

ExitStatus RunExport(const QString& project, const QString& folder, CliContext& context)
{
    const ReadProject read = ReadProjectWithScreens(project, context.err, EditorText(kMsgNoData));
    if (read.status != ExitStatus::Ok)
        return read.status;
    const std::vector<PlannedFile> files = PlanFiles(*read.screens, QDir(folder));
    for (const PlannedFile& file : files) {
        if (file.bytes.isEmpty()) {
            Report(context.err, file.path, EditorText(kMsgWriteFileError));
            return ExitStatus::WriteError;
        }
    }

    const QString made = OutermostMissing(folder);
    if (!made.isEmpty() && !QDir().mkpath(folder)) {
        RemoveMadeFolders(folder, made);
        Report(context.err, folder, EditorText(kMsgWriteFileError));
        return ExitStatus::WriteError;
    }
    if (const int failed = WriteAllOrNothing(files); failed >= 0) {
        if (!made.isEmpty())
            RemoveMadeFolders(folder, made);
        Report(context.err, files[static_cast<std::size_t>(failed)].path, EditorText(kMsgWriteFileError));
        return ExitStatus::WriteError;
    }
    for (const PlannedFile& file : files)
        context.out << Utf8(file.path) << '\n';
    return ExitStatus::Ok;
}
