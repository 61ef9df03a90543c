/*
 * Tests ParseProductPage, which reads one listing page in code page 936, appends one text line per
 * complete product block to the caller's vector, and returns a verdict: go on to the next page,
 * stop because no products were found, or stop because a product repeats the previous page.
 * PageIds carries state from one call to the next. After a NextPage verdict, the first id on the
 * page becomes PrevPageFirstId. Any later product with that id ends the page. Pages are built by
 * hand or with ListingPage, ListingPageOf and ProductBlock, and lines are compared with
 * ExpectedLine or spelled out.
 */
#include "listing/page_parser.h"

#include "listing_pages.h"
#include "platform/code_page.h"

#include <gtest/gtest.h>

namespace vellumo {
namespace {

using testing::ExpectedLine;
using testing::kMissing;
using testing::ListingPage;
using testing::ListingPageOf;
using testing::ProductBlock;
using testing::TestProduct;

// Expected lines and labels are compared as code page 936 bytes, the encoding the parser reads and
// writes, so every literal with non-ASCII text goes through this.
std::string Cp(const std::string& utf8) {
    return Utf8ToCp936(utf8);
}

// The pieces of the worked example, in order, joined without anything between them.
std::string WorkedExample(bool withAuthor) {
    // The 1000 blanks put the product marker at byte 1000, where it is found; a block starting at
    // byte 990 is not found, as a test below shows.
    std::string page(1000, ' ');
    page += "<div id=\"product\"><div id=\"product-pic\"><a href=\"x?prodid=123\">";
    page += "class=\"medium\"> Title </a>";
    // Without the author piece the author field is empty, but both of its two-blank separators
    // stay, which leaves four blanks after the title.
    if (withAuthor) {
        page += "author\">A</span>";
    }
    page += "ProductCom\">P</span>PubDate\">2008-1</span>";
    page += Cp("￥30.00</s>￥22.50</span><div>有货</div>");
    return page;
}

TEST(PageParserTest, WorkedExample) {
    PageIds ids;
    std::vector<std::string> lines;
    EXPECT_EQ(ParseProductPage(WorkedExample(true), ids, lines), PageVerdict::NextPage);
    ASSERT_EQ(lines.size(), 1u);
    // The line is title, author, publisher and date joined by two blanks, then one blank before
    // each labelled price and the stock, and two blanks before the id; the blanks around the title
    // are gone.
    EXPECT_EQ(lines[0], Cp("Title  A  P  2008-1 市场价：30.00 卓越价：22.50 存货：有货  ID：123"));
    // After NextPage, the first id on this page becomes PrevPageFirstId and PageFirstId is
    // cleared.
    EXPECT_EQ(ids.PrevPageFirstId, "123");
    EXPECT_EQ(ids.PageFirstId, "");
}

TEST(PageParserTest, MissingAuthorLeavesFourBlanks) {
    PageIds ids;
    std::vector<std::string> lines;
    EXPECT_EQ(ParseProductPage(WorkedExample(false), ids, lines), PageVerdict::NextPage);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], Cp("Title    P  2008-1 市场价：30.00 卓越价：22.50 存货：有货  ID：123"));
}

TEST(PageParserTest, ListsEveryProductInPageOrder) {
    std::vector<TestProduct> products(3);
    products[0] = {"B001",   "经济学原理", "曼昆",  "北京大学出版社",
                   "2006-8", "64.00",      "48.00", "有货"};
    products[1] = {"B002",   "管理的实践", "德鲁克", "机械工业出版社",
                   "2009-9", "39.00",      "29.60",  "暂缺"};
    products[2] = {"B003", "Thinking, Fast", "Kahneman", "FSG",
                   "2011", "30.00",          "20.00",    "in stock"};
    PageIds ids;
    // The vector is only appended to, so the earlier "kept" line stays first.
    std::vector<std::string> lines{"kept"};
    EXPECT_EQ(ParseProductPage(ListingPageOf(products), ids, lines), PageVerdict::NextPage);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], "kept");
    for (size_t i = 0; i < products.size(); ++i) {
        EXPECT_EQ(lines[i + 1], ExpectedLine(products[i]));
    }
    EXPECT_EQ(ids.PrevPageFirstId, "B001");
}

TEST(PageParserTest, PagesWithoutProductsFromByte1000EndTheRun) {
    const std::string block = ProductBlock(TestProduct{});
    const std::string shortPage = std::string(100, ' ') + block;
    std::string earlyBlock = std::string(990, ' ') + block;
    // Empty, all-blank, too-short and early-block pages all give NoProducts, add no line and leave
    // PrevPageFirstId as it was.
    for (const std::string& page : {std::string(), std::string(5000, ' '), shortPage, earlyBlock}) {
        PageIds ids{"", "prev"};
        std::vector<std::string> lines;
        EXPECT_EQ(ParseProductPage(page, ids, lines), PageVerdict::NoProducts);
        EXPECT_TRUE(lines.empty());
        EXPECT_EQ(ids.PrevPageFirstId, "prev");
    }
}

