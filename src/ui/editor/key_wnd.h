#pragma once

#include "frame/key_feedback.h"
#include "frame/key_grid.h"
#include "platform/colorref.h"

#include <QFont>
#include <QFrame>
#include <QPixmap>
#include <QScrollBar>

#include <string_view>

// The text dialog's on-screen symbol keyboard: a bordered strip of symbol keys, 16 to a row, with a
// bar for the rows that do not fit. Releasing the left button over the key it was pressed or came
// to sends that key's character to the dialog. It never takes the keyboard focus.
class CKeyWnd : public QFrame {
    Q_OBJECT

public:
    // The size of the two key pictures, which sets the keys' pitch.
    static constexpr int kKeyImageSize = 28;
    static constexpr int kScrollBarId = 109;
    static constexpr COLORREF kLabelColour = RGB(10, 10, 150);

    explicit CKeyWnd(QWidget* parent = nullptr);

    // Makes the window a visible child of `parent` at `rect` (client pixels of the parent).
    bool Create(QWidget* parent, const QRect& rect, int controlId);
    int ControlId() const { return m_nControlId; }
    // Shows the symbol keys from the first row.
    void LoadKeys();

    const KeyGrid& Grid() const { return m_grid; }
    const KeyFeedback& Feedback() const { return m_feedback; }
    QScrollBar& ScrollBar() { return m_wndScroll; }
    // The client area inside the border, in window pixels.
    QRect ClientRect() const { return contentsRect(); }

signals:
    // The character of a key the user chose, one UTF-16 unit.
    void KeyChar(char16_t ch);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void ApplyBar(const KeyScrollBar& bar);
    void OnVScroll(int action);
    // Draws the whole keyboard afresh, every key in its normal face.
    void Redraw();
    void DrawKey(QPainter& painter, int key, const Rect& rect, bool highlighted) const;
    // Repaints the keys whose look changed since the highlighted key was `previousLit`.
    void UpdateLook(int previousLit);
    int KeyAt(const QPointF& position) const;

    QFont m_font;
    QScrollBar m_wndScroll;
    QPixmap m_bmpKey;
    QPixmap m_bmpKeyHot;
    KeyGrid m_grid;
    KeyFeedback m_feedback;
    std::u16string_view m_keys;
    COLORREF m_crBack = RGB(255, 255, 255);
    int m_nControlId = 0;
};
