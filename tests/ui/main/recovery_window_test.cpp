#include "ui/main/main_window_fixture.h"

#include "app/recovery_copy.h"
#include "app/recovery_question.h"
#include "support/recovery_fixtures.h"
#include "support/temp_dir.h"

#include <QPushButton>
#include <QRadioButton>

namespace fs = std::filesystem;

namespace {

class RecoveryWindow : public MainWindowTest {
protected:
    TempDir temp;
};

TEST_F(RecoveryWindow, RecoveredWorkOpensAsUnsavedChangesToItsProject)
{
    const fs::path project = temp.Path("show.Bin");
    WriteBytes(project, PatternProject(2, false, 1));
    const RecoveredWork work{PatternProject(3, true, 2), 2, project.u16string(), 0};
    Open().OpenRecoveredWork(work);

    EXPECT_EQ(dialog->ListView().List().Count(), 3);
    EXPECT_EQ(dialog->ListView().List().m_nCur, 2);
    EXPECT_TRUE(Control<QRadioButton>(kIdCounterClockwise).isChecked());
    EXPECT_TRUE(dialog->windowTitle().endsWith(QStringLiteral("show.Bin*"))) << dialog->windowTitle().toStdString();

    files.answers = {project.u16string()};
    Control<QPushButton>(kIdSave).click();
    ASSERT_EQ(files.requests.size(), 1u);
    EXPECT_EQ(files.requests[0].initialName, project.u16string());
    EXPECT_EQ(ReadBytes(project), work.project);
    EXPECT_FALSE(dialog->windowTitle().endsWith(QLatin1Char('*')));
}

TEST_F(RecoveryWindow, TheQuestionNamesTheTimeAndTheProjectInTheCurrentLanguage)
{
    const fs::path folder = temp.Path("recovery");
    fs::create_directories(folder);
    RecoveredWork unsaved{PatternProject(1, false, 3), 0, u"", 1'765'000'000'000};
    RecoveredWork named{PatternProject(2, false, 4), 1, u"/home/maker/fan.Bin", 1'764'000'000'000};
    WriteBytes(folder / "work-1-1.recovery", EncodeRecoveredWork(unsaved));
    WriteBytes(folder / "work-2-2.recovery", EncodeRecoveredWork(named));
    app.m_languages.m_nCurLang = 1;
    RecoveryCopy copy(folder);
    Open().SetRecovery(&copy);
    boxes.answers = {IDNO, IDYES};
    dialog->OfferRecoveredWork();

    const LangTable& chinese = app.m_languages.Current();
    const std::u16string unsavedTime = RecoveryQuestionArgsOf(chinese, unsaved).time;
    const std::u16string namedTime = RecoveryQuestionArgsOf(chinese, named).time;
    EXPECT_EQ(boxes.Texts(), (std::vector<std::u16string>{
                                 u"Spinvane 上次未正常关闭。是否恢复 " + unsavedTime + u" 的工作（未保存）？",
                                 u"Spinvane 上次未正常关闭。是否恢复 " + namedTime + u" 的工作（fan.Bin）？",
                             }));
    EXPECT_EQ(boxes.shown[0].buttons, MessageButtons::YesNo);
    EXPECT_EQ(dialog->ListView().List().Count(), 2);
    EXPECT_EQ(dialog->ListView().List().m_nCur, 1);
    EXPECT_TRUE(dialog->windowTitle().endsWith(QStringLiteral("fan.Bin*")));
    EXPECT_TRUE(fs::exists(folder / "discarded" / "work-1-1.recovery"));
    EXPECT_EQ(DecodeRecoveredWork(ReadBytes(copy.File())), named);
    EXPECT_EQ(RecoveryQuestionArgsOf(BuiltInEnglish(), unsaved).project, u"unsaved");
}

} // namespace
