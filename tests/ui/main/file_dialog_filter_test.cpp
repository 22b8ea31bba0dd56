/*
 * Checks how Windows-style filter strings become Qt name filters, and checks the import dialog
 * built from them. QtNameFilters turns each description|patterns pair into
 * "description(patterns)", adding case variants of each extension. QtNameFilterFor picks the entry
 * whose patterns match a file name. PrepareFileDialog applies a request to a real non-native
 * QFileDialog, whose type combo and file list the last test reads back.
 */
#include "device/picture_import.h"
#include "platform/file_dialog.h"
#include "support/temp_dir.h"
#include "ui/common/qt_dialogs.h"

#include <QComboBox>
#include <QFileDialog>
#include <QListView>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

TEST(FileDialogFilter, WindowsPairsBecomeQtFiltersThatShowTheirDescriptions)
{
    // For example, "*.Bin" gains "*.bin" and "*.BIN", and entries are joined with ";;". In the
    // third case ";" between patterns becomes a space, and "*.*" has no letters to vary.
    EXPECT_EQ(QtNameFilters(u"Color Led File(*.Bin)|*.Bin||"), u"Color Led File(*.Bin)(*.Bin *.bin *.BIN)");
    EXPECT_EQ(QtNameFilters(u"BMP file(*.BMP)|*.bmp|PNG file(*.PNG)|*.png||"),
              u"BMP file(*.BMP)(*.bmp *.BMP);;PNG file(*.PNG)(*.png *.PNG)");
    EXPECT_EQ(QtNameFilters(u"Pictures|*.bmp;*.jpg|All files(*.*)|*.*||"),
              u"Pictures(*.bmp *.BMP *.jpg *.JPG);;All files(*.*)(*.*)");
    EXPECT_EQ(QtNameFilters(u""), u"");
}

TEST(FileDialogFilter, TheKindOfAFileIsTheFirstEntryThatTakesItsName)
{
    const std::u16string filter = ImportFilter();
    // Matching ignores the directory and the case: "LOGO.JPG" and "*.Bmp" find their entries, a
    // GIF falls to the all-pictures entry, and a text file or empty name gives "".
    EXPECT_EQ(QtNameFilterFor(filter, u"/home/me/shot.png"), u"PNG file(*.PNG)(*.png *.PNG)");
    EXPECT_EQ(QtNameFilterFor(filter, u"C:/pictures/LOGO.JPG"), u"JPG file(*.JPG)(*.jpg *.JPG)");
    EXPECT_EQ(QtNameFilterFor(filter, u"*.Bmp"), u"BMP file(*.BMP)(*.bmp *.BMP)");
    EXPECT_TRUE(QtNameFilterFor(filter, u"/home/me/clip.gif").starts_with(u"All pictures("));
    EXPECT_EQ(QtNameFilterFor(filter, u"/home/me/notes.txt"), u"");
    EXPECT_EQ(QtNameFilterFor(filter, u""), u"");
}

// The import dialog as the user sees it: the Windows texts of the kinds, each once, and the kind of
// the picture imported last chosen, so that the picture is listed with the others of its kind.
TEST(FileDialogFilter, TheImportDialogStartsAtTheKindOfTheLastPicture)
{
    TempDir temp;
    for (const char* name : {"shot.png", "logo.PNG", "old.bmp"})
        WriteBytes(temp.Path(name), {0});
    QFileDialog dialog;
    // The non-native dialog is needed because its combo and list view are found below by object
    // name.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    PrepareFileDialog(dialog, {FileDialogRequest::Kind::Open, u"Import File", ImportFilter(), u"BMP",
                               temp.Path("shot.png").u16string()});

    const auto* kinds = dialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
    ASSERT_NE(kinds, nullptr);
    ASSERT_GE(kinds->count(), 4);
    EXPECT_EQ(kinds->itemText(0), QStringLiteral("BMP file(*.BMP)"));
    EXPECT_EQ(kinds->itemText(1), QStringLiteral("JPG file(*.JPG)"));
    EXPECT_EQ(kinds->itemText(2), QStringLiteral("PNG file(*.PNG)"));
    EXPECT_TRUE(kinds->itemText(3).startsWith(QStringLiteral("All pictures(*.")));
    EXPECT_EQ(kinds->currentText(), QStringLiteral("PNG file(*.PNG)"));

    const auto* list = dialog.findChild<QListView*>(QStringLiteral("listView"));
    ASSERT_NE(list, nullptr);
    auto listed = [list] {
        QStringList names;
        for (int row = 0; row < list->model()->rowCount(list->rootIndex()); ++row)
            names << list->model()->index(row, 0, list->rootIndex()).data().toString();
        names.sort();
        return names;
    };
    const QStringList pngs{QStringLiteral("logo.PNG"), QStringLiteral("shot.png")};
    // The directory is listed asynchronously, hence the wait, and sorting removes any dependence
    // on order. Both PNG files must be listed whatever their case, and old.bmp must not appear.
    EXPECT_TRUE(QTest::qWaitFor([&] { return listed() == pngs; }, 5000)) << listed().join(u' ').toStdString();
}

} // namespace
