#include "ui/main/edge_menu_button.h"

namespace {

constexpr int kArrowWidth = 16;
constexpr int kArrowMargin = 3;

} // namespace

EdgeMenuButton::EdgeMenuButton(QWidget& button)
    : QToolButton(&button)
    , m_menu(this)
{
    setArrowType(Qt::DownArrow);
    setAutoRaise(true);
    setFocusPolicy(Qt::NoFocus);
    // The menu opens under the arrow on a click; given to the button as its menu it would add a
    // second, smaller arrow.
    connect(this, &QToolButton::clicked, this, [this] { m_menu.popup(mapToGlobal(QPoint(0, height()))); });
    m_menu.setToolTipsVisible(true);
    Place();
}

void EdgeMenuButton::Place()
{
    const QWidget* button = parentWidget();
    setGeometry(button->width() - kArrowWidth - kArrowMargin, kArrowMargin, kArrowWidth,
                button->height() - 2 * kArrowMargin);
}
