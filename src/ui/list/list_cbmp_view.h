#pragma once

#include "model/render_square.h"
#include "model/screen_list.h"
#include "ui/common/command_actions.h"
#include "ui/common/scroll_wnd.h"

#include <QColor>
#include <QPoint>

#include <optional>

class QMenu;

// The clipboard format of one packed screen.
constexpr const char* kScreenClipboardFormat = "TOVIBinaryCBmpData";
constexpr int kListViewId = 106;
// The mark beside the thumbnail of the screen the spin preview shows: orange, unlike every colour
// of the current item's frame.
inline const QColor kPreviewMarkColour(255, 140, 0);

// The column of thumbnails at the left of the main window: one small disc per screen with its
// number, the current one highlighted, and the list's menu, keys and clipboard.
class CListCBmpView : public CScrollWnd, private ScreenListWindow {
    Q_OBJECT

public:
    // The list of the project's screens.
    explicit CListCBmpView(Project& project, QWidget* parent = nullptr);

    ScreenList& List() { return m_list; }
    const ScreenList& List() const { return m_list; }
    const CCBmpData& Screens() const { return m_list.Document().Screens(); }

    // Runs a command of the list's menu or keys.
    void OnCommand(int command);
    // The list's commands, each one action that its menu and its keys share. Ctrl+C and Ctrl+V
    // trigger Copy and Paste.
    const CommandActions& Actions() const { return m_actions; }
    // Draws screen `index` (negative: the editor's) as its disc, limited to `clip`, at `position`
    // of the painter, or at the item's place in the list when no position is given.
    void RenderSquare(int index, std::optional<QPoint> position, SquareClip clip, QPainter& painter);

    // The list's menu, made once, readied for a right click at a client point: its items in the
    // language and enabled for the item there; null for an empty list.
    QMenu* ContextMenuAt(QPoint clientPos);

protected:
    void OnInitialUpdate() override;
    void OnDraw(QPainter& painter) override;

    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // Tab moves through the screens instead of leaving the list.
    bool focusNextPrevChild(bool next) override;

private:
    int ScrollX() const override { return GetScrollPosition().x; }
    int ScrollY() const override { return GetScrollPosition().y; }
    int ClientHeight() const override;
    void SetContentSize(int cx, int cy) override;
    void ScrollToY(int y) override;
    void Repaint() override;
    void RedrawItem(int i) override;
    void RepaintItem(int i) override;
    void WarnSetFull(int maxScreens) override;
    bool ConfirmDeleteAll() override;

    void CopyScreen();
    void PasteScreen();
    void DrawItemFrame(QPainter& painter, int i);
    void DrawPreviewMark(QPainter& painter, int i);

    ScreenList m_list;
    CommandActions m_actions;
    QMenu* m_menu;
    SquarePicture m_bmpMem{};
};
