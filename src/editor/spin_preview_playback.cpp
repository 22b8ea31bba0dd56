/*
 * Turns the chosen rate into a timer interval, steps the shown screen round the set, and picks
 * which screen to show after the project's screens change. The functions keep no state; each works
 * only from the index and count it is given.
 */
#include "editor/spin_preview_playback.h"

#include <algorithm>
#include <cmath>

int ScreenIntervalMs(double screensPerSecond)
{
    // Clamping first keeps the division off zero and negative rates: 5 screens per second gives
    // 200 ms, 60 gives 17 (16.67 rounded), and 0.5 gives 2000.
    const double rate = std::clamp(screensPerSecond, kMinScreensPerSecond, kMaxScreensPerSecond);
    return std::max(1, static_cast<int>(std::lround(1000 / rate)));
}

int ScreenSteppedBy(int shown, int steps, int count)
{
    if (count <= 0)
        return -1;
    // A shown value of −1 counts as screen 0, and adding count after the first % brings negative
    // steps back into range: shown 0, steps −1, count 5 gives −1 % 5 = −1, then (−1 + 5) % 5 = 4.
    return ((std::max(shown, 0) + steps) % count + count) % count;
}

int ShownAfterChange(int shown, const ProjectChange& change, int countAfter)
{
    if (countAfter <= 0)
        return -1;
    int next = shown;
    using Kind = ProjectChange::Kind;
    switch (change.kind) {
    case Kind::Content:
        break;
    case Kind::Inserted:
        if (shown >= change.index)
            ++next;
        break;
    case Kind::Deleted:
        if (shown > change.index)
            --next;
        break;
    // Screens between the old and new places shift one step toward the gap the moved screen left:
    // moving 1 to 3 while 2 is shown shows 1.
    case Kind::Moved:
        if (shown == change.index)
            next = change.to;
        else if (change.index < shown && shown <= change.to)
            --next;
        else if (change.to <= shown && shown < change.index)
            ++next;
        break;
    case Kind::Replaced:
        next = 0;
        break;
    default:
        break;
    }
    // The clamp turns a deletion of the last screen into showing the new last one.
    return std::clamp(next, 0, countAfter - 1);
}
