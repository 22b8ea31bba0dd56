/*
 * Builds the tool palette from PaletteRows. Each row of commands becomes a line of fixed-size,
 * checkable, unfocusable buttons starting at the left margin. A row that starts with the separator
 * mark becomes a gap, and the middle of that gap is saved for paintEvent to etch a line across.
 * Each button follows its command's action, and Button finds it again by command.
 */
#include "ui/editor/edit_tool_bar.h"

#include "frame/palette.h"
#include "res/resources.h"
#include "ui/common/command_actions.h"

#include <QContextMenuEvent>
#include <QIcon>
#include <QPainter>

namespace {

// Margins in pixels from the widget's left and top edges to the first button.
constexpr int kLeft = 1;
constexpr int kTop = 2;

} // namespace

CEditToolBar::CEditToolBar(const CommandActions& actions, QWidget* parent)
    : QWidget(parent)
{
    int y = kTop;
    for (const std::vector<int>& row : PaletteRows()) {
        // Only the first entry decides whether a row is a separator; a separator row's other
        // entries are not read.
        if (row.front() == kPaletteSeparator) {
            // The line lies at the gap's middle: with a gap of 8, it is 4 pixels below the gap's
            // top.
            m_separatorLines.push_back(y + kSeparatorHeight / 2);
            y += kSeparatorHeight;
            continue;
        }
        int x = kLeft;
        for (int command : row) {
            auto* button = new CPaletteButton(this);
            button->setAutoRaise(true);
            button->setCheckable(true);
            button->setFocusPolicy(Qt::NoFocus);
            // A command with no palette picture asks the strip for picture -1.
            button->setIcon(StripIcon(kToolBarPalette, PalettePicture(command).value_or(-1)));
            button->setIconSize(StripImageSize(kToolBarPalette));
            button->setGeometry(x, y, kButtonWidth, kButtonHeight);
            // The actions must hold every palette command, since the found action is used without
            // a check.
            FollowAction(*button, *actions.Action(command));
            m_buttons.emplace(command, button);
            x += kButtonWidth;
        }
        y += kButtonHeight;
    }
    // Only the width is fixed; the height is left to the layout.
    setFixedWidth(kWidth);
}

QToolButton* CEditToolBar::Button(int command) const
{
    const auto found = m_buttons.find(command);
    return found == m_buttons.end() ? nullptr : found->second;
}

void CEditToolBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // An etched line across the palette.
    for (int y : m_separatorLines) {
        painter.setPen(palette().color(QPalette::Mid));
        // A Mid line with a Light line just below it gives the etched look; both run from x = 3 to
        // x = 52 in the 56-pixel width.
        painter.drawLine(kLeft + 2, y - 1, kWidth - kLeft - 3, y - 1);
        painter.setPen(palette().color(QPalette::Light));
        painter.drawLine(kLeft + 2, y, kWidth - kLeft - 3, y);
    }
}

void CEditToolBar::contextMenuEvent(QContextMenuEvent* event)
{
    // The event is accepted without a menu, so it does not pass on to the parent.
    event->accept();
}
