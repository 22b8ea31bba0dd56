/*
 * Checks that a language table counts as Simplified Chinese only by its language-name text. It
 * also checks that switching the language combo box changes the text Qt gives its standard
 * message-box buttons.
 */
#include "ui/main/main_window_fixture.h"

#include "app/qt_translation.h"
#include "lang/added_texts.h"

#include <QComboBox>
#include <QMessageBox>
#include <QPushButton>

namespace {

// A new box is made on each call, so the text read reflects the language in effect at that moment.
QString YesButtonText()
{
    QMessageBox box;
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    return box.button(QMessageBox::Yes)->text();
}

TEST(ChineseLanguage, IsKnownByTheBuiltInName)
{
    const auto named = [](std::u16string_view name) {
        // Starting from English and changing only the name entry shows that the name alone decides
        // the result; kLangEntryUnits - 1 is passed as the length limit for that text.
        LangTable table = BuiltInEnglish();
        table.SetText(kTxtLanguageName, name, kLangEntryUnits - 1);
        return IsSimplifiedChinese(table);
    };
    EXPECT_TRUE(IsSimplifiedChinese(BuiltInChinese()));
    EXPECT_TRUE(named(u"简体中文")) << "a section of the settings file under that name";
    EXPECT_FALSE(IsSimplifiedChinese(BuiltInEnglish()));
    EXPECT_FALSE(named(u"繁體中文"));
    EXPECT_FALSE(named(u"Deutsch"));
}

using QtTexts = MainWindowTest;

TEST_F(QtTexts, MessageBoxButtonsFollowTheLanguageCombo)
{
    // The Chinese button text cannot appear without Qt's translation file, so the test is skipped
    // when the file is missing.
    if (QtTranslation::ChineseFile().isEmpty())
        GTEST_SKIP() << "Qt's Simplified Chinese translation is not installed (Debian qt6-translations-l10n, "
                        "which scripts/install-deps.sh installs)";
    Open();
    EXPECT_EQ(YesButtonText(), QStringLiteral("&Yes"));
    auto& combo = Control<QComboBox>(kIdLanguage);
    // Index 1 is expected to be Chinese and index 0 English, and the button text must follow each
    // switch.
    combo.setCurrentIndex(1);
    EXPECT_EQ(YesButtonText(), QStringLiteral("是(&Y)"));
    combo.setCurrentIndex(0);
    EXPECT_EQ(YesButtonText(), QStringLiteral("&Yes"));
}

} // namespace
