#pragma once

#include <QKeySequence>
#include <QList>

#include <span>

// The keys of the main window that work wherever its keyboard focus is: the file commands, Escape
// to stop a send, the editor's Undo, Redo and Select All, the zoom, one letter for each drawing
// tool, and F5 for the spin preview. Where Qt knows a standard key for a command, the standard key comes first, then
// the keys users of other editors look for.
struct CommandKeys {
    int command;
    QList<QKeySequence> keys;
};

// Every command with keys, each key once.
std::span<const CommandKeys> WindowKeys();

// The keys of a command, the first one first; empty for a command without keys.
QList<QKeySequence> KeysOf(int command);

// The first key of a command, to name in its tooltip; empty for a command without one.
QKeySequence FirstKeyOf(int command);
