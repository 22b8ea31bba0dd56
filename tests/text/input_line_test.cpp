/*
 * Tests the InputLine editor through LineFixture, whose fake host has known glyph widths and
 * counts every notice the line sends. The tests cover typing and the limits on width and count,
 * graphics inserted past the end, deletion, selection by keys and mouse, undo and redo, clipboard
 * records and text, scrolling and hit testing, the context menu, painting and drawing single
 * characters. OnChar with true takes control codes as shortcuts: 26 undoes, 25 redoes, 3 copies,
 * 22 pastes and 24 cuts. Code 8 with false is backspace.
 */
#include "input_line_fixture.h"

#include "platform/pixel_expect.h"
#include "platform/surface_copy.h"
#include "text/input_line_menu.h"
#include "text/input_line_paint.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// Pictures are checked against these palette entries by pixel.
constexpr COLORREF kRed = LedPalette[1];
constexpr COLORREF kGreen = LedPalette[2];
constexpr COLORREF kBlue = LedPalette[4];
constexpr COLORREF kBlack = LedPalette[0];

// The text is 10 + 10 + 64 = 84 wide, and 'M' starts at x 20 in the colours current when it was
// typed. Column 9 is the blank last column of 'a', row 12 lies below the ink, and column 83 is the
// blank last column of 'M', which shows its blue background.
TEST(InputLine, TypedCharactersLieSideBySideInTheirColoursOfTheMoment)
{
    LineFixture f;
    f.Type(u"ab");
    f.host.drawing = kGreen;
    f.host.background = kBlue;
    f.Type(u"M");

    EXPECT_EQ(f.Codes(), u"abM");
    EXPECT_EQ(f.line->TextWidth(), 84);
    EXPECT_EQ(f.line->Char(2).x, 20);
    EXPECT_EQ(f.line->CaretPosition(), 3);
    EXPECT_EQ(f.host.changes, 3);
    const Surface& picture = f.line->Picture();
    EXPECT_EQ(picture.Pixel(0, 0), kRed);
    EXPECT_EQ(picture.Pixel(9, 0), kBlack);
    EXPECT_EQ(picture.Pixel(0, 12), kBlack);
    EXPECT_EQ(picture.Pixel(20, 11), kGreen);
    EXPECT_EQ(picture.Pixel(83, 0), kBlue);
    EXPECT_EQ(picture.Pixel(20, 63), kBlue);
}

