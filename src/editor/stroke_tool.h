#pragma once

#include "editor/disc_geometry.h"
#include "editor/disc_mapping.h"
#include "platform/colorref.h"
#include "platform/rect.h"

class CanvasCellMap;
class DiscLayout;
class Surface;

// What a drawing tool works on during a stroke: the screen being edited and its disc, the undo
// history, the snapshot of the screen taken at the press, and the editor's scratch pictures.
class ToolEnvironment {
public:
    virtual const DiscGeometry& Geometry() const = 0;
    virtual ScreenColours Pixels() = 0;
    // The drawing colour, or the background colour for a stroke of the right button.
    virtual COLORREF StrokeColour() const = 0;
    virtual void PushUndo() = 0;
    virtual void TakeSnapshot() = 0;
    // The screen back as the snapshot holds it.
    virtual void RestoreSnapshot() = 0;
    // Shows what the stroke changed and hands the screen to the project if anything did.
    virtual void Refresh() = 0;
    // Where the cells show on the canvas at the current zoom.
    virtual const DiscLayout& Layout() const = 0;
    // A picture to draw shapes on, of whatever size the shape sets.
    virtual Surface& Scratch() = 0;
    // The cells under every canvas pixel at the current zoom.
    virtual const CanvasCellMap& CellMap() = 0;

protected:
    ~ToolEnvironment() = default;
};

// One tool's answer to a stroke of the mouse, from a press on the canvas to the release. Points
// are canvas pixels.
class StrokeTool {
public:
    virtual ~StrokeTool() = default;
    virtual void Press(ToolEnvironment&, Point) {}
    virtual void Move(ToolEnvironment&, Point) {}
    virtual void Release(ToolEnvironment&, Point) {}
};
