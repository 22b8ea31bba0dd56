/*
 * Applies and stores list steps. An exchange swaps the screens of the set from `at` on with the
 * parked ones, so one call both makes and takes back a change. A move runs MoveScreen one way or
 * the other. ListHistory passes a step between its undo and redo stacks only when applying it
 * succeeds.
 */
#include "model/list_history.h"

#include "model/ccbmp_data.h"
#include "model/screen_format.h"

#include <algorithm>
#include <utility>

namespace {

bool Exchange(ListStep& step, CCBmpData& screens)
{
    // The leaving screens are capped at those from `at` to the end; count 5, at 3, inSet 4 takes
    // 2. The fit is checked before anything is taken.
    const int leaving = std::clamp(step.inSet, 0, std::max(screens.m_nCount - step.at, 0));
    const int coming = static_cast<int>(step.parked.size());
    if (step.at < 0 || step.at > screens.m_nCount || screens.m_nCount - leaving + coming > kMaxScreens)
        return false;
    std::vector<ParkedScreen> left;
    left.reserve(static_cast<std::size_t>(leaving));
    // From the back, so that no history behind them moves while they go.
    for (int i = step.at + leaving - 1; i >= step.at; --i)
        left.push_back(screens.TakeScreen(i));
    // Taken from the back, so reversed into set order for the next exchange to put back as they
    // stood.
    std::ranges::reverse(left);
    for (int k = 0; k < coming; ++k)
        screens.PutScreen(step.at + k, std::move(step.parked[static_cast<std::size_t>(k)]));
    step.parked = std::move(left);
    // The step now describes its own reverse: the screens just put in are those to take out next
    // time.
    step.inSet = coming;
    return true;
}

} // namespace

bool ApplyListStep(ListStep& step, CCBmpData& screens, bool forward)
{
    if (step.kind == ListStep::Kind::Exchange)
        return Exchange(step, screens);
    return forward ? screens.MoveScreen(step.at, step.to) >= 0 : screens.MoveScreen(step.to, step.at) >= 0;
}

void ListHistory::Record(ListStep step)
{
    m_redo.clear();
    m_undo.push_back(std::move(step));
    // Once more than kMaxSteps are held, the oldest steps drop from the front.
    while (m_undo.size() > kMaxSteps)
        m_undo.pop_front();
}

const ListStep* ListHistory::Undo(CCBmpData& screens)
{
    if (m_undo.empty() || !ApplyListStep(m_undo.back(), screens, false))
        return nullptr;
    // Moved only after the step applied; a step that fails stays where it was.
    m_redo.push_back(std::move(m_undo.back()));
    m_undo.pop_back();
    return &m_redo.back();
}

const ListStep* ListHistory::Redo(CCBmpData& screens)
{
    if (m_redo.empty() || !ApplyListStep(m_redo.back(), screens, true))
        return nullptr;
    m_undo.push_back(std::move(m_redo.back()));
    m_redo.pop_back();
    return &m_undo.back();
}

void ListHistory::Clear()
{
    m_undo.clear();
    m_redo.clear();
}
