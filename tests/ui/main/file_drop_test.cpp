/*
 * Checks dropping files onto the main window and opening a file named at start. Drop() sends the
 * enter, move and drop events a file manager sends. It checks that each is accepted as a copy and
 * that no box appears during the drop, then delivers posted events, where the file is actually
 * opened. The tests drop projects, picture files, imported pictures and refused cases. They read
 * the outcome from the fake message boxes, the document, the editor's selection and the
 * recent-files list.
 */
#include "ui/main/main_window_fixture.h"

#include "editor/selection.h"
#include "model/led_palette.h"
#include "support/temp_dir.h"
#include "ui/list/list_cbmp_view.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QImage>
#include <QMimeData>
#include <QUrl>

#include <filesystem>

namespace {

// The unsaved-changes question, compared with the texts of the boxes shown.
constexpr char16_t kModified[] = u"The content has been modified,do you want to save it?";

// A project of one screen whose LED 0 of column 0 (innermost ring) is red.
std::vector<std::uint8_t> OneRedLedProject()
{
    // The buffer is 3328 zero bytes. From byte 16 up, 21 little-endian 16-bit values 256 + 3072 ×
    // i are written: for i = 1 that is 3328, stored as 0x00 then 0x0D. For i = 20 it is 61696,
    // which still fits in 16 bits.
    std::vector<std::uint8_t> bytes(256 + 3072);
    for (int i = 0; i < 21; ++i) {
        bytes[16 + 2 * i] = static_cast<std::uint8_t>((256 + 3072 * i) & 0xFF);
        bytes[17 + 2 * i] = static_cast<std::uint8_t>((256 + 3072 * i) >> 8);
    }
    bytes[128] = 1;
    bytes[256] = 1;
    return bytes;
}

class FileDrop : public MainWindowTest {
protected:
    std::u16string PathOf(const std::string& name) { return temp.Path(name).u16string(); }
    QUrl UrlOf(const std::string& name) { return QUrl::fromLocalFile(QString::fromStdU16String(PathOf(name))); }
    CListCBmpView& List() { return dialog->ListView(); }
    CEditCBmpView& View() { return dialog->MakeWnd().View(); }

    // The files dragged over the window and let go, as a file manager drops them: it offers the
    // actions and proposes one by the keys held. Whatever it proposes, the window takes a copy.
    void Drop(const QList<QUrl>& urls, Qt::DropActions offered = Qt::CopyAction, Qt::KeyboardModifiers keys = {})
    {
        QMimeData data;
        data.setUrls(urls);
        QDragEnterEvent enter(QPoint(400, 300), offered, &data, Qt::LeftButton, keys);
        QApplication::sendEvent(dialog.get(), &enter);
        ASSERT_TRUE(enter.isAccepted()) << "every drop of files is taken, to be opened or told why not";
        EXPECT_EQ(enter.dropAction(), Qt::CopyAction);
        QDragMoveEvent move(QPoint(420, 310), offered, &data, Qt::LeftButton, keys);
        QApplication::sendEvent(dialog.get(), &move);
        EXPECT_TRUE(move.isAccepted());
        EXPECT_EQ(move.dropAction(), Qt::CopyAction);
        QDropEvent drop(QPointF(420, 310), offered, &data, Qt::LeftButton, keys);
        const std::size_t shownBefore = boxes.shown.size();
        QApplication::sendEvent(dialog.get(), &drop);
        EXPECT_TRUE(drop.isAccepted());
        EXPECT_EQ(drop.dropAction(), Qt::CopyAction) << "a program told of a move may delete the file";
        EXPECT_EQ(boxes.shown.size(), shownBefore) << "nothing is asked while the dragging program waits";
        // The drop's file is taken up once the drop is over.
        QApplication::sendPostedEvents();
    }

