/*
 * Keeps the screen list's state apart from its window: the current and highlighted item, the item
 * the context menu was opened on, and the one the spin preview marks. Clicks, keys and commands
 * become calls on the Project. The list then follows what the project reports through
 * ProjectChanged; the constructor registers it as an observer and the destructor removes it.
 * Insertions and deletions only raise m_bSetChanged, and the scroll, content size and current item
 * settle on the next Current notice.
 */
#include "model/screen_list.h"

#include "model/screen_format.h"

#include <algorithm>
#include <utility>

ScreenList::ScreenList(ScreenListWindow& window, Project& project)
    : m_window(window)
    , m_project(project)
{
    m_project.AddObserver(this);
}

ScreenList::~ScreenList()
{
    m_project.RemoveObserver(this);
}

void ScreenList::OnInitialUpdate()
{
    m_nCur = m_project.Current();
    UpdateContentSize();
}

void ScreenList::UpdateContentSize()
{
    m_window.SetContentSize(kListCellWidth, Count() * kListCellHeight);
}

int ScreenList::ItemFromPoint(bool anyGap, int x, int y) const
{
    return ::ItemFromPoint(Count(), anyGap, x, y, m_window.ScrollX(), m_window.ScrollY());
}

std::optional<ItemRect> ScreenList::GetItemRect(int i) const
{
    if (i < 0)
        i = m_project.Current();
    if (Count() == 0 || i < 0 || i >= Count())
        return std::nullopt;
    return ThumbnailRect(i);
}

bool ScreenList::EnsureVisible(int i)
{
    const int before = m_window.ScrollY();
    if (const auto target = VisiblePositionFor(Count(), i, m_window.ScrollX(), before, m_window.ClientHeight()))
        m_window.ScrollToY(*target);
    m_nCur = i;
    // Only a real scroll repaints here; a false result leaves repainting to the caller.
    const bool scrolled = m_window.ScrollY() != before;
    if (scrolled)
        m_window.Repaint();
    return scrolled;
}

void ScreenList::ShowCurrentInEditor()
{
    m_project.SetCurrent(m_nCur);
}

void ScreenList::LeftButtonDown(int x, int y)
{
    const int i = ItemFromPoint(false, x, y);
    // kNoScreens changes nothing; any other negative result (no item under the point) only drops
    // the highlight and keeps m_nCur.
    if (i == kNoScreens)
        return;
    if (i < 0) {
        if (m_bSelected) {
            m_bSelected = false;
            m_window.Repaint();
        }
        return;
    }
    // A click on the current, highlighted item does nothing; on the current item while
    // unhighlighted it only highlights, without telling the project.
    if (i == m_nCur && m_bSelected)
        return;
    const bool changed = i != m_nCur;
    m_bSelected = true;
    // m_nCur is set before ShowCurrentInEditor, so a Current notice from SetCurrent finds its
    // index equal to m_nCur and does not repaint again.
    m_nCur = i;
    m_window.Repaint();
    if (changed)
        ShowCurrentInEditor();
}

void ScreenList::FocusLost()
{
    m_bSelected = false;
    m_window.Repaint();
}

void ScreenList::OnKey(ListKey key)
{
    if (Count() == 0)
        return;
    const bool wasSelected = m_bSelected;
    const int before = m_nCur;
    m_bSelected = true;
    const int next = ItemAfterKey(key, m_nCur, Count(), m_window.ClientHeight());
    bool repainted = EnsureVisible(next);
    // repainted keeps the list to one repaint per key: a key that both highlights and scrolls
    // repaints only inside EnsureVisible.
    if (!wasSelected && !repainted) {
        m_window.Repaint();
        repainted = true;
    }
    if (next != before) {
        if (!repainted)
            m_window.Repaint();
        ShowCurrentInEditor();
    }
}

bool ScreenList::PrepareContextMenu(int x, int y)
{
    if (Count() == 0)
        return false;
    // A negative result is kept; it never passes bothKnown, so Move To Current and Insert To
    // Current stay disabled.
    m_nContextItem = ItemFromPoint(true, x, y);
    return true;
}

bool ScreenList::IsMenuCommandEnabled(int command) const
{
    // Moves, Delete and Insert New need the menu opened on the current item: with m_nCur 0 and the
    // menu on item 0, Move Up is off and Move Down is on unless item 0 is also the last.
    const bool onCurrent = m_nContextItem == m_nCur;
    const bool bothKnown = m_nContextItem >= 0 && m_nCur >= 0;
    switch (command) {
    case kCmdMoveUp:
        return onCurrent && m_nCur != 0;
    case kCmdMoveDown:
        return onCurrent && m_nCur != Count() - 1;
    case kCmdMoveToCurrent:
        return !onCurrent && bothKnown;
    case kCmdDeleteItem:
    case kCmdInsertNew:
        return onCurrent;
    case kCmdInsertToCurrent:
        return bothKnown;
    default:
        return true;
    }
}

