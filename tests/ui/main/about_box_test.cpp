/*
 * Checks the about box's text in both built-in languages, and checks that the main window's "?"
 * button opens the box. The first test reads Text() from boxes built directly on each language
 * table. The second test clicks the button and inspects the box from a timer. That only works if
 * the click runs an event loop until the box is accepted.
 */
#include "lang/lang_table.h"
#include "ui/main/about_box.h"

#include "ui/main/main_window_fixture.h"

#include <QTimer>
#include <QWidget>

namespace {

// The box says what the program is, its licence and whose libraries it is built with, in either
// built-in language.
TEST(AboutBoxTest, NamesTheProgramItsVersionItsLicenceAndTheLicencesOfQtAndHidapi)
{
    // The version is set only while the two texts are built and is cleared afterwards, so "Version
    // 1.2.3" comes from here and later tests see no version.
    QCoreApplication::setApplicationVersion(QStringLiteral("1.2.3"));
    const QString english = AboutBox(BuiltInEnglish()).Text();
    const QString chinese = AboutBox(BuiltInChinese()).Text();
    QCoreApplication::setApplicationVersion(QString());

    EXPECT_TRUE(english.startsWith("Spinvane\nVersion 1.2.3\nAn editor for the pictures that a rotating LED display fan shows"))
        << english.toStdString();
    EXPECT_TRUE(english.contains("Spinvane is free software under the MIT License")) << english.toStdString();
    // The expected Qt version comes from qVersion() at run time, so the check holds for whichever
    // Qt is linked.
    EXPECT_TRUE(english.contains(QStringLiteral("Qt %1, used under the GNU Lesser General Public License version 3").arg(qVersion())));
    EXPECT_TRUE(english.contains("hidapi 0.") && english.contains("BSD licence")) << english.toStdString();
    EXPECT_TRUE(chinese.startsWith(QStringLiteral("Spinvane\n版本 1.2.3\n旋转 LED 显示风扇的图片编辑器"))) << chinese.toStdString();
    EXPECT_TRUE(chinese.contains(QStringLiteral("依据 MIT 许可证发布的自由软件")));
    EXPECT_TRUE(chinese.contains(QStringLiteral("GNU 宽通用公共许可证第 3 版")));
}

using AboutFromMainWindowTest = MainWindowTest;

// The "?" in the indicator's frame opens the box in the window's language.
TEST_F(AboutFromMainWindowTest, TheQuestionMarkBesideTheIndicatorOpensTheBox)
{
    CVanecraftDlg& dlg = Open();
    AboutButton& button = dlg.About();
    EXPECT_TRUE(button.isVisible());
    EXPECT_EQ(button.toolTip(), "About Spinvane");
    EXPECT_FALSE(button.geometry().intersects(Control(kIdUsbIndicator).geometry()));
    EXPECT_TRUE(Control(kIdUsbFrame).geometry().contains(button.geometry()));

    QString shown;
    // This is queued before the click, so it can fire only inside the loop that showing the box
    // runs. There it finds the visible AboutBox, records its title and accepts it, which lets the
    // click return.
    QTimer::singleShot(0, [&] {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* box = dynamic_cast<AboutBox*>(widget); box && box->isVisible()) {
                shown = box->windowTitle();
                box->accept();
            }
    });
    button.click();
    EXPECT_EQ(shown, "About Spinvane");
}

} // namespace
