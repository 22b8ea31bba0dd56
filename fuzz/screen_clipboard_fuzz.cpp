// Any bytes as the screen list's clipboard block, pasted into a list of one screen, into an empty
// list and into a full one: the full list refuses it; otherwise a new current screen holds the
// block's first 3072 bytes (zero after a shorter block), the editor is shown exactly the colours
// those bits name, and the editor's colours handed back pack into the same bytes.
#include "model/editor_link.h"
#include "model/led_palette.h"
#include "model/screen_list.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace {

class QuietWindow final : public ScreenListWindow {
public:
    int ScrollX() const override { return 0; }
    int ScrollY() const override { return 0; }
    int ClientHeight() const override { return 300; }
    void SetContentSize(int, int) override {}
    void ScrollToY(int) override {}
    void Repaint() override {}
    void RedrawItem(int) override {}
    void WarnSetFull(int) override {}
};

class ShownScreen final : public EditorLink {
public:
    std::vector<COLORREF> colours;

    void SetTool(int) override {}
    void EndPendingOperation() override {}
    void SetScreenPixels(const COLORREF* shown, std::size_t byteCount) override
    {
        if (byteCount != kScreenPixels * sizeof(COLORREF))
            __builtin_trap();
        colours.assign(shown, shown + kScreenPixels);
    }
};

// The palette index of pixel n in a screen of three bits a pixel, least significant bit first.
int IndexAt(std::span<const std::uint8_t> screen, int n)
{
    int index = 0;
    for (int bit = 0; bit < 3; ++bit) {
        const int at = 3 * n + bit;
        index |= ((screen[at / 8] >> (at % 8)) & 1) << bit;
    }
    return index;
}

void ExpectPasted(ScreenList& list, const ShownScreen& editor, std::span<const std::uint8_t> block, int countBefore)
{
    if (list.Count() != countBefore + 1 || list.m_nCur < 0 || list.m_screens.m_nCurIndex != list.m_nCur)
        __builtin_trap();
    const std::span<const std::uint8_t> screen(list.m_screens.Screen(list.m_nCur), list.m_screens.ScreenBytes());
    const std::size_t copied = std::min(block.size(), screen.size());
    if (!std::equal(block.begin(), block.begin() + static_cast<std::ptrdiff_t>(copied), screen.begin()) ||
        !std::all_of(screen.begin() + static_cast<std::ptrdiff_t>(copied), screen.end(), [](auto b) { return b == 0; }))
        __builtin_trap();
    if (editor.colours.size() != kScreenPixels)
        __builtin_trap();
    for (int n = 0; n < kScreenPixels; ++n)
        if (editor.colours[n] != LedPalette[IndexAt(screen, n)])
            __builtin_trap();

    const std::vector<std::uint8_t> before(screen.begin(), screen.end());
    list.SetCurrentScreenPixels(editor.colours.data());
    if (!std::equal(before.begin(), before.end(), list.m_screens.Screen(list.m_nCur)))
        __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static auto* const window = new QuietWindow;
    static auto* const list = new ScreenList(*window);
    static auto* const editor = new ShownScreen;
    list->SetEditor(editor);
    const std::span<const std::uint8_t> block(data, size);

    for (const int count : {1, 0}) {
        list->m_screens.SetCount(count);
        list->m_screens.m_nCurIndex = count - 1;
        list->m_nCur = count - 1;
        editor->colours.clear();
        list->PasteScreen(block);
        ExpectPasted(*list, *editor, block, count);
    }

    list->m_screens.SetCount(kMaxScreens);
    list->m_nCur = 0;
    list->PasteScreen(block);
    if (list->Count() != kMaxScreens)
        __builtin_trap();
    return 0;
}
