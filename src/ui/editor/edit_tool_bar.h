#pragma once

#include "frame/palette.h"

#include <QToolButton>
#include <QWidget>

#include <functional>
#include <map>
#include <vector>

class EditorSettings;

// A palette button: shows pressed only when the frame says so, never by being clicked.
class CPaletteButton : public QToolButton {
    Q_OBJECT

public:
    using QToolButton::QToolButton;

protected:
    void nextCheckState() override {}
};

// The editor's tool palette: flat buttons with the palette's pictures, two to a row, the groups
// parted by a line. Its clicks go to the command handler; its pressed and enabled states follow the
// editor's settings at every change of tool, paste mode or colour.
class CEditToolBar : public QWidget {
    Q_OBJECT

public:
    static constexpr int kWidth = 56;
    static constexpr int kButtonWidth = 27;
    static constexpr int kButtonHeight = 25;
    static constexpr int kSeparatorHeight = 8;

    explicit CEditToolBar(const EditorSettings& settings, QWidget* parent = nullptr);

    void SetCommandHandler(std::function<void(int)> handler) { m_onCommand = std::move(handler); }
    // Brings every button's pressed and enabled state in line with the settings.
    void ShowSettings();
    // The button of a command, or null.
    QToolButton* Button(int command) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    // A right click on the palette shows no menu.
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void SetButtonState(int command, PaletteButtonState state);

    const EditorSettings& m_settings;
    std::map<int, CPaletteButton*> m_buttons;
    std::vector<int> m_separatorLines;
    std::function<void(int)> m_onCommand;
};
