/*
 * Tests ListLine, which writes a product's fields into one list line, and SplitListLine, which
 * splits such a line back into its fields or gives nothing when the labels and gaps it needs are
 * missing. Products are written in UTF-8 and converted to CP936 on the way in and back to UTF-8
 * for the checks, since lines hold CP936 bytes.
 */
#include "listing/list_line_fields.h"
#include "listing/page_parser.h"
#include "platform/code_page.h"

#include <gtest/gtest.h>

namespace vellumo {
namespace {

// The fields of a product in UTF-8, in list line order.
struct Product {
    std::string title, author, publisher, date, listPrice, price, stock, id;
};

struct RoundTripCase {
    const char* name;
    Product product;
};

class ListLineRoundTripTest : public ::testing::TestWithParam<RoundTripCase> {};

// A line written from a product's fields splits back into the same fields.
TEST_P(ListLineRoundTripTest, SplitsBackIntoTheFieldsItWasWrittenFrom) {
    const Product& p = GetParam().product;
    const std::string cp936[] = {Utf8ToCp936(p.title),     Utf8ToCp936(p.author),
                                 Utf8ToCp936(p.publisher), Utf8ToCp936(p.date),
                                 Utf8ToCp936(p.listPrice), Utf8ToCp936(p.price),
                                 Utf8ToCp936(p.stock),     Utf8ToCp936(p.id)};
    // ProductFields takes the id first and then the other fields in list order, so cp936[7] leads.
    const ProductFields product{cp936[7], cp936[0], cp936[1], cp936[2],
                                cp936[3], cp936[4], cp936[5], cp936[6]};
    const std::string line = ListLine(product);
    const auto fields = SplitListLine(line);
    ASSERT_TRUE(fields.has_value());
    EXPECT_EQ(Cp936ToUtf8(fields->title), p.title);
    EXPECT_EQ(Cp936ToUtf8(fields->author), p.author);
    EXPECT_EQ(Cp936ToUtf8(fields->publisher), p.publisher);
    EXPECT_EQ(Cp936ToUtf8(fields->pubDate), p.date);
    EXPECT_EQ(Cp936ToUtf8(fields->listPrice), p.listPrice);
    EXPECT_EQ(Cp936ToUtf8(fields->storePrice), p.price);
    EXPECT_EQ(Cp936ToUtf8(fields->stock), p.stock);
    EXPECT_EQ(Cp936ToUtf8(fields->id), p.id);
}

// Empty fields, label text inside the title, trailing blanks and double spaces in the title must
// all come back unchanged.
INSTANTIATE_TEST_SUITE_P(
    Lines, ListLineRoundTripTest,
    ::testing::Values(RoundTripCase{"Full",
                                    {"红楼梦", "曹雪芹 著", "人民文学出版社", "2008-7-1", "59.70",
                                     "47.80", "现在有货", "B001000001"}},
                      RoundTripCase{"EmptyFields", {"只有书名", "", "", "", "", "", "", "B2"}},
                      RoundTripCase{"AllEmpty", {"", "", "", "", "", "", "", ""}},
                      RoundTripCase{"TitleHoldsTheLabels",
                                    {"书名 市场价：1 卓越价：2 存货：3  ID：4  五", "作者",
                                     "出版社", "2001", "10.00", "8.00", "有货", "B3"}},
                      RoundTripCase{"TrailingBlanksStayWithTheirField",
                                    {"Title ", "Author ", "Press ", "2001 ", "1.00 ", "2.00 ",
                                     "in stock ", "B4"}},
                      RoundTripCase{"TitleWithGaps",
                                    {"A  B  C  D", "x", "y", "z", "1", "2", "3", "B5"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Lines that lack a label or a gap do not split.
TEST(SplitListLineTest, LinesWithoutTheLabelsDoNotSplit) {
    const char* const lines[] = {
        "",
        "just some text",
        "书名  作者  出版社  2001 市场价：1 卓越价：2 存货：3",         // no id
        "书名  作者  出版社  2001 市场价：1 卓越价：2  ID：B1",         // no stock
        "书名  作者  出版社 市场价：1 卓越价：2 存货：3  ID：B1",       // one gap short
        "书名  作者  出版社  2001 卓越价：2 市场价：1 存货：3  ID：B1", // prices swapped
    };
    for (const char* line : lines) {
        // Converted first, since lines hold CP936 bytes and the labels are looked for in that
        // encoding.
        EXPECT_FALSE(SplitListLine(Utf8ToCp936(line)).has_value()) << line;
    }
}

} // namespace
} // namespace vellumo
