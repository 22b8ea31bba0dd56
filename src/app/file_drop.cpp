#include "app/file_drop.h"

#include "device/input_file.h"
#include "device/picture_import.h"

#include <QFileInfo>

#include <optional>

namespace {

// The kind a file is taken for by its name's extension, case aside; none for a name no button
// opens.
std::optional<DroppedKind> KindByName(const QFileInfo& file)
{
    const QString suffix = file.suffix().toLower();
    // A recovery copy opens as the work it holds.
    if (suffix == u"bin" || suffix == u"recovery")
        return DroppedKind::Project;
    if (suffix == u"pic")
        return DroppedKind::PictureFile;
    if (!suffix.isEmpty() && ImportSuffixes().contains(suffix))
        return DroppedKind::Picture;
    return std::nullopt;
}

} // namespace

std::variant<DroppedFile, AddedText> ReadDrop(const QList<QUrl>& urls)
{
    if (urls.size() > 1)
        return AddedText::DropSeveralFiles;
    if (urls.isEmpty())
        return AddedText::DropUnknownKind;
    const QUrl& url = urls.constFirst();
    if (!url.isLocalFile())
        return AddedText::DropRemoteFile;
    const QFileInfo file(url.toLocalFile());
    if (file.isDir())
        return AddedText::DropFolder;
    if (const auto kind = KindByName(file))
        return DroppedFile{*kind, file.filePath().toStdU16String()};
    return AddedText::DropUnknownKind;
}

std::variant<DroppedFile, FileProblem> ReadNamedFile(const std::u16string& path)
{
    if (const InputFile file(path); !file.IsOpen())
        return file.Problem();
    return DroppedFile{KindByName(QFileInfo(QString::fromStdU16String(path))).value_or(DroppedKind::Picture), path};
}
