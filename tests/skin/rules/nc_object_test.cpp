/*
 * Tests HotTracker, which moves TNCObject states between Normal, Hot and Pressed as the mouse
 * moves over, presses on and leaves frame buttons. It calls a repaint callback for every state
 * change. The fixture records each callback as the object and its state at that moment, so tests
 * check both final states and the order of changes.
 */
#include "skin/rules/nc_object.h"

#include <gtest/gtest.h>

#include <vector>

namespace vellumo::skin {
namespace {

class HotTrackerTest : public testing::Test {
protected:
    HotTrackerTest() {
        close.visible = true;
        maximize.visible = true;
    }

    std::vector<std::pair<TNCObject*, int>> painted;
    // The callback stores the state at call time, so the list shows each step of a change rather
    // than only the end result.
    HotTracker tracker{[this](TNCObject& o) { painted.emplace_back(&o, o.state); }};
    TNCObject close;
    TNCObject maximize;
};

TEST_F(HotTrackerTest, MovingBetweenButtonsLeavesTheOldOneFirst) {
    tracker.MouseMove(close);
    tracker.MouseMove(close);
    tracker.MouseMove(maximize);
    EXPECT_EQ(tracker.HotObject(), &maximize);
    EXPECT_EQ(close.state, TNCObject::Normal);
    EXPECT_EQ(maximize.state, TNCObject::Hot);
    // The repeated move over the same button repaints nothing.
    const std::vector<std::pair<TNCObject*, int>> expected = {
        {&close, TNCObject::Hot}, {&close, TNCObject::Normal}, {&maximize, TNCObject::Hot}};
    EXPECT_EQ(painted, expected);
}

TEST_F(HotTrackerTest, PressReleaseAndLeave) {
    tracker.MouseMove(close);
    // Pressing a different button drops the old hot button back to Normal and makes the pressed
    // one the hot object.
    tracker.MouseDown(maximize);
    EXPECT_EQ(close.state, TNCObject::Normal);
    EXPECT_EQ(maximize.state, TNCObject::Pressed);
    EXPECT_EQ(tracker.HotObject(), &maximize);
    tracker.MouseUp(maximize);
    EXPECT_EQ(maximize.state, TNCObject::Hot);
    tracker.LeaveHot();
    EXPECT_EQ(tracker.HotObject(), nullptr);
    EXPECT_EQ(maximize.state, TNCObject::Normal);
}

// A hidden button becomes neither hot nor pressed, and no repaint is requested for it.
TEST_F(HotTrackerTest, HiddenObjectDoesNotChange) {
    close.visible = false;
    tracker.MouseMove(close);
    tracker.MouseDown(close);
    EXPECT_EQ(tracker.HotObject(), nullptr);
    EXPECT_EQ(close.state, TNCObject::Normal);
    EXPECT_TRUE(painted.empty());
}

} // namespace
} // namespace vellumo::skin
