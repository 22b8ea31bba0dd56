/*
 * Tests how the main window handles recovery copies in five cases. Recovered work is reopened as
 * unsaved changes to its project. A start-up list dialog recovers, keeps or discards crashed
 * copies. Answering No at exit sets the work aside in a discarded folder, and a .recovery file can
 * be read through Open. The status line shows a warning while no copy can be written. The fixture
 * owns the RecoveryCopy it hands to the window, so tests can read its file after the window closes
 * and give it to a second window.
 */
#include "ui/main/main_window_fixture.h"

#include "app/recovery_copy.h"
#include "app/recovery_texts.h"
#include "support/file_fixtures.h"
#include "support/recovery_fixtures.h"
#include "support/temp_dir.h"
#include "ui/main/recovery_list_dialog.h"

#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

namespace fs = std::filesystem;

namespace {

class RecoveryWindow : public MainWindowTest {
protected:
    // The window's recovery copy, which outlives the window as the program's does.
    RecoveryCopy& Copy(const fs::path& folder)
    {
        // Each call makes a new copy for the given folder and drops the previous one.
        copy = std::make_unique<RecoveryCopy>(folder);
        return *copy;
    }

    TempDir temp;
    std::unique_ptr<RecoveryCopy> copy;
};

TEST_F(RecoveryWindow, RecoveredWorkOpensAsUnsavedChangesToItsProject)
{
    const fs::path project = temp.Path("show.Bin");
    WriteBytes(project, PatternProject(2, false, 1));
    // The file on disk differs from the recovered bytes, so a saved file equal to work.project
    // proves Save wrote the recovered work and not the file's old contents.
    const RecoveredWork work{PatternProject(3, true, 2), 2, project.u16string(), 0};
    Open().OpenRecoveredWork(work);

    EXPECT_EQ(dialog->ListView().List().Count(), 3);
    EXPECT_EQ(dialog->ListView().List().m_nCur, 2);
    EXPECT_TRUE(Control<QRadioButton>(kIdCounterClockwise).isChecked());
    // The title names the project with a '*', so the recovered work counts as unsaved.
    EXPECT_TRUE(dialog->windowTitle().endsWith(QStringLiteral("show.Bin*"))) << dialog->windowTitle().toStdString();

    files.answers = {project.u16string()};
    Control<QPushButton>(kIdSave).click();
    ASSERT_EQ(files.requests.size(), 1u);
    EXPECT_EQ(files.requests[0].initialName, project.u16string());
    EXPECT_EQ(ReadBytes(project), work.project);
    EXPECT_FALSE(dialog->windowTitle().endsWith(QLatin1Char('*')));
}

// The project's bytes as Save would write them.
std::vector<std::uint8_t> SavedBytes(const Project& project)
{
    ImageBuffer image{};
    // BuildDeviceImage fills a fixed ImageBuffer and returns the length it used; only that prefix
    // makes up the file.
    const int length = BuildDeviceImage(image, project.Screens(), project.CounterClockwise());
    return {image.begin(), image.begin() + length};
}

// The list that comes up at start, found and worked by `use` once it shows.
void WhenTheListShows(const std::function<void(RecoveryListDialog&)>& use)
{
    // A zero-delay timer lets `use` run once the list is showing, found by searching the visible
    // top-level widgets.
    QTimer::singleShot(0, [use] {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* list = dynamic_cast<RecoveryListDialog*>(widget); list && list->isVisible()) {
                use(*list);
                return;
            }
        ADD_FAILURE() << "no list of kept work shows";
    });
}

