/*
 * Each slot's cursor is built on its first lookup, from a program picture or a system shape, and
 * kept in the mutable array, so a const table still fills its cache and later lookups return the
 * same object.
 */
#include "app/cursor_table.h"

#include "res/resources.h"

namespace {

// What a slot shows: a system shape, or one of the program's cursor pictures.
struct Slot {
    Qt::CursorShape shape;
    int picture;  // 0 for a system shape
};

// Entries are indexed by slot number, so their order is what the header's slot numbers rely on; a
// zero picture means the shape is used.
constexpr Slot kSlots[kCursorSlots] = {
    {Qt::SizeFDiagCursor, 0}, {Qt::SizeBDiagCursor, 0}, {Qt::SizeFDiagCursor, 0}, {Qt::SizeBDiagCursor, 0},
    {Qt::SizeVerCursor, 0},   {Qt::SizeHorCursor, 0},   {Qt::SizeVerCursor, 0},   {Qt::SizeHorCursor, 0},
    {Qt::ArrowCursor, kCurDropCopy}, {Qt::ArrowCursor, kCurNoDrop}, {Qt::ArrowCursor, kCurDropMove}, {Qt::ArrowCursor, 0},
    // Slots 12 to 14 repeat slots 8 to 10.
    {Qt::ArrowCursor, kCurDropCopy}, {Qt::ArrowCursor, kCurNoDrop}, {Qt::ArrowCursor, kCurDropMove}, {Qt::ArrowCursor, 0},
    {Qt::IBeamCursor, 0},     {Qt::ArrowCursor, kCurPencil}, {Qt::ArrowCursor, kCurCrossHair}, {Qt::ArrowCursor, kCurSelect},
    {Qt::ArrowCursor, kCurPlace}, {Qt::ArrowCursor, kCurFourWay}, {Qt::ArrowCursor, kCurBucket}, {Qt::ArrowCursor, kCurRotate},
};

} // namespace

const QCursor& CursorTable::operator[](std::size_t slot) const
{
    if (slot >= m_cursors.size()) {
        // A function-local static, so the returned reference outlives the call.
        static const QCursor arrow(Qt::ArrowCursor);
        return arrow;
    }
    std::optional<QCursor>& cursor = m_cursors[slot];
    // A nonzero picture number wins over the shape.
    if (!cursor)
        cursor = kSlots[slot].picture ? ResourceCursor(kSlots[slot].picture) : QCursor(kSlots[slot].shape);
    return *cursor;
}
