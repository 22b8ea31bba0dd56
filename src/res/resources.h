#pragma once

#include <QIcon>
#include <QPixmap>

// The program's pictures by their resource numbers.
enum ResourceId : int {
    kIconProgram = 128,
    kBmpExit = 152,
    kBmpOpen = 155,
    kBmpSave = 156,
    kBmpClear = 157,
    kBmpSend = 159,
    kBmpUsbOff = 176,
    kBmpUsbOn = 177,
    kBmpImport = 184,
    kBmpLoadPic = 300,
    kBmpSavePic = 301,
};

// The picture drawn `size` pixels square for a screen of the given pixel ratio; a null pixmap for
// a number that names no picture.
QPixmap ResourcePixmap(int id, int size, qreal devicePixelRatio = 1.0);

// The picture as an icon at the sizes windows, buttons and menus ask for.
QIcon ResourceIcon(int id);
