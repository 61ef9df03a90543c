/*
 * Tests the list file layer: splitting and joining list text, writing and reading list files,
 * saving a node's list automatically under data/<node id> in a given folder, filtering lines and
 * taking a product id from a line. Lines are raw CP936 bytes and each is written with CRLF.
 * Failures of the file system are expected to surface as ListFileError, and an empty list must
 * never overwrite whatever is already saved for a node.
 */
#include "listing/list_file.h"

#include "fifo_writer.h"
#include "platform/code_page.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

namespace vellumo {
namespace {

using testing::FifoWriter;
using testing::ReadFile;
using testing::TempFolder;
using testing::WriteFile;
using Lines = std::vector<std::string>;

struct SplitCase {
    const char* name;
    std::string text;
    Lines lines;
};

class SplitListTextTest : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitListTextTest, Splits) {
    EXPECT_EQ(SplitListText(GetParam().text), GetParam().lines);
}

// CRLF, LF or CR ends a line and LF then CR counts as two ends; a final break adds no empty line,
// but a lone "\r\n" gives one empty line; a NUL ends the text and drops the rest.
INSTANTIATE_TEST_SUITE_P(
    LineEnds, SplitListTextTest,
    ::testing::Values(SplitCase{"Empty", "", {}}, SplitCase{"CrLf", "a\r\nb\r\n", {"a", "b"}},
                      SplitCase{"LfOnly", "a\nb\n", {"a", "b"}},
                      SplitCase{"CrOnly", "a\rb\r", {"a", "b"}},
                      SplitCase{"NoFinalBreak", "a\r\nb", {"a", "b"}},
                      SplitCase{"EmptyLineInTheMiddle", "a\r\n\r\nb\r\n", {"a", "", "b"}},
                      SplitCase{"LfCrIsTwoEnds", "a\n\rb", {"a", "", "b"}},
                      SplitCase{"OnlyABreak", "\r\n", {""}},
                      SplitCase{"NulEndsTheText", std::string("a\r\nb\0c\r\nd", 9), {"a", "b"}},
                      SplitCase{"NulAtTheStart", std::string("\0a\r\n", 4), {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ListFileTest, WritesEachLineWithCrLfAndReadsItBack) {
    TempFolder folder;
    const auto path = folder.Path() / "books.list";
    const Lines lines{Utf8ToCp936("经济学原理  曼昆  ID：B001"), "", "last"};
    WriteListFile(path, lines);
    EXPECT_EQ(ReadFile(path), JoinListText(lines));
    // The empty middle line survives as a bare CRLF.
    EXPECT_EQ(ReadFile(path), lines[0] + "\r\n\r\nlast\r\n");
    EXPECT_EQ(ReadListFile(path), lines);

    WriteListFile(path, {});
    EXPECT_EQ(std::filesystem::file_size(path), 0u);
    EXPECT_EQ(ReadListFile(path), Lines{});
    // One entry in the folder shows that writing leaves no temporary file behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1)
        << "a temporary file was left behind";
}

TEST(ListFileTest, ALineWithABreakComesBackAsTwoEntries) {
    TempFolder folder;
    const auto path = folder.Path() / "x.list";
    // Breaks inside a line are written as they are, so the line comes back as two entries.
    WriteListFile(path, {"a\nb"});
    EXPECT_EQ(ReadListFile(path), (Lines{"a", "b"}));
}

TEST(ListFileTest, FailuresOfTheFileLayerBecomeListFileErrors) {
    TempFolder folder;
    // A missing file, a folder and a path whose parent folder does not exist all throw.
    EXPECT_THROW(ReadListFile(folder.Path() / "none.list"), ListFileError);
    EXPECT_THROW(ReadListFile(folder.Path()), ListFileError);
    EXPECT_THROW(WriteListFile(folder.Path() / "none" / "x.list", {"a"}), ListFileError);
    // A FIFO is refused as a file that cannot be read, not waited on.
    FifoWriter fifo(folder.Path() / "fifo.list", "from the FIFO\r\n");
    EXPECT_THROW(ReadListFile(folder.Path() / "fifo.list"), ListFileError);
    // Zero readers shows the reader never opened the FIFO.
    EXPECT_EQ(fifo.Readers(), 0);
}

TEST(AutoSaveListTest, WritesTheNodesFileInTheDataFolder) {
    TempFolder home;
    const auto programFolder = home.Path() / "program";
    // Creates the data folder below the given folder and returns true once the list is saved.
    EXPECT_TRUE(AutoSaveList(programFolder, "56109", {"one", "two"}));
    EXPECT_EQ(AutoSavePath(programFolder, "56109"), programFolder / "data" / "56109");
    EXPECT_EQ(ReadFile(programFolder / "data" / "56109"), "one\r\ntwo\r\n");
    EXPECT_TRUE(AutoSaveList(programFolder, "56109", {"three"}));
    EXPECT_EQ(ReadListFile(programFolder / "data" / "56109"), Lines{"three"});
}

// A download that failed or was cancelled leaves an empty list: it must not wipe the list
// saved before, whatever stands under the node's name.
TEST(AutoSaveListTest, AnEmptyListNeverReplacesWhatIsSaved) {
    TempFolder home;
    const auto data = home.Path() / "data";
    std::filesystem::create_directories(data);
    const std::string saved(4500, 'x');
    WriteFile(data / "56109", saved);
    WriteFile(home.Path() / "elsewhere.list", saved);
    // One name is a regular file, one links to a file outside the data folder, one links to a
    // missing file and one is a FIFO; an empty list leaves each untouched, and the dangling link
    // does not create its target.
    std::filesystem::create_symlink("../elsewhere.list", data / "1160");
    std::filesystem::create_symlink("../missing.list", data / "658390");
    FifoWriter fifo(data / "51080", "");
    for (const char* node : {"56109", "1160", "658390", "51080"}) {
        EXPECT_FALSE(AutoSaveList(home.Path(), node, {})) << node;
    }
    EXPECT_EQ(ReadFile(data / "56109"), saved);
    EXPECT_EQ(ReadFile(home.Path() / "elsewhere.list"), saved);
    EXPECT_TRUE(std::filesystem::is_symlink(data / "658390"));
    EXPECT_FALSE(std::filesystem::exists(home.Path() / "missing.list"));
    EXPECT_TRUE(std::filesystem::is_fifo(data / "51080"));

    // Where nothing was saved, the empty list is saved; a list with lines replaces the old.
    EXPECT_TRUE(AutoSaveList(home.Path(), "2000", {}));
    EXPECT_EQ(std::filesystem::file_size(data / "2000"), 0u);
    EXPECT_TRUE(AutoSaveList(home.Path(), "56109", {"new"}));
    EXPECT_EQ(ReadFile(data / "56109"), "new\r\n");
}

// An empty id returns false before anything is created, not even the data folder.
TEST(AutoSaveListTest, AnEmptyNodeIdSavesNothing) {
    TempFolder home;
    EXPECT_FALSE(AutoSaveList(home.Path(), "", {"one"}));
    EXPECT_FALSE(std::filesystem::exists(home.Path() / "data"));
}

TEST(AutoSaveListTest, RefusesNodeIdsThatLeaveTheDataFolder) {
    TempFolder home;
    // Ids with a separator or that are dot entries throw, and nothing is written outside the data
    // folder.
    for (const char* nodeId : {"../56109", "a/b", ".", ".."}) {
        EXPECT_THROW(AutoSaveList(home.Path() / "program", nodeId, {"one"}), ListFileError)
            << nodeId;
    }
    EXPECT_FALSE(std::filesystem::exists(home.Path() / "56109"));
}

TEST(AutoSaveListTest, FailsWhenTheDataFolderIsAFile) {
    TempFolder home;
    WriteFile(home.Path() / "data", "not a folder");
    // The file standing in the data folder's place is left unchanged.
    EXPECT_THROW(AutoSaveList(home.Path(), "56109", {"one"}), ListFileError);
    EXPECT_EQ(ReadFile(home.Path() / "data"), "not a folder");
}

TEST(FilterListTest, KeepsTheLinesContainingTheTextInOrder) {
    const std::string id = Utf8ToCp936("ID：");
    const Lines full{"Alpha  " + id + "1", "beta  " + id + "2", "alphabet  " + id + "3"};
    // Matching is a case-sensitive byte search: "Alpha" misses "alphabet", an empty text keeps
    // nothing and a text found in no line keeps nothing.
    EXPECT_EQ(FilterList(full, id), full);
    EXPECT_EQ(FilterList(full, "lpha"), (Lines{full[0], full[2]}));
    EXPECT_EQ(FilterList(full, "Alpha"), Lines{full[0]});
    EXPECT_EQ(FilterList(full, ""), Lines{});
    EXPECT_EQ(FilterList(full, Utf8ToCp936("在此输入搜索内容，双击可全选")), Lines{});
}

TEST(ProductIdOfLineTest, TakesTheRestBehindTheFirstIdMarker) {
    const std::string id = Utf8ToCp936("ID：");
    // A line without the marker loses its first three bytes, "no marker here" giving "marker
    // here", and a two-byte line gives an empty id.
    EXPECT_EQ(ProductIdOfLine("Title  " + id + "B00123"), "B00123");
    EXPECT_EQ(ProductIdOfLine("a " + id + "x " + id + "y"), "x " + id + "y");
    EXPECT_EQ(ProductIdOfLine("no marker here"), "marker here");
    EXPECT_EQ(ProductIdOfLine("ab"), "");
}

} // namespace
} // namespace vellumo
