#include "app/file_drop.h"

#include "device/picture_import.h"

#include <QFileInfo>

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
    const QString suffix = file.suffix().toLower();
    const std::u16string path = file.filePath().toStdU16String();
    // A recovery copy opens as the work it holds.
    if (suffix == u"bin" || suffix == u"recovery")
        return DroppedFile{DroppedKind::Project, path};
    if (suffix == u"pic")
        return DroppedFile{DroppedKind::PictureFile, path};
    if (!suffix.isEmpty() && ImportSuffixes().contains(suffix))
        return DroppedFile{DroppedKind::Picture, path};
    return AddedText::DropUnknownKind;
}
