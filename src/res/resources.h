#pragma once

#include <QCursor>
#include <QIcon>
#include <QPixmap>

// The program's pictures by their resource numbers.
enum ResourceId : int {
    kIconProgram = 128,
    kBmpKey = 130,
    kBmpKeyHot = 131,
    kBmpExit = 152,
    kBmpOpen = 155,
    kBmpSave = 156,
    kBmpClear = 157,
    kBmpSend = 159,
    kBmpUsbOff = 176,
    kBmpUsbOn = 177,
    // The fan is connected, but this user may not open it.
    kBmpUsbDenied = 178,
    kBmpImport = 184,
    kBmpLoadPic = 300,
    kBmpSavePic = 301,
    kBmpSpinPreview = 302,
    kCurCrossHair = 231,
    kCurRotate = 234,
    kCurBucket = 239,
    kCurPencil = 240,
    kCurFourWay = 245,
    kCurDropCopy = 246,
    kCurDropMove = 247,
    kCurNoDrop = 248,
    kCurSelect = 6146,
    kCurPlace = 6147,
    // Picture strips of buttons and menu items, one picture after another in a row.
    kToolBarEditMenu = 8000,
    kToolBarPalette = 8003,
    kBmpFontTypes = 149,
};

// The picture drawn `size` pixels square for a screen of the given pixel ratio; a null pixmap for
// a number that names no picture.
QPixmap ResourcePixmap(int id, int size, qreal devicePixelRatio = 1.0);

// The picture as an icon, drawn at the sizes windows, buttons and menus ask for when they do.
QIcon ResourceIcon(int id);

// The cursor with its hot spot; the arrow for a number that names no cursor.
QCursor ResourceCursor(int id);

// The size of one picture of a strip; empty for a number that names no strip.
QSize StripImageSize(int stripId);

// Picture `index` of a strip for a screen of the given pixel ratio; a null pixmap past the strip's
// end or for a number that names no strip.
QPixmap StripImage(int stripId, int index, qreal devicePixelRatio = 1.0);

// Picture `index` of a strip as an icon, drawn at the sizes asked for when they are; a null icon
// past the strip's end or for a number that names no strip.
QIcon StripIcon(int stripId, int index);
