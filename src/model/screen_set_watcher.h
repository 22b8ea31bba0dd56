#pragma once

// What happened to the screen set: a screen's LEDs changed, a screen came in or went, one moved to
// another place, or the whole set was replaced (a project opened, everything deleted).
struct ScreenSetChange {
    enum class Kind { Content, Inserted, Deleted, Moved, Replaced };

    Kind kind = Kind::Replaced;
    // The screen changed, inserted (its new place) or deleted (its former place); where a moved
    // screen was.
    int index = -1;
    // Where a moved screen is now.
    int to = -1;
};

// Told of every change of the screen list's screens, their number and their order, right after it
// was made.
class ScreenSetWatcher {
public:
    virtual ~ScreenSetWatcher() = default;
    virtual void ScreensChanged(const ScreenSetChange& change) = 0;
};
