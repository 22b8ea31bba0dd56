#include "text/font_list.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QLocale>

#include <algorithm>

QString CFontInfo::GetDisplayName() const
{
    // For example, face "Arial" with script "Latin" gives "Arial (Latin)".
    return m_strScript.isEmpty() ? m_strFace : m_strFace + QStringLiteral(" (") + m_strScript + QLatin1Char(')');
}

bool FontList::AddFont(const CFontInfo& font)
{
    // Fonts of the Mac character set are never taken, whatever the filter says.
    if (font.m_nCharSet == kMacCharSet)
        return false;
    // The low four bits are the pitch and the high four the family. For example, a filter of 0x01
    // takes only fixed-pitch fonts of any family.
    const int pitch = m_filter.pitchFilter & 0x0F;
    const int family = m_filter.pitchFilter & 0xF0;
    if ((pitch != 0 && (font.m_nPitchAndFamily & 0x0F) != pitch)
        || (family != 0 && (font.m_nPitchAndFamily & 0xF0) != family))
        return false;
    // Repeats are caught by face alone, not by display name, so the first report of a face stays.
    if (m_faces.contains(font.m_strFace))
        return false;
    if (m_filter.doubleByteSystem && font.m_strFace.startsWith(QLatin1Char('@')))
        return false;
    // The entries are in order, so the first one not less than the new one is found by halving.
    const auto before = std::lower_bound(m_entries.begin(), m_entries.end(), font.GetDisplayName(),
                                         [](const CFontInfo& entry, const QString& name) {
                                             return entry.GetDisplayName() < name;
                                         });
    // lower_bound puts the new entry before any entry with an equal display name. Each comparison
    // builds a display name anew.
    m_entries.insert(before, font);
    m_faces.insert(font.m_strFace);
    return true;
}

std::uint8_t CharSetOf(const QList<QFontDatabase::WritingSystem>& systems)
{
    // all_of is true for an empty list, so a family reporting no writing systems gets the symbol
    // character set.
    const bool writesNoLanguage = std::all_of(systems.begin(), systems.end(), [](QFontDatabase::WritingSystem system) {
        return system == QFontDatabase::Any || system == QFontDatabase::Symbol || system == QFontDatabase::Other;
    });
    return writesNoLanguage ? kSymbolCharSet : kAnsiCharSet;
}

CFontInfo DescribeFamily(const QString& family)
{
    CFontInfo font;
    font.m_strFace = family;
    const QList<QFontDatabase::WritingSystem> systems = QFontDatabase::writingSystems(family);
    // When the first system is Any, the script stays empty and the display name is the bare face.
    if (!systems.isEmpty() && systems.front() != QFontDatabase::Any)
        font.m_strScript = QFontDatabase::writingSystemName(systems.front());
    font.m_nCharSet = CharSetOf(systems);
    // Only pitch bits are set here; the family bits stay 0.
    font.m_nPitchAndFamily = QFontDatabase::isFixedPitch(family) ? kFixedPitch : kVariablePitch;
    font.m_nFontType = QFontDatabase::isSmoothlyScalable(family) ? kTrueTypeFontType : kRasterFontType;
    return font;
}

QString FamilyWithoutFoundry(const QString& name)
{
    // For "C059 [urw]" the bracket is at 4, giving "C059". A name that starts with " [" or does
    // not end in ']' is kept whole.
    const qsizetype bracket = name.lastIndexOf(QStringLiteral(" ["));
    return bracket > 0 && name.endsWith(QLatin1Char(']')) ? name.left(bracket) : name;
}

FontList EnumerateFonts(FontListFilter filter)
{
    FontList list(filter);
    // Foundry variants of one family strip to the same name, and AddFont turns away every one
    // after the first.
    for (const QString& name : QFontDatabase::families())
        if (!QFontDatabase::isPrivateFamily(name))
            list.AddFont(DescribeFamily(FamilyWithoutFoundry(name)));
    return list;
}

bool IsDoubleByteSystem()
{
    const QLocale::Language language = QLocale::system().language();
    return language == QLocale::Chinese || language == QLocale::Japanese || language == QLocale::Korean;
}

