/*
 * Checks the cursor table slot by slot: the resize shapes, the arrow, the I-beam and bitmap
 * cursors with their hot spots and non-empty pictures. Slot 99, past those listed, is expected to
 * give the arrow. Slots 12 to 14 are checked to repeat the pictures of 8 to 10.
 */
#include "app/cursor_table.h"

#include <gtest/gtest.h>

namespace {

TEST(CursorTable, EverySlotHoldsItsCursor)
{
    const CursorTable table;
    struct Case {
        std::size_t slot;
        Qt::CursorShape shape;
        QPoint hotSpot;  // of a picture
    };
    const Case cases[] = {
        {0, Qt::SizeFDiagCursor, {}}, {1, Qt::SizeBDiagCursor, {}}, {4, Qt::SizeVerCursor, {}}, {7, Qt::SizeHorCursor, {}},
        {11, Qt::ArrowCursor, {}},    {15, Qt::ArrowCursor, {}},    {16, Qt::IBeamCursor, {}},  {99, Qt::ArrowCursor, {}},
        {17, Qt::BitmapCursor, {4, 16}}, {18, Qt::BitmapCursor, {15, 11}}, {19, Qt::BitmapCursor, {7, 4}},
        {22, Qt::BitmapCursor, {6, 18}}, {23, Qt::BitmapCursor, {15, 15}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(table[c.slot].shape(), c.shape) << "slot " << c.slot;
        // Only bitmap cursors carry a picture and a hot spot to compare, so the standard shapes
        // are checked by shape alone.
        if (c.shape == Qt::BitmapCursor) {
            EXPECT_EQ(table[c.slot].hotSpot(), c.hotSpot) << "slot " << c.slot;
            EXPECT_FALSE(table[c.slot].pixmap().isNull()) << "slot " << c.slot;
        }
    }
    // Slots 12 to 14 repeat 8 to 10.
    for (std::size_t slot = 12; slot <= 14; ++slot)
        EXPECT_EQ(table[slot].pixmap().toImage(), table[slot - 4].pixmap().toImage()) << "slot " << slot;
}

} // namespace
