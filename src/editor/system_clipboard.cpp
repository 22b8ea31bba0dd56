/*
 * Puts the editor's copied picture on the application's Qt clipboard, with the selection block
 * when one is given, and reads each of them back.
 */
#include "editor/system_clipboard.h"

#include "editor/selection_block.h"
#include "platform/clipboard_format.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

void SystemClipboard::Put(const QImage& picture, const std::vector<std::uint8_t>* selectionBlock)
{
    // Qt's setMimeData takes ownership of this object, so it is not deleted here.
    auto* data = new QMimeData;
    data->setImageData(picture);
    // Without a block only the image is offered, and SelectionBlock then finds nothing.
    if (selectionBlock)
        data->setData(ClipboardFormatMime(kSelectionBlockFormat),
                      QByteArray(reinterpret_cast<const char*>(selectionBlock->data()),
                                 static_cast<qsizetype>(selectionBlock->size())));
    QGuiApplication::clipboard()->setMimeData(data);
}

std::optional<std::vector<std::uint8_t>> SystemClipboard::SelectionBlock() const
{
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    const QString format = ClipboardFormatMime(kSelectionBlockFormat);
    if (!data || !data->hasFormat(format))
        return std::nullopt;
    const QByteArray bytes = data->data(format);
    // The bytes are copied out, so the result stays valid after the clipboard changes.
    return std::vector<std::uint8_t>(bytes.begin(), bytes.end());
}

std::optional<QImage> SystemClipboard::Picture() const
{
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (!data || !data->hasImage())
        return std::nullopt;
    QImage picture = qvariant_cast<QImage>(data->imageData());
    // Image data that does not convert to a picture is treated as no picture.
    if (picture.isNull())
        return std::nullopt;
    return picture;
}
