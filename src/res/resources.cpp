#include "res/resources.h"

#include "res/picture_icon.h"

#include <QPainter>
#include <QSvgRenderer>

#include <map>
#include <tuple>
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
        {kBmpSavePic, ":/res/save_picture.svg"}, {kBmpKey, ":/res/key.svg"},
        {kBmpKeyHot, ":/res/key_hot.svg"}, {kBmpSpinPreview, ":/res/spin_preview.svg"},
        {kBmpUsbDenied, ":/res/usb_denied.svg"},
    };
    for (const auto& [resource, path] : kPaths)
        if (resource == id)
            return path;
    return nullptr;
}

// Cursors are drawn 32 pixels square; the hot spot is the pixel that points.
struct CursorPicture {
    int id;
    const char* path;
    int hotX;
    int hotY;
};

constexpr int kCursorSize = 32;

constexpr CursorPicture kCursors[] = {
    {kCurCrossHair, ":/res/cursor_cross.svg", 15, 11}, {kCurRotate, ":/res/cursor_rotate.svg", 15, 15},
    {kCurBucket, ":/res/cursor_fill.svg", 6, 18},      {kCurPencil, ":/res/cursor_pencil.svg", 4, 16},
    {kCurFourWay, ":/res/cursor_move.svg", 11, 11},    {kCurDropCopy, ":/res/cursor_copy.svg", 0, 0},
    {kCurDropMove, ":/res/cursor_drop.svg", 0, 0},     {kCurNoDrop, ":/res/cursor_no.svg", 11, 11},
    {kCurSelect, ":/res/cursor_select.svg", 7, 4},     {kCurPlace, ":/res/cursor_place.svg", 7, 4},
};

// A row of pictures of one size; as many as the drawing is wide.
struct Strip {
    int id;
    const char* path;
    int width;
    int height;
};

constexpr Strip kStrips[] = {
    {kToolBarEditMenu, ":/res/edit_commands.svg", 17, 16},
    {kToolBarPalette, ":/res/palette.svg", 20, 18},
    {kBmpFontTypes, ":/res/font_types.svg", 16, 16},
};

const Strip* StripOf(int id)
{
    for (const Strip& strip : kStrips)
        if (strip.id == id)
            return &strip;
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

// The drawing at `path` over a transparent picture of the given size in pixels.
static QImage RenderSvg(const char* path, QSize pixels)
{
    EnsureResourcesLoaded();
    QSvgRenderer renderer(QString::fromLatin1(path));
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    return image;
}

QPixmap ResourcePixmap(int id, int size, qreal devicePixelRatio)
{
    const char* path = PathOf(id);
    if (!path)
        return {};
    const int pixels = qRound(size * devicePixelRatio);
    QPixmap pixmap = QPixmap::fromImage(RenderSvg(path, QSize(pixels, pixels)));
    pixmap.setDevicePixelRatio(devicePixelRatio);
    return pixmap;
}

QIcon ResourceIcon(int id)
{
    const char* path = PathOf(id);
    if (!path)
        return {};
    return PictureIcon([path](QSize size) { return RenderSvg(path, size); });
}

QCursor ResourceCursor(int id)
{
    for (const CursorPicture& cursor : kCursors)
        if (cursor.id == id)
            return QCursor(QPixmap::fromImage(RenderSvg(cursor.path, QSize(kCursorSize, kCursorSize))), cursor.hotX,
                           cursor.hotY);
    return QCursor(Qt::ArrowCursor);
}

// How many pictures a strip holds, read once from its drawing's width.
static int PictureCount(const Strip& strip)
{
    static std::map<int, int> counts;
    const auto [found, added] = counts.try_emplace(strip.id, 0);
    if (added) {
        EnsureResourcesLoaded();
        found->second = QSvgRenderer(QString::fromLatin1(strip.path)).defaultSize().width() / strip.width;
    }
    return found->second;
}

QSize StripImageSize(int stripId)
{
    const Strip* strip = StripOf(stripId);
    return strip ? QSize(strip->width, strip->height) : QSize();
}

// Picture `index` of a strip drawn `cell` pixels large. The whole strip is drawn at once, so that
// each picture lands on the same pixels as in the row, and kept, so that a window with many
// buttons draws it once.
static QImage StripPicture(const Strip& strip, int index, QSize cell)
{
    static std::map<std::tuple<int, int, int>, QImage> drawn;
    QImage& row = drawn[{strip.id, cell.width(), cell.height()}];
    if (row.isNull())
        row = RenderSvg(strip.path, QSize(cell.width() * PictureCount(strip), cell.height()));
    return row.copy(index * cell.width(), 0, cell.width(), cell.height());
}

QPixmap StripImage(int stripId, int index, qreal devicePixelRatio)
{
    const Strip* strip = StripOf(stripId);
    if (!strip || index < 0 || index >= PictureCount(*strip))
        return {};
    const QSize cell(qRound(strip->width * devicePixelRatio), qRound(strip->height * devicePixelRatio));
    QPixmap pixmap = QPixmap::fromImage(StripPicture(*strip, index, cell));
    pixmap.setDevicePixelRatio(devicePixelRatio);
    return pixmap;
}

QIcon StripIcon(int stripId, int index)
{
    const Strip* strip = StripOf(stripId);
    if (!strip || index < 0 || index >= PictureCount(*strip))
        return {};
    return PictureIcon([strip, index](QSize size) { return StripPicture(*strip, index, size); });
}
