/*
 * Checks the tsv and json formats of fetch and list against the demo store's product fields. A run
 * printed, the same run written with -o, and a saved list file printed by list must give the same
 * text, and list's default output must equal fetch's lines. ParseTsv and ParseJson turn either
 * text into rows of eight strings in kFieldNames order, adding gtest failures for a wrong header,
 * keys or field count, so one comparison serves both formats. A hand-made list file checks tabs,
 * quotes, unlabelled and empty lines.
 */
#include "demo_catalogue.h"
#include "demo_store_process.h"
#include "platform/code_page.h"
#include "run_tool.h"
#include "temp_folder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <array>
#include <sstream>

namespace vellumo {
namespace {

using demo::DemoProduct;
using testing::RunCli;
using testing::TempFolder;

using Row = std::array<std::string, 8>;
using Rows = std::vector<Row>;

// The tsv header and the json keys must be exactly these, in this order.
const Row kFieldNames = {"title",      "author", "publisher", "date",
                         "list price", "price",  "stock",     "id"};

// The fields in kFieldNames order, prices formatted from cents.
Row FieldsOf(const DemoProduct& p) {
    return {p.title,
            p.author,
            p.publisher,
            p.pubDate,
            demo::FormatPrice(p.listCents),
            demo::FormatPrice(p.storeCents),
            p.stock,
            p.id};
}

// Order 1 only, the order of runs given no --sort.
Rows FieldsOfPages(const std::string& node, int first, int last) {
    Rows rows;
    for (int page = first; page <= last; ++page) {
        for (const DemoProduct& product : demo::PageOf(node, 1, page)) {
            rows.push_back(FieldsOf(product));
        }
    }
    return rows;
}

// The rows of a tsv text; the header row must name the fields and every row have eight.
Rows ParseTsv(const std::string& text) {
    Rows rows;
    std::istringstream in(text);
    std::string line;
    // On empty input this fails and the loop still runs once on the empty line, so the header
    // checks fail too.
    EXPECT_TRUE(std::getline(in, line));
    bool header = true;
    // A do-while, since the header line is already read.
    do {
        Row row;
        size_t field = 0;
        std::istringstream cells(line);
        // Cells past the eighth are counted but not stored, so the failure shows the whole line.
        for (std::string cell; std::getline(cells, cell, '\t');) {
            EXPECT_LT(field, row.size()) << line;
            if (field < row.size()) {
                row[field] = cell;
            }
            ++field;
        }
        // getline drops an empty last cell.
        EXPECT_GE(field, 7u) << line;
        if (header) {
            EXPECT_EQ(row, kFieldNames);
            header = false;
        } else {
            rows.push_back(row);
        }
    } while (std::getline(in, line));
    return rows;
}

// The rows of a json text: one array of objects with exactly the eight keys, in order.
Rows ParseJson(const std::string& text) {
    Rows rows;
    // ordered_json keeps the keys in their text order, so that order can be checked.
    const auto array = nlohmann::ordered_json::parse(text);
    EXPECT_TRUE(array.is_array());
    for (const auto& object : array) {
        Row row;
        size_t field = 0;
        EXPECT_EQ(object.size(), kFieldNames.size());
        for (const auto& [key, value] : object.items()) {
            if (field < row.size()) {
                EXPECT_EQ(key, kFieldNames[field]);
                // get<std::string> throws on a non-string value, so every field must be a JSON
                // string.
                row[field] = value.get<std::string>();
            }
            ++field;
        }
        rows.push_back(row);
    }
    return rows;
}

struct Format {
    const char* name;
    Rows (*parse)(const std::string&);
};

// Each test body runs once per entry: the --format value and its parser.
const Format kFormats[] = {{"tsv", ParseTsv}, {"json", ParseJson}};

class ListFormatsTest : public ::testing::Test {
protected:
    // One demo store for the suite; each test points VELLUMO_STORE_HOST at it.
    static void SetUpTestSuite() { store_ = new demo::DemoStoreProcess(VELLUMO_DEMO_STORE_PATH); }
    static void TearDownTestSuite() { delete store_; }
    void SetUp() override { setenv("VELLUMO_STORE_HOST", store_->Origin().c_str(), 1); }
    static demo::DemoStoreProcess* store_;
};

demo::DemoStoreProcess* ListFormatsTest::store_ = nullptr;

// A run printed as tsv or json, to stdout or to a file, and the same run saved as a list
// file and printed by `list`, all give the fields of the products on the store's pages.
TEST_F(ListFormatsTest, AStoreRunAndItsSavedListGiveTheProductsFields) {
    TempFolder folder;
    const auto list = folder.Path() / "56109.list";
    ASSERT_EQ(RunCli({"fetch", "56109", "--pages", "1-2", "-o", list.string()}).status, 0);
    const Rows expected = FieldsOfPages("56109", 1, 2);
    // Two pages of 20 products.
    ASSERT_EQ(expected.size(), 40u);

    for (const Format& format : kFormats) {
        SCOPED_TRACE(format.name);
        const auto printed = RunCli({"fetch", "56109", "--pages", "1-2", "--format", format.name});
        ASSERT_EQ(printed.status, 0) << printed.err;
        EXPECT_EQ(format.parse(printed.out), expected);

        const auto file = folder.Path() / (std::string("56109.") + format.name);
        const auto written = RunCli(
            {"fetch", "56109", "--pages", "1-2", "--format", format.name, "-o", file.string()});
        ASSERT_EQ(written.status, 0) << written.err;
        EXPECT_EQ(written.out, "");
        // The -o file holds exactly what the same run prints.
        EXPECT_EQ(testing::ReadFile(file), printed.out);

        const auto listed = RunCli({"list", list.string(), "--format", format.name});
        ASSERT_EQ(listed.status, 0) << listed.err;
        // Printing the saved list gives the same text as fetching, with nothing on standard error.
        EXPECT_EQ(listed.out, printed.out);
        EXPECT_EQ(listed.err, "");
    }
    const auto lines = RunCli({"list", list.string()});
    ASSERT_EQ(lines.status, 0) << lines.err;
    // Without --format, list prints the same lines fetch prints.
    EXPECT_EQ(lines.out, RunCli({"fetch", "56109", "--pages", "1-2"}).out);
}

// A list file may hold anything: lines without the labels are kept whole in the title and
// counted, tabs never split a tsv row, and json keeps quotes, backslashes and control bytes.
TEST_F(ListFormatsTest, OddLinesOfASavedListKeepTheirText) {
    TempFolder folder;
    const auto list = folder.Path() / "odd.list";
    const std::string lines[] = {
        "书名\t带制表符  作者  出版社  2001 市场价：10.00 卓越价：8.00 存货：有货  ID：B1",
        "没有标签的一行",
        "\"引号\" \\ </script>  作者  出版社  2001 市场价：1 卓越价：2 存货：3  ID：B2",
        "",
    };
    std::string text;
    for (const std::string& line : lines) {
        // Each line goes into the file as code page 936 with a CRLF, the way a list file holds it.
        text += Utf8ToCp936(line) + "\r\n";
    }
    testing::WriteFile(list, text);
    // A line without the labels keeps its whole text as title with the other seven fields empty;
    // an empty line gives eight empty fields.
    const Rows fields = {
        {"书名\t带制表符", "作者", "出版社", "2001", "10.00", "8.00", "有货", "B1"},
        {"没有标签的一行", "", "", "", "", "", "", ""},
        {"\"引号\" \\ </script>", "作者", "出版社", "2001", "1", "2", "3", "B2"},
        {"", "", "", "", "", "", "", ""},
    };
    for (const Format& format : kFormats) {
        SCOPED_TRACE(format.name);
        const auto result = RunCli({"list", list.string(), "--format", format.name});
        ASSERT_EQ(result.status, 0) << result.err;
        Rows expected = fields;
        if (std::string(format.name) == "tsv") {
            // In tsv the tab inside the title becomes a space so the row keeps eight cells; json
            // keeps the tab.
            expected[0][0] = "书名 带制表符";
        }
        EXPECT_EQ(format.parse(result.out), expected);
        // The unlabelled line and the empty line are the two of four that do not split.
        EXPECT_NE(result.err.find("2 of 4 lines do not split"), std::string::npos) << result.err;
    }
}

TEST_F(ListFormatsTest, ReportsFilesItCannotReadAndBadArguments) {
    TempFolder folder;
    const auto missing = RunCli({"list", (folder.Path() / "none.list").string()});
    // A missing file is a run failure with status 1, and the message names the file.
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.err.find("cannot read"), std::string::npos) << missing.err;
    EXPECT_NE(missing.err.find("none.list"), std::string::npos) << missing.err;

    const struct {
        std::vector<std::string> args;
        const char* said;
    } cases[] = {
        {{"list"}, "vellumo-cli list: expects a list file"},
        {{"list", "a.list", "--format", "xml"}, "vellumo-cli list: --format takes lines, tsv"},
        {{"list", "a.list", "--format"}, "vellumo-cli list: --format needs a value"},
        {{"list", "a.list", "b.list"}, "vellumo-cli list: too many arguments"},
        {{"fetch", "1", "--format", "csv"}, "vellumo-cli fetch: --format takes lines, tsv"},
    };
    for (const auto& c : cases) {
        const auto result = RunCli(c.args);
        // Usage errors exit 2 with nothing on standard output.
        EXPECT_EQ(result.status, 2) << c.said;
        EXPECT_EQ(result.out, "") << c.said;
        EXPECT_NE(result.err.find(c.said), std::string::npos) << result.err;
    }
}

} // namespace
} // namespace vellumo
