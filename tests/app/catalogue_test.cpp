/*
 * Tests the built-in catalogue tables, which hold code page 936 bytes. The name table is cut into
 * per-category slices between its markN marker lines, and each slice into CRLF-separated entry
 * names; the node table maps a category number and an exact entry name to a numeric node id.
 * Entries and Lookup wrap these calls, and Lookup converts UTF-8 literals first. The checks cover
 * the tables' line structure, each category's first entry and size, names that begin earlier
 * names, misses and slice edges.
 */
#include "app/catalogue.h"

#include "platform/code_page.h"

#include <gtest/gtest.h>

#include <set>

namespace vellumo {
namespace {

// Entries of one category in table order, as code page 936 bytes.
std::vector<std::string> Entries(int category) {
    return SliceEntries(CategorySlice(NameTable(), category));
}

// Converts the UTF-8 name first, since the node table holds code page 936 bytes.
std::string Lookup(int category, const char* utf8Name) {
    return LookupNodeId(NodeTable(), category, Utf8ToCp936(utf8Name));
}

TEST(CatalogueTablesTest, HaveSevenHundredElevenLinesJoinedByCrLf) {
    for (const std::string_view table : {NameTable(), NodeTable()}) {
        // Counting starts at 1 because the last line has no line end, as the ends_with checks
        // below show.
        size_t lines = 1;
        for (size_t i = 0; i < table.size(); ++i) {
            if (table[i] == '\n') {
                // Asserted first so that table[i - 1] is never read at offset 0.
                ASSERT_GT(i, 0u);
                ASSERT_EQ(table[i - 1], '\r') << "bare LF at " << i;
                ++lines;
            }
        }
        EXPECT_EQ(lines, 711u);
    }
    EXPECT_TRUE(NameTable().ends_with("\r\nmark44"));
    EXPECT_TRUE(NodeTable().ends_with("\r\n*"));
    // A node row is '*', the category number, the name and the node id with no separator, as in
    // the row '*1x12' further down.
    EXPECT_TRUE(NodeTable().starts_with(Utf8ToCp936("*1经济与管理56109\r\n")));
}

// One category: its number, its first entry in UTF-8, that entry's node id and the category's
// entry count.
struct CategoryCase {
    int category;
    const char* name;
    const char* nodeId;
    size_t entries;
};

class CategoryTest : public testing::TestWithParam<CategoryCase> {};

TEST_P(CategoryTest, HasItsNameNodeIdAndEntryCount) {
    const CategoryCase& c = GetParam();
    const auto entries = Entries(c.category);
    // ASSERT, not EXPECT, so front() is never called on an empty list.
    ASSERT_EQ(entries.size(), c.entries);
    EXPECT_EQ(entries.front(), Utf8ToCp936(c.name));
    EXPECT_EQ(LookupNodeId(NodeTable(), c.category, entries.front()), c.nodeId);
}

// The 43 counts add up to 710, the entry total the distinct-id test expects; categories 39 to 43
// hold one entry each.
INSTANTIATE_TEST_SUITE_P(
    AllCategories, CategoryTest,
    testing::Values(
        CategoryCase{1, "经济与管理", "56109", 28}, CategoryCase{2, "小说", "1304", 31},
        CategoryCase{3, "励志与成功", "57125", 21}, CategoryCase{4, "文学", "56701", 16},
        CategoryCase{5, "艺术与摄影", "1", 20}, CategoryCase{6, "传记", "53690", 20},
        CategoryCase{7, "国学", "54047", 14}, CategoryCase{8, "武侠与奇幻", "1804", 5},
        CategoryCase{9, "校园青春", "1841", 9}, CategoryCase{10, "动漫与幽默", "55233", 12},
        CategoryCase{11, "英语与其他外语", "55299", 30},
        CategoryCase{12, "考试、教材与参考书", "54901", 29},
        CategoryCase{13, "娱乐时尚", "57387", 20}, CategoryCase{14, "运动与健康", "57477", 17},
        CategoryCase{15, "烹饪美食与酒", "57191", 17}, CategoryCase{16, "旅游", "57300", 16},
        CategoryCase{17, "少儿", "56464", 14}, CategoryCase{18, "家庭", "56569", 20},
        CategoryCase{19, "婚恋与性", "57715", 7}, CategoryCase{20, "政治与军事", "1159", 4},
        CategoryCase{21, "哲学与宗教", "53666", 15}, CategoryCase{22, "社会科学", "58361", 15},
        CategoryCase{23, "中国语言文字学", "58444", 16},
        CategoryCase{24, "文化、教育与信息传播", "57735", 13},
        CategoryCase{25, "科学与自然", "57932", 24},
        CategoryCase{26, "计算机与互联网", "53576", 24}, CategoryCase{27, "医学", "2521", 22},
        CategoryCase{28, "体育", "58034", 17}, CategoryCase{29, "工业技术", "2539", 23},
        CategoryCase{30, "农业林业", "57944", 17}, CategoryCase{31, "交通运输", "56700", 8},
        CategoryCase{32, "法律", "740", 27}, CategoryCase{33, "期刊杂志", "51130", 36},
        CategoryCase{34, "历史与地理", "1894", 4}, CategoryCase{35, "辞典与工具书", "57801", 29},
        CategoryCase{36, "进口原版", "51128", 19}, CategoryCase{37, "影印版和引进版", "61839", 8},
        CategoryCase{38, "特价书", "71341", 38}, CategoryCase{39, "综合一", "66946", 1},
        CategoryCase{40, "综合二", "66947", 1}, CategoryCase{41, "综合三", "66948", 1},
        CategoryCase{42, "综合四", "66949", 1}, CategoryCase{43, "其他", "65104", 1}),
    [](const testing::TestParamInfo<CategoryCase>& info) {
        // The UTF-8 names cannot serve as gtest test names, so instances are named by category
        // number.
        return "Category" + std::to_string(info.param.category);
    });

struct EntryCase {
    int category;
    const char* name;
    const char* nodeId;
};

class EntryLookupTest : public testing::TestWithParam<EntryCase> {};

TEST_P(EntryLookupTest, FindsTheWholeNamesOwnRow) {
    EXPECT_EQ(Lookup(GetParam().category, GetParam().name), GetParam().nodeId);
}

// For '综合' in category 12, the earlier row '综合素质教育' begins with the same bytes; only a whole-name
// match returns 54922 instead of 54921.
INSTANTIATE_TEST_SUITE_P(
    GivenRows, EntryLookupTest,
    testing::Values(
        // Names that are the beginning of a longer name standing earlier in their category.
        EntryCase{12, "综合素质教育", "54921"}, EntryCase{12, "综合", "54922"},
        EntryCase{20, "政治与军事", "1159"}, EntryCase{20, "政治", "1160"},
        EntryCase{21, "哲学与宗教", "53666"}, EntryCase{21, "哲学", "53668"},
        EntryCase{31, "综合运输", "56932"}, EntryCase{31, "综合", "56936"},
        EntryCase{34, "历史与地理", "1894"}, EntryCase{34, "历史", "1895"},
        EntryCase{35, "综合普及读物", "57826"}, EntryCase{35, "综合", "59402"},
        // Further rows the catalogue fixes.
        EntryCase{32, "国际法", "788"}, EntryCase{5, "艺术理论", "3"}, EntryCase{5, "艺术史", "4"},
        EntryCase{1, "管理学", "56110"}, EntryCase{1, "MBA", "56116"}, EntryCase{1, "WTO", "56117"},
        EntryCase{33, "IT", "64150"},
        // The same name in another category has a node id of its own.
        EntryCase{38, "经济与管理", "71342"}, EntryCase{1, "经济与管理", "56109"}));

TEST(LookupNodeIdTest, UnmatchedKeysGiveAnEmptyNodeId) {
    EXPECT_EQ(Lookup(1, "政治"), ""); // an entry of another category
    EXPECT_EQ(Lookup(20, "政"), "");  // a beginning of a name only
    EXPECT_EQ(Lookup(20, "治"), "");  // an end of a name only
    // Category 44 lies past the last category, 43.
    EXPECT_EQ(Lookup(44, "综合"), "");
    // An empty name matches no row, although every name starts with it.
    EXPECT_EQ(Lookup(1, ""), "");
    // An empty table is a miss, not an error.
    EXPECT_EQ(LookupNodeId("", 1, "x"), "");
    EXPECT_EQ(LookupNodeId("*1x12", 1, "x"), "12"); // a last row without line end
}

TEST(LookupNodeIdTest, EveryEntryHasItsOwnDistinctNodeId) {
    std::set<std::string> ids;
    size_t entries = 0;
    for (int category = 1; category <= kCategoryCount; ++category) {
        for (const auto& entry : Entries(category)) {
            const std::string id = LookupNodeId(NodeTable(), category, entry);
            ASSERT_FALSE(id.empty()) << "category " << category << " " << Cp936ToUtf8(entry);
            // Node ids are one to five decimal digits.
            ASSERT_LE(id.size(), 5u);
            ASSERT_EQ(id.find_first_not_of("0123456789"), std::string::npos);
            ids.insert(id);
            ++entries;
        }
    }
    EXPECT_EQ(entries, 710u);
    // As many distinct ids as entries means no two entries share an id, even across categories.
    EXPECT_EQ(ids.size(), 710u);
}

TEST(CategorySliceTest, ShortCategoryNumbersDoNotMatchLongerOnes) {
    // "mark1" is found at category 1's marker, not inside "mark10"; and the slice of 1 ends
    // at "mark2", not at "mark10" or later.
    const auto first = Entries(1);
    const auto tenth = Entries(10);
    EXPECT_EQ(first.back(), Utf8ToCp936("综合"));
    EXPECT_EQ(first[19], Utf8ToCp936("WTO"));
    EXPECT_EQ(tenth.front(), Utf8ToCp936("动漫与幽默"));
    EXPECT_EQ(tenth[1], Utf8ToCp936("日韩"));
}

TEST(CategorySliceTest, LastCategoryEndsAtTheEndLine) {
    // Category 43's slice keeps its final CRLF and stops before the closing 'mark44' line.
    EXPECT_EQ(CategorySlice(NameTable(), 43), Utf8ToCp936("其他\r\n"));
    // Numbers outside 1 to 43 give an empty slice.
    EXPECT_EQ(CategorySlice(NameTable(), 44), "");
    EXPECT_EQ(CategorySlice(NameTable(), 0), "");
}

TEST(CategorySliceTest, NamesWithCommasAndAsciiStayWhole) {
    const auto imported = Entries(36);
    // Only CRLF separates entries: ASCII commas and ampersands and the full-width comma stay
    // inside the names.
    EXPECT_EQ(imported[6], Utf8ToCp936("Cooking,Food&Wine美食"));
    const auto farming = Entries(30);
    EXPECT_EQ(farming[6], Utf8ToCp936("农业工程，机械与用具"));
}

TEST(SliceEntriesTest, SplitsAtCrLfWithoutTrailingEmptyEntry) {
    EXPECT_EQ(SliceEntries("a\r\nb\r\n"), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(SliceEntries("a\r\nb"), (std::vector<std::string>{"a", "b"}));
    // An empty line between two CRLFs is an entry of its own; only a final CRLF adds none.
    EXPECT_EQ(SliceEntries("a\r\n\r\nb\r\n"), (std::vector<std::string>{"a", "", "b"}));
    EXPECT_TRUE(SliceEntries("").empty());
}

} // namespace
} // namespace vellumo
