/*
 * Checks that a Replaceable slot prefers an installed service over its standard one. Also checks
 * that the standard message boxes and file dialogs, as they stand in these tests, write messages
 * to standard error and answer as if the box were closed.
 */
#include "platform/file_dialog.h"
#include "platform/message_box.h"
#include "platform/replaceable.h"

#include <gtest/gtest.h>

namespace {

struct Service {
    virtual ~Service() = default;
    virtual int Id() const = 0;
};

struct NumberedService final : Service {
    explicit NumberedService(int id) : id(id) {}
    int Id() const override { return id; }
    int id;
};

} // namespace

TEST(Replaceable, ANewStandardNeverDisplacesAnInstalledService)
{
    NumberedService builtIn(1), windows(2), test(3);
    Replaceable<Service> slot(builtIn);

    slot.SetStandard(windows);
    EXPECT_EQ(slot.Current().Id(), 2);

    // Install returns the service that was current before the call.
    EXPECT_EQ(slot.Install(&test)->Id(), 2);
    slot.SetStandard(builtIn);
    EXPECT_EQ(slot.Current().Id(), 3);

    // Installing null removes the installed service, so the latest standard is current again.
    EXPECT_EQ(slot.Install(nullptr)->Id(), 3);
    EXPECT_EQ(slot.Current().Id(), 1);
}

TEST(StandardServices, WithoutWindowsMessagesAreWrittenOutAndQuestionsAnsweredAsIfClosed)
{
    struct Case {
        MessageButtons buttons;
        int answer;
    } const cases[] = {
        {MessageButtons::Ok, IDOK},
        {MessageButtons::YesNo, IDNO},
        {MessageButtons::YesNoCancel, IDCANCEL},
    };
    for (const Case& c : cases) {
        testing::internal::CaptureStderr();
        // Each question gets the answer that closing the box gives: OK, No or Cancel.
        EXPECT_EQ(CurrentMessageBoxes().Show(MessageIcon::Question, c.buttons, u"Save the änderung?"), c.answer);
        EXPECT_NE(testing::internal::GetCapturedStderr().find("Save the"), std::string::npos);
    }
    EXPECT_FALSE(CurrentFileDialogs().Ask(FileDialogRequest{}).has_value());
}
