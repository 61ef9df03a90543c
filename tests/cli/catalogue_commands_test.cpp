/*
 * Runs vellumo-cli through RunCli and checks the output and exit status of the catalogue and node
 * commands. In these cases a name missing from its category exits 1, and bad, missing or unknown
 * arguments exit 2.
 */
#include "run_tool.h"

#include <gtest/gtest.h>

#include <sstream>

namespace vellumo {
namespace {

using testing::RunCli;

// Splits at '\n' only; a final newline adds no empty line.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

TEST(CatalogueCommandTest, ListsTheCategories) {
    const auto result = RunCli({"catalogue"});
    ASSERT_EQ(result.status, 0) << result.err;
    const auto lines = Lines(result.out);
    ASSERT_EQ(lines.size(), 43u);
    // Each category line is number, name, node id and entry count, joined by tabs.
    EXPECT_EQ(lines[0], "1\t经济与管理\t56109\t28");
    EXPECT_EQ(lines[42], "43\t其他\t65104\t1");
}

TEST(CatalogueCommandTest, ListsTheEntriesOfOneCategory) {
    const auto twenty = RunCli({"catalogue", "20"});
    ASSERT_EQ(twenty.status, 0) << twenty.err;
    // One line per entry, name and node id, in table order.
    EXPECT_EQ(twenty.out, "政治与军事\t1159\n政治\t1160\n军事\t1161\n综合\t1162\n");
    const auto last = RunCli({"catalogue", "39"});
    EXPECT_EQ(last.out, "综合一\t66946\n");
}

struct NodeCase {
    std::vector<std::string> args;
    int status;
    std::string out;
};

class NodeCommandTest : public ::testing::TestWithParam<NodeCase> {};

TEST_P(NodeCommandTest, PrintsTheNodeIdOrFails) {
    const auto result = RunCli(GetParam().args);
    EXPECT_EQ(result.status, GetParam().status) << result.err;
    EXPECT_EQ(result.out, GetParam().out);
    if (GetParam().status != 0) {
        EXPECT_FALSE(result.err.empty());
    }
}

// '政' is only the start of '政治', so that lookup misses and exits 1; category 44 or 0, a
// non-number, a missing name, an extra argument or an unknown command exit 2.
INSTANTIATE_TEST_SUITE_P(Cases, NodeCommandTest,
                         ::testing::Values(NodeCase{{"node", "20", "政治"}, 0, "1160\n"},
                                           NodeCase{{"node", "32", "国际法"}, 0, "788\n"},
                                           NodeCase{{"node", "20", "政"}, 1, ""},
                                           NodeCase{{"node", "20"}, 2, ""},
                                           NodeCase{{"node", "44", "综合"}, 2, ""},
                                           NodeCase{{"node", "x", "综合"}, 2, ""},
                                           NodeCase{{"catalogue", "0"}, 2, ""},
                                           NodeCase{{"catalogue", "1", "2"}, 2, ""},
                                           NodeCase{{"frobnicate"}, 2, ""}, NodeCase{{}, 2, ""}));

// Help goes to standard output with status 0, for the tool and for each command.
TEST(HelpTest, ToolAndCommandsExplainThemselves) {
    for (const auto& args : std::vector<std::vector<std::string>>{
             {"--help"}, {"catalogue", "--help"}, {"node", "--help"}}) {
        const auto result = RunCli(args);
        EXPECT_EQ(result.status, 0);
        EXPECT_NE(result.out.find("usage: vellumo-cli"), std::string::npos) << args[0];
    }
}

} // namespace
} // namespace vellumo
