#pragma once

#include "model/list_layout.h"
#include "model/screen_link.h"
#include "model/screen_set.h"
#include "model/screen_set_watcher.h"
#include "platform/colorref.h"

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

class EditorLink;

// The commands of the screen list (menu 135 and its keys).
enum ListCommand : int {
    kCmdInsertNew = 32786,
    kCmdAddNew = 32791,
    kCmdInsertToCurrent = 32800,
    kCmdDeleteItem = 32792,
    kCmdDeleteAll = 32797,
    kCmdMoveUp = 32793,
    kCmdMoveDown = 32794,
    kCmdMoveToCurrent = 32799,
    kCmdCopyScreen = 8024,
    kCmdPasteScreen = 8025,
};

// What the screen list needs of its window: the scroll position, the client height, the content
// size, repainting, and the one warning it gives.
class ScreenListWindow {
public:
    virtual ~ScreenListWindow() = default;
    virtual int ScrollX() const = 0;
    virtual int ScrollY() const = 0;
    virtual int ClientHeight() const = 0;
    virtual void SetContentSize(int cx, int cy) = 0;
    virtual void ScrollToY(int y) = 0;
    virtual void Repaint() = 0;
    // Redraws the thumbnail of item i at once.
    virtual void RedrawItem(int i) = 0;
    // Item i's cell, its marks beside the thumbnail included, wants painting again.
    virtual void RepaintItem(int) { Repaint(); }
    virtual void WarnSetFull(int maxScreens) = 0;
};

// The screen list without its window: the program's one screen set, the highlighted item, and
// everything the user does to them with clicks, keys and commands. It hands the current screen to
// the editor and takes the edited one back.
class ScreenList : public ScreenLink {
public:
    explicit ScreenList(ScreenListWindow& window);

    void SetEditor(EditorLink* editor) { m_pEditor = editor; }
    // The one watcher told of every change of the screens; none (null) costs nothing.
    void SetWatcher(ScreenSetWatcher* watcher) { m_pWatcher = watcher; }
    ScreenSetWatcher* Watcher() const { return m_pWatcher; }

    // The screen the spin preview shows, marked in the list beside its thumbnail; −1 for none.
    int PreviewedItem() const { return m_nPreviewed; }
    void SetPreviewedItem(int i);

    // The window exists: one black screen, current and shown.
    void OnInitialUpdate();
    void UpdateContentSize();

    int ItemFromPoint(bool anyGap, int x, int y) const;
    // The thumbnail of item i (a negative i means the editor's screen); nothing past the end.
    std::optional<ItemRect> GetItemRect(int i) const;
    // Scrolls item i into view and makes it current; returns whether the list scrolled.
    bool EnsureVisible(int i);
    void ShowCurrentInEditor();
    // After the whole set was replaced (a project opened): the first screen current, selected, in
    // view and in the editor; none for an empty set.
    void ScreensReplaced()
    {
        AfterSetChanged(0);
        Notify(ScreenSetChange::Kind::Replaced);
    }
    // The editor's change of its screen: packed into the set, its thumbnail redrawn.
    void SetCurrentScreenPixels(const COLORREF* colours) override;
    void RenderCurrentSquare(const SquareClip& clip, Surface& picture) const override;
    // The editor's screen (or the first) as 8192 colour values; empty when there is none.
    std::vector<COLORREF> CurrentScreenColors() const;

    void LeftButtonDown(int x, int y);
    void FocusLost();
    void OnKey(ListKey key);
    // Remembers the item under the point for the menu's commands; false for an empty list, which
    // has no menu.
    bool PrepareContextMenu(int x, int y);
    bool IsMenuCommandEnabled(int command) const;

    // Runs one of the list's commands except Copy and Paste, which go through the clipboard.
    void OnCommand(int command);
    // The packed current screen to copy, or null when there is none.
    const std::uint8_t* ScreenToCopy() const;
    // Inserts a screen made of a clipboard block before the current one; a block shorter than a
    // screen fills its beginning, a longer one is read only as far as a screen goes.
    void PasteScreen(std::span<const std::uint8_t> block);

    int Count() const { return m_screens.m_nCount; }

    // Puts `count` whole screens (the frames of an animation) into the current screen and the ones
    // after it, appending black screens where the list ends, as far as the limit of screens allows.
    // fill(k, screen) turns the k-th of them from what it held into what it shows. Each screen
    // changed gets one undo step of its own; the screen that was current stays current (the first
    // one when the list was empty). Returns how many screens were filled.
    int FillScreens(int count, const std::function<void(int k, std::span<COLORREF, kScreenPixels> screen)>& fill);

    // The undo history of the editor's screen (m_nCurIndex). Each does nothing, returning 0 or
    // false, while there is no such screen. Undo and Redo repaint the list and reload the editor.
    int PushUndo() override;
    bool UndoStep(bool apply) override;
    bool Redo() override;
    bool TopEqualsCurrent() const override;
    int UndoCount() const override;
    int RedoCount() const override;
    bool HasScreen() const override { return m_screens.IsValidIndex(m_screens.m_nCurIndex); }

    int m_nCur = -1;
    bool m_bSelected = false;
    CCBmpData m_screens;
    int m_nContextItem = -1;

private:
    void InsertNew();
    void AddNew();
    void InsertToCurrent();
    void DeleteItem();
    void DeleteAll();
    void Move(int from, int to);
    // Ends the editor's floating selection before the set changes under it.
    void DropEditorSelection();
    // After an insertion or deletion: item becomes current, selected, in view and in the editor;
    // an empty set leaves no current item and a black disc in the editor.
    void AfterSetChanged(int item);
    // The editor's screen and its history; null when m_nCurIndex names no screen.
    UndoRecord* CurrentUndo();
    const UndoRecord* CurrentUndo() const;
    std::span<std::uint8_t> CurrentScreen();
    // After Undo or Redo changed the screen: the list repainted, the editor reloaded.
    void ShowUndone();
    void Notify(ScreenSetChange::Kind kind, int index = -1, int to = -1);

    ScreenListWindow& m_window;
    EditorLink* m_pEditor = nullptr;
    ScreenSetWatcher* m_pWatcher = nullptr;
    int m_nPreviewed = -1;
};
