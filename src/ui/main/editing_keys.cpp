#include "ui/main/editing_keys.h"

#include "editor/editor_menu.h"
#include "ui/editor/make_cbmp_wnd.h"

#include <QCoreApplication>
#include <QKeyEvent>

#include <optional>

namespace {

// The selection's command of Ctrl+C, Ctrl+X, Ctrl+V or Delete; none for another key.
std::optional<int> SelectionCommandOf(const QKeyEvent& key)
{
    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
    if (modifiers & Qt::ControlModifier) {
        switch (key.key()) {
        case Qt::Key_C: return kCmdEditCopy;
        case Qt::Key_X: return kCmdEditCut;
        case Qt::Key_V: return kCmdEditPaste;
        default: return std::nullopt;
        }
    }
    if (modifiers == Qt::NoModifier && key.key() == Qt::Key_Delete)
        return kCmdEditDelete;
    return std::nullopt;
}

bool EndsOperation(const QKeyEvent& key)
{
    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
    const int code = key.key();
    return modifiers == Qt::NoModifier && (code == Qt::Key_Escape || code == Qt::Key_Return || code == Qt::Key_Enter);
}

} // namespace

EditingKeys::EditingKeys(QWidget& window, CMakeCBmpWnd& editor, QWidget& list)
    : m_window(window)
    , m_editor(editor)
    , m_list(list)
{
    // The key reaches the focus widget first, which may be a button or the list: it is looked at
    // before any widget of the window has it.
    QCoreApplication::instance()->installEventFilter(this);
}

bool EditingKeys::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
        return false;
    const auto* target = static_cast<QWidget*>(watched);
    if (target->window() != &m_window)
        return false;
    return Handle(*target, *static_cast<QKeyEvent*>(event));
}

bool EditingKeys::Handle(const QWidget& target, const QKeyEvent& key)
{
    // The editor is out of reach while a transfer runs.
    const bool reachable = m_editor.isEnabled();
    DiscEditor& editor = m_editor.View().Editor();
    if (EndsOperation(key)) {
        if (!editor.InProgress())
            return false;
        // What is in progress then waits for the transfer's end: the key does nothing else.
        if (reachable)
            editor.EndOperation();
        return true;
    }
    const std::optional<int> command = SelectionCommandOf(key);
    if (!command || !reachable)
        return false;
    if (!editor.HasSelection()) {
        const bool inList = &target == &m_list || m_list.isAncestorOf(&target);
        if (*command != kCmdEditPaste || inList)
            return false;
    }
    m_editor.View().OnCommand(*command);
    return true;
}
