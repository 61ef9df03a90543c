/*
 * Checks the rules that pick a 1-based frame from a skin image strip for button faces, check and
 * radio glyphs, combo boxes, up-down halves and tabs. It also checks the colour and vertical
 * offset of button text. Each table pairs a state with the expected frame, so the order of the
 * rows shows which state wins when several are set.
 */
#include "skin/rules/control_frames.h"

#include <gtest/gtest.h>

namespace vellumo::skin {
namespace {

struct FaceCase {
    ButtonFaceState state;
    int frame;
};

// Disabled gives 3 above all, then pressed gives 2, hot 4 and default 5, with focus alone 4 and a
// plain button 1. So a default button shows 5 even when focused, but 4 when hot.
TEST(ButtonFaceFrameTest, StatesInPriorityOrder) {
    const FaceCase cases[] = {
        {{}, 1},
        {{.focused = true}, 4},
        {{.isDefault = true}, 5},
        {{.isDefault = true, .focused = true}, 5},
        {{.hot = true, .isDefault = true}, 4},
        {{.pressed = true, .hot = true, .isDefault = true}, 2},
        // Disabled wins over everything, the default button included.
        {{.isDefault = true, .enabled = false}, 3},
        {{.pressed = true, .hot = true, .enabled = false}, 3},
    };
    for (const FaceCase& c : cases) {
        // On failure the five flags print as a row of digits in the order pressed, hot, default,
        // focused, enabled.
        EXPECT_EQ(ButtonFaceFrame(c.state), c.frame)
            << c.state.pressed << c.state.hot << c.state.isDefault << c.state.focused
            << c.state.enabled;
    }
}

TEST(ButtonTextColourTest, ElementColoursPerFrameAndGreyWhenDisabled) {
    constexpr uint32_t kText = 0x2B2B2B;
    // The three colours land on frames 1, 4 and 2 in that order, and a value of -1 means the strip
    // gives no colour for that frame.
    const ButtonTextColours given{0x000011, 0x000044, 0x000022};
    EXPECT_EQ(ButtonTextColour(kText, given, 1), 0x000011u);
    EXPECT_EQ(ButtonTextColour(kText, given, 2), 0x000022u);
    EXPECT_EQ(ButtonTextColour(kText, given, 4), 0x000044u);
    EXPECT_EQ(ButtonTextColour(kText, given, 5), kText); // the default frame has none
    EXPECT_EQ(ButtonTextColour(kText, given, 3), kDisabledTextColour);
    // A strip that gives no normal colour leaves ButtonText, even for black (0) given
    // elsewhere.
    const ButtonTextColours partial{-1, 0, -1};
    EXPECT_EQ(ButtonTextColour(kText, partial, 1), kText);
    // Black (0) is a real colour that gets used, so a missing colour must be written as -1.
    EXPECT_EQ(ButtonTextColour(kText, partial, 4), 0u);
    // Even a default-constructed set of colours leaves frame 3 grey.
    EXPECT_EQ(ButtonTextColour(kText, {}, 3), kDisabledTextColour);
}

TEST(ButtonTextColourTest, TextTopLeavesOnePixelMoreBelow) {
    // With 10 spare pixels the text starts 4 down and with 9 spare it starts 3 down. A text 5
    // pixels taller than the button starts at -3.
    EXPECT_EQ(ButtonTextTop(25, 15), 4);
    EXPECT_EQ(ButtonTextTop(24, 15), 3);
    EXPECT_EQ(ButtonTextTop(10, 15), -3);
}

struct GlyphCase {
    GlyphKind kind;
    int frames;
    GlyphState state;
    int frame;
};

// In a four-frame strip, indeterminate shares frame 4 with checked-and-disabled. In a grouped
// strip, the first frame of each group of four is the enabled look and the fourth is the disabled
// one.
TEST(GlyphFrameTest, PlainAndGroupedStrips) {
    const GlyphCase cases[] = {
        // Four-frame strips: unchecked, checked, and the disabled pair.
        {GlyphKind::Check, 4, {}, 1},
        {GlyphKind::Check, 4, {.checked = true}, 2},
        {GlyphKind::Check, 4, {.disabled = true}, 3},
        {GlyphKind::Check, 4, {.checked = true, .disabled = true}, 4},
        {GlyphKind::Check, 4, {.indeterminate = true}, 4},
        {GlyphKind::Check, 4, {.indeterminate = true, .disabled = true}, 4},
        // Twelve frames: groups of four for unchecked, checked, indeterminate.
        {GlyphKind::Check, 12, {}, 1},
        {GlyphKind::Check, 12, {.checked = true}, 5},
        {GlyphKind::Check, 12, {.disabled = true}, 4},
        {GlyphKind::Check, 12, {.checked = true, .disabled = true}, 8},
        {GlyphKind::Check, 12, {.indeterminate = true}, 9},
        {GlyphKind::Check, 12, {.indeterminate = true, .disabled = true}, 12},
        // Radio strips of eight frames; radios know no indeterminate state.
        {GlyphKind::Radio, 8, {.checked = true}, 5},
        {GlyphKind::Radio, 8, {.disabled = true}, 4},
        {GlyphKind::Radio, 8, {.checked = true, .disabled = true}, 8},
        {GlyphKind::Radio, 8, {.indeterminate = true}, 1},
        {GlyphKind::Radio, 4, {.checked = true, .disabled = true}, 4},
        // Only the strip of its own kind is grouped.
        {GlyphKind::Radio, 12, {.checked = true}, 2},
        {GlyphKind::Check, 8, {.checked = true}, 2},
    };
    for (const GlyphCase& c : cases) {
        EXPECT_EQ(GlyphFrame(c.kind, c.frames, c.state), c.frame)
            << (c.kind == GlyphKind::Check ? "check " : "radio ") << c.frames << " "
            << c.state.checked << c.state.indeterminate << c.state.disabled;
    }
}

// Same order as the button faces: 1 plain, 2 pressed, 4 hot, and 3 whenever the last flag is
// false, even with the first two set.
TEST(ComboFrameTest, PressedBeforeHotAndDisabledLast) {
    EXPECT_EQ(ComboFrame(false, false, true), 1);
    EXPECT_EQ(ComboFrame(true, true, true), 2);
    EXPECT_EQ(ComboFrame(false, true, true), 4);
    EXPECT_EQ(ComboFrame(true, true, false), 3);
}

} // namespace
} // namespace vellumo::skin

