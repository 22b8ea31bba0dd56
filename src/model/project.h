#pragma once

#include "model/ccbmp_data.h"
#include "model/list_history.h"
#include "model/project_observer.h"
#include "model/screen_format.h"
#include "model/screen_link.h"
#include "platform/colorref.h"

#include <bitset>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

// The document both programs work on: the screens with each one's undo history, the history of the
// list's changes, the screen being edited, the rotation direction, the project's file and what was
// last saved there. Every change goes through it and is told to its observers at once; whether
// there are unsaved changes follows from those changes and the last save.
//
// Undo and Redo walk one timeline: the edited screen's strokes and the list's changes (screens
// inserted, pasted, deleted or moved, the set cleared) are taken back newest first, whichever kind
// came last, on one clock that stamps both; strokes on other screens stay theirs, to be undone
// there. A screen a change of the list took away comes back with its own ten steps.
//
// The screen being edited may name no screen (−1, or past the end): then there is nothing to draw
// on, and the commands of that screen do nothing.
class Project : public ScreenLink {
public:
    // One black screen, the one edited, turning clockwise; as saved.
    explicit Project(const ScreenFormat& format = {});

    Project(const Project&) = delete;
    Project& operator=(const Project&) = delete;

    void AddObserver(ProjectObserver* observer);
    void RemoveObserver(ProjectObserver* observer);
    std::size_t ObserverCount() const { return m_observers.size(); }

    const CCBmpData& Screens() const { return m_screens; }
    int Count() const { return m_screens.m_nCount; }
    // The screen being edited.
    int Current() const { return m_screens.m_nCurIndex; }
    // Makes screen i the one edited (any index; one that names no screen leaves nothing to edit)
    // and tells so, also when it already was.
    void SetCurrent(int i);
    // The edited screen (or the first while none is) as 8192 colour values; empty without screens.
    std::vector<COLORREF> CurrentScreenColors() const;

    // The list's commands, each one step that Undo takes back. Each that changes the set makes the
    // screen it names the one edited.
    // A black screen before `at` (clamped to the set); its index, or −1 when the set is full.
    int InsertScreen(int at);
    // A screen made of a clipboard block before `at`: a block shorter than a screen fills its
    // beginning, a longer one is read only as far as a screen goes. Its index, or −1 when full.
    int PasteScreen(int at, std::span<const std::uint8_t> block);
    // Deletes screen i; the one after it (or the last) is edited next. Deleting the only screen, or
    // deleting with no screens, leaves one black screen. False when i names no screen of a set
    // that has some.
    bool DeleteScreen(int i);
    // Moves screen `from` with its history to `to`; the moved screen is the one edited, as it was
    // before. False when nothing moves.
    bool MoveScreen(int from, int to);
    // Every screen goes; one black screen is left.
    void Clear();
    // Replaces the whole set by what `load` puts into it (a project read), with no history; the
    // first screen is edited, or `current` where that names one of the new screens.
    void ReplaceScreens(const std::function<void(CCBmpData&)>& load, int current = 0);
    // Puts `count` whole screens (the frames of an animation) into screen `first` and the ones after
    // it, appending black screens where the set ends, as far as the limit of screens allows.
    // fill(k, screen) turns the k-th of them from what it held into what it shows. Each screen
    // changed gets one undo step of its own, and the screens appended are one step of the list;
    // `first` is edited afterwards. Returns how many screens were filled.
    int FillScreens(int first, int count,
                    const std::function<void(int k, std::span<COLORREF, kScreenPixels> screen)>& fill);
    // Screen i's packed bytes replaced by `packed` (as far as either goes), without an undo step.
    void SetScreen(int i, std::span<const std::uint8_t> packed);

