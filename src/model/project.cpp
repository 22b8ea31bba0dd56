#include "model/project.h"

#include "model/render_square.h"
#include "model/undo_history.h"
#include "platform/surface.h"
#include "platform/surface_copy.h"

#include <algorithm>
#include <cstring>

Project::Project(const ScreenFormat& format)
    : m_screens(format)
{
    m_screens.SetCount(1);
    m_screens.m_nCurIndex = 0;
    Keep(m_screens, false, true);
}

void Project::AddObserver(ProjectObserver* observer)
{
    if (observer && std::ranges::find(m_observers, observer) == m_observers.end())
        m_observers.push_back(observer);
}

void Project::RemoveObserver(ProjectObserver* observer)
{
    std::erase(m_observers, observer);
}

void Project::SetCurrent(int i)
{
    Changing();
    m_screens.m_nCurIndex = i;
    Tell(ProjectChange::Kind::Current, i);
}

std::vector<COLORREF> Project::CurrentScreenColors() const
{
    const std::uint8_t* packed = m_screens.Screen(std::max(Current(), 0));
    if (!packed)
        return {};
    std::vector<COLORREF> colours(kScreenPixels);
    m_screens.UnpackPixels(packed, colours.data());
    return colours;
}

int Project::InsertScreen(int at)
{
    if (Count() >= kMaxScreens)
        return -1;
    Changing();
    const int index = m_screens.InsertScreen(at);
    m_screens.m_nCurIndex = index;
    SetChanged(ProjectChange::Kind::Inserted, index);
    Tell(ProjectChange::Kind::Current, index);
    return index;
}

int Project::PasteScreen(int at, std::span<const std::uint8_t> block)
{
    if (Count() >= kMaxScreens)
        return -1;
    Changing();
    const int index = m_screens.InsertScreen(at);
    std::memcpy(m_screens.Screen(index), block.data(), std::min(block.size(), m_screens.ScreenBytes()));
    m_screens.m_nCurIndex = index;
    SetChanged(ProjectChange::Kind::Inserted, index);
    Tell(ProjectChange::Kind::Current, index);
    return index;
}

bool Project::DeleteScreen(int i)
{
    if (Count() > 0 && !m_screens.IsValidIndex(i))
        return false;
    Changing();
    m_screens.DeleteScreen(i);
    int next = std::min(i, Count() - 1);
    const bool emptied = Count() == 0;
    if (emptied) {
        m_screens.SetCount(1);
        next = 0;
    }
    m_screens.m_nCurIndex = next;
    if (emptied)
        SetChanged(ProjectChange::Kind::Replaced);
    else
        SetChanged(ProjectChange::Kind::Deleted, i);
    Tell(ProjectChange::Kind::Current, next);
    return true;
}

bool Project::MoveScreen(int from, int to)
{
    if (m_screens.MoveScreen(from, to) < 0)
        return false;
    // The editor still shows the same screen, now at its new place.
    m_screens.m_nCurIndex = to;
    SetChanged(ProjectChange::Kind::Moved, from, to);
    return true;
}

void Project::Clear()
{
    ReplaceScreens([](CCBmpData& screens) { screens.SetCount(1); });
}

void Project::ReplaceScreens(const std::function<void(CCBmpData&)>& load, int current)
{
    Changing();
    load(m_screens);
    const int edited = m_screens.IsValidIndex(current) ? current : (Count() > 0 ? 0 : -1);
    m_screens.m_nCurIndex = edited;
    SetChanged(ProjectChange::Kind::Replaced);
    Tell(ProjectChange::Kind::Current, edited);
}

int Project::FillScreens(int first, int count,
                         const std::function<void(int k, std::span<COLORREF, kScreenPixels> screen)>& fill)
{
    Changing();
    m_screens.m_nCurIndex = first;
    std::vector<COLORREF> colours(kScreenPixels);
    int filled = 0;
    for (; filled < count && first + filled < kMaxScreens; ++filled) {
        const int index = first + filled;
        if (index >= Count()) {
            m_screens.InsertScreen(Count());
            SetChanged(ProjectChange::Kind::Inserted, index);
        }
        const std::span<std::uint8_t> packed = ScreenBytes(index);
        ::PushUndo(*m_screens.Undo(index), packed);
        m_screens.UnpackPixels(packed.data(), colours.data());
        fill(filled, std::span<COLORREF, kScreenPixels>(colours.data(), kScreenPixels));
        m_screens.PackPixels(colours.data(), packed.data());
        ContentChanged(index);
    }
    Tell(ProjectChange::Kind::Current, first);
    return filled;
}

void Project::SetScreen(int i, std::span<const std::uint8_t> packed)
{
    const std::span<std::uint8_t> screen = ScreenBytes(i);
    if (screen.empty())
        return;
    std::memcpy(screen.data(), packed.data(), std::min(packed.size(), screen.size()));
    ContentChanged(i);
}

int Project::PushUndo()
{
    UndoRecord* record = m_screens.Undo(Current());
    return record ? ::PushUndo(*record, ScreenBytes(Current())) : 0;
}

bool Project::UndoStep(bool apply)
{
    UndoRecord* record = m_screens.Undo(Current());
    if (!record || record->undoCount <= 0)
        return false;
    if (!apply)
        return ::UndoStep(*record, ScreenBytes(Current()), false);
    Changing();
    ::UndoStep(*record, ScreenBytes(Current()), true);
    ContentChanged(Current());
    Tell(ProjectChange::Kind::Current, Current());
    return true;
}

