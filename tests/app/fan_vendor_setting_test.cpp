#include "app/vanecraft_app.h"

#include "platform/profile.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <string_view>

namespace {

// The fan's vendor is the user's to name in a section of its own; the program reads it and writes
// the file at exit without losing it, and leaves section "Set" with its nine keys.
TEST(FanVendorSettingTest, SectionFanNamesTheVendorAndKeepsItThroughTheExit)
{
    TempDir dir;
    const Profile profile(dir.Path("Spinvane.ini"));
    const std::u16string programPath = dir.Path("spinvane").u16string();
    {
        CVanecraftApp app;
        app.InitInstance(programPath);
        EXPECT_EQ(app.m_fanVendor, FanVendor{});
        app.ExitInstance();
    }
    EXPECT_EQ(profile.GetString(u"Fan", u"Vendor", u"absent", 80), u"absent");

    profile.WriteString(u"Fan", u"Vendor", u"0x1D57");
    CVanecraftApp app;
    app.InitInstance(programPath);
    EXPECT_EQ(app.m_fanVendor, FanVendor::Parse(std::string_view("1d57")));
    app.ExitInstance();
    EXPECT_EQ(profile.GetString(u"Fan", u"Vendor", u"", 80), u"0x1D57");
    EXPECT_EQ(profile.GetString(u"Set", u"Vendor", u"absent", 80), u"absent");
}

} // namespace