void ScreenList::OnCommand(int command)
{
    switch (command) {
    case kCmdInsertNew:
        InsertNew();
        break;
    case kCmdAddNew:
        AddNew();
        break;
    case kCmdInsertToCurrent:
        InsertToCurrent();
        break;
    case kCmdDeleteItem:
        DeleteItem();
        break;
    case kCmdDeleteAll:
        if (m_window.ConfirmDeleteAll())
            DeleteAll();
        break;
    case kCmdMoveUp:
        // These guards stand on their own, since OnCommand does not consult IsMenuCommandEnabled.
        if (Count() >= 2 && m_nCur > 0)
            m_project.MoveScreen(m_nCur, m_nCur - 1);
        break;
    case kCmdMoveDown:
        if (Count() >= 2 && m_nCur >= 0 && m_nCur < Count() - 1)
            m_project.MoveScreen(m_nCur, m_nCur + 1);
        break;
    case kCmdMoveToCurrent:
        if (m_nContextItem >= 0 && Count() >= 2 && m_nContextItem != m_nCur)
            m_project.MoveScreen(m_nCur, m_nContextItem);
        break;
    default:
        break;
    }
}

const std::uint8_t* ScreenList::ScreenToCopy() const
{
    return m_nCur >= 0 ? m_project.Screens().Screen(m_nCur) : nullptr;
}

void ScreenList::PasteScreen(std::span<const std::uint8_t> block)
{
    if (Count() > 0) {
        // A negative current item pastes before screen 0; a full set takes nothing, silently,
        // while an empty set takes the block at 0.
        m_nCur = std::max(m_nCur, 0);
        if (Count() >= kMaxScreens)
            return;
    }
    m_project.PasteScreen(Count() > 0 ? m_nCur : 0, block);
}

void ScreenList::InsertNew()
{
    if (Count() == 0) {
        AddNew();
        return;
    }
    m_nCur = std::max(m_nCur, 0);
    // A full set refuses here without the warning AddNew gives.
    if (Count() >= kMaxScreens)
        return;
    m_project.InsertScreen(m_nCur);
}

void ScreenList::AddNew()
{
    if (Count() >= kMaxScreens) {
        m_window.WarnSetFull(kMaxScreens);
        return;
    }
    m_project.InsertScreen(Count());
}

void ScreenList::InsertToCurrent()
{
    if (Count() == 0 || Count() >= kMaxScreens)
        return;
    m_project.InsertScreen(m_nContextItem);
}

void ScreenList::DeleteItem()
{
    // With no current screen there is nothing to delete, unless the list is empty already.
    if (Count() > 0 && (m_nCur < 0 || m_nCur >= Count()))
        return;
    m_project.DeleteScreen(m_nCur);
}

int ScreenList::FillScreens(int count, const std::function<void(int k, std::span<COLORREF, kScreenPixels> screen)>& fill)
{
    return m_project.FillScreens(std::max(m_nCur, 0), count, fill);
}

void ScreenList::AfterSetChanged(int item)
{
    UpdateContentSize();
    // Otherwise the item the Current notice named is highlighted and scrolled into view, with one
    // repaint either way.
    if (Count() == 0) {
        m_nCur = -1;
        m_bSelected = false;
        m_window.Repaint();
    } else {
        m_bSelected = true;
        if (!EnsureVisible(item))
            m_window.Repaint();
    }
}

void ScreenList::ProjectChanged(const ProjectChange& change)
{
    using Kind = ProjectChange::Kind;
    switch (change.kind) {
    case Kind::Content:
        m_window.RedrawItem(change.index);
        break;
    case Kind::Inserted:
    case Kind::Deleted:
    case Kind::Replaced:
        // Not acted on yet: AfterSetChanged waits for the next Current notice, which names the
        // item to show.
        m_bSetChanged = true;
        break;
    case Kind::Moved:
        // The current item goes with its screen.
        m_nCur = change.to;
        m_bSelected = true;
        m_window.Repaint();
        break;
    case Kind::Current:
        // std::exchange clears the flag as it reads it, so one set change leads to one
        // AfterSetChanged.
        if (std::exchange(m_bSetChanged, false)) {
            AfterSetChanged(change.index);
        } else if (change.index != m_nCur) {
            m_nCur = change.index;
            m_window.Repaint();
        }
        break;
    default:
        break;
    }
}

void ScreenList::SetPreviewedItem(int i)
{
    if (i == m_nPreviewed)
        return;
    const int before = m_nPreviewed;
    m_nPreviewed = i;
    // Both the item losing the mark and the one gaining it repaint, each only when IsValidIndex
    // accepts it.
    for (int item : {before, i})
        if (m_project.Screens().IsValidIndex(item))
            m_window.RepaintItem(item);
}