bool Project::Redo()
{
    UndoRecord* record = m_screens.Undo(Current());
    if (!record || record->redoCount <= 0)
        return false;
    Changing();
    ::Redo(*record, ScreenBytes(Current()));
    ContentChanged(Current());
    Tell(ProjectChange::Kind::Current, Current());
    return true;
}

bool Project::TopEqualsCurrent() const
{
    const UndoRecord* record = m_screens.Undo(Current());
    const std::uint8_t* packed = m_screens.Screen(Current());
    return record && ::TopEqualsCurrent(*record, std::span<const std::uint8_t>(packed, m_screens.ScreenBytes()));
}

int Project::UndoCount() const
{
    const UndoRecord* record = m_screens.Undo(Current());
    return record ? record->undoCount : 0;
}

int Project::RedoCount() const
{
    const UndoRecord* record = m_screens.Undo(Current());
    return record ? record->redoCount : 0;
}

void Project::SetCurrentScreenPixels(const COLORREF* colours)
{
    const std::span<std::uint8_t> packed = ScreenBytes(Current());
    if (packed.empty())
        return;
    m_screens.PackPixels(colours, packed.data());
    ContentChanged(Current());
}

void Project::RenderCurrentSquare(const SquareClip& clip, Surface& picture) const
{
    SquarePicture square;
    if (!RenderSquare(m_screens, -1, clip, square))
        return;
    Surface drawn(kThumbSize, kThumbSize);
    std::copy(square.begin(), square.end(), drawn.Pixels().begin());
    BlockCopy(picture, {0, 0}, drawn, Rect{clip.left, clip.top, clip.right + 1, clip.bottom + 1}.Intersect(drawn.Bounds()));
}

void Project::SetDirection(int direction)
{
    if (direction == m_nDirection)
        return;
    m_nDirection = direction;
    Announce(ProjectChange::Kind::Direction);
}

void Project::SetPath(std::u16string path)
{
    if (path == m_path)
        return;
    m_path = std::move(path);
    Tell(ProjectChange::Kind::Path);
}

void Project::MarkSaved(bool fileMatches)
{
    Keep(m_screens, CounterClockwise(), fileMatches);
    UpdateModified();
}

void Project::MarkSavedAs(const CCBmpData& screens, bool counterClockwise, bool fileMatches)
{
    Keep(screens, counterClockwise, fileMatches);
    UpdateModified();
}

void Project::Changing()
{
    for (std::size_t k = 0; k < m_observers.size(); ++k)
        m_observers[k]->ProjectChanging();
}

void Project::Tell(ProjectChange::Kind kind, int index, int to)
{
    const ProjectChange change{kind, index, to};
    for (std::size_t k = 0; k < m_observers.size(); ++k)
        m_observers[k]->ProjectChanged(change);
}

void Project::Announce(ProjectChange::Kind kind, int index, int to)
{
    const bool before = m_bModified;
    m_bModified = IsModified();
    Tell(kind, index, to);
    if (m_bModified != before)
        Tell(ProjectChange::Kind::Modified);
}

void Project::SetChanged(ProjectChange::Kind kind, int index, int to)
{
    CheckAllScreens();
    Announce(kind, index, to);
}

void Project::ContentChanged(int index)
{
    CheckScreen(index);
    Announce(ProjectChange::Kind::Content, index);
}

void Project::CheckScreen(int i)
{
    const std::size_t bytes = m_screens.ScreenBytes();
    m_differs[static_cast<std::size_t>(i)] =
        i >= m_saved.count ||
        std::memcmp(m_screens.Screen(i), m_saved.bytes.data() + static_cast<std::size_t>(i) * bytes, bytes) != 0;
}

void Project::CheckAllScreens()
{
    m_differs.reset();
    for (int i = 0; i < Count(); ++i)
        CheckScreen(i);
}

bool Project::IsModified() const
{
    return Count() > 0 && (!m_saved.fileMatches || Count() != m_saved.count ||
                           CounterClockwise() != m_saved.counterClockwise || m_differs.any());
}

void Project::UpdateModified()
{
    const bool modified = IsModified();
    if (modified == m_bModified)
        return;
    m_bModified = modified;
    Tell(ProjectChange::Kind::Modified);
}

void Project::Keep(const CCBmpData& screens, bool counterClockwise, bool fileMatches)
{
    const std::size_t bytes = screens.ScreenBytes();
    m_saved.count = screens.m_nCount;
    m_saved.counterClockwise = counterClockwise;
    m_saved.fileMatches = fileMatches;
    m_saved.bytes.resize(static_cast<std::size_t>(screens.m_nCount) * bytes);
    for (int i = 0; i < screens.m_nCount; ++i)
        std::memcpy(m_saved.bytes.data() + static_cast<std::size_t>(i) * bytes, screens.Screen(i), bytes);
    CheckAllScreens();
}

std::span<std::uint8_t> Project::ScreenBytes(int i)
{
    std::uint8_t* packed = m_screens.Screen(i);
    return packed ? std::span<std::uint8_t>(packed, m_screens.ScreenBytes()) : std::span<std::uint8_t>();
}