namespace vellumo::skin {
namespace {

TEST(UpDownFrameTest, HalvesAndStates) {
    EXPECT_EQ(UpDownFrame(UpDownHalf::UpOrLeft, false, false, true), 1);
    EXPECT_EQ(UpDownFrame(UpDownHalf::UpOrLeft, true, true, true), 2);
    EXPECT_EQ(UpDownFrame(UpDownHalf::UpOrLeft, false, true, true), 4);
    EXPECT_EQ(UpDownFrame(UpDownHalf::UpOrLeft, true, true, false), 3);
    // The down or right half uses frames 5 to 8, with pressed at 6, disabled at 7 and hot at 8.
    // This differs from the up half, which uses 2, 3 and 4 for pressed, disabled and hot.
    EXPECT_EQ(UpDownFrame(UpDownHalf::DownOrRight, false, false, true), 5);
    EXPECT_EQ(UpDownFrame(UpDownHalf::DownOrRight, true, false, true), 6);
    EXPECT_EQ(UpDownFrame(UpDownHalf::DownOrRight, false, false, false), 7);
    EXPECT_EQ(UpDownFrame(UpDownHalf::DownOrRight, false, true, true), 8);
    EXPECT_EQ(TabFrame(true), 2);
    EXPECT_EQ(TabFrame(false), 1);
}

} // namespace
} // namespace vellumo::skin
