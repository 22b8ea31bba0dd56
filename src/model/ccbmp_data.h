#pragma once

#include "model/parked_screen.h"
#include "model/screen_format.h"
#include "model/thumbnail_geometry.h"
#include "model/undo_record.h"
#include "platform/colorref.h"

#include <array>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

struct ThumbRect {
    int left, top, right, bottom;
};

// The set of up to 21 packed screens the program edits, each with its undo history, and the
// geometry that maps a screen onto its small disc-shaped thumbnail. The screen list owns the one
// set of the program; everything else reaches the screens through it.
class CCBmpData {
public:
    explicit CCBmpData(const ScreenFormat& format = {});
    virtual ~CCBmpData() = default;

    CCBmpData(const CCBmpData&) = delete;
    CCBmpData& operator=(const CCBmpData&) = delete;

    // Removes every screen and appends n black ones (n clamped to 0..21).
    void SetCount(int n);
    // Inserts a black screen before `at` (clamped to 0..count); its index, or −1 when full.
    int InsertScreen(int at);
    // Gives screen i a fresh black buffer and an empty history.
    void ResetScreen(int i);
    void DeleteScreen(int i);
    // Takes screen i (one of the set) out with its history, for a change of the list to keep.
    ParkedScreen TakeScreen(int i);
    // Puts a parked screen with its history back before `at` (clamped to 0..count); its index, or
    // −1 when full.
    int PutScreen(int at, ParkedScreen screen);
    // Moves screen `from` with its history to `to`; returns `to`, or −1 when nothing moves.
    int MoveScreen(int from, int to);
    void RemoveAll();

    void UnpackPixels(const std::uint8_t* packed, COLORREF* colours) const;
    void PackPixels(const COLORREF* colours, std::uint8_t* packed) const;
    // The colour of one pixel of a packed screen; −1 for a null buffer or a point off the screen.
    COLORREF GetPixelColor(int column, int row, const std::uint8_t* packed) const;

    // The packed bytes of screen i, or null when there is no such screen.
    std::uint8_t* Screen(int i);
    const std::uint8_t* Screen(int i) const;
    // The undo history of screen i, or null when there is no such screen.
    UndoRecord* Undo(int i);
    const UndoRecord* Undo(int i) const;
    // When the undo slots of screen i were last written, or null when there is no such screen.
    StepStamps* Stamps(int i);
    const StepStamps* Stamps(int i) const;
    std::size_t ScreenBytes() const { return m_nScreenBytes; }
    bool IsValidIndex(int i) const { return i >= 0 && i < m_nCount; }

    int m_nCount = 0;
    std::array<std::unique_ptr<std::uint8_t[]>, kMaxScreens> m_pScreens;
    // Zero-filled from the system as the set is made: the histories of all 21 screens take 700 KB,
    // of which a run writes only what the screens it edits use.
    struct FreeMemory {
        void operator()(UndoRecord* records) const { std::free(records); }
    };
    std::unique_ptr<UndoRecord[], FreeMemory> m_pUndo;
    std::array<StepStamps, kMaxScreens> m_stamps{};
    ThumbRect m_rcThumb{0, 0, kThumbSize, kThumbSize};
    ThumbRect m_rcDisc{0, 0, kThumbSize, kThumbSize};
    ThumbRingTable m_xRing;
    ThumbRingTable m_yRing;
    ThumbCellMap m_cellMap;
    int m_nColors;
    int m_nBitsPerPixel;
    int m_nRows;
    int m_nCols;
    int m_nCurIndex = -1;

private:
    // Moves the screens from `at` on one place back, with their histories; `at` clamped.
    int MakeRoom(int at);
    std::unique_ptr<std::uint8_t[]> NewBlackScreen() const;
    void ClearUndo(int i);

    std::size_t m_nScreenBytes;
};
