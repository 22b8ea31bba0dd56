/*
 * Checks that ShowProjectFileError shows one error box per refused project file, in the texts of
 * the block it is given. None and Open show nothing. RecordedMessages installs itself as the
 * message box sink for its lifetime and restores the previous sink when destroyed, so each pass of
 * the loop records only its own boxes.
 */
#include "lang/file_messages.h"

#include "lang/lang_table.h"
#include "lang/languages.h"
#include "platform/message_box.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct ShownMessage {
    MessageIcon icon;
    std::u16string text;
    bool operator==(const ShownMessage&) const = default;
};

class RecordedMessages final : public MessageBoxes {
public:
    // Installing a sink returns the one it replaces, which is kept so the destructor can put it
    // back.
    RecordedMessages() : m_previous(InstallMessageBoxes(this)) {}
    ~RecordedMessages() override { InstallMessageBoxes(m_previous); }

    int Show(MessageIcon icon, MessageButtons, std::u16string_view text) override
    {
        shown.push_back({icon, std::u16string(text)});
        // Every recorded box answers OK.
        return IDOK;
    }

    std::vector<ShownMessage> shown;

private:
    MessageBoxes* m_previous;
};

TEST(FileMessages, EachRefusalOfAProjectFileShowsItsErrorInTheCurrentLanguage)
{
    LanguageBlocks languages;
    struct Case {
        ProjectFileError error;
        std::vector<ShownMessage> expected;
    };
    const Case cases[] = {
        {ProjectFileError::None, {}},
        {ProjectFileError::Open, {}},
        {ProjectFileError::Length, {{MessageIcon::Error, u"The file length is not right!"}}},
        {ProjectFileError::Read, {{MessageIcon::Error, u"File read error!"}}},
        {ProjectFileError::Format, {{MessageIcon::Error, u"Wrong file format!"}}},
    };
    for (const Case& c : cases) {
        RecordedMessages boxes;
        ShowProjectFileError(languages.Current(), c.error);
        EXPECT_EQ(boxes.shown, c.expected) << static_cast<int>(c.error);
    }

    // Switching to the second block must switch the text to that block's own entry.
    languages.m_nCurLang = 1;
    RecordedMessages boxes;
    ShowProjectFileError(languages.Current(), ProjectFileError::Length);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, languages.Text(kMsgFileLength));
    EXPECT_NE(boxes.shown[0].text, u"The file length is not right!");
}

} // namespace
