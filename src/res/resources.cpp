#include "res/resources.h"

#include <QPainter>
#include <QSvgRenderer>

#include <utility>

namespace {

const char* PathOf(int id)
{
    static const std::pair<int, const char*> kPaths[] = {
        {kIconProgram, ":/res/program.svg"}, {kBmpExit, ":/res/exit.svg"},
        {kBmpOpen, ":/res/open.svg"},        {kBmpSave, ":/res/save.svg"},
        {kBmpClear, ":/res/clear.svg"},      {kBmpSend, ":/res/send.svg"},
        {kBmpUsbOff, ":/res/usb_off.svg"},   {kBmpUsbOn, ":/res/usb_on.svg"},
        {kBmpImport, ":/res/import.svg"},    {kBmpLoadPic, ":/res/load_picture.svg"},
        {kBmpSavePic, ":/res/save_picture.svg"},
    };
    for (const auto& [resource, path] : kPaths)
        if (resource == id)
            return path;
    return nullptr;
}

} // namespace

// The pictures live in this library's resource file, which the linker would leave out unless it
// is asked for by name. Outside any namespace, where the file's start-up function is declared.
static void EnsureResourcesLoaded()
{
    static bool loaded = false;
    if (!loaded) {
        Q_INIT_RESOURCE(spinvane);
        loaded = true;
    }
}

QPixmap ResourcePixmap(int id, int size, qreal devicePixelRatio)
{
    EnsureResourcesLoaded();
    const char* path = PathOf(id);
    if (!path)
        return {};
    QSvgRenderer renderer(QString::fromLatin1(path));
    const int pixels = qRound(size * devicePixelRatio);
    QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    QPixmap pixmap = QPixmap::fromImage(image);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    return pixmap;
}

QIcon ResourceIcon(int id)
{
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64, 128})
        icon.addPixmap(ResourcePixmap(id, size));
    return icon;
}