TEST_F(RecoveryWindow, TwoCrashedCopiesAreListedInOneDialogEachToRecoverKeepOrDiscard)
{
    const fs::path folder = temp.Path("recovery");
    fs::create_directories(folder);
    // The times fall from unsaved to third, which is the order the rows are expected in.
    const RecoveredWork unsaved{PatternProject(1, false, 3), 0, u"", 1'765'000'000'000};
    const RecoveredWork named{PatternProject(2, false, 4), 1, u"/home/maker/fan.Bin", 1'764'000'000'000};
    const RecoveredWork third{PatternProject(3, false, 5), 0, u"/home/maker/later.Bin", 1'763'000'000'000};
    WriteBytes(folder / "work-1-1.recovery", EncodeRecoveredWork(unsaved));
    WriteBytes(folder / "work-2-2.recovery", EncodeRecoveredWork(named));
    WriteBytes(folder / "work-3-3.recovery", EncodeRecoveredWork(third));
    // Language 1 is Chinese here, so the row texts and the button label checked below are in
    // Chinese.
    app.m_languages.m_nCurLang = 1;
    Open().SetRecovery(&Copy(folder));

    QStringList rows;
    WhenTheListShows([&](RecoveryListDialog& list) {
        for (int i = 0; i < list.List().count(); ++i) {
            rows.push_back(list.List().item(i)->text());
            EXPECT_FALSE(list.List().item(i)->icon().isNull()) << "a picture of the first screen";
        }
        EXPECT_EQ(list.RecoverButton().text(), QStringLiteral("恢复(&R)"));
        list.List().setCurrentRow(0);
        // Discarding row 0, the unsaved work, leaves two rows. Recovering the new row 0, named,
        // then loads its two screens.
        list.DiscardButton().click();
        EXPECT_EQ(list.List().count(), 2);
        list.List().setCurrentRow(0);
        list.RecoverButton().click();
    });
    // The callback queued above runs while this call's list is up, and the checks that follow run
    // after it returns.
    dialog->OfferRecoveredWork();

    const LangTable& chinese = app.m_languages.Current();
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[0], QStringLiteral("未保存\n%1 · 屏幕数:1").arg(QString::fromStdU16String(ShownTime(chinese, unsaved.takenAtMs))));
    EXPECT_EQ(rows[1], QStringLiteral("fan.Bin\n%1 · 屏幕数:2").arg(QString::fromStdU16String(ShownTime(chinese, named.takenAtMs))));
    EXPECT_TRUE(rows[2].startsWith(QStringLiteral("later.Bin\n")));
    EXPECT_EQ(dialog->ListView().List().Count(), 2);
    EXPECT_EQ(dialog->ListView().List().m_nCur, 1);
    EXPECT_TRUE(dialog->windowTitle().endsWith(QStringLiteral("fan.Bin*")));
    // The discarded work sits unchanged in discarded/, the recovered work is now the window's own
    // copy, and the untouched third stays where it was.
    EXPECT_EQ(DecodeRecoveredWork(ReadBytes(folder / "discarded" / "work-1-1.recovery")), unsaved);
    EXPECT_EQ(DecodeRecoveredWork(ReadBytes(copy->File())), named);
    EXPECT_EQ(DecodeRecoveredWork(ReadBytes(folder / "work-3-3.recovery")), third) << "kept for later";
    RecoveryCopy next(folder);
    ASSERT_EQ(next.Kept(false).size(), 1u) << "offered again at the next start";
}

// Unsaved work the user chose not to keep, at exit as at start, stays a week among the discarded
// work, which Open's menu lists and recovers at any time.
TEST_F(RecoveryWindow, NoAtExitKeepsTheWorkAsideAndOpensMenuRecoversIt)
{
    const fs::path folder = temp.Path("recovery");
    Open().SetRecovery(&Copy(folder));
    // This recovered work has no path, so the window's copy holds unsaved work.
    dialog->OpenRecoveredWork({PatternProject(2, false, 6), 1, u"", 1'765'000'000'000});
    SetScreenByte(dialog->Document(), 1, 10, 0x55);
    // The bytes are taken after the last stroke, so the discarded file must include it.
    const std::vector<std::uint8_t> drawn = SavedBytes(dialog->Document());
    boxes.answers = {IDNO};
    // Accepting with the answer IDNO closes without saving and sets the work aside in discarded/
    // under the copy's file name.
    dialog->accept();
    EXPECT_FALSE(dialog->isVisible());
    const fs::path discarded = folder / "discarded" / copy->File().filename();
    const auto kept = DecodeRecoveredWork(ReadBytes(discarded));
    ASSERT_TRUE(kept.has_value());
    EXPECT_EQ(kept->project, drawn) << "the work as it was at the answer, the last stroke included";
    // After Flush the copy's own file is gone, leaving only the discarded one.
    copy->Flush();
    EXPECT_FALSE(fs::exists(copy->File()));

    Open().SetRecovery(copy.get());
    QStringList rows;
    WhenTheListShows([&](RecoveryListDialog& list) {
        for (int i = 0; i < list.List().count(); ++i)
            rows.push_back(list.List().item(i)->text());
        // The Discard button is off for work that is already discarded.
        EXPECT_FALSE(list.DiscardButton().isEnabled()) << "discarded already";
        list.RecoverButton().click();
    });
    QAction* entry = nullptr;
    // The recover entry is found by its text after aboutToShow has filled the menu.
    dialog->RecentButton().Menu().aboutToShow();
    for (QAction* action : dialog->RecentButton().Menu().actions())
        if (action->text() == QStringLiteral("Recover unsaved work…"))
            entry = action;
    ASSERT_NE(entry, nullptr);
    entry->trigger();
    ASSERT_EQ(rows.size(), 1);
    EXPECT_TRUE(rows[0].startsWith(QStringLiteral("unsaved\n"))) << rows[0].toStdString();
    EXPECT_TRUE(rows[0].endsWith(QStringLiteral(" · screens: 2 · discarded"))) << rows[0].toStdString();
    EXPECT_EQ(dialog->Document().Screens().Screen(1)[10], 0x55);
    EXPECT_TRUE(dialog->windowTitle().endsWith(QLatin1Char('*')));
    const auto recovered = DecodeRecoveredWork(ReadBytes(copy->File()));
    ASSERT_TRUE(recovered.has_value());
    // Once recovered, the window's copy file holds the work again.
    EXPECT_EQ(recovered->project, drawn) << "the copy is the program's own again";
}

