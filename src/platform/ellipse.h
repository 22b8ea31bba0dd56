#pragma once

#include "platform/colorref.h"
#include "platform/rect.h"

#include <optional>

class Surface;

// The ellipse inscribed in the box (right and bottom excluded), as a drawing context draws it
// with a 1-pixel pen: it touches all four sides of the box, a 1 × 1 box gives one pixel and a
// box one pixel high a horizontal line. The outline is a closed, thin curve of the pen colour;
// with a brush, the pixels inside it take the brush colour. Only pixels on the surface change.
void DrawEllipse(Surface& surface, const Rect& box, COLORREF pen, std::optional<COLORREF> brush);
