#pragma once

#include "editor/stroke_tool.h"

// The paint bucket: at the release, one undo step and the fill of the region under the pointer.
class FillTool : public StrokeTool {
public:
    void Release(ToolEnvironment& env, Point point) override;
};