TEST(PageParserTest, TrimsOnlyTheTitle) {
    TestProduct product;
    // Trace: the title loses its leading and trailing blanks and control bytes, giving "Title".
    // The author "  A\n" keeps its blanks and its newline becomes one blank, so "  A " sits
    // between the two-blank separators. The stock's "\r\n" becomes two blanks.
    product.title = " \r\n\t Title \n ";
    product.author = "  A\n";
    product.stock = "有\r\n货";
    PageIds ids;
    std::vector<std::string> lines;
    ParseProductPage(ListingPageOf({product}), ids, lines);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0],
              Cp("Title    A   P  2008-1 市场价：30.00 卓越价：22.50 存货：有  货  ID：P1"));
}

TEST(PageParserTest, ControlBytesInAnyFieldBecomeBlanks) {
    // Each control byte, NUL, tab and escape included, becomes one blank in every field. The id
    // "I\x1F1\0" turns into "I 1 ", and its trailing blank stays because only the title is
    // trimmed.
    const TestProduct product{std::string("I\x1F"
                                          "1\0",
                                          4),
                              "a\rb\nc",
                              "A\r\nB",
                              std::string("P\0Q", 3),
                              "2008\x1B[2J",
                              "30\t00",
                              "22\x01"
                              "50",
                              "有\n货"};
    PageIds ids;
    std::vector<std::string> lines;
    EXPECT_EQ(ParseProductPage(ListingPageOf({product}), ids, lines), PageVerdict::NextPage);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0],
              Cp("a b c  A  B  P Q  2008 [2J 市场价：30 00 卓越价：22 50 存货：有 货  ID：I 1 "));
    EXPECT_EQ(ids.PrevPageFirstId, "I 1 ") << "the id as the line shows it";
    // The stored id is the cleaned one, so the same page parsed again matches it at its first
    // product and yields RepeatedPage.
    EXPECT_EQ(ParseProductPage(ListingPageOf({product}), ids, lines), PageVerdict::RepeatedPage)
        << "the same id on the next page repeats it";
}

// Every field is cut to 4096 bytes, never between the two bytes of a character.
TEST(PageParserTest, LongFieldsAreCutAtACharacterBoundary) {
    // Each field starts with 4094 single-byte characters, so the cases probe the last two bytes
    // before the 4096-byte limit.
    const std::string x4094(4094, 'x');
    // Worked cuts: 4096 'x' fit exactly, and one more byte is dropped. Two two-byte characters
    // after 4094 bytes keep only the first, giving 4096 bytes. One 'x' plus a two-byte character
    // would reach 4097, so the whole character goes and 4095 bytes remain. A 1 MiB field keeps
    // 4096 bytes.
    const struct {
        std::string field; // code page 936
        std::string cut;
    } cases[] = {
        {x4094 + "xx", x4094 + "xx"},
        {x4094 + "xxy", x4094 + "xx"},
        {x4094 + Cp("书名"), x4094 + Cp("书")},
        {x4094 + "x" + Cp("书"), x4094 + "x"},
        {std::string(1 << 20, 'y'), std::string(4096, 'y')},
    };
    for (const auto& c : cases) {
        // The same field serves as id, title, author and stock. The block has no publisher, date
        // or prices, so five blanks come before the empty price labels in the expected line.
        const std::string page =
            ListingPage({Cp("<div id=\"product\"><div id=\"product-pic\">prodid=") + c.field +
                         "\"class=\"medium\">" + c.field + "</a><span class=\"author\">" + c.field +
                         "</span><div>" + c.field + "</div>"});
        PageIds ids;
        std::vector<std::string> lines;
        EXPECT_EQ(ParseProductPage(page, ids, lines), PageVerdict::NextPage);
        ASSERT_EQ(lines.size(), 1u);
        const std::string expected = c.cut + "  " + c.cut + Cp("     市场价： 卓越价： 存货：") +
                                     c.cut + Cp("  ID：") + c.cut;
        // Compared without printing: the texts run to megabytes.
        EXPECT_TRUE(lines[0] == expected)
            << "a line of " << lines[0].size() << " bytes, expected " << expected.size();
        // Checks that the line's buffer is sized by the cut fields (eight of 4096 bytes plus a
        // little), not by the megabyte input.
        EXPECT_LE(lines[0].capacity(), 8 * 4096 + 64u) << "a line keeps no room for long fields";
        EXPECT_TRUE(ids.PrevPageFirstId == c.cut)
            << "an id of " << ids.PrevPageFirstId.size() << " bytes";
        // The cut id is what was stored, so parsing the same page again repeats it.
        EXPECT_EQ(ParseProductPage(page, ids, lines), PageVerdict::RepeatedPage);
    }
}

