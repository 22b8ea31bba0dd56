#pragma once

// What changed in the project: a screen's LEDs, a screen that came in or went, one moved to
// another place, the whole set replaced (a project opened, everything deleted), the screen being
// edited, the rotation direction, whether there are unsaved changes, or the project's file.
struct ProjectChange {
    enum class Kind { Content, Inserted, Deleted, Moved, Replaced, Current, Direction, Modified, Path };

    Kind kind = Kind::Replaced;
    // The screen changed, inserted (its new place), deleted (its former place) or made current;
    // where a moved screen was.
    int index = -1;
    // Where a moved screen is now.
    int to = -1;

    // Whether the change touched the screens, their number or their order.
    bool TouchesScreens() const { return kind <= Kind::Replaced; }
};

// Told of every change of the project right after it was made. Any number of observers watch one
// project; each is told in the order it was added.
class ProjectObserver {
public:
    // The screen being edited is about to be replaced or the set to change around it: whatever
    // lies over the screen unfinished (a floating selection) is to be laid down now.
    virtual void ProjectChanging() {}
    virtual void ProjectChanged(const ProjectChange& change) = 0;

protected:
    ~ProjectObserver() = default;
};
