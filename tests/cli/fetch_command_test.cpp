/*
 * Tests the fetch command against a demo store process started once for the suite, comparing the
 * tool's output with lines built from the demo catalogue's own pages. ExpectedLine fixes the
 * printed line layout, ExpectedOutput joins a page range, and NodeWhere picks a node by the shape
 * of its listing. Other cases use loopback servers that stall or serve empty pages, a freshly
 * released port, list files written with -o, and arguments refused with status 2.
 */
#include "demo_catalogue.h"
#include "demo_store_process.h"
#include "listing/list_file.h"
#include "loopback_server.h"
#include "platform/code_page.h"
#include "run_tool.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <netinet/in.h>
#include <set>
#include <sstream>
#include <sys/socket.h>
#include <unistd.h>

namespace vellumo {
namespace {

using demo::DemoProduct;
using demo::DemoStoreProcess;
using demo::FormatPrice;
using testing::RunCli;

// Title, author, publisher and date are separated by two spaces, then list price, store price and
// stock follow their labels with one space before each, two spaces precede the ID label, and the
// line ends in '\n'.
std::string ExpectedLine(const DemoProduct& p) {
    return p.title + "  " + p.author + "  " + p.publisher + "  " + p.pubDate + " 市场价：" +
           FormatPrice(p.listCents) + " 卓越价：" + FormatPrice(p.storeCents) + " 存货：" +
           p.stock + "  ID：" + p.id + "\n";
}

// Pages first to last inclusive, in the demo store's order for sortType.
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
    // An empty node means no match; callers assert on that before use.
    return {};
}

class FetchCommandTest : public ::testing::Test {
protected:
    // The store process is started once for the suite and deleted in TearDownTestSuite; each test
    // then points VELLUMO_STORE_HOST at its origin.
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
    // Sixty line ends over three pages: this node has 20 products a page.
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
    // Four distinct outputs for one page mean each sort order gives its own sequence.
    EXPECT_EQ(outputs.size(), 4u);
}

TEST_F(FetchCommandTest, RunsToTheNaturalEndOfANode) {
    // One node under 50 pages for each way the store ends a listing: a page past the end with no
    // products, or one repeating the previous page.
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
        // Without --sort or --pages the run uses order 1 and goes on until the listing ends.
        const auto result = RunCli({"fetch", c.node});
        const demo::NodeShape shape = demo::ShapeOf(c.node);
        ASSERT_EQ(result.status, 0) << result.err;
        EXPECT_EQ(result.out, ExpectedOutput(c.node, 1, 1, shape.pages));
        // The stop names the first page past the listing; a node of 7 pages would report page 8.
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
        // The list file holds code page 936 lines without line ends, so the expected UTF-8 text is
        // converted line by line.
        expected.push_back(Utf8ToCp936(line));
    }
    EXPECT_EQ(ReadListFile(path), expected);
    std::filesystem::remove(path);
}

TEST_F(FetchCommandTest, AnUnreachableStoreIsAFailureWithItsReason) {
    // Nothing is expected to listen on loopback port 1, so the request for page 1 fails.
    const auto result = RunCli({"fetch", "56109", "--store", "http://127.0.0.1:1"});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.out, "");
    EXPECT_NE(result.err.find("0 lines; stopped: failed request for page 1"), std::string::npos)
        << result.err;
    EXPECT_NE(result.err.find("vellumo-cli fetch: no page arrived"), std::string::npos)
        << result.err;
}

// A store that takes the connection and never answers ends the tool at the request's time
// limit, as a failed first request.
TEST_F(FetchCommandTest, AStoreThatNeverAnswersEndsTheRunAtTheTimeLimit) {
    testing::LoopbackServer silent([](const std::string&) {
        testing::RawResponse response;
        response.stall = true;
        return response;
    });
    // Set to 1 only for this run and unset right after, so other tests keep the tool's own limit;
    // the 15-second bound shows the limit, not a hang, ended the run.
    setenv("VELLUMO_REQUEST_TIMEOUT", "1", 1);
    const auto started = std::chrono::steady_clock::now();
    const auto result = RunCli({"fetch", "56109", "--store", silent.Origin()});
    const auto took = std::chrono::steady_clock::now() - started;
    unsetenv("VELLUMO_REQUEST_TIMEOUT");
    EXPECT_EQ(result.status, 1) << result.err;
    EXPECT_NE(result.err.find("time-out"), std::string::npos) << result.err;
    EXPECT_LT(took, std::chrono::seconds(15));
}

