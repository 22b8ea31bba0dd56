#pragma once

#include "device/picture_import.h"
#include "editor/imported_screen.h"

#include <memory>
#include <span>
#include <vector>

// The screens pictures become, as the editor's Import drops a picture in the middle of a black
// screen at the standard zoom: the first `takes[i]` frames of picture i (none for 0), dithered
// first when asked. The pictures are read side by side, one at a time on each of the processor's
// cores, since decoding them is most of the work. A picture found damaged while it is decoded says
// so in its problem.
std::vector<std::vector<ScreenLeds>> PictureScreens(std::span<const std::unique_ptr<PictureFile>> pictures,
                                                    const std::vector<int>& takes, bool dither);
