/*
 * Tests the recovery copy of unsaved work. It checks the encoding and decoding of a RecoveredWork,
 * whose sealed form refuses anything but a whole copy. RecoveryCopy writes the work a few seconds
 * after the last change, within 25 s when changes never pause, and 30 s after a failed write. It
 * removes the copy when nothing is unsaved or at a normal close. Copies of ended programs, found
 * by their locks, are offered newest first to be recovered or discarded, while damaged and foreign
 * files are left alone. Change and Wait pass the time in explicitly, so no test waits on a clock.
 */
#include "app/recovery_copy.h"
#include "device/recovery_file.h"
#include "app/recovery_folder.h"
#include "support/file_fixtures.h"
#include "support/recovery_fixtures.h"
#include "support/temp_dir.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QLockFile>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

RecoveredWork SomeWork(int count = 2, int current = 1, std::u16string path = u"/home/maker/show.Bin", int seed = 1)
{
    // The last value is a fixed taken-at time in milliseconds.
    return {PatternProject(count, true, seed), current, std::move(path), 1'765'000'000'000};
}

WorkState StateOf(const RecoveredWork& work)
{
    // Only the project, screen and path come from the running program; the copy stamps its own
    // taken-at time, which the first timing test compares with the wall clock.
    return {work.project, work.currentScreen, work.projectPath};
}

// The work changed at `now`: the copy is told, and writes when a copy is due.
void Change(RecoveryCopy& copy, const RecoveredWork& work, RecoveryCopy::Clock::time_point now, bool unsaved = true)
{
    // The change is reported before the write check, so the write is due a few seconds after this
    // change.
    copy.Changed(unsaved, now);
    copy.WriteIfDue([&] { return StateOf(work); }, now);
}

// Time passes up to `now` with the work as it was.
void Wait(RecoveryCopy& copy, const RecoveredWork& work, RecoveryCopy::Clock::time_point now)
{
    copy.WriteIfDue([&] { return StateOf(work); }, now);
}

std::optional<RecoveredWork> ReadCopy(const fs::path& file)
{
    // Decoding gives no value for anything but a whole copy.
    return DecodeRecoveredWork(ReadBytes(file));
}

// Writes the copy of a program that ended without closing: no lock beside it.
fs::path LeaveOrphan(const fs::path& folder, const std::string& name, const RecoveredWork& work)
{
    fs::create_directories(folder);
    WriteBytes(folder / name, EncodeRecoveredWork(work));
    return folder / name;
}

// The lock of a program that is no longer running beside `copy`: a running program's lock with
// another process id.
void LeaveStaleLock(const fs::path& runningCopy, const fs::path& copy)
{
    // The lock's first line, up to the first newline, is the process id. It is swapped for
    // 9999999, which stands for no running process, and the rest is kept: "1234\nhost\n…" becomes
    // "9999999\nhost\n…".
    std::vector<std::uint8_t> lock = ReadBytes(runningCopy.string() + ".lock");
    const auto endOfPid = std::find(lock.begin(), lock.end(), '\n');
    const std::string deadPid = "9999999";
    lock.erase(lock.begin(), endOfPid);
    lock.insert(lock.begin(), deadPid.begin(), deadPid.end());
    WriteBytes(copy.string() + ".lock", lock);
}

// The work kept at start, as the list shows it.
std::vector<RecoveredWork> WorkOf(const std::vector<KeptWork>& kept)
{
    std::vector<RecoveredWork> works;
    for (const KeptWork& k : kept)
        works.push_back(k.work);
    return works;
}

