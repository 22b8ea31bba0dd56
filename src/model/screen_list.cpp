#include "model/screen_list.h"

#include "model/editor_link.h"
#include "model/render_square.h"
#include "model/screen_format.h"
#include "model/undo_history.h"

#include "platform/surface.h"
#include "platform/surface_copy.h"

#include <algorithm>
#include <cstring>

ScreenList::ScreenList(ScreenListWindow& window)
    : m_window(window)
{
}

void ScreenList::OnInitialUpdate()
{
    m_screens.SetCount(1);
    m_screens.m_nCurIndex = 0;
    m_nCur = 0;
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
        i = m_screens.m_nCurIndex;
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
    const bool scrolled = m_window.ScrollY() != before;
    if (scrolled)
        m_window.Repaint();
    return scrolled;
}

void ScreenList::ShowCurrentInEditor()
{
    DropEditorSelection();
    m_screens.m_nCurIndex = m_nCur;
    if (!m_pEditor)
        return;
    // Without a current screen the editor shows black, not the screen it showed before.
    std::vector<COLORREF> colours(kScreenPixels);
    if (const std::uint8_t* packed = m_screens.Screen(m_nCur))
        m_screens.UnpackPixels(packed, colours.data());
    m_pEditor->SetScreenPixels(colours.data(), colours.size() * sizeof(COLORREF));
}

void ScreenList::SetCurrentScreenPixels(const COLORREF* colours)
{
    const int index = m_screens.m_nCurIndex;
    std::uint8_t* packed = m_screens.Screen(index);
    if (!packed)
        return;
    m_screens.PackPixels(colours, packed);
    m_window.RedrawItem(index);
    Notify(ScreenSetChange::Kind::Content, index);
}

void ScreenList::RenderCurrentSquare(const SquareClip& clip, Surface& picture) const
{
    SquarePicture square;
    if (!RenderSquare(m_screens, -1, clip, square))
        return;
    Surface drawn(kThumbSize, kThumbSize);
    std::copy(square.begin(), square.end(), drawn.Pixels().begin());
    BlockCopy(picture, {0, 0}, drawn, Rect{clip.left, clip.top, clip.right + 1, clip.bottom + 1}.Intersect(drawn.Bounds()));
}

std::vector<COLORREF> ScreenList::CurrentScreenColors() const
{
    const std::uint8_t* packed = m_screens.Screen(std::max(m_screens.m_nCurIndex, 0));
    if (!packed)
        return {};
    std::vector<COLORREF> colours(kScreenPixels);
    m_screens.UnpackPixels(packed, colours.data());
    return colours;
}

void ScreenList::LeftButtonDown(int x, int y)
{
    const int i = ItemFromPoint(false, x, y);
    if (i == kNoScreens)
        return;
    if (i < 0) {
        if (m_bSelected) {
            m_bSelected = false;
            m_window.Repaint();
        }
        return;
    }
    if (i == m_nCur && m_bSelected)
        return;
    const bool changed = i != m_nCur;
    m_bSelected = true;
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
    m_nContextItem = ItemFromPoint(true, x, y);
    return true;
}

bool ScreenList::IsMenuCommandEnabled(int command) const
{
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
        DeleteAll();
        break;
    case kCmdMoveUp:
        if (Count() >= 2 && m_nCur > 0)
            Move(m_nCur, m_nCur - 1);
        break;
    case kCmdMoveDown:
        if (Count() >= 2 && m_nCur >= 0 && m_nCur < Count() - 1)
            Move(m_nCur, m_nCur + 1);
        break;
    case kCmdMoveToCurrent:
        if (m_nContextItem >= 0 && Count() >= 2 && m_nContextItem != m_nCur)
            Move(m_nCur, m_nContextItem);
        break;
    default:
        break;
    }
}

const std::uint8_t* ScreenList::ScreenToCopy() const
{
    return m_nCur >= 0 ? m_screens.Screen(m_nCur) : nullptr;
}

void ScreenList::PasteScreen(std::span<const std::uint8_t> block)
{
    if (Count() > 0) {
        m_nCur = std::max(m_nCur, 0);
        if (Count() >= kMaxScreens)
            return;
    }
    DropEditorSelection();
    const int at = m_screens.InsertScreen(Count() > 0 ? m_nCur : 0);
    std::memcpy(m_screens.Screen(at), block.data(), std::min(block.size(), m_screens.ScreenBytes()));
    AfterSetChanged(at);
    Notify(ScreenSetChange::Kind::Inserted, at);
}

void ScreenList::InsertNew()
{
    if (Count() == 0) {
        AddNew();
        return;
    }
    m_nCur = std::max(m_nCur, 0);
    if (Count() >= kMaxScreens)
        return;
    DropEditorSelection();
    const int at = m_screens.InsertScreen(m_nCur);
    AfterSetChanged(at);
    Notify(ScreenSetChange::Kind::Inserted, at);
}

void ScreenList::AddNew()
{
    if (Count() >= kMaxScreens) {
        m_window.WarnSetFull(kMaxScreens);
        return;
    }
    DropEditorSelection();
    const int at = m_screens.InsertScreen(Count());
    AfterSetChanged(at);
    Notify(ScreenSetChange::Kind::Inserted, at);
}

