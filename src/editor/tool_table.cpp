/*
 * Holds the fixed table of tools and answers lookups on it. Each row ties a tool number to its
 * palette command, picture, key, tooltip name and cursor, and for the drawing tools to a factory
 * that makes the stroke object. The draw functions here pass the environment's geometry, pixels
 * and colour to the shape routines, and Shape wraps one of them in a ShapeTool. Lookups scan the
 * table in order and return the first matching row.
 */
#include "editor/tool_table.h"

#include "editor/cell_strokes.h"
#include "editor/ellipse_stroke.h"
#include "editor/fill_tool.h"
#include "editor/pencil_tool.h"
#include "editor/ring_strokes.h"
#include "editor/shape_tool.h"

namespace {

using Stroke = std::unique_ptr<StrokeTool>;

// drawsAtPress tells ShapeTool to draw at the press as well; only the radial line asks for it.
Stroke Shape(ShapeTool::Draw draw, bool drawsAtPress = false)
{
    return std::make_unique<ShapeTool>(std::move(draw), drawsAtPress);
}

void Line(ToolEnvironment& env, Point start, Point end)
{
    DrawSegment(env.Geometry(), env.Pixels(), start, end, env.StrokeColour());
}

template <bool filled>
void Rectangle(ToolEnvironment& env, Point start, Point end)
{
    StrokeRect(env.Geometry(), env.Pixels(), start, end, filled, env.StrokeColour());
}

// Unlike the other shapes, ellipses go through the cell map and the scratch picture rather than
// the disc geometry.
template <bool filled>
void Ellipse(ToolEnvironment& env, Point start, Point end)
{
    StrokeEllipse(env.CellMap(), env.Scratch(), env.Pixels(), start, end, filled, env.StrokeColour());
}

template <bool sector>
void Rings(ToolEnvironment& env, Point start, Point end)
{
    FillRings(env.Geometry(), env.Pixels(), start, end, sector, env.StrokeColour());
}

// The radial line runs through the pointer alone, drawn at the press already.
void Radial(ToolEnvironment& env, Point, Point end)
{
    DrawRadial(env.Geometry(), env.Pixels(), end, env.StrokeColour());
}

// Rotation moves the colours already on the rings and takes no stroke colour.
void Rotation(ToolEnvironment& env, Point start, Point end)
{
    RotateRings(env.Geometry(), env.Pixels(), start, end);
}

// The palette strip holds the other buttons' pictures first, then the tools'.
constexpr int kFirstToolPicture = 21;

// Pictures run on from kFirstToolPicture in row order. The pencil's row alone ends in true, so
// only its right button draws. The lambdas capture nothing, so they convert to the StrokeFactory
// pointer. The pencil and fill lambdas name Stroke as their return type because make_unique of the
// derived class would otherwise give them a return type that does not match the pointer. Rows
// without a factory keep a null stroke.
constexpr ToolRow kTools[] = {
    {kToolArrow, kCmdToolArrow, kFirstToolPicture + 0, Qt::Key_V, u"TipArrow", kCursorArrow},
    {kToolSelect, kCmdToolSelect, kFirstToolPicture + 1, Qt::Key_M, u"TipSelect", kCursorSelect},
    {kToolPencil, kCmdToolPencil, kFirstToolPicture + 2, Qt::Key_B, u"TipPencil", kCursorPencil,
     []() -> Stroke { return std::make_unique<PencilTool>(); }, true},
    {kToolLine, kCmdToolLine, kFirstToolPicture + 3, Qt::Key_L, u"TipLine", kCursorCrossHair,
     [] { return Shape(Line); }},
    {kToolRectangle, kCmdToolRectangle, kFirstToolPicture + 4, Qt::Key_U, u"TipRectangle", kCursorCrossHair,
     [] { return Shape(Rectangle<false>); }},
    {kToolFilledRectangle, kCmdToolFilledRectangle, kFirstToolPicture + 5, Qt::SHIFT | Qt::Key_U,
     u"TipFilledRectangle", kCursorCrossHair, [] { return Shape(Rectangle<true>); }},
    {kToolEllipse, kCmdToolEllipse, kFirstToolPicture + 6, Qt::Key_E, u"TipEllipse", kCursorCrossHair,
     [] { return Shape(Ellipse<false>); }},
    {kToolFilledEllipse, kCmdToolFilledEllipse, kFirstToolPicture + 7, Qt::SHIFT | Qt::Key_E, u"TipFilledEllipse",
     kCursorCrossHair, [] { return Shape(Ellipse<true>); }},
    {kToolFill, kCmdToolFill, kFirstToolPicture + 8, Qt::Key_G, u"TipFill", kCursorBucket,
     []() -> Stroke { return std::make_unique<FillTool>(); }},
    {kToolRadialLine, kCmdToolRadialLine, kFirstToolPicture + 9, Qt::Key_D, u"TipRadialLine", kCursorCrossHair,
     [] { return Shape(Radial, true); }},
    {kToolRing, kCmdToolRing, kFirstToolPicture + 10, Qt::Key_R, u"TipRing", kCursorCrossHair,
     [] { return Shape(Rings<false>); }},
    {kToolSector, kCmdToolSector, kFirstToolPicture + 11, Qt::Key_S, u"TipSector", kCursorCrossHair,
     [] { return Shape(Rings<true>); }},
    {kToolRotateRings, kCmdToolRotateRings, kFirstToolPicture + 12, Qt::Key_O, u"TipRotateRings", kCursorCrossHair,
     [] { return Shape(Rotation); }},
    {kToolText, kCmdToolText, kFirstToolPicture + 13, Qt::Key_T, u"TipText", kCursorArrow},
};

} // namespace

std::span<const ToolRow> ToolTable()
{
    return kTools;
}

// This is a linear scan, so if two rows shared a number the first would win; an unknown number
// gives null.
const ToolRow* ToolRowOf(int tool)
{
    for (const ToolRow& row : kTools)
        if (row.tool == tool)
            return &row;
    return nullptr;
}

const ToolRow* ToolRowOfCommand(int command)
{
    for (const ToolRow& row : kTools)
        if (row.command == command)
            return &row;
    return nullptr;
}

bool DrawsColour(int tool)
{
    const ToolRow* row = ToolRowOf(tool);
    // True for every row with a stroke factory, so false for the arrow, select and text tools and
    // for unknown numbers.
    return row && row->stroke;
}

bool RightButtonDraws(int tool)
{
    const ToolRow* row = ToolRowOf(tool);
    return row && row->rightButtonDraws;
}

CursorSlot ToolCursor(int tool)
{
    const ToolRow* row = ToolRowOf(tool);
    // An unknown tool falls back to the arrow cursor.
    return row ? row->cursor : kCursorArrow;
}
