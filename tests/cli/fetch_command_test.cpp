#include "demo_catalogue.h"
#include "demo_store_process.h"
#include "listing/list_file.h"
#include "platform/code_page.h"
#include "run_tool.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <sstream>

namespace vellumo {
namespace {

using demo::DemoProduct;
using demo::DemoStoreProcess;
using demo::FormatPrice;
using testing::RunCli;

std::string ExpectedLine(const DemoProduct& p) {
    return p.title + "  " + p.author + "  " + p.publisher + "  " + p.pubDate + " 市场价：" +
           FormatPrice(p.listCents) + " 卓越价：" + FormatPrice(p.storeCents) + " 存货：" +
           p.stock + "  ID：" + p.id + "\n";
}

std::string ExpectedOutput(const std::string& node, int sortType, int first, int last) {
    std::string out;
    for (int page = first; page <= last; ++page) {
        for (const DemoProduct& product : demo::PageOf(node, sortType, page)) {
            out += ExpectedLine(product);
        }
    }
    return out;
}

// The first catalogue node (in table order) whose listing matches the wanted shape.
std::string NodeWhere(bool (*wanted)(const demo::NodeShape&)) {
    for (const std::string& node : demo::CatalogueNodes()) {
        if (wanted(demo::ShapeOf(node))) {
            return node;
        }
    }
    return {};
}

class FetchCommandTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { store_ = new DemoStoreProcess(VELLUMO_DEMO_STORE_PATH); }
    static void TearDownTestSuite() { delete store_; }
    void SetUp() override { setenv("VELLUMO_STORE_HOST", store_->Origin().c_str(), 1); }
    static DemoStoreProcess* store_;
};

DemoStoreProcess* FetchCommandTest::store_ = nullptr;

TEST_F(FetchCommandTest, PrintsTheLinesOfThePageRange) {
    const auto result = RunCli({"fetch", "56109", "--sort", "2", "--pages", "1-3"});
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, ExpectedOutput("56109", 2, 1, 3));
    EXPECT_EQ(std::count(result.out.begin(), result.out.end(), '\n'), 60);
    EXPECT_NE(result.err.find("fetched 3 pages, 60 lines; stopped: last page of the range"),
              std::string::npos)
        << result.err;
}

TEST_F(FetchCommandTest, TheFourSortOrdersGiveDifferentOrders) {
    std::set<std::string> outputs;
    for (const char* sort : {"1", "2", "3", "4"}) {
        const auto result = RunCli({"fetch", "56109", "--sort", sort, "--pages", "2-2"});
        ASSERT_EQ(result.status, 0) << result.err;
        EXPECT_EQ(result.out, ExpectedOutput("56109", std::atoi(sort), 2, 2));
        outputs.insert(result.out);
    }
    EXPECT_EQ(outputs.size(), 4u);
}

TEST_F(FetchCommandTest, RunsToTheNaturalEndOfANode) {
    struct Case {
        std::string node;
        std::string reason;
    } cases[] = {
        {NodeWhere([](const demo::NodeShape& s) {
             return s.pages < 50 && s.pastTheEnd == demo::PastTheEnd::NoProducts;
         }),
         "has no products"},
        {NodeWhere([](const demo::NodeShape& s) {
             return s.pages < 50 && s.pastTheEnd == demo::PastTheEnd::LastPage;
         }),
         "repeats the previous page"},
    };
    for (const Case& c : cases) {
        ASSERT_FALSE(c.node.empty());
        const auto result = RunCli({"fetch", c.node});
        const demo::NodeShape shape = demo::ShapeOf(c.node);
        ASSERT_EQ(result.status, 0) << result.err;
        EXPECT_EQ(result.out, ExpectedOutput(c.node, 1, 1, shape.pages));
        EXPECT_NE(result.err.find("page " + std::to_string(shape.pages + 1) + " " + c.reason),
                  std::string::npos)
            << result.err;
    }
}

TEST_F(FetchCommandTest, WritesAListFile) {
    const auto path = std::filesystem::temp_directory_path() /
                      ("vellumo-fetch-" + std::to_string(getpid()) + ".list");
    const auto result = RunCli({"fetch", "1160", "--pages", "1-2", "-o", path.string()});
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, "");
    std::vector<std::string> expected;
    std::istringstream lines(ExpectedOutput("1160", 1, 1, 2));
    for (std::string line; std::getline(lines, line);) {
        expected.push_back(Utf8ToCp936(line));
    }
    EXPECT_EQ(ReadListFile(path), expected);
    std::filesystem::remove(path);
}

TEST_F(FetchCommandTest, AnUnreachableStoreEndsQuietly) {
    const auto result = RunCli({"fetch", "56109", "--store", "http://127.0.0.1:1"});
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.out, "");
    EXPECT_NE(result.err.find("0 lines; stopped: failed request for page 1"), std::string::npos)
        << result.err;
}

TEST_F(FetchCommandTest, RejectsBadArguments) {
    const std::vector<std::vector<std::string>> cases{{"fetch"},
                                                      {"fetch", "12a"},
                                                      {"fetch", "1", "--sort", "5"},
                                                      {"fetch", "1", "--pages", "3"},
                                                      {"fetch", "1", "--pages", "0-2"},
                                                      {"fetch", "1", "2"},
                                                      {"fetch", "1", "-o"},
                                                      {"fetch", "1", "--bogus"}};
    for (const auto& args : cases) {
        const auto result = RunCli(args);
        EXPECT_EQ(result.status, 2) << args.back();
        EXPECT_EQ(result.out, "");
    }
}

} // namespace
} // namespace vellumo