TEST(RecoveryFile, KeepsEveryScreenTheDirectionTheCurrentScreenAndThePath)
{
    // The cases cover an empty project with current screen −1 and a negative time; 21 screens with
    // the last one current; a path of non-ASCII characters with "%s"; and a path of the greatest
    // allowed length.
    const RecoveredWork works[] = {
        {PatternProject(0, false), -1, u"", 0},
        {PatternProject(1, false), 0, u"", -5},
        SomeWork(21, 20, u"/home/制作者/风扇 %s.Bin"),
        {PatternProject(3, true), 2, std::u16string(kMaxRecoveredPathUnits, u'x'), 1'765'000'000'000},
    };
    for (const RecoveredWork& work : works) {
        // Each work must come back equal from encoding and decoding.
        const auto decoded = DecodeRecoveredWork(EncodeRecoveredWork(work));
        ASSERT_TRUE(decoded.has_value()) << work.project.size();
        EXPECT_EQ(*decoded, work);
    }
}

// The fuzzer starts from whole copies, so that it reaches past the checksum.
TEST(RecoveryFile, TheFuzzersSeedsAreWholeCopies)
{
    // The seeds folder is found two levels above the test data folder.
    const fs::path seeds = fs::path(SPINVANE_TEST_DATA).parent_path().parent_path() / "fuzz" / "seeds" / "recovery_file";
    int count = 0;
    for (const auto& seed : fs::directory_iterator(seeds)) {
        EXPECT_TRUE(DecodeRecoveredWork(ReadBytes(seed.path())).has_value()) << seed.path();
        ++count;
    }
    // At least three seeds must be present, and all of them must decode.
    EXPECT_GE(count, 3);
}

TEST(RecoveryFile, RefusesEverythingButAWholeCopy)
{
    const std::vector<std::uint8_t> good = EncodeRecoveredWork(SomeWork());
    // Bytes changed after the checksum was taken, or a checksum taken over bytes that are wrong.
    const auto resealed = [](std::vector<std::uint8_t> bytes) {
        bytes.resize(bytes.size() - 32);
        const QByteArray sum = QCryptographicHash::hash(
            QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())), QCryptographicHash::Sha256);
        bytes.insert(bytes.end(), sum.begin(), sum.end());
        return bytes;
    };
    // The cases include a missing or extra byte, a flipped bit with the old sum, and a resealed
    // change of byte 0 (the kind) or byte 16 (the version). Others set 22 at byte 128 of the
    // project, one past the 21 screens the round trip allowed. The rest are a current screen
    // outside −1..count−1, a project shorter than its screens, and a path holding a null.
    const struct {
        const char* what;
        std::vector<std::uint8_t> bytes;
    } refused[] = {
        {"empty", {}},
        {"cut short", {good.begin(), good.end() - 1}},
        {"header alone", {good.begin(), good.begin() + 40}},
        {"a byte more", [&] { auto b = good; b.push_back(0); return b; }()},
        {"a pixel flipped", [&] { auto b = good; b[b.size() - 100] ^= 1; return b; }()},
        {"another kind of file", [&] { auto b = good; b[0] = 'X'; return resealed(b); }()},
        {"a later version", [&] { auto b = good; b[16] = 2; return resealed(b); }()},
        {"a project file alone", PatternProject(1, false)},
        {"a current screen past the end", EncodeRecoveredWork(SomeWork(2, 2))},
        {"a current screen below -1", EncodeRecoveredWork(SomeWork(2, -2))},
        {"a project of 22 screens",
         [&] { auto w = SomeWork(); w.project[128] = 22; return EncodeRecoveredWork(w); }()},
        {"a project too short for its screens",
         [&] { auto w = SomeWork(); w.project.resize(w.project.size() - 1); return EncodeRecoveredWork(w); }()},
        {"a path with a null", EncodeRecoveredWork(SomeWork(2, 1, std::u16string(u"a\0b", 3)))},
    };
    for (const auto& [what, bytes] : refused)
        EXPECT_FALSE(DecodeRecoveredWork(bytes).has_value()) << what;
}

class RecoveryCopyTest : public testing::Test {
protected:
    fs::path Folder() const { return temp.Path("recovery"); }

