#include "text/font_list.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

// The defaults describe an ANSI, TrueType, variable-pitch face with no script. The braces fill
// CFontInfo as face, script, charSet, pitchAndFamily, type, which is not the parameter order.
CFontInfo Font(const char* face, std::uint8_t charSet = kAnsiCharSet, int type = kTrueTypeFontType,
               std::uint8_t pitchAndFamily = kVariablePitch, const char* script = "")
{
    return {QString::fromUtf8(face), QString::fromUtf8(script), charSet, pitchAndFamily, type};
}

// Entry order is the list's own stored order, which the sorting test shows to be code-unit order.
QStringList Faces(const FontList& list)
{
    QStringList faces;
    for (const CFontInfo& entry : list.Entries())
        faces << entry.m_strFace;
    return faces;
}

// Item order is the order ListItems shows, which ignores case.
QStringList Lines(const std::vector<FontListItem>& items)
{
    QStringList lines;
    for (const FontListItem& item : items)
        lines << item.text;
    return lines;
}

} // namespace

// A face already listed is refused even with another character set, so the first set (ANSI) stays
// and the display name shows its script in parentheses. A new face with the Mac character set is
// refused as well.
TEST(FontList, TakesEachFaceOnceWithItsFirstCharacterSet)
{
    FontList list;
    EXPECT_TRUE(list.AddFont(Font("Arial", kAnsiCharSet, kTrueTypeFontType, kVariablePitch, "Western")));
    EXPECT_FALSE(list.AddFont(Font("Arial", 204, kTrueTypeFontType, kVariablePitch, "Cyrillic")));
    EXPECT_FALSE(list.AddFont(Font("Mac Roman", kMacCharSet)));
    ASSERT_EQ(list.Entries().size(), 1u);
    EXPECT_EQ(list.Entries()[0].m_nCharSet, kAnsiCharSet);
    EXPECT_EQ(list.Entries()[0].GetDisplayName(), QStringLiteral("Arial (Western)"));
}

// A leading '@' marks the face that is refused, and only on a double-byte system. An '@' inside
// the name does not count, so "Sim@Sun" is taken in both cases.
TEST(FontList, LeavesOutVerticalVariantsOnlyOnDoubleByteSystems)
{
    for (bool doubleByte : {false, true}) {
        FontList list({.doubleByteSystem = doubleByte});
        EXPECT_EQ(list.AddFont(Font("@SimSun")), !doubleByte) << doubleByte;
        EXPECT_TRUE(list.AddFont(Font("Sim@Sun"))) << doubleByte;
    }
}

// A filter of 0 takes every font. Otherwise each part of the filter that is set must match on its
// own, so kSwiss | kFixedPitch refuses a variable-pitch Swiss face because of its pitch alone.
TEST(FontList, PitchFilterChecksPitchAndFamilyApart)
{
    constexpr std::uint8_t kSwiss = 0x20;
    constexpr std::uint8_t kRoman = 0x10;
    struct Case {
        std::uint8_t filter;
        std::uint8_t font;
        bool taken;
    } const cases[] = {
        {0, kFixedPitch | kRoman, true},
        {kFixedPitch, kFixedPitch | kRoman, true},
        {kFixedPitch, kVariablePitch | kRoman, false},
        {kSwiss, kVariablePitch | kSwiss, true},
        {kSwiss, kVariablePitch | kRoman, false},
        {kSwiss | kFixedPitch, kVariablePitch | kSwiss, false},
    };
    for (const Case& c : cases) {
        FontList list({.pitchFilter = c.filter});
        EXPECT_EQ(list.AddFont(Font("Face", kAnsiCharSet, kTrueTypeFontType, c.font)), c.taken)
            << int(c.filter) << " " << int(c.font);
    }
}

