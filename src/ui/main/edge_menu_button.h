#pragma once

#include <QMenu>
#include <QToolButton>

// A small arrow over the right edge of a push button that opens a menu under itself; a click on
// the rest of the button does what the button does.
class EdgeMenuButton : public QToolButton {
    Q_OBJECT

public:
    explicit EdgeMenuButton(QWidget& button);

    // Keeps to the right edge of the button after it changed its size.
    void Place();

    QMenu& Menu() { return m_menu; }

private:
    QMenu m_menu;
};
