#pragma once

#include "platform/message_box.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

// Message boxes that expect only warnings and record their texts, answering OK.
class WarningBoxes : public MessageBoxes {
public:
    std::vector<std::u16string> texts;
    int Show(MessageIcon icon, MessageButtons, std::u16string_view text) override
    {
        EXPECT_EQ(icon, MessageIcon::Warning);
        texts.emplace_back(text);
        return IDOK;
    }
};