// Each case hits one limit. 40 characters are the most allowed, 7 × 64 + 6 × 10 = 508 plus 5 would
// make 513 pixels, and eight 'M's already fill 512. Characters with no advance are refused as
// undrawable rather than out of range.
TEST(InputLine, ACharacterThatDoesNotFitIsRefusedWithTheLineUnchanged)
{
    struct Case {
        const char* what;
        std::u16string before;
        char16_t typed;
        bool drawable;
    };
    const std::vector<Case> cases = {
        {"the 41st character", std::u16string(40, u'i'), u'i', true},
        {"the 513th pixel", u"MMMMMMMaaaaaa", u'i', true},
        {"a full width", u"MMMMMMMM", u'i', true},
        {"no advance in the font", u"ab", char16_t{0x200B}, false},
        {"half of a surrogate pair", u"ab", char16_t{0xD83D}, false},
        {"no advance in a full line", u"MMMMMMMM", char16_t{0x200B}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LineFixture f;
        f.Type(c.before);
        ASSERT_EQ(f.Codes(), c.before);
        // A copy, so that later changes to the line cannot alter what it is compared with.
        const Surface picture = f.line->Picture();
        const int changes = f.host.changes;
        const int undoSteps = f.line->UndoStore().UndoCount();

        f.line->OnChar(c.typed, false);

        // Out of range, or a character that cannot be shown: one message, the right one.
        EXPECT_EQ(f.host.refusals, c.drawable ? 1 : 0);
        EXPECT_EQ(f.host.undrawable, c.drawable ? 0 : 1);
        EXPECT_EQ(f.Codes(), c.before);
        EXPECT_EQ(f.host.changes, changes);
        EXPECT_EQ(f.line->UndoStore().UndoCount(), undoSteps);
        EXPECT_TRUE(SamePixels(f.line->Picture(), picture));
    }
}

// The text is 7 × 64 + 6 × 5 = 478 pixels, so removing the selected 'i' leaves 473, and 473 + 64 =
// 537 is over 512. The refused 'M' still removes the selection, and the single undo afterwards
// brings the 'i' back.
TEST(InputLine, TypingOverASelectionThatDoesNotFitStillDeletesItAndOneUndoRestoresIt)
{
    LineFixture f;
    f.Type(u"MMMMMMMiiiiii");  // 478 pixels
    f.line->OnKeyDown(LineKey::Left, true);  // the last 'i' selected
    ASSERT_TRUE(f.line->HasSelection());

    f.line->OnChar(u'M', false);  // 473 + 64 does not fit

    EXPECT_EQ(f.host.refusals, 1);
    EXPECT_EQ(f.Codes(), u"MMMMMMMiiiii");
    EXPECT_FALSE(f.line->HasSelection());
    f.line->OnChar(26, true);
    EXPECT_EQ(f.Codes(), u"MMMMMMMiiiiii");
}

// At the start, the 30-pixel graphic makes 498 + 30 = 528, which is 16 over 512. The last 'a' (10)
// goes and the next loses 6 of its 10 columns, so the text is exactly 512 and the first 'M' moves
// to x 30.
TEST(InputLine, AGraphicInsertedPastTheLinesWidthCutsTheEndOfTheLine)
{
    LineFixture f;
    f.Type(u"MMMMMMMaaaaa");  // 498 pixels
    f.line->OnKeyDown(LineKey::Home, false);
    CharGraphic wide;
    wide.code = u'w';
    wide.width = 30;
    wide.height = 64;
    wide.dataLength = static_cast<std::uint16_t>(3 * 8 * 30);

    ASSERT_TRUE(f.line->InsertGraphic(wide));

    // 16 pixels too many: the last 'a' goes, the one before it keeps 4 of its 10 columns.
    EXPECT_EQ(f.Codes(), u"wMMMMMMMaaaa");
    EXPECT_EQ(f.line->TextWidth(), 512);
    EXPECT_EQ(f.line->CharWidth(11), 4);
    EXPECT_EQ(f.line->Char(1).x, 30);
}

// With the caret between 'b' and 'c', backspace removes 'b' and 'c' moves from x 20 to 10. Column
// 25 now lies past the 20-pixel text.
TEST(InputLine, BackspaceAndDeleteRemoveAroundTheCaretAndNothingAtTheEdges)
{
    LineFixture f;
    f.Type(u"abc");
    f.line->OnKeyDown(LineKey::Left, false);
    f.line->OnChar(8, false);
    EXPECT_EQ(f.Codes(), u"ac");
    EXPECT_EQ(f.line->CaretPosition(), 1);
    EXPECT_EQ(f.line->Char(1).x, 10);
    // The picture of 'c' moved left with it; what was its place is background.
    EXPECT_EQ(f.line->Picture().Pixel(10, 0), kRed);
    EXPECT_EQ(f.line->Picture().Pixel(25, 0), kBlack);

    // The second Delete is at the end of the text, so it removes nothing.
    f.line->OnKeyDown(LineKey::Delete, false);
    EXPECT_EQ(f.Codes(), u"a");
    f.line->OnKeyDown(LineKey::Delete, false);
    EXPECT_EQ(f.Codes(), u"a");

    // At the start of the line, backspace changes nothing, sends no change notice and adds no undo
    // step.
    f.line->OnKeyDown(LineKey::Home, false);
    const int changes = f.host.changes;
    const int steps = f.line->UndoStore().UndoCount();
    f.line->OnChar(8, false);
    EXPECT_EQ(f.Codes(), u"a");
    EXPECT_EQ(f.host.changes, changes);
    EXPECT_EQ(f.line->UndoStore().UndoCount(), steps);
}

// Shift+Left at the start selects nothing. Shift+End keeps the anchor at 0 and selects four
// 10-pixel characters, 40 pixels. An unshifted Right drops the selection and leaves the caret at
// 4.
TEST(InputLine, SelectionByKeys)
{
    LineFixture f;
    f.Type(u"abcd");
    f.line->OnKeyDown(LineKey::Home, false);
    f.line->OnKeyDown(LineKey::Left, true);
    EXPECT_FALSE(f.line->HasSelection());
    f.line->OnKeyDown(LineKey::End, true);
    EXPECT_EQ(f.line->SelectionAnchor(), 0);
    EXPECT_EQ(f.line->SelectionEnd(), 4);
    EXPECT_EQ(f.line->SelectionWidth(), 40);
    f.line->OnKeyDown(LineKey::Left, true);
    EXPECT_EQ(f.line->SelectionEnd(), 3);
    f.line->OnKeyDown(LineKey::Right, false);
    EXPECT_FALSE(f.line->HasSelection());
    EXPECT_EQ(f.line->CaretPosition(), 4);
}

// Five steps are kept, so the step before 'a' is lost and only five of the six undos work, leaving
// "a". A typed 'x' after one redo clears the four remaining redo steps, so the last redo does
// nothing.
TEST(InputLine, TheSixthUndoStepDropsTheOldestAndANewEditDropsTheRedoSteps)
{
    LineFixture f;
    f.Type(u"abcdef");  // six steps: before a, b, c, d, e and f
    EXPECT_EQ(f.line->UndoStore().UndoCount(), 5);
    for (int i = 0; i < 6; ++i)
        f.line->OnCommand(kCmdInputUndo);
    EXPECT_EQ(f.Codes(), u"a");
    EXPECT_EQ(f.line->UndoStore().RedoCount(), 5);

    f.line->OnCommand(kCmdInputRedo);
    EXPECT_EQ(f.Codes(), u"ab");
    f.Type(u"x");
    EXPECT_EQ(f.line->UndoStore().RedoCount(), 0);
    f.line->OnCommand(kCmdInputRedo);
    EXPECT_EQ(f.Codes(), u"abx");
}

// The background is changed before the undo, so the redo has to bring back the green-on-blue 'b'
// it recorded. The first 20 × 64 pixels, where both characters lie, must match the picture taken
// after typing.
TEST(InputLine, UndoThenRedoRestoresEveryCharactersColours)
{
    LineFixture f;
    f.Type(u"a");
    f.host.drawing = kGreen;
    f.host.background = kBlue;
    f.Type(u"b");
    const Surface typed = f.line->Picture();
    f.host.background = kBlack;

    f.line->OnChar(26, true);
    EXPECT_EQ(f.Codes(), u"a");
    EXPECT_EQ(f.line->Picture().Pixel(0, 0), kRed);
    f.line->OnChar(25, true);

    EXPECT_EQ(f.Codes(), u"ab");
    Surface shown(20, 64);
    BlockCopy(shown, {0, 0}, f.line->Picture(), {0, 0, 20, 64});
    Surface expected(20, 64);
    BlockCopy(expected, {0, 0}, typed, {0, 0, 20, 64});
    EXPECT_TRUE(SamePixels(shown, expected));
}

// The caret goes before 'y', and three Shift+Lefts select "aMb". The copy holds three records of
// 1549 bytes, 4647 in all, and the second, at offset 1549, is the 64 × 64 'M'.
TEST(InputLine, CopyPutsWholeRecordsAndTheCodesThenPastesThemBack)
{
    LineFixture f;
    f.Type(u"xaMby");
    f.line->OnKeyDown(LineKey::Left, false);
    f.line->OnKeyDown(LineKey::Left, true);
    f.line->OnKeyDown(LineKey::Left, true);
    f.line->OnKeyDown(LineKey::Left, true);
    f.line->OnChar(3, true);

    ASSERT_TRUE(f.host.records);
    EXPECT_EQ(f.host.records->size(), 4647u);
    EXPECT_EQ(f.host.text, u"aMb");
    CharGraphic second;
    std::memcpy(&second, f.host.records->data() + 1549, sizeof second);
    // A packed record's fields are compared as copies: a reference to one may be misaligned.
    EXPECT_EQ(char16_t{second.code}, u'M');
    EXPECT_EQ(int{second.width}, 64);
    EXPECT_EQ(int{second.height}, 64);
    EXPECT_EQ(int{second.dataLength}, 1536);

    // Pasted at the end in other colours, the records keep their own.
    f.host.drawing = kBlue;
    // The paste lands after 'y', so index 6 is the pasted 'M', still red although the drawing
    // colour is now blue.
    f.line->OnKeyDown(LineKey::End, false);
    f.line->OnChar(22, true);
    EXPECT_EQ(f.Codes(), u"xaMbyaMb");
    EXPECT_EQ(f.line->Picture().Pixel(f.line->Char(6).x, 0), kRed);

    // Cut takes the selection away after copying it.
    f.line->OnKeyDown(LineKey::Home, false);
    f.line->OnKeyDown(LineKey::Right, true);
    f.line->OnChar(24, true);
    EXPECT_EQ(f.Codes(), u"aMbyaMb");
    EXPECT_EQ(f.host.text, u"x");
}

// Seven 'M's are 448 pixels. 'a' and 'b' bring it to 468, and 'M' would make 532, so the paste
// stops there: 'c' and 'd' are dropped although they would fit, and no refusal is shown. The
// pasted units take the current colour, green at x 448.
TEST(InputLine, PasteFromTextTypesUnitsAgainAndStopsSilentlyAtTheFirstThatDoesNotFit)
{
    LineFixture f;
    f.Type(u"MMMMMMM");
    f.host.text = u"abMcd";
    f.host.drawing = kGreen;
    f.line->OnCommand(kCmdInputPasteText);
    EXPECT_EQ(f.Codes(), u"MMMMMMMab");
    EXPECT_EQ(f.host.refusals, 0);
    EXPECT_EQ(f.line->Picture().Pixel(448, 0), kGreen);
    EXPECT_EQ(f.line->CaretPosition(), 9);

    // Without records on the clipboard, the graphics paste takes the text too.
    f.host.text = u"ii";
    f.line->OnChar(22, true);
    EXPECT_EQ(f.Codes(), u"MMMMMMMabii");
}

// A combining accent is joined to the letter before it, and a lone accent or zero-width space is
// dropped silently. Emoji are dropped with one message for the whole paste. The text stops at an
// embedded null. The caret ends after what landed.
TEST(InputLine, PasteFromTextLeavesOutWhatCannotBeDrawnAloneAndTheRestArrives)
{
    struct Case {
        const char* what;
        std::u16string pasted;
        std::u16string lands;
        int messages;
    };
    const std::vector<Case> cases = {
        {"a combining accent joins its letter", u"cafe\u0301 ok", u"caf\u00E9 ok", 0},
        {"an accent with no letter to join is left out", u"\u0301x", u"x", 0},
        {"a zero-width space is left out", u"a\u200Bb c", u"ab c", 0},
        {"an emoji is left out with one message", u"a\U0001F600b\U0001F600", u"ab", 1},
        {"the end of the clipboard's text", std::u16string(u"ab\0cd", 5), u"ab", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LineFixture f;
        f.host.text = c.pasted;
        f.line->OnCommand(kCmdInputPasteText);
        EXPECT_EQ(f.Codes(), c.lands);
        EXPECT_EQ(f.line->CaretPosition(), static_cast<int>(c.lands.size()));
        EXPECT_EQ(f.host.undrawable, c.messages);
        EXPECT_EQ(f.host.refusals, 0);
    }
}

// Copying "ab" gives two 1549-byte records. Each case writes a bad width, height or data length
// into the second record (at offsets 2, 6 and 11 within it) or adds a partial record after both.
TEST(InputLine, OnlyWholeDrawableRecordsArePasted)
{
    LineFixture f;
    f.Type(u"ab");
    f.line->OnKeyDown(LineKey::Home, false);
    f.line->OnKeyDown(LineKey::End, true);
    f.line->OnCommand(kCmdInputCopy);
    const std::vector<std::uint8_t> two = *f.host.records;

    // An empty block and a block shorter than a record paste nothing.
    for (const std::size_t size : {std::size_t{0}, std::size_t{1548}}) {
        LineFixture g;
        g.host.records = std::vector<std::uint8_t>(two.begin(), two.begin() + static_cast<std::ptrdiff_t>(size));
        g.line->OnCommand(kCmdInputPasteGraphics);
        EXPECT_EQ(g.line->CharCount(), 0) << size;
    }

    struct Case {
        const char* what;
        std::size_t trailing;
        std::int32_t width;
        std::int32_t height;
        std::uint16_t dataLength;
        std::u16string pasted;
    };
    const std::vector<Case> cases = {
        {"a trailing part of a record", 1548, 10, 64, 240, u"ab"},
        {"a negative width", 0, -10, 64, 240, u"a"},
        {"no width", 0, 0, 64, 240, u"a"},
        {"wider than a line", 0, 600, 64, 240, u"a"},
        {"no height", 0, 10, 0, 240, u"a"},
        {"taller than any cell", 0, 10, 100000, 240, u"a"},
        {"more colour data than a record holds", 0, 10, 64, 1537, u"a"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LineFixture g;
        std::vector<std::uint8_t> block = two;
        block.resize(block.size() + c.trailing, 0xEE);
        std::memcpy(block.data() + 1549 + 2, &c.width, 4);
        std::memcpy(block.data() + 1549 + 6, &c.height, 4);
        std::memcpy(block.data() + 1549 + 11, &c.dataLength, 2);
        g.host.records = block;
        g.line->OnCommand(kCmdInputPasteGraphics);
        EXPECT_EQ(g.Codes(), c.pasted);
        // Column 15 lies in 'b' when both records paste. When only 'a' pastes, the expected pixel
        // there is white.
        EXPECT_EQ(g.line->Picture().Pixel(15, 0), c.pasted.size() > 1 ? kRed : RGB(255, 255, 255));
    }
}

// Eight 10-pixel characters need 80 pixels but the area is 54 wide, so the line scrolls until the
// caret at the end is visible: First 3. Caret and HitTest count from First, so caret 5 draws at x
// 4 + 5 × 10 = 54.
TEST(InputLine, TheCaretScrollsTheLineAndClicksHitTheCharacterUnderThem)
{
    LineFixture f;
    f.line->SetClientSize(62, 76);  // a text area of 54 pixels from x = 4
    ASSERT_EQ(f.line->TextRect(), (Rect{4, 6, 58, 70}));
    f.Type(u"abcdefgh");
    EXPECT_EQ(f.line->First(), 3);
    EXPECT_EQ(f.line->Caret(), 5);
    EXPECT_EQ(f.line->CaretPoint(), (Point{54, 6}));
    EXPECT_EQ(f.line->CaretHeight(), 64);

    EXPECT_EQ(f.line->HitTest(2), 0);
    EXPECT_EQ(f.line->HitTest(15), 1);  // over the second visible character
    EXPECT_EQ(f.line->HitTest(57), 5);  // past the last character: the end

    f.line->OnKeyDown(LineKey::Home, false);
    EXPECT_EQ(f.line->First(), 0);
    EXPECT_EQ(f.line->Caret(), 0);
    // The sixth character reaches past the area's right edge: a click there stays before it.
    EXPECT_EQ(f.line->HitTest(56), 4);
}

// A click on 'b' puts the caret before it, and dragging to x 35 ends before 'd'. Shift+click from
// caret 3 to x 5 makes the anchor 3 and the end 0. A plain click without dragging drops the
// selection. The double-click then selects all four characters, with the caret after them.
TEST(InputLine, MouseSelectionByShiftClickDragAndDoubleClick)
{
    LineFixture f;
    f.Type(u"abcd");
    f.line->PressLeft(14, false);  // on 'b': the caret goes before it
    EXPECT_EQ(f.line->CaretPosition(), 1);
    f.line->StartDrag();
    f.line->DragTo(35);
    EXPECT_EQ(f.line->SelectionAnchor(), 1);
    EXPECT_EQ(f.line->SelectionEnd(), 3);
    f.line->PressLeft(5, true);
    EXPECT_EQ(f.line->SelectionAnchor(), 3);
    EXPECT_EQ(f.line->SelectionEnd(), 0);
    f.line->PressLeft(20, false);
    f.line->ClickWithoutDrag();
    EXPECT_FALSE(f.line->HasSelection());
    f.line->OnDoubleClick();
    EXPECT_EQ(f.line->SelectionAnchor(), 0);
    EXPECT_EQ(f.line->SelectionEnd(), 4);
    EXPECT_EQ(f.line->CaretPosition(), 4);
}

// The menu has ten entries, with separators at 2 and 8, and nothing is enabled on an empty line.
// With "ab" typed and records available, undo, graphics paste and select-all are enabled. With
// everything selected and only text on the clipboard, select-all and graphics paste are not.
TEST(InputLine, TheContextMenuGreysWhatCannotBeDone)
{
    LineFixture f;
    auto enabled = [&](bool records, bool text) {
        std::vector<int> on;
        for (const InputMenuItem& item : InputLineMenu(*f.line, records, text))
            if (!item.IsSeparator() && item.enabled)
                on.push_back(item.command);
        return on;
    };
    const auto items = InputLineMenu(*f.line, false, false);
    ASSERT_EQ(items.size(), 10u);
    EXPECT_TRUE(items[2].IsSeparator());
    EXPECT_TRUE(items[8].IsSeparator());
    EXPECT_EQ(enabled(false, false), std::vector<int>{});
    f.Type(u"ab");
    EXPECT_EQ(enabled(true, false), (std::vector<int>{kCmdInputUndo, kCmdInputPasteGraphics, kCmdInputSelectAll}));
    f.line->OnCommand(kCmdInputSelectAll);
    EXPECT_EQ(enabled(false, true), (std::vector<int>{kCmdInputUndo, kCmdInputCut, kCmdInputCopy, kCmdInputPasteText,
                                                      kCmdInputDelete}));
}

// The text area is 4 to 36 across. The bars around it follow the characters, even for the first
// and third and odd for the second, and are empty past the text and at the sides. The selected 'c'
// at x 24 is drawn inverted, and the unfocused paint uses the two colours passed in.
TEST(InputLine, PaintShowsFrameBarsAndTheTextWithTheSelectionInverted)
{
    LineFixture f;
    f.line->SetClientSize(40, 76);  // text area x 4..36, y 6..70
    Surface client(40, 76);
    PaintInputLine(*f.line, client, true, 0x00AAAAAA, 0x00555555);
    EXPECT_EQ(client.Pixel(0, 0), kLineFrame);
    EXPECT_EQ(client.Pixel(2, 2), kLineFill);

    f.Type(u"abc");
    f.line->OnKeyDown(LineKey::Left, true);
    PaintInputLine(*f.line, client, true, 0x00AAAAAA, 0x00555555);
    EXPECT_EQ(client.Pixel(39, 75), kLineFrame);
    EXPECT_EQ(client.Pixel(5, 1), kLineBarEven);
    EXPECT_EQ(client.Pixel(15, 3), kLineBarOdd);
    EXPECT_EQ(client.Pixel(30, 74), kLineBarEven);
    EXPECT_EQ(client.Pixel(35, 74), kLineBarEmpty);
    EXPECT_EQ(client.Pixel(2, 40), kLineBarEmpty);
    EXPECT_EQ(client.Pixel(37, 40), kLineBarEmpty);
    EXPECT_EQ(client.Pixel(4, 6), kRed);
    EXPECT_EQ(client.Pixel(4, 20), kBlack);
    EXPECT_EQ(client.Pixel(24, 6), RGB(0, 255, 255));  // red inverted: the selected 'c'
    EXPECT_EQ(client.Pixel(24, 20), RGB(255, 255, 255));

    PaintInputLine(*f.line, client, false, 0x00AAAAAA, 0x00555555);
    EXPECT_EQ(client.Pixel(0, 0), 0x00555555u);
    EXPECT_EQ(client.Pixel(5, 1), 0x00AAAAAAu);
}

// 'b' is drawn at (5, 2) with its 9 inked columns and 12 rows. Its blank column 14, the rows below
// and the column to its left keep the surface's green, since the blue background is not painted.
TEST(InputLine, TheTextPictureDrawsACharacterWithoutItsBackground)
{
    LineFixture f;
    f.host.background = kBlue;
    f.Type(u"ab");
    EXPECT_EQ(f.line->CharCount(), 2);
    EXPECT_EQ(f.line->CharWidth(1), 10);
    EXPECT_EQ(f.line->LineHeight(), 64);
    Surface picture(30, 70, kGreen);
    f.line->DrawChar(1, picture, 5, 2, kBlue);
    EXPECT_EQ(picture.Pixel(5, 2), kRed);
    EXPECT_EQ(picture.Pixel(13, 13), kRed);
    EXPECT_EQ(picture.Pixel(14, 2), kGreen);
    EXPECT_EQ(picture.Pixel(5, 14), kGreen);
    EXPECT_EQ(picture.Pixel(4, 2), kGreen);
}

} // namespace