TEST_F(RecoveryWindow, OpenReadsARecoveryCopyAsItsWork)
{
    const RecoveredWork work{PatternProject(3, true, 7), 2, u"/home/maker/show.Bin", 1'765'000'000'000};
    WriteBytes(temp.Path("work-9-9.recovery"), EncodeRecoveredWork(work));
    // The answer is queued before Open, so the click below finds it waiting.
    files.answers = {temp.Path("work-9-9.recovery").u16string()};
    Open();
    Control<QPushButton>(kIdOpen).click();
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(dialog->ListView().List().Count(), 3);
    EXPECT_EQ(dialog->ListView().List().m_nCur, 2);
    EXPECT_TRUE(dialog->windowTitle().endsWith(QStringLiteral("show.Bin*"))) << dialog->windowTitle().toStdString();
    // Opening a recovery copy adds nothing to the recent projects.
    EXPECT_TRUE(app.m_recent.Paths().empty()) << "a copy is not a project to open again";
}

// Unsaved work that no copy protects is marked on the status line, with the reason in the
// window's language, and the mark goes when a copy is written again.
TEST_F(RecoveryWindow, TheStatusLineMarksUnprotectedWorkUntilACopyIsWritten)
{
    fs::create_directories(temp.Path("elsewhere"));
    // The recovery folder is a symbolic link, which the window refuses, so the warning shows from
    // the start and gives that reason.
    fs::create_directory_symlink(temp.Path("elsewhere"), temp.Path("linked"));
    {
        Open().SetRecovery(&Copy(temp.Path("linked")));
        const CStatusLine& line = dialog->MakeWnd().StatusLine();
        EXPECT_TRUE(line.WarningShown());
        EXPECT_TRUE(line.WarningText().contains(QStringLiteral("is a symbolic link"))) << line.WarningText().toStdString();
        Control<QComboBox>(kIdLanguage).setCurrentIndex(1);
        // Switching to Chinese changes the warning text at once.
        EXPECT_TRUE(line.WarningText().startsWith(QStringLiteral("未保存的工作没有受到保护"))) << line.WarningText().toStdString();
        // The dialog is reset so the next Open builds a new window, and the language is set back
        // to English for the rest of the test.
        dialog.reset();
    }
    app.m_languages.m_nCurLang = 0;

    Open().SetRecovery(&Copy(temp.Path("recovery")));
    const CStatusLine& line = dialog->MakeWnd().StatusLine();
    EXPECT_FALSE(line.WarningShown());
    {
        // While disk is in scope, the copy written after this change cannot be written, and the
        // warning gives that reason; qWaitFor allows up to ten seconds for it.
        const FileSizeLimit disk(2000);
        SetScreenByte(dialog->Document(), 0, 5, 0x11);
        ASSERT_TRUE(QTest::qWaitFor([&] { return line.WarningShown(); }, 10'000));
        EXPECT_TRUE(line.WarningText().contains(QStringLiteral("cannot be written"))) << line.WarningText().toStdString();
    }
    // Once the limit is gone, the next change is written, the warning clears, and the copy holds
    // the same bytes Save would write.
    SetScreenByte(dialog->Document(), 0, 6, 0x22);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !line.WarningShown(); }, 10'000));
    const auto written = DecodeRecoveredWork(ReadBytes(copy->File()));
    ASSERT_TRUE(written.has_value());
    EXPECT_EQ(written->project, SavedBytes(dialog->Document()));
}

} // namespace
