#pragma once

#include "model/undo_record.h"

#include <cstdint>
#include <span>

// One screen's undo and redo, kept in its UndoRecord. `current` is the screen's packed bytes; a
// step stores the first 3 072 of them (the whole of a screen of the fan's format).

// Whether the newest undo step holds exactly the current screen.
bool TopEqualsCurrent(const UndoRecord& record, std::span<const std::uint8_t> current);

// Records the current screen as the newest undo step and drops every redo step. With ten steps
// the oldest one's slot is reused. Returns the new number of undo steps, or 0 when nothing was
// recorded because the newest step already equals the screen.
int PushUndo(UndoRecord& record, std::span<const std::uint8_t> current);

// Takes the newest undo step off. With `apply` the screen and that step swap places: the screen
// goes back to the step, and the step, now holding the screen as it was, becomes the top of the
// redo stack. Without, the step is dropped. False when there is no step.
bool UndoStep(UndoRecord& record, std::span<std::uint8_t> current, bool apply);

// Brings back the top of the redo stack: it becomes the newest undo step again, swapping places
// with the screen. False when there is nothing to redo.
bool Redo(UndoRecord& record, std::span<std::uint8_t> current);
