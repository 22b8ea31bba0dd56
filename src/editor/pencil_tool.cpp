#include "editor/pencil_tool.h"

#include "editor/cell_strokes.h"

// The press only records the point; the first cells are drawn by the next move or by the release.
void PencilTool::Press(ToolEnvironment& env, Point point)
{
    env.PushUndo();
    m_ptLast = point;
}

void PencilTool::Move(ToolEnvironment& env, Point point)
{
    DrawSegment(env.Geometry(), env.Pixels(), m_ptLast, point, env.StrokeColour());
    m_ptLast = point;
    env.Refresh();
}

void PencilTool::Release(ToolEnvironment& env, Point point)
{
    // Without a move in between, this segment runs from the press point to the release point.
    DrawSegment(env.Geometry(), env.Pixels(), m_ptLast, point, env.StrokeColour());
    env.Refresh();
}
