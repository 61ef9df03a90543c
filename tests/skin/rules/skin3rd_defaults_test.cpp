/*
 * Checks the built-in table returned by DefaultSkin3rdRows, whose rows read "Class=Kind", and the
 * lookup Skin3rdKindFor over it. The tests pin how many rows each kind has (85 in all), several
 * rows at fixed positions, and which row wins when a class appears twice.
 */
#include "skin/rules/skin3rd_defaults.h"

#include "skin/rules/control_selection.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace vellumo::skin {
namespace {

// Copies the table into plain strings so it can be walked with substr and passed to
// Skin3rdKindFor.
std::vector<std::string> Rows() {
    const auto& rows = DefaultSkin3rdRows();
    return {rows.begin(), rows.end()};
}

TEST(DefaultSkin3rdRowsTest, CountsPerKind) {
    std::map<std::string, int> counts;
    for (const std::string& row : Rows()) {
        // A row without '=' stops the test. Kinds are lowercased before counting because the table
        // writes them in mixed case, such as "Panel" and "panel".
        const size_t equals = row.find('=');
        ASSERT_NE(equals, std::string::npos) << row;
        std::string kind = row.substr(equals + 1);
        for (char& c : kind) {
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
        ++counts[kind];
    }
    const std::map<std::string, int> expected = {
        {"edit", 26},      {"combobox", 21},  {"panel", 12},      {"checkbox", 8},
        {"radiogroup", 7}, {"checkgroup", 3}, {"radiobutton", 3}, {"scrollbar", 2},
        {"button", 1},     {"groupbox", 1},   {"bitbtn", 1}};
    EXPECT_EQ(counts, expected);
}

TEST(DefaultSkin3rdRowsTest, OrderAndTellingRows) {
    const auto& rows = DefaultSkin3rdRows();
    EXPECT_EQ(rows.front(), "TTBDock=Panel");
    EXPECT_EQ(rows[1], "TTBToolbar=Panel");
    EXPECT_EQ(rows[2], "TImageEnMView=scrollbar");
    EXPECT_EQ(rows[4], "TRzButton=button");
    EXPECT_EQ(rows[5], "TRzCheckGroup=CheckGroup");
    EXPECT_EQ(rows[6], "TRzRadioGroup=Radiogroup");
    EXPECT_EQ(rows[13], "TLMDGroupBox=Groupbox");
    EXPECT_EQ(rows[20], "TLMDGROUPBOX=Panel");
    EXPECT_EQ(rows[71], "TcxButton=bitbtn");
    EXPECT_EQ(rows.back(), "TOVCDBNUMERICFIELD=Edit");
}

// Class names are grouped exactly as written, so "TLMDGroupBox" and "TLMDGROUPBOX" are separate
// keys. Exactly three names repeat with the same spelling, and only their first two kinds are
// compared.
TEST(DefaultSkin3rdRowsTest, RepeatedClassesKeepTheirKind) {
    const std::vector<std::string> rows = Rows();
    std::map<std::string, std::vector<std::string>> kindsByClass;
    for (const std::string& row : rows) {
        const size_t equals = row.find('=');
        kindsByClass[row.substr(0, equals)].push_back(row.substr(equals + 1));
    }
    int repeated = 0;
    for (const auto& [name, kinds] : kindsByClass) {
        if (kinds.size() > 1) {
            ++repeated;
            EXPECT_EQ(kinds[0], kinds[1]) << name;
        }
    }
    EXPECT_EQ(repeated, 3);
}

// Row 20 says "TLMDGROUPBOX=Panel", yet the result is groupbox from row 13. Lookup ignores letter
// case, the earlier row wins, and the kind comes back lowercased. A class with no row gives
// nullopt.
TEST(DefaultSkin3rdRowsTest, LaterRowInOtherLetterCaseNeverApplies) {
    EXPECT_EQ(Skin3rdKindFor(Rows(), "TLMDGROUPBOX"), "groupbox");
    EXPECT_EQ(Skin3rdKindFor(Rows(), "twwdbdatetimepicker"), "combobox");
    EXPECT_EQ(Skin3rdKindFor(Rows(), "TLMDEDITDBLookup"), "edit");
    EXPECT_EQ(Skin3rdKindFor(Rows(), "QPushButton"), std::nullopt);
}

} // namespace
} // namespace vellumo::skin
