#pragma once

#include <QFont>
#include <QFontDatabase>
#include <QList>
#include <QSet>
#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

// Font types as the font list marks them.
enum FontTypeBits : int {
    kRasterFontType = 1,
    kDeviceFontType = 2,
    kTrueTypeFontType = 4,
};

// Character sets the font list tells apart.
enum FontCharSet : std::uint8_t {
    kAnsiCharSet = 0,
    kDefaultCharSet = 1,
    kSymbolCharSet = 2,
    kMacCharSet = 77,
};

// Pitch (low four bits) and family (high four bits) of a font.
enum FontPitch : std::uint8_t {
    kDefaultPitch = 0,
    kFixedPitch = 1,
    kVariablePitch = 2,
};

// One font family of the system as the font list holds it.
struct CFontInfo {
    QString m_strFace;
    QString m_strScript;
    std::uint8_t m_nCharSet = kAnsiCharSet;
    std::uint8_t m_nPitchAndFamily = kDefaultPitch;
    int m_nFontType = 0;

    // The face, with the script in brackets after it when there is one.
    QString GetDisplayName() const;
};

// Which fonts a list takes: the pitch filter's low four bits, when not 0, must equal the font's
// pitch and its high four bits, when not 0, the font's family. On a system with double-byte
// character support the vertical variants (faces starting with '@') are left out.
struct FontListFilter {
    std::uint8_t pitchFilter = 0;
    bool doubleByteSystem = false;
};

// The families of the system, each face once (the first report of a face wins), ordered by
// display name code unit by code unit.
class FontList {
public:
    explicit FontList(FontListFilter filter = {})
        : m_filter(filter)
    {
    }

    // Adds a reported font; false when the filter or an entry of the same face rejects it.
    bool AddFont(const CFontInfo& font);
    const std::vector<CFontInfo>& Entries() const { return m_entries; }

private:
    FontListFilter m_filter;
    std::vector<CFontInfo> m_entries;
    QSet<QString> m_faces;
};

// The character set of a family that writes these writing systems: the symbol character set for a
// family that writes no language at all (only symbols or systems the database does not name, as
// symbol and picture fonts do), else the Western one.
std::uint8_t CharSetOf(const QList<QFontDatabase::WritingSystem>& systems);

// What the system's font database tells of one family: the script is the name of its first
// writing system, the character set is CharSetOf its writing systems, an outline font is a
// TrueType font and any other a raster font.
CFontInfo DescribeFamily(const QString& family);

// The family a name of the font database stands for: a family that several foundries make is
// named with its foundry in brackets ("C059 [urw]"), which the list leaves out.
QString FamilyWithoutFoundry(const QString& name);

// Every family of the system's font database through AddFont, each once whatever number of
// foundries make it. Families the database keeps to itself (the system's private interface fonts)
// are not offered.
FontList EnumerateFonts(FontListFilter filter);

// Whether the system's language writes with a double-byte character set.
bool IsDoubleByteSystem();

// The system's list, enumerated when the first holder asks for it and freed when the last holder
// lets go of it, so that every font list of the program shares one enumeration.
std::shared_ptr<const FontList> AcquireSharedFontList();

// One line of the font list control and the entry it shows.
struct FontListItem {
    QString text;
    int entry = 0;
};

// The lines of the control, one for every entry, sorted without regard to case (faces that differ
// only in case keep the list's order). A line shows the entry's face.
std::vector<FontListItem> ListItems(const FontList& list);

// The listed face that draws what is asked of a face that is not installed: for a name written in
// Chinese characters, a face that writes Chinese (the database's own stand-in when it does, else
// the first such face of the list, proportional before fixed-pitch); for any other name the
// database's stand-in. Empty when no listed face fits.
QString StandInFace(const FontList& list, const QString& face);

// The line whose entry has exactly this face (code unit by code unit, with case), or −1.
int FindFace(const std::vector<FontListItem>& items, const FontList& list, const QString& face);

// The picture of the type mark a line shows: 0 the TrueType mark, 1 the empty device mark, −1 none.
int TypeMarkImage(const CFontInfo& font);

// The font a line's name is drawn in: the interface font with the line's face and 4 pixels
// taller; a symbol font's name is drawn in the interface font itself, since its own face would
// show pictures instead of letters.
QFont ItemFont(const CFontInfo& font, const QFont& interfaceFont);