// Entries sort by code unit, so every capitalised name comes before "alpha" and "b". The lines
// ignore case, and where two names differ only in case they keep the entry order: "Alpha" before
// "alpha", "B" before "b".
TEST(FontList, EntriesGoByCodeUnitsLinesIgnoreCase)
{
    FontList list;
    for (const char* face : {"b", "Zeta", "alpha", "B", "Alpha", "Gamma"})
        list.AddFont(Font(face));
    EXPECT_EQ(Faces(list), (QStringList{"Alpha", "B", "Gamma", "Zeta", "alpha", "b"}));
    EXPECT_EQ(Lines(ListItems(list)), (QStringList{"Alpha", "alpha", "B", "b", "Gamma", "Zeta"}));
}

// Raster gives -1, device 1 and TrueType 0.
TEST(FontList, TypeMarks)
{
    EXPECT_EQ(TypeMarkImage(Font("Raster", kAnsiCharSet, kRasterFontType)), -1);
    EXPECT_EQ(TypeMarkImage(Font("Device", kAnsiCharSet, kDeviceFontType)), 1);
    EXPECT_EQ(TypeMarkImage(Font("Outline", kAnsiCharSet, kTrueTypeFontType)), 0);
}

// The indexes are positions in the case-insensitive items: Courier 0, DejaVu Sans 1, DejaVu Sans
// Mono 2. A different case, a prefix or an empty name finds nothing.
TEST(FontList, FindsOnlyTheExactFace)
{
    FontList list;
    for (const char* face : {"DejaVu Sans", "DejaVu Sans Mono", "Courier"})
        list.AddFont(Font(face));
    const std::vector<FontListItem> items = ListItems(list);
    EXPECT_EQ(FindFace(items, list, QStringLiteral("DejaVu Sans Mono")), 2);
    EXPECT_EQ(FindFace(items, list, QStringLiteral("DejaVu Sans")), 1);
    EXPECT_EQ(FindFace(items, list, QStringLiteral("dejavu sans")), -1);
    EXPECT_EQ(FindFace(items, list, QStringLiteral("DejaVu")), -1);
    EXPECT_EQ(FindFace(items, list, QString()), -1);
}

