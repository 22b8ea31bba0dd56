#pragma once

#include <QToolButton>
#include <QWidget>

#include <map>
#include <vector>

class CommandActions;

// A palette button: shows pressed only when the frame says so, never by being clicked.
class CPaletteButton : public QToolButton {
    Q_OBJECT

public:
    using QToolButton::QToolButton;

protected:
    void nextCheckState() override {}
};

// The editor's tool palette: flat buttons with the palette's pictures, two to a row, the groups
// parted by a line. Each button follows its command's action: a click triggers it, and the button
// shows it pressed or greyed.
class CEditToolBar : public QWidget {
    Q_OBJECT

public:
    static constexpr int kWidth = 56;
    static constexpr int kButtonWidth = 27;
    static constexpr int kButtonHeight = 25;
    static constexpr int kSeparatorHeight = 8;

    // The frame's actions hold one for each of the palette's commands.
    explicit CEditToolBar(const CommandActions& actions, QWidget* parent = nullptr);

    // The button of a command, or null.
    QToolButton* Button(int command) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    // A right click on the palette shows no menu.
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    std::map<int, CPaletteButton*> m_buttons;
    std::vector<int> m_separatorLines;
};
