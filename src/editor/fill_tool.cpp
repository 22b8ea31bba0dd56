#include "editor/fill_tool.h"

#include "editor/disc_flood_fill.h"

// The undo step comes before the fill, so undo gives back the screen as it was without the fill.
void FillTool::Release(ToolEnvironment& env, Point point)
{
    env.PushUndo();
    FloodFillAt(env.Geometry(), env.Layout(), env.Pixels(), point, env.StrokeColour());
    env.Refresh();
}