    TempDir temp;
    // t0 is the start of the copy's own clock; every time point below is counted from it.
    const RecoveryCopy::Clock::time_point t0{};
};

TEST_F(RecoveryCopyTest, WritesAFewSecondsAfterTheLastChangeAndNothingWhileNothingChanged)
{
    RecoveryCopy copy(Folder());
    ASSERT_TRUE(copy.Active());
    const RecoveredWork first = SomeWork(2, 1, u"/p/a.Bin", 1);
    const RecoveredWork second = SomeWork(3, 2, u"/p/a.Bin", 2);

    // Changes come at 0 s and 1 s. At 2.9 s only 1.9 s have passed since the last change, so
    // nothing is written; at 3 s the 2 s have passed.
    Change(copy, first, t0);
    Change(copy, second, t0 + 1s);
    Wait(copy, second, t0 + 2900ms);
    copy.Flush();
    EXPECT_FALSE(fs::exists(copy.File())) << "the last change was less than 2 s ago";

    Wait(copy, second, t0 + 3s);
    copy.Flush();
    const auto written = ReadCopy(copy.File());
    ASSERT_TRUE(written.has_value());
    EXPECT_EQ(written->project, second.project);
    EXPECT_EQ(written->currentScreen, 2);
    EXPECT_EQ(written->projectPath, u"/p/a.Bin");
    // The taken-at time is the wall-clock time of writing, within 10 s, not a time on the test's
    // clock.
    EXPECT_NEAR(static_cast<double>(written->takenAtMs), static_cast<double>(QDateTime::currentMSecsSinceEpoch()), 10'000);

    // With the file removed, 116 s of waits and no change write nothing again.
    fs::remove(copy.File());
    for (std::chrono::milliseconds t = 4s; t < 120s; t += 500ms)
        Wait(copy, second, t0 + t);
    copy.Flush();
    EXPECT_FALSE(fs::exists(copy.File())) << "nothing changed, nothing written";
}

TEST_F(RecoveryCopyTest, ChangesWithoutAPauseAreCopiedWithinTwentyFiveSeconds)
{
    RecoveryCopy copy(Folder());
    auto t = t0;
    int seed = 0;
    // A change every 500 ms never leaves a 2 s pause. No copy may appear before 25 s, and the
    // change at exactly 25 s must be written as the newest work.
    for (; t < t0 + 25s; t += 500ms) {
        Change(copy, SomeWork(1, 0, u"", ++seed), t);
        copy.Flush();
        ASSERT_FALSE(fs::exists(copy.File())) << "written before the bound, at " << (t - t0).count();
    }
    Change(copy, SomeWork(1, 0, u"", ++seed), t);
    copy.Flush();
    const auto written = ReadCopy(copy.File());
    ASSERT_TRUE(written.has_value());
    EXPECT_EQ(written->project, SomeWork(1, 0, u"", seed).project) << "the newest work";
}

TEST_F(RecoveryCopyTest, GoesWhenNothingIsUnsavedAndWhenTheProgramClosesNormally)
{
    fs::path file;
    {
        RecoveryCopy copy(Folder());
        file = copy.File();
        const RecoveredWork work = SomeWork();
        Change(copy, work, t0);
        Wait(copy, work, t0 + 3s);
        copy.Flush();
        ASSERT_TRUE(fs::exists(file));
        // Saved, or another project opened over the work.
        Change(copy, work, t0 + 4s, false);
        copy.Flush();
        EXPECT_FALSE(fs::exists(file));

        Change(copy, work, t0 + 5s);
        Wait(copy, work, t0 + 8s);
        copy.Flush();
        ASSERT_TRUE(fs::exists(file));
        EXPECT_TRUE(fs::exists(file.string() + ".lock")) << "held while the program runs";
    }
    // Destroying the copy at the end of the scope removes both the copy and its lock.
    EXPECT_EQ(NamesIn(Folder()), std::vector<std::string>{}) << "the copy and its lock are gone";
}

TEST_F(RecoveryCopyTest, OffersTheCopiesOfEndedProgramsNewestFirstAndNeverThoseOfRunningOnes)
{
    RecoveredWork older = SomeWork(1, 0, u"/p/older.Bin", 1);
    // The older work is stamped 60 s earlier, which puts it second in the list.
    older.takenAtMs -= 60'000;
    const RecoveredWork newer = SomeWork(2, 1, u"", 2);
    const fs::path olderFile = LeaveOrphan(Folder(), "work-1-1.recovery", older);
    const fs::path newerFile = LeaveOrphan(Folder(), "work-2-2.recovery", newer);
    // Programs that ended with their locks left behind (one of them cut short as it was made), and
    // one that still runs (this process).
    RecoveryCopy running(Folder());
    // The newer copy gets a lock with a dead process id; the older one gets an empty lock made 2
    // minutes ago.
    LeaveStaleLock(running.File(), newerFile);
    WriteBytes(olderFile.string() + ".lock", {});
    fs::last_write_time(olderFile.string() + ".lock", fs::file_time_type::clock::now() - 2min);
    const RecoveredWork runningWork = SomeWork(3, 0, u"", 3);
    Change(running, runningWork, t0);
    Wait(running, runningWork, t0 + 3s);
    running.Flush();

    RecoveryCopy next(Folder());
    // The running program's copy is left out because its lock names this live process.
    const std::vector<KeptWork> kept = next.Kept(false);
    ASSERT_EQ(WorkOf(kept), (std::vector<RecoveredWork>{newer, older})) << "the running program's copy is never offered";
    // Discard moves the newer copy into "discarded", and Recover takes the older work as next's
    // own copy. Release leaves that copy in place, so it can still be read below.
    next.Discard(kept[0]);
    ASSERT_TRUE(next.Recover(kept[1]));
    next.Release();

    EXPECT_FALSE(fs::exists(olderFile));
    EXPECT_EQ(ReadCopy(next.File()), older) << "the work taken is the new program's copy until it is saved";
    EXPECT_FALSE(fs::exists(newerFile));
    EXPECT_EQ(ReadCopy(Folder() / "discarded" / "work-2-2.recovery"), newer) << "declined work is kept aside";
    EXPECT_EQ(ReadCopy(running.File())->project, runningWork.project);
    // Only the running program's copy and next's copy remain in the folder.
    EXPECT_EQ(CopiesIn(Folder()).size(), 2u);
    EXPECT_TRUE(next.Kept(false).empty()) << "a second look finds nothing to take";
    // Kept(true) also lists the discarded copies, each flagged as discarded.
    const std::vector<KeptWork> withDiscarded = next.Kept(true);
    ASSERT_EQ(withDiscarded.size(), 1u);
    EXPECT_TRUE(withDiscarded[0].discarded);
    EXPECT_EQ(withDiscarded[0].work, newer) << "the discarded work of the week is listed at the user's asking";
}

TEST_F(RecoveryCopyTest, KeptForLaterIsOfferedAgainAndALockOfAnotherComputerGoesAfterADay)
{
    RecoveredWork first = SomeWork(1, 0, u"", 1);
    RecoveredWork second = SomeWork(2, 0, u"", 2);
    RecoveredWork third = SomeWork(3, 0, u"", 3);
    // Second is stamped 60 s later, so it is listed first.
    second.takenAtMs += 60'000;
    const fs::path firstFile = LeaveOrphan(Folder(), "work-1-1.recovery", first);
    const fs::path secondFile = LeaveOrphan(Folder(), "work-2-2.recovery", second);
    const fs::path thirdFile = LeaveOrphan(Folder(), "work-3-3.recovery", third);
    RecoveryCopy running(Folder());
    // Locks that name another computer: one a day and more old, one an hour old.
    const auto otherHost = [&](const fs::path& copy, std::chrono::hours age) {
        std::string lock(reinterpret_cast<const char*>(ReadBytes(running.File().string() + ".lock").data()),
                         ReadBytes(running.File().string() + ".lock").size());
        std::vector<std::string> lines;
        for (std::size_t at = 0; at < lock.size();) {
            // std::min covers a last line without a newline, where find gives npos.
            const std::size_t end = std::min(lock.find('\n', at), lock.size());
            lines.push_back(lock.substr(at, end - at));
            at = end + 1;
        }
        ASSERT_GE(lines.size(), 3u);
        lines[2] = "another-computer";
        std::string changed;
        for (const std::string& line : lines)
            changed += line + "\n";
        WriteBytes(copy.string() + ".lock", std::vector<std::uint8_t>(changed.begin(), changed.end()));
        fs::last_write_time(copy.string() + ".lock", fs::file_time_type::clock::now() - age);
    };
    // The 25-hour lock of another host is past a day and no longer blocks, so its work is offered.
    // The 1-hour lock keeps the third work out and stays on disk.
    otherHost(secondFile, 25h);
    otherHost(thirdFile, 1h);

    {
        RecoveryCopy next(Folder());
        EXPECT_EQ(WorkOf(next.Kept(false)), (std::vector<RecoveredWork>{second, first}));
        // Release keeps the works that were not taken, so the next program offers them again.
        next.Release();
    }
    RecoveryCopy later(Folder());
    EXPECT_EQ(WorkOf(later.Kept(false)), (std::vector<RecoveredWork>{second, first})) << "kept for later, offered again";
    EXPECT_TRUE(fs::exists(thirdFile.string() + ".lock")) << "another computer's program may still run";
}

TEST_F(RecoveryCopyTest, DamagedShortAndForeignFilesAreIgnoredAndLeftAlone)
{
    fs::create_directories(Folder());
    std::vector<std::uint8_t> damaged = EncodeRecoveredWork(SomeWork());
    // One flipped bit at byte 200 breaks the checksum.
    damaged[200] ^= 0x10;
    std::vector<std::uint8_t> shortCopy = EncodeRecoveredWork(SomeWork());
    shortCopy.resize(shortCopy.size() - 1);
    const std::vector<std::uint8_t> foreign = {'h', 'e', 'l', 'l', 'o'};
    WriteBytes(Folder() / "work-1-1.recovery", damaged);
    WriteBytes(Folder() / "work-2-2.recovery", shortCopy);
    WriteBytes(Folder() / "notes.txt", foreign);
    // A folder and a symbolic link with the copy's file extension must be skipped, not read.
    fs::create_directory(Folder() / "folder.recovery");
    fs::create_symlink(Folder() / "notes.txt", Folder() / "link.recovery");
    const auto before = NamesIn(Folder());

    RecoveryCopy copy(Folder());
    EXPECT_TRUE(copy.Kept(true).empty());
    std::vector<std::string> expected = before;
    expected.push_back(copy.File().filename().string() + ".lock");
    std::sort(expected.begin(), expected.end());
    // The only new name is the lock of this program's own copy; the program has not written the
    // copy itself yet.
    EXPECT_EQ(NamesIn(Folder()), expected) << "no lock beside them, nothing moved";
    EXPECT_EQ(ReadBytes(Folder() / "work-1-1.recovery"), damaged);
    EXPECT_EQ(ReadBytes(Folder() / "work-2-2.recovery"), shortCopy);
    EXPECT_EQ(ReadBytes(Folder() / "notes.txt"), foreign);
}

TEST_F(RecoveryCopyTest, DiscardedCopiesAreKeptForAWeekAndLocksWithoutACopyAreCleared)
{
    const fs::path discarded = Folder() / "discarded";
    fs::create_directories(discarded);
    const auto now = fs::file_time_type::clock::now();
    const struct {
        const char* name;
        std::chrono::hours age;
    } files[] = {{"old.recovery", 8 * 24h}, {"recent.recovery", 6 * 24h}, {"old.txt", 30 * 24h}};
    for (const auto& [name, age] : files) {
        WriteBytes(discarded / name, {1});
        fs::last_write_time(discarded / name, now - age);
    }
    RecoveryCopy copy(Folder());
    // The stale lock has no copy beside it and is gone once the kept works have been listed and
    // discarded, so the folder holds only "discarded" and this program's lock.
    LeaveStaleLock(copy.File(), Folder() / "work-5-5.recovery");
    for (const KeptWork& kept : copy.Kept(false))
        copy.Discard(kept);
    EXPECT_EQ(NamesIn(discarded), (std::vector<std::string>{"old.txt", "recent.recovery"}));
    EXPECT_EQ(NamesIn(Folder()), (std::vector<std::string>{"discarded", copy.File().filename().string() + ".lock"}));
}

TEST_F(RecoveryCopyTest, AFolderThatCannotBeUsedIsRefusedWithOneLineAndItsReason)
{
    WriteBytes(temp.Path("file"), {1});
    fs::create_directories(temp.Path("elsewhere"));
    fs::create_directories(temp.Path("state"));
    fs::create_directory_symlink(temp.Path("elsewhere"), temp.Path("state") / "recovery");
    fs::create_directories(temp.Path("foreign"));
    // chown to another user succeeds only with enough privilege. Without it, the foreign case is
    // skipped below.
    const bool canChown = ::chown(temp.Path("foreign").c_str(), 4242, 4242) == 0;
    const struct {
        fs::path folder;
        RecoveryProblem::Kind kind;
    } refused[] = {
        {temp.Path("file") / "recovery", RecoveryProblem::Kind::FolderUnusable},
        {temp.Path("state") / "recovery", RecoveryProblem::Kind::FolderIsLink},
        {temp.Path("foreign"), canChown ? RecoveryProblem::Kind::FolderOfAnotherUser : RecoveryProblem::Kind::FolderUnusable},
    };
    for (const auto& [folder, kind] : refused) {
        if (!canChown && folder == temp.Path("foreign"))
            continue;
        // Standard error is captured so its lines can be counted for each refused folder.
        testing::internal::CaptureStderr();
        {
            RecoveryCopy copy(folder);
            EXPECT_FALSE(copy.Active());
            const auto problem = copy.Problem();
            ASSERT_TRUE(problem.has_value()) << folder;
            EXPECT_EQ(problem->kind, kind) << folder;
            EXPECT_EQ(problem->where, folder);
            // An inactive copy takes changes and waits without writing, and lists nothing.
            Change(copy, SomeWork(), t0);
            Wait(copy, SomeWork(), t0 + 3s);
            EXPECT_TRUE(copy.Kept(true).empty());
        }
        const std::string err = testing::internal::GetCapturedStderr();
        // Each refused folder gives exactly one line that mentions "recovery".
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
        EXPECT_NE(err.find("recovery"), std::string::npos) << err;
    }
    // The folder behind the link stays empty.
    EXPECT_TRUE(fs::is_empty(temp.Path("elsewhere"))) << "nothing is written through the link";
}

TEST_F(RecoveryCopyTest, TheFolderIsTheUsersAloneAndCopiesAreTheOwnersWhateverTheUmask)
{
    // With umask 0, a file or folder made with loose modes would keep them, so the checks show the
    // modes the copy sets itself. The existing folder starts at 0755.
    const mode_t umask = ::umask(0);
    for (const bool existing : {false, true}) {
        const fs::path folder = temp.Path(existing ? "existing" : "new") / "recovery";
        if (existing) {
            fs::create_directories(folder);
            fs::permissions(folder, fs::perms(0755));
        }
        RecoveryCopy copy(folder);
        ASSERT_TRUE(copy.Active());
        // owner_all is 0700, and the copies are 0600.
        EXPECT_EQ(fs::status(folder).permissions(), fs::perms::owner_all) << folder;
        Change(copy, SomeWork(), t0);
        Wait(copy, SomeWork(), t0 + 3s);
        copy.Flush();
        EXPECT_EQ(fs::status(copy.File()).permissions(), fs::perms::owner_read | fs::perms::owner_write);
        // DiscardWork moves this program's copy into "discarded", where folder and file keep the
        // owner-only modes.
        copy.DiscardWork(StateOf(SomeWork()));
        const fs::path discarded = folder / "discarded" / copy.File().filename();
        EXPECT_EQ(fs::status(folder / "discarded").permissions(), fs::perms::owner_all);
        EXPECT_EQ(fs::status(discarded).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    }
    ::umask(umask);
}

// A copy that cannot be written is tried again at the next change, and every 30 s while the work
// waits; the problem is told until a copy is written again.
TEST_F(RecoveryCopyTest, AFailedCopyIsTriedAgainAndTheProblemLastsUntilACopyIsWritten)
{
    RecoveryCopy copy(Folder());
    int told = 0;
    // The listener counts each attempted write.
    copy.SetListener([&] { ++told; });
    const RecoveredWork small = SomeWork(1, 0, u"", 1);
    Change(copy, small, t0);
    Wait(copy, small, t0 + 3s);
    copy.Flush();
    ASSERT_EQ(ReadCopy(copy.File())->project, small.project);
    EXPECT_FALSE(copy.Problem().has_value());

    const RecoveredWork large = SomeWork(3, 0, u"", 2);
    testing::internal::CaptureStderr();
    {
        // While the limit is in scope, the three-screen work cannot be written in full.
        const FileSizeLimit disk(6000);
        // The change at 10 s is due at 12 s and fails. The retry is due 30 s later at 42 s, and
        // after that fails too, at 72 s.
        Change(copy, large, t0 + 10s);
        Wait(copy, large, t0 + 12s);
        copy.Flush();
        const auto problem = copy.Problem();
        ASSERT_TRUE(problem.has_value());
        EXPECT_EQ(problem->kind, RecoveryProblem::Kind::CopyNotWritten);
        EXPECT_EQ(problem->where, copy.File());
        EXPECT_EQ(copy.NextDue(), t0 + 42s) << "tried again 30 s after the failure though nothing changed";
        Wait(copy, large, t0 + 42s);
        copy.Flush();
        EXPECT_TRUE(copy.Problem().has_value());
        EXPECT_EQ(copy.NextDue(), t0 + 72s);
    }
    const std::string err = testing::internal::GetCapturedStderr();
    // Two failed writes give one line of standard error.
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << "one line while the problem lasts: " << err;
    EXPECT_EQ(ReadCopy(copy.File())->project, small.project) << "the copy that was whole stays";
    // The folder holds the old whole copy and its lock.
    EXPECT_EQ(NamesIn(Folder()).size(), 2u) << "no temporary file is left";

    // The disk has room again: the next change is copied a few seconds later, and all is well.
    Change(copy, large, t0 + 50s);
    // A new change sets the due time to 2 s after it, 52 s, not the retry at 72 s.
    EXPECT_EQ(copy.NextDue(), t0 + 52s);
    Wait(copy, large, t0 + 52s);
    copy.Flush();
    EXPECT_EQ(ReadCopy(copy.File())->project, large.project);
    EXPECT_FALSE(copy.Problem().has_value());
    // The four attempts are the writes at 3 s, 12 s, 42 s and 52 s.
    EXPECT_EQ(told, 4) << "each copy tried is told";

    Change(copy, small, t0 + 60s, false);
    copy.Flush();
    EXPECT_FALSE(fs::exists(copy.File())) << "a saved project still removes it";
}

} // namespace
