#pragma once

#include "frame/palette.h"

#include <QToolButton>
#include <QWidget>

#include <functional>
#include <map>
#include <vector>

// A palette button: shows pressed only when the frame says so, never by being clicked.
class CPaletteButton : public QToolButton {
    Q_OBJECT

public:
    using QToolButton::QToolButton;

protected:
    void nextCheckState() override {}
};

// The editor's tool palette: flat buttons with the palette's pictures, two to a row, the groups
// parted by a line. Its clicks go to the command handler; its pressed and enabled states are set
// from outside.
class CEditToolBar : public QWidget {
    Q_OBJECT

public:
    static constexpr int kWidth = 56;
    static constexpr int kButtonWidth = 27;
    static constexpr int kButtonHeight = 25;
    static constexpr int kSeparatorHeight = 8;

    explicit CEditToolBar(QWidget* parent = nullptr);

    void SetCommandHandler(std::function<void(int)> handler) { m_onCommand = std::move(handler); }
    void SetButtonState(int command, PaletteButtonState state);
    // The button of a command, or null.
    QToolButton* Button(int command) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    // A right click on the palette shows no menu.
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    std::map<int, CPaletteButton*> m_buttons;
    std::vector<int> m_separatorLines;
    std::function<void(int)> m_onCommand;
};
