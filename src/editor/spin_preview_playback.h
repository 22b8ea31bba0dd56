#pragma once

#include "model/project_observer.h"

// How the spin preview goes through the screens: in their order, round and round, at a rate the
// user chooses in screens per second.
constexpr double kMinScreensPerSecond = 0.5;
constexpr double kMaxScreensPerSecond = 60;
constexpr double kDefaultScreensPerSecond = 5;
constexpr double kScreensPerSecondStep = 0.5;

// The time one screen stays, in whole milliseconds, for a rate taken into the range above.
int ScreenIntervalMs(double screensPerSecond);

// The screen `steps` on from `shown` (back for a negative number), round a set of `count`
// screens; −1 for an empty set.
int ScreenSteppedBy(int shown, int steps, int count);

// The screen to show after a change of the set, which has `countAfter` screens now: the same
// screen where it went, the one that took its place when it was deleted (the last when it was
// the last), the first after the whole set was replaced; −1 for an empty set. Changes that leave the
// screens as they are leave the screen shown too.
int ShownAfterChange(int shown, const ProjectChange& change, int countAfter);