// The list comes from the installed fonts, so the results depend on the machine.
TEST(FontList, SystemFamiliesListedOnceSortedWithoutCase)
{
    const FontList list = EnumerateFonts({});
    const std::vector<FontListItem> items = ListItems(list);
    const QStringList lines = Lines(items);
    EXPECT_TRUE(lines.contains(QStringLiteral("DejaVu Sans")));
    // removeDuplicates on a copy returns how many lines it removed, so 0 means each family appears
    // once.
    EXPECT_EQ(QStringList(lines).removeDuplicates(), 0);
    for (qsizetype i = 1; i < lines.size(); ++i)
        EXPECT_LE(QString::compare(lines[i - 1], lines[i], Qt::CaseInsensitive), 0) << lines[i - 1].toStdString();
    // Every public family must appear under its name with any foundry suffix removed. Private
    // families are not required.
    for (const QString& family : QFontDatabase::families()) {
        if (QFontDatabase::isPrivateFamily(family))
            continue;
        EXPECT_TRUE(lines.contains(FamilyWithoutFoundry(family))) << family.toStdString();
    }

    const CFontInfo dejaVu = DescribeFamily(QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(dejaVu.m_nFontType, kTrueTypeFontType);
    EXPECT_EQ(dejaVu.m_nCharSet, kAnsiCharSet);
    EXPECT_EQ(dejaVu.m_strScript, QStringLiteral("Latin"));
}

// Only a final bracketed part after other text is removed: an unclosed bracket or a name that is
// all brackets stays, and "A [b] [c]" loses just "[c]". Two foundries of C059 then give one face,
// because AddFont keeps each face once.
TEST(FontList, AFamilyOfSeveralFoundriesIsNamedWithoutThem)
{
    struct Case {
        const char* name;
        const char* family;
    };
    for (const Case& c : {Case{"C059 [UKWN]", "C059"}, Case{"C059 [urw]", "C059"}, Case{"Nimbus Sans L", "Nimbus Sans L"},
                          Case{"Odd [Name", "Odd [Name"}, Case{"[Bracketed]", "[Bracketed]"}, Case{"A [b] [c]", "A [b]"}})
        EXPECT_EQ(FamilyWithoutFoundry(QString::fromUtf8(c.name)), QString::fromUtf8(c.family)) << c.name;

    FontList list;
    for (const char* name : {"C059 [UKWN]", "C059 [urw]", "D050000L"})
        list.AddFont(Font(FamilyWithoutFoundry(QString::fromUtf8(name)).toUtf8().constData()));
    EXPECT_EQ(Lines(ListItems(list)), (QStringList{"C059", "D050000L"}));
}

// The symbol set is expected when the family has no writing system besides Symbol and Other,
// including none at all. Any real script, even beside Symbol or Other, gives ANSI.
TEST(FontList, AFamilyThatWritesNoLanguageHasTheSymbolCharacterSet)
{
    using WS = QFontDatabase::WritingSystem;
    struct Case {
        QList<WS> systems;
        std::uint8_t charSet;
    };
    const Case cases[] = {
        {{}, kSymbolCharSet},
        {{WS::Other}, kSymbolCharSet},
        {{WS::Symbol}, kSymbolCharSet},
        {{WS::Symbol, WS::Other}, kSymbolCharSet},
        {{WS::Latin}, kAnsiCharSet},
        {{WS::Latin, WS::Symbol}, kAnsiCharSet},
        {{WS::Greek, WS::Other}, kAnsiCharSet},
        {{WS::SimplifiedChinese}, kAnsiCharSet},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CharSetOf(c.systems), c.charSet) << c.systems.size();
}

// An installed face stands for itself, and an unknown name gets whatever family Qt resolves for
// it. A Chinese name gets a proportional face that writes Simplified Chinese. An empty list gives
// an empty name.
TEST(FontList, AFaceNotInstalledIsStoodInForByTheFaceThatDraws)
{
    const FontList list = EnumerateFonts({});
    EXPECT_EQ(StandInFace(list, QStringLiteral("DejaVu Sans")), QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(StandInFace(list, QStringLiteral("No Such Face")), QFontInfo(QFont(QStringLiteral("No Such Face"))).family());
    const QString chinese = StandInFace(list, QStringLiteral("宋体"));
    EXPECT_TRUE(QFontDatabase::writingSystems(chinese).contains(QFontDatabase::SimplifiedChinese)) << chinese.toStdString();
    EXPECT_FALSE(QFontDatabase::isFixedPitch(chinese)) << "a proportional face first";
    EXPECT_TRUE(StandInFace(FontList(), QStringLiteral("宋体")).isEmpty()) << "nothing listed, nothing to show";
}

// The first result is a temporary, so the list is freed at once and the weak pointer expires.
// While `held` lives, each call returns that same list.
TEST(FontList, SharedWhileHeldAndMadeAfreshAfter)
{
    std::weak_ptr<const FontList> first = AcquireSharedFontList();
    EXPECT_TRUE(first.expired());
    const std::shared_ptr<const FontList> held = AcquireSharedFontList();
    EXPECT_EQ(AcquireSharedFontList(), held);
    EXPECT_FALSE(held->Entries().empty());
}

// With a pixel-sized interface font of 13, an item is drawn in its own face at 13 + 4 = 17 pixels.
TEST(FontList, NameDrawnInItsFaceFourPixelsTallerSymbolsInTheInterfaceFont)
{
    QFont interfaceFont(QStringLiteral("DejaVu Serif"));
    interfaceFont.setPixelSize(13);
    const QFont face = ItemFont(Font("DejaVu Sans"), interfaceFont);
    EXPECT_EQ(QFontInfo(face).family(), QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(face.pixelSize(), 17);

    QFont pointSized(QStringLiteral("DejaVu Serif"), 9);
    // A point-sized interface font has no pixel size of its own, so the 4 is added to the size Qt
    // resolves for it.
    EXPECT_EQ(ItemFont(Font("DejaVu Sans"), pointSized).pixelSize(), QFontInfo(pointSized).pixelSize() + 4);

    // A symbol-set face is drawn in the interface font, returned unchanged.
    EXPECT_EQ(ItemFont(Font("Symbols", kSymbolCharSet), interfaceFont), interfaceFont);
}
