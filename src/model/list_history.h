#pragma once

#include "model/parked_screen.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <vector>

class CCBmpData;

// One change of the list of screens, kept so that Undo can take it back and Redo make it again.
// A move takes one screen from `at` to `to`. Every other change is an exchange: the `inSet`
// screens of the set from `at` on change places with the parked ones, each with its history;
// making the change and taking it back are then the same exchange.
struct ListStep {
    enum class Kind { Exchange, Move };

    Kind kind = Kind::Exchange;
    int at = 0;
    int to = 0;
    int inSet = 0;
    std::vector<ParkedScreen> parked;
    // The screen edited before the change and after it.
    int currentBefore = -1;
    int currentAfter = -1;
    // When the change was made, on the project's clock.
    std::uint64_t stamp = 0;
};

// Makes the step on the set (`forward`) or takes it back. False, with nothing changed, when the
// screens it brings would not fit into the set.
bool ApplyListStep(ListStep& step, CCBmpData& screens, bool forward);

// The list's changes that Undo can take back, newest last, and those undone that Redo can make
// again. A new change drops every step to redo; beyond kMaxSteps the oldest step goes. Each step
// holds at most the 21 screens of a set with their ten steps of history, about 710 KB, so the
// history never holds more than about 7 MB, and holds that only after ten deletions of full sets
// of screens drawn on ten times each.
class ListHistory {
public:
    static constexpr std::size_t kMaxSteps = 10;

    void Record(ListStep step);
    // The step Undo would take back next, or null.
    const ListStep* NextUndo() const { return m_undo.empty() ? nullptr : &m_undo.back(); }
    // The step Redo would make again next, or null.
    const ListStep* NextRedo() const { return m_redo.empty() ? nullptr : &m_redo.back(); }
    // Takes the newest step back on the set; the step, now the next to redo, or null when there is
    // none or it does not fit.
    const ListStep* Undo(CCBmpData& screens);
    // Makes the last step undone again; the step, now the newest, or null.
    const ListStep* Redo(CCBmpData& screens);
    void DropRedo() { m_redo.clear(); }
    void Clear();

private:
    std::deque<ListStep> m_undo;
    std::vector<ListStep> m_redo;
};