    // The edited screen's history and its changes, as the editor makes them. A step pushed is a
    // change of its own: the list's changes undone can no longer be made again.
    int PushUndo() override;
    // The latest change taken back: the list's newest change when it came after the edited screen's
    // newest stroke, otherwise that stroke (a newest step equal to the screen is dropped first, as
    // going back to it would change nothing). False when there is nothing to take back.
    bool Undo() override;
    // The change undone last made again, of either kind. False when there is nothing to redo.
    bool Redo() override;
    bool CanUndo() const override;
    bool CanRedo() const override;
    // The edited screen's own history: its newest step taken off, and with `apply` gone back to.
    bool UndoStep(bool apply);
    // Whether the newest step of the edited screen holds exactly that screen.
    bool TopEqualsCurrent() const;
    int UndoCount() const;
    int RedoCount() const;
    bool HasScreen() const override { return m_screens.IsValidIndex(Current()); }
    void SetCurrentScreenPixels(const COLORREF* colours) override;
    void RenderCurrentSquare(const SquareClip& clip, Surface& picture) const override;

    // 0 clockwise, 1 counter-clockwise; any other value turns clockwise and shows no choice.
    int Direction() const { return m_nDirection; }
    bool CounterClockwise() const { return m_nDirection == 1; }
    void SetDirection(int direction);

    // The project's file; empty for a project never opened or saved.
    const std::u16string& Path() const { return m_path; }
    void SetPath(std::u16string path);

    // Whether the screens or the direction differ from what was last saved or opened. An empty set
    // counts as unmodified.
    bool Modified() const { return m_bModified; }
    // The project as it stands is what its file holds: after it was opened or saved. A file whose
    // bytes are not exactly those this project would save (a header or a length of another
    // program) leaves the project modified until it is saved.
    void MarkSaved(bool fileMatches = true);
    // The file holds `screens` in the given direction, which differ from the project's own: work
    // recovered onto a project saved before.
    void MarkSavedAs(const CCBmpData& screens, bool counterClockwise, bool fileMatches = true);

private:
    struct SavedState {
        int count = 0;
        bool counterClockwise = false;
        bool fileMatches = true;
        std::vector<std::uint8_t> bytes;
    };

    // Puts `coming` in place of the `leaving` screens from `at` on, as one step of the list after
    // which `current` is edited.
    void ExchangeScreens(int at, int leaving, std::vector<ParkedScreen> coming, int current);
    // Before a change of the list: every step to redo goes, of the list and of every screen.
    void DropRedo();
    // Tells the observers of a step of the list made or taken back, which changed `leaving`
    // screens for `coming` ones, and of the screen edited after it.
    void TellListStep(const ListStep& step, int leaving, int coming, bool forward);
    bool TakeListStepBack();
    bool MakeListStepAgain();
    // Whether the list's newest change came after the edited screen's newest stroke.
    bool ListUndoComesFirst() const;
    // Whether the list's next step to redo was made before the edited screen's next stroke to redo,
    // and so was undone after it.
    bool ListRedoComesFirst() const;
    // The stamp of a slot of the edited screen.
    std::uint64_t StampOf(std::int32_t slot) const;
    // Records screen i as its newest step, stamped now.
    int PushScreenUndo(int i);
    void Changing();
    void Tell(ProjectChange::Kind kind, int index = -1, int to = -1);
    // Tells the change, and then whether there are unsaved changes when that flipped.
    void Announce(ProjectChange::Kind kind, int index = -1, int to = -1);
    // After screens came, went or moved: every screen compared with the saved one again.
    void SetChanged(ProjectChange::Kind kind, int index = -1, int to = -1);
    void ContentChanged(int index);
    void CheckScreen(int i);
    void CheckAllScreens();
    bool IsModified() const;
    void UpdateModified();
    void Keep(const CCBmpData& screens, bool counterClockwise, bool fileMatches);
    // Screen i's packed bytes; empty when there is no such screen.
    std::span<std::uint8_t> ScreenBytes(int i);

    CCBmpData m_screens;
    ListHistory m_history;
    // The clock the steps are stamped on: one tick a step.
    std::uint64_t m_clock = 0;
    int m_nDirection = 0;
    std::u16string m_path;
    SavedState m_saved;
    // The screens that differ from the saved screen at their place.
    std::bitset<kMaxScreens> m_differs;
    bool m_bModified = false;
    std::vector<ProjectObserver*> m_observers;
};
