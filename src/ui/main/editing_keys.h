#pragma once

#include <QObject>

class CMakeCBmpWnd;
class QKeyEvent;
class QWidget;

// The keys that belong to what is going on on the disc, wherever the keyboard focus is in the main
// window: with a selection or a floating picture, Ctrl+C copies it, Ctrl+X cuts it, Delete removes
// it and Ctrl+V pastes in its place; while a selection, a floating picture or a stroke is in
// progress, Escape and Enter end it and do nothing else. Without a selection Ctrl+V pastes onto
// the disc, except in the list, which copies and pastes its own screens; otherwise every key goes
// where it went before (Escape on a button asks about closing, Enter presses the button).
class EditingKeys : public QObject {
public:
    // Watches the keys typed into `window`, the window that holds the editor frame and the list.
    EditingKeys(QWidget& window, CMakeCBmpWnd& editor, QWidget& list);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Whether the key, typed into `target`, was one for the editor now, and it was handled.
    bool Handle(const QWidget& target, const QKeyEvent& key);

    QWidget& m_window;
    CMakeCBmpWnd& m_editor;
    QWidget& m_list;
};
