/*
 * Builds, once and on first use, the table of main-window shortcuts. The file, edit and zoom
 * commands list Qt's standard keys first, then the common extras. Each drawing tool gets the key
 * from the tool table, and the spin preview gets F5. KeysOf and FirstKeyOf search that table
 * linearly, and the tooltips name the first key.
 */
#include "app/window_keys.h"

#include "app/main_layout.h"
#include "editor/editor_menu.h"
#include "editor/tool_table.h"
#include "frame/palette.h"

#include <vector>

namespace {

// Two shortcuts of one key would both be ambiguous and neither would run: each key once.
QList<QKeySequence> Keys(const QList<QKeySequence>& keys)
{
    QList<QKeySequence> unique;
    for (const QKeySequence& key : keys)
        if (!key.isEmpty() && !unique.contains(key))
            unique.push_back(key);
    return unique;
}

QList<QKeySequence> StandardThen(QKeySequence::StandardKey standard, const QList<QKeySequence>& more)
{
    // The standard bindings vary by platform and may be empty, leaving only the extras.
    return Keys(QKeySequence::keyBindings(standard) + more);
}

std::vector<CommandKeys> MakeWindowKeys()
{
    const QKeySequence ctrlY(Qt::CTRL | Qt::Key_Y);
    const QKeySequence ctrlShiftZ(Qt::CTRL | Qt::SHIFT | Qt::Key_Z);
    std::vector<CommandKeys> keys = {
        {kIdOpen, StandardThen(QKeySequence::Open, {QKeySequence(Qt::CTRL | Qt::Key_O)})},
        {kIdSave, StandardThen(QKeySequence::Save, {QKeySequence(Qt::CTRL | Qt::Key_S)})},
        {kIdImport, Keys({QKeySequence(Qt::CTRL | Qt::Key_I)})},
        // Escape is Cancel only during a send; otherwise it goes where it went before.
        {kIdCancelSend, StandardThen(QKeySequence::Cancel, {QKeySequence(Qt::Key_Escape)})},
        {kCmdEditUndo, StandardThen(QKeySequence::Undo, {QKeySequence(Qt::CTRL | Qt::Key_Z)})},
        {kCmdEditRedo, StandardThen(QKeySequence::Redo, {ctrlY, ctrlShiftZ})},
        {kCmdEditSelectAll, StandardThen(QKeySequence::SelectAll, {QKeySequence(Qt::CTRL | Qt::Key_A)})},
        // Ctrl and = is the plus key without Shift on many keyboards.
        {kCmdZoomIn, StandardThen(QKeySequence::ZoomIn, {QKeySequence(Qt::CTRL | Qt::Key_Plus),
                                                         QKeySequence(Qt::CTRL | Qt::Key_Equal)})},
        {kCmdZoomOut, StandardThen(QKeySequence::ZoomOut, {QKeySequence(Qt::CTRL | Qt::Key_Minus)})},
        {kCmdZoomStandard, Keys({QKeySequence(Qt::CTRL | Qt::Key_0)})},
    };
    for (const ToolRow& row : ToolTable())
        keys.push_back({row.command, Keys({QKeySequence(row.key)})});
    keys.push_back({kIdSpinPreview, Keys({QKeySequence(Qt::Key_F5)})});
    return keys;
}

} // namespace

std::span<const CommandKeys> WindowKeys()
{
    // Built on the first call; the span points into this static vector, so it stays valid for the
    // rest of the program.
    static const std::vector<CommandKeys> keys = MakeWindowKeys();
    return keys;
}

QList<QKeySequence> KeysOf(int command)
{
    for (const CommandKeys& entry : WindowKeys())
        if (entry.command == command)
            return entry.keys;
    return {};
}

QKeySequence FirstKeyOf(int command)
{
    const QList<QKeySequence> keys = KeysOf(command);
    return keys.isEmpty() ? QKeySequence() : keys.front();
}
