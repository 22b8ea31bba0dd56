#pragma once

#include <QToolButton>

class QRect;

// The main window's small "?" button inside the fan's indicator frame, at the right of the
// indicator: it opens the About box in the current language.
class AboutButton final : public QToolButton {
public:
    explicit AboutButton(QWidget& window);

    void OpenAbout();
    // Keeps to the right end of the indicator's frame, `frame` in the window's pixels.
    void Place(const QRect& frame);
    // The tooltip in the current language.
    void Retranslate();

private:
    QWidget& m_window;
};
