/*
 * Indexes the sections and keys of a settings text and rewrites keys in it. Names are trimmed and
 * folded to lower ASCII case both when stored and when looked up, so case and the blanks around a
 * name never matter. The constructor walks the text once, keeping the insertion point of each
 * first section and the value offsets of each first key. SetProfileKeys indexes the text, turns
 * the entries into replacements and one addition, and applies them from the back.
 */
#include "platform/profile_index.h"

#include "platform/profile_names.h"

#include <algorithm>
#include <vector>

namespace {

std::u16string Folded(std::u16string_view name)
{
    std::u16string folded(name);
    std::ranges::transform(folded, folded.begin(), FoldProfileCase);
    return folded;
}

std::u16string KeyName(std::u16string_view section, std::u16string_view key)
{
    // Example: Main and Size give main, a line break, then size. The break keeps section a with
    // key bc apart from section ab with key c.
    return Folded(section) + u'\n' + Folded(key);
}

// A value written between a pair of matching quotes is read without them, as Windows does.
std::u16string_view Unquote(std::u16string_view value)
{
    if (value.size() >= 2 && (value.front() == u'"' || value.front() == u'\'') && value.back() == value.front())
        return value.substr(1, value.size() - 2);
    return value;
}

std::optional<std::u16string_view> SectionName(std::u16string_view line)
{
    line = TrimProfileBlanks(line);
    if (line.empty() || line.front() != u'[')
        return std::nullopt;
    // Without a closing bracket, the rest of the line is the name, so [Main gives Main. Close is
    // at least 1 here, since the front is the bracket.
    const std::size_t close = line.find(u']');
    return TrimProfileBlanks(line.substr(1, close == std::u16string_view::npos ? std::u16string_view::npos : close - 1));
}

bool EndsWithLineBreak(std::u16string_view text)
{
    return text.empty() || text.back() == u'\n' || text.back() == u'\r';
}

} // namespace

std::u16string_view TrimProfileBlanks(std::u16string_view s)
{
    const auto blank = [](char16_t c) { return c == u' ' || c == u'\t'; };
    while (!s.empty() && blank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && blank(s.back()))
        s.remove_suffix(1);
    return s;
}

ProfileIndex::ProfileIndex(std::u16string_view text)
{
    const auto offset = [&](std::u16string_view part) { return static_cast<std::size_t>(part.data() - text.data()); };
    // The insertion point of the section the lines belong to; none before the first section and in
    // a repeated one.
    std::size_t* insertAt = nullptr;
    std::u16string section;
    std::size_t begin = 0;
    while (begin < text.size()) {
        std::size_t end = begin;
        while (end < text.size() && text[end] != u'\r' && text[end] != u'\n')
            ++end;
        std::size_t next = end;
        if (next < text.size() && text[next] == u'\r')
            ++next;
        if (next < text.size() && text[next] == u'\n')
            ++next;
        const std::u16string_view line = text.substr(begin, end - begin);
        begin = next;

        if (const auto name = SectionName(line)) {
            section = Folded(*name);
            // Only the first section of a name gets an entry. A repeated one sets insertAt to
            // null, so its lines are skipped and its keys are never found.
            const auto [place, added] = m_insertionPoints.try_emplace(section, next);
            insertAt = added ? &place->second : nullptr;
            continue;
        }
        if (!insertAt)
            continue;
        // Blank lines leave the point where it was, so new keys go before a section's trailing
        // blank lines. Any other line moves it, including a line without an equals sign.
        if (!TrimProfileBlanks(line).empty())
            *insertAt = next;
        const std::size_t equals = line.find(u'=');
        if (equals == std::u16string_view::npos)
            continue;
        const std::u16string_view value = Unquote(TrimProfileBlanks(line.substr(equals + 1)));
        // try_emplace keeps the first key of a name. For Size = 'a b', the line value runs from
        // just after the equals sign to the line break, while the value covers only a b.
        m_keys.try_emplace(section + u'\n' + Folded(TrimProfileBlanks(line.substr(0, equals))),
                           Key{offset(line) + equals + 1, end, offset(value), value.size()});
    }
}

const ProfileIndex::Key* ProfileIndex::FindKey(std::u16string_view section, std::u16string_view key) const
{
    const auto found = m_keys.find(KeyName(TrimProfileBlanks(section), TrimProfileBlanks(key)));
    return found == m_keys.end() ? nullptr : &found->second;
}

std::optional<std::size_t> ProfileIndex::InsertionPoint(std::u16string_view section) const
{
    const auto found = m_insertionPoints.find(Folded(TrimProfileBlanks(section)));
    return found == m_insertionPoints.end() ? std::nullopt : std::optional(found->second);
}

void SetProfileKeys(std::u16string& text, std::u16string_view section, std::span<const ProfileEntry> entries)
{
    // A key given twice takes its last value, as two writes one after the other would leave it.
    std::vector<ProfileEntry> keys;
    for (const ProfileEntry& entry : entries) {
        const auto same = std::ranges::find_if(keys, [&](const ProfileEntry& k) { return SameProfileName(k.key, entry.key); });
        if (same == keys.end())
            keys.push_back(entry);
        else
            same->value = entry.value;
    }

    struct Edit {
        std::size_t begin;
        std::size_t end;
        std::u16string replacement;
    };
    std::vector<Edit> edits;
    std::u16string added;
    const ProfileIndex index(text);
    for (const ProfileEntry& entry : keys) {
        // Only the rest of the line after the equals sign is replaced, so Size = 12 set to 14
        // becomes Size =14.
        if (const ProfileIndex::Key* key = index.FindKey(section, entry.key))
            edits.push_back({key->lineValueBegin, key->lineValueEnd, std::u16string(entry.value)});
        else
            added += std::u16string(entry.key) + u"=" + std::u16string(entry.value) + u"\r\n";
    }
    if (!added.empty()) {
        const std::optional<std::size_t> insertAt = index.InsertionPoint(section);
        if (!insertAt)
            added.insert(0, u"[" + std::u16string(section) + u"]\r\n");
        const std::size_t at = insertAt.value_or(text.size());
        // Example: when the text ends in x=1 with no line break and the section is missing, a CRLF
        // goes before the new header.
        if (!EndsWithLineBreak(std::u16string_view(text).substr(0, at)))
            added.insert(0, u"\r\n");
        // First among equals: a value replaced at the very end of the text goes before the lines added there.
        edits.insert(edits.begin(), {at, at, std::move(added)});
    }
    // From the end backwards, so the places of the edits still to come stay where they were.
    std::ranges::stable_sort(edits, std::greater{}, &Edit::begin);
    for (const Edit& edit : edits)
        text.replace(edit.begin, edit.end - edit.begin, edit.replacement);
}
