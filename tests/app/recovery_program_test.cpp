// The program itself, started as a process on the offscreen platform, killed and started again.
#include "device/recovery_file.h"
#include "platform/profile.h"
#include "support/recovery_fixtures.h"
#include "support/temp_dir.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QThread>
#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <sys/resource.h>

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

constexpr std::string_view kQuestion = "Spinvane did not close properly. Recover the work of ";

// One run of the program, killed (SIGKILL) when the test is done with it unless it was before.
class Program {
public:
    Program(const fs::path& program, const QProcessEnvironment& environment, rlim_t fileSizeLimit = RLIM_INFINITY)
    {
        m_process.setProcessEnvironment(environment);
        if (fileSizeLimit != RLIM_INFINITY)
            // No file of the program grows beyond the limit: a write past it fails as on a full disk.
            m_process.setChildProcessModifier([fileSizeLimit] {
                rlimit limit{};
                getrlimit(RLIMIT_FSIZE, &limit);
                limit.rlim_cur = fileSizeLimit;
                setrlimit(RLIMIT_FSIZE, &limit);
                std::signal(SIGXFSZ, SIG_IGN);
            });
        m_process.start(QString::fromStdString(program.string()), {});
        EXPECT_TRUE(m_process.waitForStarted());
    }
    ~Program() { Kill(); }

    void Kill()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        m_process.kill();
        m_process.waitForFinished();
    }
    bool Running() const { return m_process.state() == QProcess::Running; }
    // The error output so far.
    const std::string& Err()
    {
        m_err += m_process.readAllStandardError().toStdString();
        return m_err;
    }
    // Waits until `done` holds, reading the error output meanwhile; false when it did not in time.
    bool WaitFor(const std::function<bool()>& done, std::chrono::milliseconds limit = 30s)
    {
        const auto end = std::chrono::steady_clock::now() + limit;
        while (!done()) {
            if (std::chrono::steady_clock::now() > end)
                return false;
            m_process.waitForReadyRead(50);
            Err();
        }
        return true;
    }
    bool Painted()
    {
        return WaitFor([this] { return Err().find("first paint after") != std::string::npos; });
    }

private:
    QProcess m_process;
    std::string m_err;
};

// How many lines of the text hold the part.
std::size_t Count(const std::string& text, std::string_view part)
{
    std::size_t count = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        if (std::string_view(text).substr(start, end - start).find(part) != std::string_view::npos)
            ++count;
        start = end + 1;
    }
    return count;
}

class RecoveryProgram : public testing::Test {
protected:
    // The program runs from a copy of its own, so that the settings it writes beside itself stay in
    // the test's folder.
    void SetUp() override { fs::copy_file(SPINVANE_PROGRAM, ProgramFile()); }
    fs::path ProgramFile() const { return temp.Path("spinvane"); }
    fs::path Ini() const { return temp.Path("Spinvane.ini"); }
    fs::path Folder() const { return temp.Path("state") / "spinvane" / "recovery"; }
    // The program's environment: its state folder in the test's folder, the answer to the question
    // about recovering work, and the work it starts with as if drawn.
    QProcessEnvironment Environment(const QString& answer = {}, const fs::path& work = {}) const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const QString& key : environment.keys())
            if (key.startsWith(QStringLiteral("SPINVANE_")))
                environment.remove(key);
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("XDG_STATE_HOME"), QString::fromStdString(temp.Path("state").string()));
        environment.insert(QStringLiteral("SPINVANE_STARTUP_TIME"), QStringLiteral("1"));
        if (!answer.isEmpty())
            environment.insert(QStringLiteral("SPINVANE_RECOVERY_ANSWER"), answer);
        if (!work.empty())
            environment.insert(QStringLiteral("SPINVANE_TEST_WORK"), QString::fromStdString(work.string()));
        return environment;
    }
    fs::path Work(const std::vector<std::uint8_t>& project)
    {
        WriteBytes(temp.Path("work.Bin"), project);
        return temp.Path("work.Bin");
    }
    // The one copy in the folder, once it is there and holds a whole copy.
    std::optional<RecoveredWork> WaitForCopy(Program& program, const std::function<bool(const RecoveredWork&)>& fits)
    {
        std::optional<RecoveredWork> found;
        program.WaitFor([&] {
            const auto copies = CopiesIn(Folder());
            if (copies.size() == 1)
                if (auto work = DecodeRecoveredWork(ReadBytes(copies[0])); work && fits(*work))
                    found = std::move(work);
            return found.has_value();
        });
        return found;
    }

    TempDir temp;
};

