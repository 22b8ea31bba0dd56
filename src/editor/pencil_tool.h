#pragma once

#include "editor/stroke_tool.h"

// Freehand drawing: the undo step at the press, then every move draws the segment from the last
// point, and the release the last segment (or, after a click without a move, the cells under the
// click).
class PencilTool : public StrokeTool {
public:
    void Press(ToolEnvironment& env, Point point) override;
    void Move(ToolEnvironment& env, Point point) override;
    void Release(ToolEnvironment& env, Point point) override;

private:
    Point m_ptLast;
};
