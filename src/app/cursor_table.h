#pragma once

#include <QCursor>

#include <array>
#include <cstddef>
#include <optional>

// The editor's cursors by slot: 0..7 the sizing cursors of a selection's eight handles, 15 the
// arrow, 16 the text I-beam, 17 the pencil, 18 the cross-hair, 19 the selection cross-hair,
// 21 the four-way move, 22 the paint bucket, and the program's other cursors.
constexpr int kCursorSlots = 24;

// The cursor table. The program's own cursors are pictures, drawn when a slot is first used
// rather than at start, where no cursor is shown yet; the system's are named shapes.
class CursorTable {
public:
    // The cursor of a slot; the arrow for slot 11, which holds none, and for a slot beyond the
    // table.
    const QCursor& operator[](std::size_t slot) const;

private:
    mutable std::array<std::optional<QCursor>, kCursorSlots> m_cursors;
};
