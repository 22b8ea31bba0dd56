// Any bytes as the screen list's clipboard block, pasted into a list of one screen, into an empty
// list and into a full one: the full list refuses it; otherwise a new current screen holds the
// block's first 3072 bytes (zero after a shorter block), the editor is shown exactly the colours
// those bits name, and the editor's colours handed back pack into the same bytes.
#include "model/led_palette.h"
#include "model/project.h"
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
    bool ConfirmDeleteAll() override { return true; }
};

// The editor's side: the screen the project names to be shown, as the editor view loads it.
class ShownScreen final : public ProjectObserver {
public:
    explicit ShownScreen(const Project& project) : m_project(project) {}
    std::vector<COLORREF> colours;

    void ProjectChanged(const ProjectChange& change) override
    {
        if (change.kind != ProjectChange::Kind::Current)
            return;
        colours.assign(kScreenPixels, 0);
        if (const std::uint8_t* packed = m_project.Screens().Screen(change.index))
            m_project.Screens().UnpackPixels(packed, colours.data());
    }

private:
    const Project& m_project;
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

void ExpectPasted(ScreenList& list, Project& project, const ShownScreen& editor, std::span<const std::uint8_t> block,
                  int countBefore)
{
    if (list.Count() != countBefore + 1 || list.m_nCur < 0 || project.Current() != list.m_nCur)
        __builtin_trap();
    const std::span<const std::uint8_t> screen(project.Screens().Screen(list.m_nCur), project.Screens().ScreenBytes());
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
    project.SetCurrentScreenPixels(editor.colours.data());
    if (!std::equal(before.begin(), before.end(), project.Screens().Screen(list.m_nCur)))
        __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static auto* const window = new QuietWindow;
    static auto* const project = new Project;
    static auto* const list = new ScreenList(*window, *project);
    static auto* const editor = new ShownScreen(*project);
    project->AddObserver(editor);
    const std::span<const std::uint8_t> block(data, size);

    for (const int count : {1, 0}) {
        project->ReplaceScreens([count](CCBmpData& screens) { screens.SetCount(count); });
        list->m_nCur = count - 1;
        editor->colours.clear();
        list->PasteScreen(block);
        ExpectPasted(*list, *project, *editor, block, count);
    }

    project->ReplaceScreens([](CCBmpData& screens) { screens.SetCount(kMaxScreens); });
    list->m_nCur = 0;
    list->PasteScreen(block);
    if (list->Count() != kMaxScreens)
        __builtin_trap();
    return 0;
}