TEST_F(RecoveryProgram, AKilledProgramsWorkIsOfferedAndOpenedAtTheNextStart)
{
    const std::vector<std::uint8_t> drawn = PatternProject(3, true, 7);
    Program first(ProgramFile(), Environment({}, Work(drawn)));
    const auto copied = WaitForCopy(first, [](const RecoveredWork&) { return true; });
    ASSERT_TRUE(copied.has_value()) << first.Err();
    EXPECT_EQ(copied->project, drawn);
    EXPECT_EQ(copied->projectPath, u"");
    first.Kill();

    Program second(ProgramFile(), Environment(QStringLiteral("yes")));
    ASSERT_TRUE(second.Painted()) << second.Err();
    EXPECT_EQ(Count(second.Err(), kQuestion), 1u) << second.Err();
    EXPECT_NE(second.Err().find("(unsaved)? yes\n"), std::string::npos) << second.Err();
    // The second program's own copy, taken from the screens it opened.
    const auto recovered =
        WaitForCopy(second, [&](const RecoveredWork& work) { return work.takenAtMs > copied->takenAtMs; });
    ASSERT_TRUE(recovered.has_value()) << second.Err();
    EXPECT_EQ(recovered->project, drawn);
    EXPECT_EQ(recovered->currentScreen, 0);
}

TEST_F(RecoveryProgram, TwoProgramsAtOnceNeverTakeEachOthersCopy)
{
    const std::vector<std::uint8_t> drawn = PatternProject(2, false, 3);
    Program first(ProgramFile(), Environment({}, Work(drawn)));
    ASSERT_TRUE(WaitForCopy(first, [](const RecoveredWork&) { return true; }).has_value()) << first.Err();
    const fs::path firstCopy = CopiesIn(Folder())[0];
    const std::vector<std::uint8_t> firstBytes = ReadBytes(firstCopy);

    Program second(ProgramFile(), Environment(QStringLiteral("yes")));
    ASSERT_TRUE(second.Painted()) << second.Err();
    EXPECT_EQ(Count(second.Err(), kQuestion), 0u) << second.Err();
    EXPECT_EQ(ReadBytes(firstCopy), firstBytes);
    EXPECT_EQ(NamesIn(Folder()).size(), 3u) << "the copy and the locks of both programs";
    second.Kill();
    first.Kill();

    // The next start is offered the first program's work alone; No moves it aside.
    Program third(ProgramFile(), Environment(QStringLiteral("no")));
    ASSERT_TRUE(third.Painted()) << third.Err();
    EXPECT_EQ(Count(third.Err(), kQuestion), 1u) << third.Err();
    EXPECT_EQ(ReadBytes(Folder() / "discarded" / firstCopy.filename()), firstBytes);
    EXPECT_EQ(CopiesIn(Folder()).size(), 0u);
    EXPECT_EQ(NamesIn(Folder()).size(), 2u) << "the discarded folder and the third program's lock";
}

TEST_F(RecoveryProgram, AFullDiskIsToldWithOneLineAndNoMessage)
{
    Program program(ProgramFile(), Environment({}, Work(PatternProject(2, false, 5))), 3000);
    ASSERT_TRUE(program.WaitFor([&] { return program.Err().find("recovery copy cannot be written") != std::string::npos; }))
        << program.Err();
    EXPECT_TRUE(program.Running());
    EXPECT_EQ(Count(program.Err(), "recovery"), 1u) << program.Err();
    EXPECT_EQ(NamesIn(Folder()).size(), 1u) << "the lock alone: no copy, no temporary file";
}

TEST_F(RecoveryProgram, SettingsChangedInARunAreKeptWhenItIsKilled)
{
    // The work opened turns counter-clockwise, and the direction the program starts with changes
    // with it, as Exit would keep it.
    Program program(ProgramFile(), Environment({}, Work(PatternProject(1, true, 2))));
    const auto direction = [&] { return ProfileSnapshot(Profile(Ini())).GetInt(u"Set", u"SendDirect", -1); };
    ASSERT_TRUE(program.WaitFor([&] { return fs::exists(Ini()) && direction() == 1; })) << program.Err();
    program.Kill();
    EXPECT_EQ(direction(), 1);
    EXPECT_NE(ProfileSnapshot(Profile(Ini())).GetString(u"Set", u"SysFont", u"", 100), u"") << "every setting is written";
}

} // namespace
