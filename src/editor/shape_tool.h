#pragma once

#include "editor/stroke_tool.h"

#include <functional>

// A tool that draws one shape from the press point to the pointer: the undo step and the snapshot
// at the press, then on every move the screen as it was at the press with the shape at its new
// size. The release keeps what the last move drew. The shapes differ only in how they draw.
class ShapeTool : public StrokeTool {
public:
    using Draw = std::function<void(ToolEnvironment& env, Point start, Point end)>;

    // With `drawsAtPress` the shape is drawn from the press point to itself at once.
    explicit ShapeTool(Draw draw, bool drawsAtPress = false);

    void Press(ToolEnvironment& env, Point point) override;
    void Move(ToolEnvironment& env, Point point) override;

private:
    Draw m_draw;
    bool m_bDrawsAtPress;
    Point m_ptStart;
};