    TempDir temp;
};

TEST_F(FileDrop, AProjectWithUnsavedChangesAsksFirstAndOpensWithoutADialog)
{
    Open();
    WriteBytes(temp.Path("show.Bin"), OneRedLedProject());
    // Changing byte 7 of screen 0 makes the document modified, so a drop must ask before replacing
    // it.
    SetScreenByte(dialog->Document(), 0, 7, 0x24);

    boxes.answers = {IDCANCEL};
    Drop({UrlOf("show.Bin")});
    // Answering Cancel to the question leaves the dropped project unopened.
    ASSERT_EQ(boxes.Texts(), std::vector<std::u16string>{kModified});
    EXPECT_EQ(boxes.shown[0].buttons, MessageButtons::YesNoCancel);
    EXPECT_EQ(List().Screens().Screen(0)[7], 0x24) << "Cancel keeps the unsaved screen";

    boxes.answers = {IDNO};
    Drop({UrlOf("show.Bin")});
    EXPECT_EQ(boxes.shown.size(), 2u);
    EXPECT_TRUE(files.requests.empty()) << "a dropped file needs no dialog";
    // The dropped project's LED shows in the editor's colours at index 31 × 256 = 7936.
    EXPECT_EQ(dialog->Document().CurrentScreenColors()[31 * 256], LedPalette[kPaletteRed]);
    // The dropped file becomes the only entry in the recent list.
    EXPECT_EQ(app.m_recent.Paths(), std::vector<std::u16string>{PathOf("show.Bin")});

    // The checks of an opened project hold for a dropped one.
    WriteBytes(temp.Path("short.bin"), std::vector<std::uint8_t>(100));
    // A 100-byte file fails the length check, and the last box shown says so.
    Drop({UrlOf("short.bin")});
    EXPECT_EQ(boxes.shown.back().text, u"The file length is not right!");
}

TEST_F(FileDrop, APictureFloatsAndAPictureFileLoads)
{
    Open();
    QImage picture(300, 200, QImage::Format_RGB32);
    picture.fill(qRgb(0, 255, 0));
    ASSERT_TRUE(picture.save(QString::fromStdU16String(PathOf("green.PNG"))));
    Drop({UrlOf("green.PNG")});
    EXPECT_TRUE(boxes.shown.empty());
    ASSERT_TRUE(View().Editor().HasSelection());
    EXPECT_EQ(View().Editor().CurrentSelection().Scale(), 1);
    // The 300 × 200 picture floats at scale 1, and the inclusive cells agree: 429 − 130 + 1 = 300
    // and 379 − 180 + 1 = 200.
    EXPECT_EQ(View().Editor().CurrentSelection().Cells(), (InclusiveRect{130, 180, 429, 379}));
    EXPECT_EQ(dialog->MakeWnd().Settings().Tool(), kToolSelect);

    std::vector<std::uint8_t> pic(32768);
    pic[1] = 0xFF;  // pixel 0 (outer ring, column 0) red
    WriteBytes(temp.Path("one.pic"), pic);
    Drop({UrlOf("one.pic")});
    EXPECT_FALSE(View().Editor().HasSelection()) << "loading a picture file drops the selection first";
    EXPECT_EQ(dialog->Document().CurrentScreenColors()[0], LedPalette[kPaletteRed]);
    EXPECT_EQ(dialog->Document().CurrentScreenColors()[1], LedPalette[kPaletteBlack]);
}

// Shift proposes a move; the dragging program is told of a copy and the file stays.
TEST_F(FileDrop, AMoveIsTakenAsACopy)
{
    Open();
    QImage picture(300, 200, QImage::Format_RGB32);
    picture.fill(qRgb(0, 0, 255));
    ASSERT_TRUE(picture.save(QString::fromStdU16String(PathOf("blue.png"))));
    QMimeData data;
    // This confirms the premise: with both actions offered and Shift held, Qt itself proposes a
    // move, so the drop below really is one.
    ASSERT_EQ(QDropEvent(QPointF(), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::ShiftModifier)
                  .proposedAction(),
              Qt::MoveAction);

    Drop({UrlOf("blue.png")}, Qt::CopyAction | Qt::MoveAction, Qt::ShiftModifier);
    EXPECT_TRUE(View().Editor().HasSelection());
    // The file is still on disk, because the window reported a copy.
    EXPECT_TRUE(std::filesystem::exists(temp.Path("blue.png")));
}

TEST_F(FileDrop, ARefusedDropSaysWhyInTheCurrentLanguage)
{
    // Three paths to be refused: a directory named like a project, a file with an unsupported
    // extension and a file with no extension.
    std::filesystem::create_directory(temp.Path("folder.bin"));
    WriteBytes(temp.Path("notes.txt"), {1, 2, 3});
    WriteBytes(temp.Path("noname"), {1, 2, 3});
    struct Case {
        QList<QUrl> urls;
        std::u16string english;
        std::u16string chinese;
    };
    // a.bin and b.bin do not exist, yet the refusal is the one about the count, so the count is
    // what decides it.
    const Case cases[] = {
        {{UrlOf("a.bin"), UrlOf("b.bin")}, u"Please drop one file at a time.", u"一次只能拖放一个文件。"},
        {{UrlOf("folder.bin")}, u"A folder cannot be opened. Please drop a file.", u"不能打开文件夹,请拖放一个文件。"},
        {{UrlOf("notes.txt")},
         u"Only a project file (.Bin), a picture file (.PIC) or a picture to import can be dropped.",
         u"只能拖放项目文件(.Bin)、图片文件(.PIC)或可导入的图片。"},
        {{UrlOf("noname")},
         u"Only a project file (.Bin), a picture file (.PIC) or a picture to import can be dropped.",
         u"只能拖放项目文件(.Bin)、图片文件(.PIC)或可导入的图片。"},
        {{QUrl(QStringLiteral("https://example.org/show.bin"))}, u"Only files on this computer can be dropped.",
         u"只能拖放本机上的文件。"},
    };
    Open();
    // The document is modified, yet each case expects exactly one box, the warning, so no
    // unsaved-changes question comes before a refusal.
    SetScreenByte(dialog->Document(), 0, 7, 0x24);
    for (int language : {0, 1}) {
        // The app's current-language index picks the message: 0 for the English text and 1 for the
        // Chinese.
        app.m_languages.m_nCurLang = language;
        for (const Case& c : cases) {
            boxes.shown.clear();
            Drop(c.urls);
            ASSERT_EQ(boxes.shown.size(), 1u) << c.urls.constFirst().toString().toStdString();
            EXPECT_EQ(boxes.shown[0].text, language == 0 ? c.english : c.chinese);
            EXPECT_EQ(boxes.shown[0].icon, MessageIcon::Warning);
        }
    }
    EXPECT_EQ(List().Screens().Screen(0)[7], 0x24) << "nothing was opened";
    EXPECT_FALSE(View().Editor().HasSelection());
}

// `spinvane FILE`: the file the program starts with opens as a dropped one, once the window runs,
// and one that cannot be opened is told with its name and why, also a project that Open would
// pass over in silence.
TEST_F(FileDrop, AFileNamedAtStartOpensAsADroppedOneOrSaysWhyNot)
{
    WriteBytes(temp.Path("show.Bin"), OneRedLedProject());
    std::vector<std::uint8_t> pic(32768);
    pic[4 * 5 + 2] = 0xFF;  // pixel 5 (outer ring, column 5) green
    WriteBytes(temp.Path("one.PIC"), pic);
    QImage picture(300, 200, QImage::Format_RGB32);
    picture.fill(qRgb(0, 0, 255));
    ASSERT_TRUE(picture.save(QString::fromStdU16String(PathOf("blue.png"))));
    ASSERT_TRUE(picture.save(QString::fromStdU16String(PathOf("blue-without-extension")), "png"));

    Open();
    // OpenNamedFile only posts the work, so the document stays as it was until posted events are
    // delivered.
    dialog->OpenNamedFile(PathOf("show.Bin"));
    EXPECT_EQ(dialog->Document().CurrentScreenColors()[31 * 256], LedPalette[kPaletteBlack]) << "not before the window runs";
    QApplication::sendPostedEvents();
    EXPECT_EQ(dialog->Document().CurrentScreenColors()[31 * 256], LedPalette[kPaletteRed]);
    EXPECT_EQ(dialog->Document().Path(), PathOf("show.Bin"));
    EXPECT_EQ(app.m_recent.Paths(), std::vector<std::u16string>{PathOf("show.Bin")});

    std::filesystem::create_directory(temp.Path("folder.Bin"));
    WriteBytes(temp.Path("short.Bin"), std::vector<std::uint8_t>(100));
    WriteBytes(temp.Path("notes.txt"), {'h', 'i'});
    const struct {
        std::string name;
        std::u16string message;
    } refused[] = {
        {"short.Bin", u"The file length is not right!"},
        {"missing.Bin", u"Open file error!\n" + PathOf("missing.Bin") + u": No such file or directory"},
        {"folder.Bin", u"Open file error!\n" + PathOf("folder.Bin") + u": a folder, not a file"},
        {"notes.txt", u"Open file error!\n" + PathOf("notes.txt") + u": not a picture"},
    };
    for (const auto& c : refused) {
        boxes.shown.clear();
        dialog->OpenNamedFile(PathOf(c.name));
        QApplication::sendPostedEvents();
        // Each refusal shows exactly one error box with the path and the reason, and the project
        // opened earlier stays.
        ASSERT_EQ(boxes.Texts(), std::vector<std::u16string>{c.message}) << c.name;
        EXPECT_EQ(boxes.shown[0].icon, MessageIcon::Error);
    }
    EXPECT_EQ(dialog->Document().Path(), PathOf("show.Bin")) << "the open project stays";

    boxes.shown.clear();
    dialog->OpenNamedFile(PathOf("one.PIC"));
    QApplication::sendPostedEvents();
    EXPECT_EQ(dialog->Document().CurrentScreenColors()[5], LedPalette[2]);
    // The extensionless file was saved as PNG and must still float, so it is recognised without a
    // picture extension.
    for (const char* name : {"blue.png", "blue-without-extension"}) {
        // The selection is dropped before each file, so a selection afterwards proves that this
        // file made it.
        View().Editor().DropSelection();
        dialog->OpenNamedFile(PathOf(name));
        QApplication::sendPostedEvents();
        EXPECT_TRUE(View().Editor().HasSelection()) << name << " floats as an imported picture";
    }
    EXPECT_TRUE(boxes.shown.empty());
}

} // namespace
