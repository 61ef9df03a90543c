/*
 * Tests the window state rules behind the frame: what the maximize and minimize buttons change the
 * state to and which command they send, and what a double click on the frame does. It also covers
 * when a repeated opening of the system menu closes the window instead, and which items the system
 * menu holds and which of them are enabled.
 */
#include "skin/rules/window_commands.h"

#include <gtest/gtest.h>

namespace vellumo::skin {
namespace {

// Maximize on a maximized window restores it in one step, while from minimized it maximizes
// directly without passing through Normal.
TEST(WindowStateTest, MaximizingAMaximizedWindowRestoresItAtOnce) {
    EXPECT_EQ(ToggleMaximize(WindowState::Maximized),
              (StateChange{WindowState::Normal, StateCommand::Restore}));
    EXPECT_EQ(ToggleMaximize(WindowState::Normal),
              (StateChange{WindowState::Maximized, StateCommand::Maximize}));
    EXPECT_EQ(ToggleMaximize(WindowState::Minimized),
              (StateChange{WindowState::Maximized, StateCommand::Maximize}));
    EXPECT_EQ(ToggleMinimize(WindowState::Minimized),
              (StateChange{WindowState::Normal, StateCommand::Restore}));
    EXPECT_EQ(ToggleMinimize(WindowState::Maximized),
              (StateChange{WindowState::Minimized, StateCommand::Minimize}));
}

// Any non-normal state restores, whatever the second argument says. A normal window maximizes only
// when the second argument is true, and otherwise nothing happens.
TEST(WindowStateTest, DoubleClickOnTheFrame) {
    EXPECT_EQ(DoubleClickCommand(WindowState::Maximized, false), RestoreWindow());
    EXPECT_EQ(DoubleClickCommand(WindowState::Minimized, true), RestoreWindow());
    EXPECT_EQ(DoubleClickCommand(WindowState::Normal, true),
              (StateChange{WindowState::Maximized, StateCommand::Maximize}));
    EXPECT_EQ(DoubleClickCommand(WindowState::Normal, false), std::nullopt);
}

// The arguments are now, the last opening time, the double-click time and a flag. 1501 - 1000 =
// 501 exceeds 500 and opens again, while exactly 500 closes the window. The difference is taken in
// unsigned arithmetic: 0xFFFFFF00 to 100 is 356 and closes, while to 1000 it is 1256 and opens.
TEST(SystemMenuRequestTest, SecondOpeningWithinDoubleClickTime) {
    EXPECT_EQ(DecideSystemMenuRequest(1000, std::nullopt, 500, true), SystemMenuRequest::Open);
    EXPECT_EQ(DecideSystemMenuRequest(1501, 1000, 500, true), SystemMenuRequest::Open);
    EXPECT_EQ(DecideSystemMenuRequest(1500, 1000, 500, true), SystemMenuRequest::CloseWindow);
    EXPECT_EQ(DecideSystemMenuRequest(1200, 1000, 500, false), SystemMenuRequest::Ignore);
    // Across the wrap of the millisecond counter.
    EXPECT_EQ(DecideSystemMenuRequest(100, 0xFFFFFF00u, 500, true), SystemMenuRequest::CloseWindow);
    EXPECT_EQ(DecideSystemMenuRequest(1000, 0xFFFFFF00u, 500, true), SystemMenuRequest::Open);
}

// With both flags true the menu has restore, maximize, minimize, a separator and close, and the
// state decides which items are enabled: a maximized window disables maximize. With both flags
// false only restore, the separator and close remain, and restore is disabled for a normal window.
TEST(SystemMenuItemsTest, ItemsByBoxesAndEnablingByState) {
    const std::vector<SystemMenuItem> full = SystemMenuItems({true, true, WindowState::Maximized});
    ASSERT_EQ(full.size(), 5u);
    // The texts are the program's own, in code page 936, with their accelerators.
    EXPECT_EQ(full[0].caption, "还原(&R)");
    EXPECT_EQ(full[0].command, SystemCommand::Restore);
    EXPECT_TRUE(full[0].enabled);
    EXPECT_EQ(full[1].caption, "最大化(&X)");
    EXPECT_EQ(full[1].command, SystemCommand::Maximize);
    EXPECT_FALSE(full[1].enabled);
    EXPECT_EQ(full[2].caption, "最小化(&N)");
    EXPECT_EQ(full[2].command, SystemCommand::Minimize);
    EXPECT_TRUE(full[2].enabled);
    EXPECT_EQ(full[3].tag, kSystemMenuSeparatorTag);
    EXPECT_EQ(full[3].command, std::nullopt);
    EXPECT_EQ(full[4].caption, "关闭(&C)");
    EXPECT_EQ(full[4].command, SystemCommand::Close);
    EXPECT_EQ(full[4].tag, 3);
    EXPECT_EQ(full[4].shortcut, "Shift+F4");

    const std::vector<SystemMenuItem> plain = SystemMenuItems({false, false, WindowState::Normal});
    ASSERT_EQ(plain.size(), 3u);
    EXPECT_FALSE(plain[0].enabled);
    EXPECT_EQ(plain[1].tag, kSystemMenuSeparatorTag);
    EXPECT_EQ(plain[2].tag, 3);
    EXPECT_EQ(plain[2].command, SystemCommand::Close);
}

} // namespace
} // namespace vellumo::skin