// "http://127.0.0.1:PORT" with a port that nobody listens on: one the system handed out
// and that was given back at once.
std::string AddressNobodyListensOn() {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    // sin_port is still 0, which asks the system for any free port; getsockname then reads back
    // the one chosen.
    bind(fd, reinterpret_cast<sockaddr*>(&address), size);
    getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size);
    // Closing gives the port back without ever listening on it.
    close(fd);
    return "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port));
}

// A run that brings no line never costs the user a list: -o leaves an existing file as it
// was, whether the store could not be reached (a failure, exit status 1) or its page 1 had
// no product (exit status 0). Where there was no file, an empty page still gives one.
TEST_F(FetchCommandTest, ARunWithoutLinesNeverReplacesAListFile) {
    testing::LoopbackServer emptyPages([](const std::string&) {
        // Every request gets a 200 page with no product in it.
        return testing::Respond("200 OK",
                                "<html><body>" + std::string(2000, ' ') + "</body></html>");
    });
    // 4500 bytes of 'x' show whether a run kept, replaced or emptied the saved list.
    const std::string saved(4500, 'x');
    // Per case: the store address, whether a list file exists before, the expected exit status,
    // whether the file exists after, and a phrase the error output must contain.
    const struct {
        const char* name;
        std::string store;
        bool existing;
        int status;
        bool fileAfter;
        const char* said;
    } cases[] = {
        {"unreachable, saved list", AddressNobodyListensOn(), true, 1, true, "no page arrived"},
        {"unreachable, no file", AddressNobodyListensOn(), false, 1, false, "no page arrived"},
        {"empty page 1, saved list", emptyPages.Origin(), true, 0, true, "left as it was"},
        {"empty page 1, no file", emptyPages.Origin(), false, 0, true, "page 1 has no products"},
    };
    for (const auto& c : cases) {
        // A fresh folder per case, so no case sees a file left by another.
        testing::TempFolder folder;
        const auto path = folder.Path() / "56109.list";
        if (c.existing) {
            testing::WriteFile(path, saved);
        }
        const auto result =
            RunCli({"fetch", "56109", "--pages", "1-3", "--store", c.store, "-o", path.string()});
        EXPECT_EQ(result.status, c.status) << c.name << ": " << result.err;
        EXPECT_EQ(std::filesystem::exists(path), c.fileAfter) << c.name;
        if (c.fileAfter) {
            // Only an empty page 1 with no file before creates a file, and it is empty; an
            // existing list is never changed.
            EXPECT_TRUE(testing::ReadFile(path) == (c.existing ? saved : "")) << c.name;
        }
        EXPECT_NE(result.err.find(c.said), std::string::npos) << c.name << ": " << result.err;
    }
}

TEST_F(FetchCommandTest, RejectsBadArguments) {
    const struct {
        std::vector<std::string> args;
        const char* said;
    } cases[] = {
        {{"fetch"}, "expects a node id"},
        {{"fetch", "12a"}, "NODE must be a decimal node id"},
        {{"fetch", "1", "--sort", "5"}, "--sort takes 1 to 4"},
        {{"fetch", "1", "--pages", "3"}, "--pages takes A-B"},
        {{"fetch", "1", "--pages", "0-2"}, "--pages takes A-B"},
        {{"fetch", "1", "--pages", "3-1"}, "with A not above B"},
        {{"fetch", "1", "2"}, "too many arguments"},
        {{"fetch", "1", "-o"}, "-o needs a value"},
        {{"fetch", "1", "-o", ""}, "-o needs a file name"},
        {{"fetch", "1", "--store", "http://127.0.0.1:99999"}, "--store takes an http:// address"},
        {{"fetch", "1", "--store", "http://127.0.0.1:0"}, "--store takes an http:// address"},
        {{"fetch", "1", "--store", "ftp://x"}, "--store takes an http:// address"},
        {{"fetch", "1", "--store", "http://"}, "--store takes an http:// address"},
        {{"fetch", "1", "--bogus"}, "unknown option --bogus"},
    };
    for (const auto& c : cases) {
        const auto result = RunCli(c.args);
        // Usage errors exit 2 and print nothing on standard output.
        EXPECT_EQ(result.status, 2) << c.said;
        EXPECT_EQ(result.out, "") << c.said;
        // rfind with position 0 tests that the error text begins with the command prefix.
        EXPECT_EQ(result.err.rfind("vellumo-cli fetch: ", 0), 0u) << result.err;
        EXPECT_NE(result.err.find(c.said), std::string::npos) << result.err;
    }
}

} // namespace
} // namespace vellumo