TEST(PageParserTest, MissingOptionalFieldsStayEmptyAndTakeNothingFromTheNextProduct) {
    TestProduct noDate;
    noDate.id = "N1";
    noDate.pubDate = kMissing;
    TestProduct noAuthorNoPrices;
    noAuthorNoPrices.id = "N2";
    noAuthorNoPrices.author = kMissing;
    noAuthorNoPrices.listPrice = kMissing;
    noAuthorNoPrices.storePrice = kMissing;
    TestProduct onlyStorePrice;
    onlyStorePrice.id = "N3";
    onlyStorePrice.listPrice = kMissing;
    // With only id and title present, the line keeps every separator and label with nothing
    // between them.
    TestProduct bare{"N4", "Bare", kMissing, kMissing, kMissing, kMissing, kMissing, kMissing};
    TestProduct full{"N5", "Full", "Z", "Q", "2010", "1.00", "0.50", "ok"};
    PageIds ids;
    std::vector<std::string> lines;
    // Each missing field stays empty in its own line. N1's line has no date even though N2's
    // block, next in the page, holds one.
    EXPECT_EQ(
        ParseProductPage(ListingPageOf({noDate, noAuthorNoPrices, onlyStorePrice, bare, full}), ids,
                         lines),
        PageVerdict::NextPage);
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0], Cp("Title  A  P   市场价：30.00 卓越价：22.50 存货：有货  ID：N1"));
    EXPECT_EQ(lines[1], Cp("Title    P  2008-1 市场价： 卓越价： 存货：有货  ID：N2"));
    EXPECT_EQ(lines[2], Cp("Title  A  P  2008-1 市场价： 卓越价：22.50 存货：有货  ID：N3"));
    EXPECT_EQ(lines[3], Cp("Bare       市场价： 卓越价： 存货：  ID：N4"));
    EXPECT_EQ(lines[4], ExpectedLine(full));
}

TEST(PageParserTest, BlocksWithoutTheirMandatoryMarkersAreSkipped) {
    TestProduct noId;
    noId.id = kMissing;
    TestProduct noTitle;
    noTitle.id = "T2";
    noTitle.title = kMissing;
    TestProduct good;
    good.id = "G1";
    // This block has the product marker but no picture marker, so it is dropped. Blocks without an
    // id or a title, and an id with no closing quote, are dropped too, while the good block among
    // them is kept.
    const std::string noPicture = "<div id=\"product\"><a class=\"medium\">X</a></div>";
    const std::string unclosedId = "<div id=\"product\"><div id=\"product-pic\">prodid=U1";
    const std::string cases[] = {
        ListingPage({noPicture, ProductBlock(noId), ProductBlock(good), ProductBlock(noTitle)}),
        ListingPage({ProductBlock(good), unclosedId}),
    };
    for (const std::string& page : cases) {
        PageIds ids;
        std::vector<std::string> lines;
        EXPECT_EQ(ParseProductPage(page, ids, lines), PageVerdict::NextPage);
        EXPECT_EQ(lines, std::vector<std::string>{ExpectedLine(good)});
        // Dropped blocks don't count for PrevPageFirstId; the first kept product's id is stored.
        EXPECT_EQ(ids.PrevPageFirstId, "G1");
    }
}

TEST(PageParserTest, APageOfBrokenBlocksOnlyStillAsksForTheNextPage) {
    // A page with product markers but no complete block still returns NextPage, and the empty
    // PageFirstId replaces "old".
    PageIds ids{"", "old"};
    std::vector<std::string> lines;
    EXPECT_EQ(
        ParseProductPage(ListingPage({"<div id=\"product\">", "<div id=\"product\">"}), ids, lines),
        PageVerdict::NextPage);
    EXPECT_TRUE(lines.empty());
    EXPECT_EQ(ids.PrevPageFirstId, "");
}

TEST(PageParserTest, StopsAtAnyProductRepeatingThePreviousPage) {
    std::vector<TestProduct> products(4);
    for (size_t i = 0; i < products.size(); ++i) {
        products[i].id = "R" + std::to_string(i);
    }
    // The repeated id sits third. Lines for the first two products are written, the rest of the
    // page is dropped, and PageFirstId keeps R0.
    products[2].id = "FIRST";
    PageIds ids{"", "FIRST"};
    std::vector<std::string> lines;
    EXPECT_EQ(ParseProductPage(ListingPageOf(products), ids, lines), PageVerdict::RepeatedPage);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1], ExpectedLine(products[1]));
    EXPECT_EQ(ids.PageFirstId, "R0");
}

TEST(PageParserTest, AnEmptyIdIsSkippedAndNeverCountsAsARepeat) {
    TestProduct emptyId;
    emptyId.id = "";
    TestProduct other;
    other.id = "P2";
    // Whether the previous id is empty or not, an empty id is skipped and never matches, so the
    // default product's P1 becomes the first id.
    for (const std::string& previous : {std::string(), std::string("P0")}) {
        PageIds ids{"", previous};
        std::vector<std::string> lines;
        EXPECT_EQ(
            ParseProductPage(ListingPageOf({emptyId, TestProduct{}, emptyId, other}), ids, lines),
            PageVerdict::NextPage);
        EXPECT_EQ(lines,
                  (std::vector<std::string>{ExpectedLine(TestProduct{}), ExpectedLine(other)}));
        EXPECT_EQ(ids.PrevPageFirstId, "P1");
    }
}

} // namespace
} // namespace vellumo
