/*
 * Checks EditorSettings' starting values and its change signals. Heard connects a slot to each
 * signal that records the signal's name, the value the signal carried, and the value the getter
 * returns at that moment. A record like "zoom 20 20" therefore shows that the new value is already
 * held when observers hear of it. Each case sets the same value twice and expects a single record,
 * and out-of-range zooms must leave both the value and the record untouched.
 */
#include "editor/editor_settings.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// What the observers heard: the name of each signal, the value it carried and the value the
// settings held when it came.
struct Heard {
    // One entry per signal heard, in the order the signals came.
    std::vector<std::string> told;

    explicit Heard(const EditorSettings& settings)
    {
        // Returns a slot for one signal. The slot keeps the signal's name and a pointer to the
        // matching getter, so one helper serves all six signals.
        const auto note = [this, &settings](const char* name, auto read) {
            return [this, &settings, name, read](auto value) {
                // The getter is read through the member pointer at signal time, not at connection
                // time. That reading is what shows whether the value was stored before the signal
                // was emitted.
                told.push_back(name + (" " + std::to_string(value)) + " " + std::to_string((settings.*read)()));
            };
        };
        QObject::connect(&settings, &EditorSettings::ToolChanged, note("tool", &EditorSettings::Tool));
        QObject::connect(&settings, &EditorSettings::DrawingColourChanged, note("colour", &EditorSettings::DrawingColour));
        QObject::connect(&settings, &EditorSettings::BackgroundColourChanged,
                         note("background", &EditorSettings::BackgroundColour));
        QObject::connect(&settings, &EditorSettings::PasteModeChanged, note("paste", &EditorSettings::PasteMode));
        QObject::connect(&settings, &EditorSettings::ZoomChanged, note("zoom", &EditorSettings::Zoom));
        QObject::connect(&settings, &EditorSettings::TextModeChanged, note("text", &EditorSettings::TextMode));
    }
};

TEST(EditorSettings, StartsWithThePencilInRedOnBlackOpaqueAtTheStandardZoomOnTheStrip)
{
    const EditorSettings settings;
    EXPECT_EQ(settings.Tool(), kToolPencil);
    EXPECT_EQ(settings.DrawingColour(), LedPalette[kPaletteRed]);
    EXPECT_EQ(settings.BackgroundColour(), LedPalette[kPaletteBlack]);
    EXPECT_EQ(settings.PasteMode(), kPasteOpaque);
    EXPECT_EQ(settings.Zoom(), kDefaultZoom);
    EXPECT_EQ(settings.TextMode(), kTextStrip);
}

// Every change is told once, with the new value, once the value is held (the observers read the
// settings when told); setting the value held already tells nothing.
TEST(EditorSettings, EachChangeIsToldOnceAndARepeatedValueNotAtAll)
{
    const std::string cyan = std::to_string(LedPalette[6]);
    const std::string blue = std::to_string(LedPalette[4]);
    const struct {
        std::function<void(EditorSettings&)> set;
        std::string heard;
    } cases[] = {
        {[](EditorSettings& s) { s.SetTool(kToolSelect); }, "tool 8 8"},
        {[](EditorSettings& s) { s.SetDrawingColour(LedPalette[6]); }, "colour " + cyan + " " + cyan},
        {[](EditorSettings& s) { s.SetBackgroundColour(LedPalette[4]); }, "background " + blue + " " + blue},
        {[](EditorSettings& s) { s.SetPasteMode(kPasteTransparent); }, "paste 1 1"},
        {[](EditorSettings& s) { s.SetZoom(kMaxZoom); }, "zoom 20 20"},
        {[](EditorSettings& s) { s.SetTextMode(kTextSquare); }, "text 1 1"},
    };
    for (const auto& c : cases) {
        EditorSettings settings;
        const Heard heard(settings);
        // The second call repeats the value now held, and it must add no record.
        c.set(settings);
        c.set(settings);
        EXPECT_EQ(heard.told, std::vector<std::string>{c.heard});
    }
}

TEST(EditorSettings, AZoomOutsideFourToTwentyChangesNothing)
{
    EditorSettings settings;
    Heard heard(settings);
    // Values below kMinZoom, above kMaxZoom, zero and negative are each rejected without a signal.
    for (int zoom : {kMinZoom - 1, kMaxZoom + 1, 0, -8})
        settings.SetZoom(zoom);
    EXPECT_EQ(settings.Zoom(), kDefaultZoom);
    EXPECT_TRUE(heard.told.empty());
    settings.SetZoom(kMinZoom);
    EXPECT_EQ(settings.Zoom(), kMinZoom);
    EXPECT_EQ(heard.told, std::vector<std::string>{"zoom 4 4"});
}

} // namespace