std::shared_ptr<const FontList> AcquireSharedFontList()
{
    // The static pointer is weak, so it never keeps the list alive itself. Once every holder lets
    // go, the next call enumerates again.
    static std::weak_ptr<const FontList> shared;
    std::shared_ptr<const FontList> list = shared.lock();
    if (!list) {
        // The pitch filter stays 0 here, so only the Mac set, repeats and the '@' rule turn fonts
        // away.
        list = std::make_shared<const FontList>(EnumerateFonts({.doubleByteSystem = IsDoubleByteSystem()}));
        shared = list;
    }
    return list;
}

std::vector<FontListItem> ListItems(const FontList& list)
{
    // Entries hold each face once, so a line shows the face and no text repeats.
    const std::vector<CFontInfo>& entries = list.Entries();
    std::vector<FontListItem> items;
    items.reserve(entries.size());
    // Each entry's index is recorded before sorting, so every line still points at its entry
    // afterward.
    for (int i = 0; i < static_cast<int>(entries.size()); ++i)
        items.push_back({entries[static_cast<std::size_t>(i)].m_strFace, i});
    // The sort is stable, so faces equal without regard to case keep the entries' display-name
    // order.
    std::stable_sort(items.begin(), items.end(), [](const FontListItem& a, const FontListItem& b) {
        return QString::compare(a.text, b.text, Qt::CaseInsensitive) < 0;
    });
    return items;
}

namespace {

bool WrittenInChinese(const QString& name)
{
    return std::any_of(name.begin(), name.end(), [](QChar c) { return c.script() == QChar::Script_Han; });
}

bool WritesChinese(const QString& family)
{
    return QFontDatabase::writingSystems(family).contains(QFontDatabase::SimplifiedChinese);
}

bool Listed(const FontList& list, const QString& face)
{
    return std::any_of(list.Entries().begin(), list.Entries().end(),
                       [&](const CFontInfo& entry) { return entry.m_strFace == face; });
}

} // namespace

QString StandInFace(const FontList& list, const QString& face)
{
    // QFontInfo reports the family that font matching actually picks for the request. An empty
    // face leaves the default family.
    QFont asked;
    if (!face.isEmpty())
        asked.setFamilies({face});
    const QString standIn = QFontInfo(asked).family();
    // For a name not written in Chinese, or when the matched family writes Chinese, the matched
    // family is used, but only if it is listed. Otherwise the list is scanned: all proportional
    // faces first, then fixed-pitch, each in entry order.
    if (!WrittenInChinese(face) || WritesChinese(standIn))
        return Listed(list, standIn) ? standIn : QString();
    for (const std::uint8_t pitch : {kVariablePitch, kFixedPitch})
        for (const CFontInfo& entry : list.Entries())
            if ((entry.m_nPitchAndFamily & 0x0F) == pitch && WritesChinese(entry.m_strFace))
                return entry.m_strFace;
    return QString();
}

int FindFace(const std::vector<FontListItem>& items, const FontList& list, const QString& face)
{
    // The result is a line index in items, not an entry index.
    for (int i = 0; i < static_cast<int>(items.size()); ++i)
        if (list.Entries()[static_cast<std::size_t>(items[static_cast<std::size_t>(i)].entry)].m_strFace == face)
            return i;
    return -1;
}

int TypeMarkImage(const CFontInfo& font)
{
    if ((font.m_nFontType & (kDeviceFontType | kTrueTypeFontType)) == 0)
        return -1;
    // TrueType (4) gives 4/2 % 2 = 0, and device (2) gives 1. A raster font (1) was already turned
    // away above, so DescribeFamily entries give only 0 or −1.
    return (font.m_nFontType / 2) % 2;
}

QFont ItemFont(const CFontInfo& font, const QFont& interfaceFont)
{
    if (font.m_nCharSet == kSymbolCharSet)
        return interfaceFont;
    QFont face = interfaceFont;
    face.setFamilies({font.m_strFace});
    // For example, an interface font of 12 pixels gives 16.
    face.setPixelSize(QFontInfo(interfaceFont).pixelSize() + 4);
    return face;
}
