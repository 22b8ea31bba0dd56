#include "ui/editor/edit_tool_bar.h"

#include "editor/editor_settings.h"
#include "res/resources.h"

#include <QContextMenuEvent>
#include <QIcon>
#include <QPainter>

namespace {

constexpr int kLeft = 1;
constexpr int kTop = 2;

} // namespace

CEditToolBar::CEditToolBar(const EditorSettings& settings, QWidget* parent)
    : QWidget(parent)
    , m_settings(settings)
{
    int y = kTop;
    int picture = 0;
    for (const std::vector<int>& row : PaletteRows()) {
        if (row.front() == kPaletteSeparator) {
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
            button->setIcon(StripIcon(kToolBarPalette, picture++));
            button->setIconSize(StripImageSize(kToolBarPalette));
            button->setGeometry(x, y, kButtonWidth, kButtonHeight);
            connect(button, &QToolButton::clicked, this, [this, command] {
                if (m_onCommand)
                    m_onCommand(command);
            });
            m_buttons.emplace(command, button);
            x += kButtonWidth;
        }
        y += kButtonHeight;
    }
    setFixedWidth(kWidth);
    connect(&settings, &EditorSettings::ToolChanged, this, &CEditToolBar::ShowSettings);
    connect(&settings, &EditorSettings::PasteModeChanged, this, &CEditToolBar::ShowSettings);
    connect(&settings, &EditorSettings::DrawingColourChanged, this, &CEditToolBar::ShowSettings);
    connect(&settings, &EditorSettings::BackgroundColourChanged, this, &CEditToolBar::ShowSettings);
    ShowSettings();
}

void CEditToolBar::ShowSettings()
{
    const PaletteState state{m_settings.Tool(), m_settings.PasteMode(), m_settings.DrawingColour(),
                             m_settings.BackgroundColour()};
    for (int command : kPaletteItems) {
        if (const std::optional<PaletteButtonState> shown = PaletteButtonStateOf(command, state))
            SetButtonState(command, *shown);
    }
}

void CEditToolBar::SetButtonState(int command, PaletteButtonState state)
{
    if (QToolButton* button = Button(command)) {
        button->setChecked(state.pressed);
        button->setEnabled(state.enabled);
    }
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
        painter.drawLine(kLeft + 2, y - 1, kWidth - kLeft - 3, y - 1);
        painter.setPen(palette().color(QPalette::Light));
        painter.drawLine(kLeft + 2, y, kWidth - kLeft - 3, y);
    }
}

void CEditToolBar::contextMenuEvent(QContextMenuEvent* event)
{
    event->accept();
}
