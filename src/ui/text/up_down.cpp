/*
 * Draws two stacked arrow buttons and steps the number in a bound line edit, its buddy. SetBuddy
 * binds the field, installs this widget as its event filter and shows the clamped start position.
 * A left click on the widget and the Up or Down key caught in the buddy both go through Step. Step
 * first takes the number the buddy shows, so a typed value counts, then clamps the stepped value
 * to the range and writes it back. m_nPos keeps the last position for when the buddy holds no
 * number.
 */
#include "ui/text/up_down.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOption>

#include <algorithm>

CUpDown::CUpDown(QWidget* parent)
    : QWidget(parent)
{
    // With no focus of its own, a click on the arrows leaves the keyboard focus in the buddy,
    // where typing goes on.
    setFocusPolicy(Qt::NoFocus);
}

void CUpDown::SetBuddy(QLineEdit* buddy, FieldRange range, int position)
{
    // On rebinding, the filter comes off the old field, so its arrow keys stop stepping this
    // control.
    if (m_pBuddy)
        m_pBuddy->removeEventFilter(this);
    m_pBuddy = buddy;
    m_range = range;
    // `buddy` must not be null, since it is used below without a check. The start is clamped: with
    // range 0..100, a position of 150 shows as 100.
    m_nPos = std::clamp(position, range.min, range.max);
    m_pBuddy->installEventFilter(this);
    m_pBuddy->setText(QString::number(m_nPos));
}

void CUpDown::Step(int delta)
{
    if (!m_pBuddy)
        return;
    // A number in the field becomes the base, clamped. Text that is no integer (empty, a lone "-")
    // leaves the last position. With range 0..100, a field showing "250" and a delta of +1 becomes
    // 100, then 101, clamped again to 100.
    bool number = false;
    const int shown = m_pBuddy->text().trimmed().toInt(&number);
    if (number)
        m_nPos = std::clamp(shown, m_range.min, m_range.max);
    m_nPos = std::clamp(m_nPos + delta, m_range.min, m_range.max);
    m_pBuddy->setText(QString::number(m_nPos));
}

void CUpDown::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The upper half is the up button. On an odd height the lower button takes the extra row: with
    // a height of 21, it is 10 rows up and 11 down.
    const int half = height() / 2;
    const struct {
        QRect rect;
        QStyle::PrimitiveElement arrow;
    } buttons[] = {{QRect(0, 0, width(), half), QStyle::PE_IndicatorArrowUp},
                   {QRect(0, half, width(), height() - half), QStyle::PE_IndicatorArrowDown}};
    for (const auto& button : buttons) {
        QStyleOptionButton option;
        option.initFrom(this);
        option.rect = button.rect;
        style()->drawPrimitive(QStyle::PE_PanelButtonCommand, &option, &painter, this);
        QStyleOption arrow;
        arrow.initFrom(this);
        arrow.rect = button.rect.adjusted(1, 1, -1, -1);
        style()->drawPrimitive(button.arrow, &arrow, &painter, this);
    }
}

void CUpDown::mousePressEvent(QMouseEvent* event)
{
    // The click is split at the same half height that paintEvent uses.
    if (event->button() == Qt::LeftButton)
        Step(event->position().y() < height() / 2 ? 1 : -1);
}

bool CUpDown::eventFilter(QObject* watched, QEvent* event)
{
    // Only key presses in the buddy are taken. Returning true swallows the Up or Down key, so the
    // line edit does not also act on it.
    if (watched == m_pBuddy && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            Step(key == Qt::Key_Up ? 1 : -1);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
