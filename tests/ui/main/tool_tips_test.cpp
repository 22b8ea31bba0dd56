/*
 * Tests how tooltips are built from a language's texts and a control's key, and how languages from
 * a profile file fall back to built-in texts. ToolTipOf joins a tip text with its key in
 * parentheses when the control has one. LoadLanguages reads the listed languages from a profile
 * snapshot into LanguageBlocks, whose current index picks the tips in use. SaveLanguages writes
 * the languages back without tooltip keys. The window tests read the tooltips from the real
 * buttons, before and after the language is switched through the language box.
 */
#include "app/main_layout.h"
#include "app/tool_tip_text.h"
#include "frame/palette.h"
#include "lang/languages.h"
#include "platform/profile.h"
#include "support/temp_dir.h"
#include "ui/main/main_window_fixture.h"

#include <QComboBox>
#include <QTest>
#include <QToolTip>
#include <QToolButton>

namespace {

TEST(ToolTips, NameTheControlAndItsKeyInEitherBuiltInLanguage)
{
    const struct {
        int command;
        const char16_t* english;
        const char16_t* chinese;
    } cases[] = {
        {kCmdToolPencil, u"Pencil (right button: background colour) (B)", u"铅笔（右键：背景色） (B)"},
        {kCmdToolRing, u"Rings (R)", u"圆环 (R)"},
        {kCmdToolFilledEllipse, u"Filled ellipse (Shift+E)", u"实心椭圆 (Shift+E)"},
        {kCmdColourMagenta, u"Drawing colour: Fuchsia", u"画笔颜色: 紫红色"},
        {kCmdBackWhite, u"Background colour: White", u"背景颜色: 白色"},
        {kCmdZoomStandard, u"Standard zoom (Ctrl+0)", u"标准大小 (Ctrl+0)"},
        {kIdOpen, u"Open a project file (.Bin) (Ctrl+O)", u"打开工程文件 (.Bin) (Ctrl+O)"},
        {kIdSend, u"Send all screens to the fan", u"将所有屏发送到风扇"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ToolTipOf(c.command, BuiltInEnglishTips(), BuiltInEnglish()), QString::fromUtf16(c.english));
        EXPECT_EQ(ToolTipOf(c.command, BuiltInChineseTips(), BuiltInChinese()), QString::fromUtf16(c.chinese));
    }
    // The progress bar has no tip, and its tooltip comes back as an empty string.
    EXPECT_TRUE(ToolTipOf(kIdProgress, BuiltInEnglishTips(), BuiltInEnglish()).isEmpty());
}

// The texts come from optional keys of a language's section, never written: a language of the
// file without them falls back to English, and the section of Simplified Chinese to the built-in
// Chinese texts.
TEST(ToolTips, ALanguageOfTheFileTakesItsOwnKeysAndFallsBackForTheRest)
{
    TempDir dir;
    const Profile profile{dir.Path("Spinvane.ini")};
    // The file lists two languages, German and Simplified Chinese, and gives each only some tip
    // keys.
    profile.WriteString(u"Language", u"1", u"Deutsch");
    profile.WriteString(u"Language", u"2", u"简体中文");
    profile.WriteString(u"Deutsch", u"TipPencil", u"Bleistift");
    profile.WriteString(u"Deutsch", u"StatusZoom", u"Vergrößerung");
    profile.WriteString(u"简体中文", u"TipLine", u"线段");

    LanguageBlocks blocks;
    LoadLanguages(blocks, ProfileSnapshot(profile));
    // Three blocks means the two listed languages plus English, which sits at index 2.
    ASSERT_EQ(blocks.m_nLangCount, 3);
    const ToolTipTexts& german = (*blocks.m_pTips)[0];
    EXPECT_EQ(german.Text(u"TipPencil"), u"Bleistift");
    EXPECT_EQ(german.Text(kStatusZoom), u"Vergrößerung");
    // German has no TipLine key, so it falls back to the English text.
    EXPECT_EQ(german.Text(u"TipLine"), u"Line");
    const ToolTipTexts& chinese = (*blocks.m_pTips)[1];
    EXPECT_EQ(chinese.Text(u"TipLine"), u"线段");
    // The Chinese section lacks TipPencil and falls back to the built-in Chinese text, not to
    // English.
    EXPECT_EQ(chinese.Text(u"TipPencil"), BuiltInChineseTips().Text(u"TipPencil"));
    EXPECT_EQ((*blocks.m_pTips)[2].Text(u"TipPencil"), BuiltInEnglishTips().Text(u"TipPencil"));
    // Selecting block 0 makes German the current language for ToolTipOf.
    blocks.m_nCurLang = 0;
    EXPECT_EQ(ToolTipOf(kCmdToolPencil, blocks.CurrentTips(), blocks.Current()), QStringLiteral("Bleistift (B)"));

    // English is written back as a built-in language added at start, without tooltip keys; the
    // keys of the file stay as they were.
    SaveLanguages(blocks, profile);
    // C1_1 is written for English, but its tip keys are not, so reading them returns the "none"
    // default.
    EXPECT_EQ(profile.GetString(u"English", u"C1_1", u"none", 100), u"Open");
    EXPECT_EQ(profile.GetString(u"English", u"TipPencil", u"none", 100), u"none");
    // Saving adds no fallback keys to German, and the key it already had keeps its value.
    EXPECT_EQ(profile.GetString(u"Deutsch", u"TipLine", u"none", 100), u"none");
    EXPECT_EQ(profile.GetString(u"Deutsch", u"TipPencil", u"none", 100), u"Bleistift");
}

class ToolTipsInTheWindow : public MainWindowTest {};

TEST_F(ToolTipsInTheWindow, EveryButtonExplainsItselfAndFollowsTheLanguage)
{
    Open();
    auto tips = [&] {
        // The controls and palette buttons are collected in a fixed order, so the English and
        // Chinese lists can be compared entry by entry.
        std::vector<QString> all;
        for (int id : {kIdOpen, kIdSave, kIdLoadPic, kIdSavePic, kIdImport, kIdSend, kIdCancelSend, kIdClear, kIdExit,
                       kIdSpinPreview})
            all.push_back(Control(id).toolTip());
        for (int command : kPaletteItems)
            if (command != kPaletteSeparator)
                all.push_back(dialog->MakeWnd().ToolBar().Button(command)->toolTip());
        return all;
    };
    const std::vector<QString> english = tips();
    for (const QString& tip : english)
        EXPECT_FALSE(tip.isEmpty());
    EXPECT_EQ(dialog->MakeWnd().ToolBar().Button(kCmdToolLine)->toolTip(), QStringLiteral("Line (L)"));

    // Index 1 of the language box is the Chinese language, and switching it updates the buttons
    // that already exist.
    Control<QComboBox>(kIdLanguage).setCurrentIndex(1);
    EXPECT_EQ(dialog->MakeWnd().ToolBar().Button(kCmdToolLine)->toolTip(), QStringLiteral("直线 (L)"));
    const std::vector<QString> chinese = tips();
    for (std::size_t i = 0; i < english.size(); ++i)
        EXPECT_NE(chinese[i], english[i]) << english[i].toStdString();
}

// The fan's indicator lies inside a frame: the pointer over it, through the window, shows its text.
TEST_F(ToolTipsInTheWindow, TheFansIndicatorShowsItsTooltipUnderThePointer)
{
    Open();
    dialog->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
    QWidget& indicator = Control(kIdUsbIndicator);
    // Maps the indicator's centre into dialog coordinates and moves the pointer there through the
    // window, so the tooltip is found by hit-testing from the window.
    QTest::mouseMove(dialog->windowHandle(), indicator.mapTo(dialog.get(), indicator.rect().center()));
    ASSERT_TRUE(QTest::qWaitFor([] { return QToolTip::isVisible(); }, 3000));
    EXPECT_EQ(QToolTip::text(), QStringLiteral("Lit while the fan is connected"));
    // Hides the tooltip so it does not stay visible after the test ends.
    QToolTip::hideText();
}

} // namespace
