#pragma once

#include "cli/run_cli.h"
#include "device/device_image.h"
#include "model/ccbmp_data.h"
#include "model/led_palette.h"
#include "platform/fan_simulator.h"

#include "support/instant_clock.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

#include <array>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

using ScreenColours = std::array<COLORREF, kScreenPixels>;

// The fan a test sends to: the test keeps the simulator, the command gets a link through to it.
class LinkToFan final : public HidLink {
public:
    explicit LinkToFan(FanSimulator& fan) : m_fan(fan) {}
    int FindUsb(int id) override { return m_fan.FindUsb(id); }
    bool Write(unsigned char* report) override { return m_fan.Write(report); }
    bool Read(unsigned char* report) override { return m_fan.Read(report); }

private:
    FanSimulator& m_fan;
};

struct CliResult {
    ExitStatus status;
    std::string out;
    std::string err;
};

// spinvane-cli run in-process, with its output caught and the simulated fan behind the link.
class CliTest : public ::testing::Test {
protected:
    TempDir dir;
    FanSimulator fan;
    // The fan the commands' links go to.
    FanSimulator* linkedFan = &fan;
    InstantClock clock;
    // Asked after each file an export or a build wrote; unset: the program's own (a stop signal).
    std::function<bool()> stopRequested;

    QString Path(const std::string& name) const { return QString::fromStdString(dir.Path(name).string()); }

    CliResult Run(const QStringList& arguments, bool errIsTerminal = false)
    {
        std::ostringstream out;
        std::ostringstream err;
        CliContext context{out, err, errIsTerminal, [this] { return std::make_unique<LinkToFan>(*linkedFan); }, clock};
        if (stopRequested)
            context.stopRequested = stopRequested;
        const ExitStatus status = RunCli(arguments, context);
        return {status, out.str(), err.str()};
    }

    // A project file of these screens, written as the editor saves it.
    QString WriteProject(const std::string& name, const std::vector<ScreenColours>& screens, bool counterClockwise = false)
    {
        CCBmpData set;
        set.SetCount(static_cast<int>(screens.size()));
        for (std::size_t i = 0; i < screens.size(); ++i)
            set.PackPixels(screens[i].data(), set.Screen(static_cast<int>(i)));
        ImageBuffer image{};
        const int length = BuildDeviceImage(image, set, counterClockwise);
        WriteBytes(dir.Path(name), std::vector<std::uint8_t>(image.begin(), image.begin() + length));
        return Path(name);
    }
};

// Every file in the folder, hidden ones too, with its bytes: what a run that was taken back must
// leave as it found it.
inline std::map<std::string, std::vector<std::uint8_t>> FolderContents(const std::filesystem::path& folder)
{
    std::map<std::string, std::vector<std::uint8_t>> contents;
    for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(folder))
        contents[entry.path().filename().string()] = entry.is_regular_file() ? ReadBytes(entry.path()) : std::vector<std::uint8_t>{};
    return contents;
}

// A screen with something in every colour and in every ring: colour (row + column / 8) mod 8, so
// that a strip or a disc read back the wrong way round does not match.
inline ScreenColours PatternScreen(int shift = 0)
{
    ScreenColours colours;
    for (int row = 0; row < kScreenRows; ++row)
        for (int column = 0; column < kScreenColumns; ++column)
            colours[static_cast<std::size_t>(PixelNumber(row, column))] =
                LedPalette[static_cast<std::size_t>((row + column / 8 + shift) % 8)];
    return colours;
}

inline ScreenColours OneColourScreen(COLORREF colour)
{
    ScreenColours colours;
    colours.fill(colour);
    return colours;
}