void ScreenList::InsertToCurrent()
{
    if (Count() == 0 || Count() >= kMaxScreens)
        return;
    DropEditorSelection();
    const int at = m_screens.InsertScreen(m_nContextItem);
    AfterSetChanged(at);
    Notify(ScreenSetChange::Kind::Inserted, at);
}

void ScreenList::DeleteItem()
{
    // With no current screen there is nothing to delete, unless the list is empty already.
    if (Count() > 0 && !m_screens.IsValidIndex(m_nCur))
        return;
    DropEditorSelection();
    const int deleted = m_nCur;
    m_screens.DeleteScreen(deleted);
    int next = std::min(m_nCur, Count() - 1);
    const bool emptied = Count() == 0;
    if (emptied) {
        m_screens.SetCount(1);
        next = 0;
    }
    AfterSetChanged(next);
    if (emptied)
        Notify(ScreenSetChange::Kind::Replaced);
    else
        Notify(ScreenSetChange::Kind::Deleted, deleted);
}

void ScreenList::DeleteAll()
{
    DropEditorSelection();
    m_screens.SetCount(1);
    AfterSetChanged(0);
    Notify(ScreenSetChange::Kind::Replaced);
}

void ScreenList::Move(int from, int to)
{
    if (m_screens.MoveScreen(from, to) < 0)
        return;
    // The editor still shows the same screen, now at its new place.
    m_nCur = to;
    m_screens.m_nCurIndex = to;
    m_bSelected = true;
    m_window.Repaint();
    Notify(ScreenSetChange::Kind::Moved, from, to);
}

void ScreenList::DropEditorSelection()
{
    if (m_pEditor)
        m_pEditor->SetTool(-1);
}

void ScreenList::AfterSetChanged(int item)
{
    UpdateContentSize();
    if (Count() == 0) {
        m_nCur = -1;
        m_bSelected = false;
        m_window.Repaint();
    } else {
        m_bSelected = true;
        if (!EnsureVisible(item))
            m_window.Repaint();
    }
    ShowCurrentInEditor();
}

UndoRecord* ScreenList::CurrentUndo()
{
    return m_screens.Undo(m_screens.m_nCurIndex);
}

const UndoRecord* ScreenList::CurrentUndo() const
{
    return m_screens.Undo(m_screens.m_nCurIndex);
}

std::span<std::uint8_t> ScreenList::CurrentScreen()
{
    std::uint8_t* packed = m_screens.Screen(m_screens.m_nCurIndex);
    return packed ? std::span<std::uint8_t>(packed, m_screens.ScreenBytes()) : std::span<std::uint8_t>();
}

int ScreenList::FillScreens(int count, const std::function<void(int k, std::span<COLORREF, kScreenPixels> screen)>& fill)
{
    DropEditorSelection();
    const int first = std::max(m_nCur, 0);
    std::vector<COLORREF> colours(kScreenPixels);
    int filled = 0;
    for (; filled < count && first + filled < kMaxScreens; ++filled) {
        const int index = first + filled;
        if (index >= Count()) {
            m_screens.InsertScreen(Count());
            Notify(ScreenSetChange::Kind::Inserted, index);
        }
        m_screens.m_nCurIndex = index;
        PushUndo();
        std::span<std::uint8_t> packed = CurrentScreen();
        m_screens.UnpackPixels(packed.data(), colours.data());
        fill(filled, std::span<COLORREF, kScreenPixels>(colours.data(), kScreenPixels));
        m_screens.PackPixels(colours.data(), packed.data());
        Notify(ScreenSetChange::Kind::Content, index);
    }
    AfterSetChanged(first);
    return filled;
}

int ScreenList::PushUndo()
{
    UndoRecord* record = CurrentUndo();
    return record ? ::PushUndo(*record, CurrentScreen()) : 0;
}

bool ScreenList::UndoStep(bool apply)
{
    UndoRecord* record = CurrentUndo();
    if (!record || !::UndoStep(*record, CurrentScreen(), apply))
        return false;
    if (apply)
        ShowUndone();
    return true;
}

bool ScreenList::Redo()
{
    UndoRecord* record = CurrentUndo();
    if (!record || !::Redo(*record, CurrentScreen()))
        return false;
    ShowUndone();
    return true;
}

bool ScreenList::TopEqualsCurrent() const
{
    const UndoRecord* record = CurrentUndo();
    const std::uint8_t* packed = m_screens.Screen(m_screens.m_nCurIndex);
    return record && ::TopEqualsCurrent(*record, std::span<const std::uint8_t>(packed, m_screens.ScreenBytes()));
}

int ScreenList::UndoCount() const
{
    const UndoRecord* record = CurrentUndo();
    return record ? record->undoCount : 0;
}

int ScreenList::RedoCount() const
{
    const UndoRecord* record = CurrentUndo();
    return record ? record->redoCount : 0;
}

void ScreenList::ShowUndone()
{
    m_window.Repaint();
    ShowCurrentInEditor();
    Notify(ScreenSetChange::Kind::Content, m_screens.m_nCurIndex);
}

void ScreenList::SetPreviewedItem(int i)
{
    if (i == m_nPreviewed)
        return;
    const int before = m_nPreviewed;
    m_nPreviewed = i;
    for (int item : {before, i})
        if (m_screens.IsValidIndex(item))
            m_window.RepaintItem(item);
}

void ScreenList::Notify(ScreenSetChange::Kind kind, int index, int to)
{
    if (m_pWatcher)
        m_pWatcher->ScreensChanged({kind, index, to});
}
