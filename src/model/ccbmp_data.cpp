/*
 * Keeps up to kMaxScreens packed screens in a fixed array of owned buffers, alongside a calloc'd
 * array of undo records and an array of step stamps. Every list change moves all three together,
 * so index i names one screen's buffer, history and stamps. Insertions open a slot through
 * MakeRoom; deletions shift later slots down and zero the freed last slot; moves rotate the three
 * ranges alike. Pixel conversions use the format's bits per pixel.
 */
#include "model/ccbmp_data.h"

#include "model/pixel_packing.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

// The undo records for every slot come zeroed from calloc. The buffer size follows from bits per
// pixel and rows × columns, and the thumbnail tables are built once here.
CCBmpData::CCBmpData(const ScreenFormat& format)
    : m_pUndo(static_cast<UndoRecord*>(std::calloc(kMaxScreens, sizeof(UndoRecord))))
    , m_nColors(format.colors)
    , m_nBitsPerPixel(format.bitsPerPixel)
    , m_nRows(format.rows)
    , m_nCols(format.cols)
    , m_nScreenBytes(PackedSize(format.bitsPerPixel, format.rows * format.cols))
{
    BuildThumbRings(m_xRing, m_yRing);
    BuildThumbCellMap(m_cellMap);
}

void CCBmpData::SetCount(int n)
{
    // Clears first so each slot starts black with an empty history; SetCount(30) gives 21 screens,
    // SetCount(-1) none.
    RemoveAll();
    n = std::clamp(n, 0, kMaxScreens);
    for (int i = 0; i < n; ++i)
        m_pScreens[i] = NewBlackScreen();
    m_nCount = n;
}

int CCBmpData::InsertScreen(int at)
{
    if (m_nCount >= kMaxScreens)
        return -1;
    // After MakeRoom the opened slot's history still equals the one shifted to at + 1, so it is
    // cleared below.
    at = MakeRoom(at);
    m_pScreens[at] = NewBlackScreen();
    ClearUndo(at);
    return at;
}

int CCBmpData::MakeRoom(int at)
{
    at = std::clamp(at, 0, m_nCount);
    // Shifted from the back so nothing is overwritten before it moves; the undo records are copied
    // raw with memmove because the ranges overlap. Example: count 3, at 1 moves slots 1..2 to
    // 2..3.
    std::move_backward(m_pScreens.begin() + at, m_pScreens.begin() + m_nCount, m_pScreens.begin() + m_nCount + 1);
    std::memmove(&m_pUndo[at + 1], &m_pUndo[at], sizeof(UndoRecord) * static_cast<std::size_t>(m_nCount - at));
    std::move_backward(m_stamps.begin() + at, m_stamps.begin() + m_nCount, m_stamps.begin() + m_nCount + 1);
    ++m_nCount;
    return at;
}

void CCBmpData::ResetScreen(int i)
{
    if (!IsValidIndex(i))
        return;
    m_pScreens[i] = NewBlackScreen();
    ClearUndo(i);
}

void CCBmpData::DeleteScreen(int i)
{
    if (!IsValidIndex(i))
        return;
    m_pScreens[i].reset();
    std::move(m_pScreens.begin() + i + 1, m_pScreens.begin() + m_nCount, m_pScreens.begin() + i);
    std::memmove(&m_pUndo[i], &m_pUndo[i + 1], sizeof(UndoRecord) * static_cast<std::size_t>(m_nCount - i - 1));
    std::move(m_stamps.begin() + i + 1, m_stamps.begin() + m_nCount, m_stamps.begin() + i);
    --m_nCount;
    // The old last slot still holds a copy of the record now one below it, so it is zeroed to keep
    // unused slots empty.
    ClearUndo(m_nCount);
}

ParkedScreen CCBmpData::TakeScreen(int i)
{
    // The buffer is moved out and the history and stamps copied before DeleteScreen shifts the
    // rest down; i is not checked here, so it must be a screen of the set.
    ParkedScreen parked(std::move(m_pScreens[i]), m_pUndo[i], m_stamps[i]);
    DeleteScreen(i);
    return parked;
}

