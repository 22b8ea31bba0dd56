#pragma once

#include "model/list_layout.h"
#include "model/project.h"
#include "platform/colorref.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <span>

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
// size, repainting, the one warning it gives and the one question it asks.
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
    // Whether the user wants every screen deleted.
    virtual bool ConfirmDeleteAll() = 0;
};

// The screen list without its window: the highlighted item, the scroll position and everything
// the user does to them with clicks, keys and commands. The screens are the project's: the list
// runs its commands on the project and follows what the project tells of its changes.
class ScreenList : private ProjectObserver {
public:
    ScreenList(ScreenListWindow& window, Project& project);
    ~ScreenList();

    ScreenList(const ScreenList&) = delete;
    ScreenList& operator=(const ScreenList&) = delete;

    Project& Document() { return m_project; }
    const Project& Document() const { return m_project; }

    // The screen the spin preview shows, marked in the list beside its thumbnail; −1 for none.
    int PreviewedItem() const { return m_nPreviewed; }
    void SetPreviewedItem(int i);

    // The window exists: the project's edited screen current.
    void OnInitialUpdate();
    void UpdateContentSize();

    int ItemFromPoint(bool anyGap, int x, int y) const;
    // The thumbnail of item i (a negative i means the edited screen); nothing past the end.
    std::optional<ItemRect> GetItemRect(int i) const;
    // Scrolls item i into view and makes it current; returns whether the list scrolled.
    bool EnsureVisible(int i);
    // The current item becomes the project's edited screen.
    void ShowCurrentInEditor();

    void LeftButtonDown(int x, int y);
    void FocusLost();
    void OnKey(ListKey key);
    // Remembers the item under the point for the menu's commands; false for an empty list, which
    // has no menu.
    bool PrepareContextMenu(int x, int y);
    bool IsMenuCommandEnabled(int command) const;

    // Runs one of the list's commands except Copy and Paste, which go through the clipboard.
    // Delete All asks first.
    void OnCommand(int command);
    // Every screen deleted, without asking; one black screen is left.
    void DeleteAll() { m_project.Clear(); }
    // The packed current screen to copy, or null when there is none.
    const std::uint8_t* ScreenToCopy() const;
    // Inserts a screen made of a clipboard block before the current one; a block shorter than a
    // screen fills its beginning, a longer one is read only as far as a screen goes.
    void PasteScreen(std::span<const std::uint8_t> block);

    int Count() const { return m_project.Count(); }

    // Puts `count` whole screens (the frames of an animation) into the current screen and the ones
    // after it (Project::FillScreens); the screen that was current stays current (the first one
    // when the list was empty). Returns how many screens were filled.
    int FillScreens(int count, const std::function<void(int k, std::span<COLORREF, kScreenPixels> screen)>& fill);

    int m_nCur = -1;
    bool m_bSelected = false;
    int m_nContextItem = -1;

private:
    void ProjectChanged(const ProjectChange& change) override;

    void InsertNew();
    void AddNew();
    void InsertToCurrent();
    void DeleteItem();
    // After an insertion or deletion: item becomes current, selected and in view; an empty set
    // leaves no current item.
    void AfterSetChanged(int item);

    ScreenListWindow& m_window;
    Project& m_project;
    // Screens came or went since the edited screen was last told: the list follows once it is.
    bool m_bSetChanged = false;
    int m_nPreviewed = -1;
};
