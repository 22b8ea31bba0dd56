/*
 * Rubber-bands a shape: the press saves an undo step and a snapshot, and each move redraws from
 * the press point.
 */
#include "editor/shape_tool.h"

#include <utility>

ShapeTool::ShapeTool(Draw draw, bool drawsAtPress)
    : m_draw(std::move(draw)),
      m_bDrawsAtPress(drawsAtPress)
{
}

void ShapeTool::Press(ToolEnvironment& env, Point point)
{
    env.PushUndo();
    env.TakeSnapshot();
    m_ptStart = point;
    if (!m_bDrawsAtPress)
        return;
    m_draw(env, m_ptStart, point);
    env.Refresh();
}

void ShapeTool::Move(ToolEnvironment& env, Point point)
{
    // Restoring the snapshot first erases the previous move's shape.
    env.RestoreSnapshot();
    m_draw(env, m_ptStart, point);
    env.Refresh();
}