int CCBmpData::PutScreen(int at, ParkedScreen screen)
{
    if (m_nCount >= kMaxScreens)
        return -1;
    at = MakeRoom(at);
    // The opened slot's history and stamps are passed to Unpark rather than cleared, and the
    // buffer it returns fills the slot.
    m_pScreens[at] = screen.Unpark(m_pUndo[at], m_stamps[at]);
    return at;
}

int CCBmpData::MoveScreen(int from, int to)
{
    if (m_nCount == 0 || !IsValidIndex(from) || !IsValidIndex(to) || from == to)
        return -1;
    auto screens = m_pScreens.begin();
    UndoRecord* undo = m_pUndo.get();
    if (from < to) {
        // Moving down rotates [from, to] left by one; from 1, to 3 turns A B C D into A C D B.
        std::rotate(screens + from, screens + from + 1, screens + to + 1);
        std::rotate(undo + from, undo + from + 1, undo + to + 1);
        std::rotate(m_stamps.begin() + from, m_stamps.begin() + from + 1, m_stamps.begin() + to + 1);
    } else {
        // Moving up rotates [to, from] right by one; from 3, to 1 turns A B C D into A D B C.
        std::rotate(screens + to, screens + from, screens + from + 1);
        std::rotate(undo + to, undo + from, undo + from + 1);
        std::rotate(m_stamps.begin() + to, m_stamps.begin() + from, m_stamps.begin() + from + 1);
    }
    return to;
}

void CCBmpData::RemoveAll()
{
    for (int i = 0; i < m_nCount; ++i) {
        m_pScreens[i].reset();
        ClearUndo(i);
    }
    m_nCount = 0;
}

void CCBmpData::UnpackPixels(const std::uint8_t* packed, COLORREF* colours) const
{
    ::UnpackPixels(m_nBitsPerPixel, packed, colours);
}

void CCBmpData::PackPixels(const COLORREF* colours, std::uint8_t* packed) const
{
    ::PackPixels(m_nBitsPerPixel, colours, packed);
}

COLORREF CCBmpData::GetPixelColor(int column, int row, const std::uint8_t* packed) const
{
    // All bits set for a null buffer or a point outside the rows and columns, checked before the
    // packed lookup reads memory.
    if (!packed || column < 0 || column >= m_nCols || row < 0 || row >= m_nRows)
        return static_cast<COLORREF>(-1);
    return PackedPixelColor(packed, column, row);
}

std::uint8_t* CCBmpData::Screen(int i)
{
    return IsValidIndex(i) ? m_pScreens[i].get() : nullptr;
}

const std::uint8_t* CCBmpData::Screen(int i) const
{
    return IsValidIndex(i) ? m_pScreens[i].get() : nullptr;
}

UndoRecord* CCBmpData::Undo(int i)
{
    return IsValidIndex(i) ? &m_pUndo[i] : nullptr;
}

const UndoRecord* CCBmpData::Undo(int i) const
{
    return IsValidIndex(i) ? &m_pUndo[i] : nullptr;
}

StepStamps* CCBmpData::Stamps(int i)
{
    return IsValidIndex(i) ? &m_stamps[static_cast<std::size_t>(i)] : nullptr;
}

const StepStamps* CCBmpData::Stamps(int i) const
{
    return IsValidIndex(i) ? &m_stamps[static_cast<std::size_t>(i)] : nullptr;
}

std::unique_ptr<std::uint8_t[]> CCBmpData::NewBlackScreen() const
{
    // The trailing () zero-fills every byte of the new buffer.
    return std::unique_ptr<std::uint8_t[]>(new std::uint8_t[m_nScreenBytes]());
}

void CCBmpData::ClearUndo(int i)
{
    // A raw memset to match the calloc'd storage; the stamps are reset with it so the slot carries
    // no record of earlier writes.
    std::memset(&m_pUndo[i], 0, sizeof(UndoRecord));
    m_stamps[static_cast<std::size_t>(i)] = {};
}
