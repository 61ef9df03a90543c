/*
 * Tests which registered skin data a window gets from ChooseSkinDataIndex, given each entry's kind
 * and whether it owns the window. The boolean argument is true for a message box. It also tests
 * which window class names AllowWindowClass accepts under a set of skinned control types.
 */
#include "skin/rules/skin_data_choice.h"

#include <gtest/gtest.h>

#include <vector>

namespace vellumo::skin {
namespace {

TEST(ChooseSkinDataTest, RulesInOrderAndLastRegisteredWithinARule) {
    const std::vector<SkinDataFacts> main = {{sfMainform, false}};
    // A message box takes the main form's skin data when there is no dialog skin data.
    EXPECT_EQ(ChooseSkinDataIndex(main, true), 0u);

    const std::vector<SkinDataFacts> mixed = {{sfMainform, false},
                                              {sfDialog, false},
                                              {sfOnlyThisForm, false},
                                              {sfMainform, false},
                                              {sfDialog, false}};
    // In the mixed list, a message box takes the last dialog entry (4), any other window takes the
    // last main form entry (3), and an sfOnlyThisForm entry that owns the window beats both (2).
    EXPECT_EQ(ChooseSkinDataIndex(mixed, true), 4u);
    EXPECT_EQ(ChooseSkinDataIndex(mixed, false), 3u);

    std::vector<SkinDataFacts> own = mixed;
    own[2].ownsWindow = true;
    EXPECT_EQ(ChooseSkinDataIndex(own, true), 2u);
}

TEST(ChooseSkinDataTest, FirstRegisteredAsLastResortAndNoneWithout) {
    const std::vector<SkinDataFacts> others = {{sfOnlyThisForm, false}, {sfDialog, false}};
    // With no main form entry, a window falls back to index 0 and a message box still finds the
    // dialog at 1; an empty list gives nullopt.
    EXPECT_EQ(ChooseSkinDataIndex(others, false), 0u);
    EXPECT_EQ(ChooseSkinDataIndex(others, true), 1u);
    EXPECT_EQ(ChooseSkinDataIndex({}, true), std::nullopt);
}

TEST(AllowWindowClassTest, CalendarPopupAndReportDesigner) {
    const TSkinControlTypes withReports = TSkinControlTypes::All();
    // The calendar popup is refused even under the defaults. TfrDesigner is refused only when all
    // control types are skinned, and only with that exact letter case.
    EXPECT_FALSE(AllowWindowClass("QCalendarPopup", TSkinControlTypes::Default()));
    EXPECT_TRUE(AllowWindowClass("TfrDesigner", TSkinControlTypes::Default()));
    EXPECT_FALSE(AllowWindowClass("TfrDesigner", withReports));
    EXPECT_TRUE(AllowWindowClass("TFRDesigner", withReports));
    EXPECT_TRUE(AllowWindowClass("QMessageBox", withReports));
}

} // namespace
} // namespace vellumo::skin
