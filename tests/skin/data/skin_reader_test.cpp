/*
 * Tests TSkinReader, its SplitLines helper and WriteContainer against containers built in memory
 * by RawSkinFile, which takes a version, the name text, a table of entry sizes and the data bytes.
 * A successful ReadSkin lower-cases each name and gives each entry the bytes at the sum of the
 * sizes before it. GetEntry and FindEntry then look entries up by name or by part of a name. Every
 * refused container produces the same single report message and leaves no names behind. The last
 * test ties the writer's largest output to the reader's size limit.
 */
#include "skin/data/skin_reader.h"
#include "skin/data/skin_writer.h"

#include "skin_builder.h"

#include <gtest/gtest.h>

namespace vellumo::skin {
namespace {

using testing::RawSkinFile;
using testing::RecordingReport;

// Turns entry bytes into a string so EXPECT_EQ can compare them and print them on failure.
std::string Text(const Bytes& bytes) {
    return std::string(bytes.begin(), bytes.end());
}

struct SplitCase {
    std::string text;
    std::vector<std::string> lines;
};

TEST(SplitLinesTest, SplitsAsAStringListDoes) {
    // CR, LF and CR LF each end a line, but LF then CR ends two lines, giving the empty middle
    // line in "a\n\rb". A final terminator adds no empty line, empty text gives no lines, and a
    // NUL stops splitting, so "c" and "d" are dropped.
    const std::vector<SplitCase> cases{
        {"a\rb", {"a", "b"}},
        {"a\nb", {"a", "b"}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\n\nb", {"a", "", "b"}},
        {"a\n\rb", {"a", "", "b"}},
        {"a\n", {"a"}},
        {"", {}},
        {std::string("a\nb\0c\nd", 7), {"a", "b"}},
    };
    for (const auto& [text, lines] : cases) {
        EXPECT_EQ(SplitLines(text), lines) << "text: " << text;
    }
}

TEST(SkinReaderTest, LowerCasesNamesAndFindsEntriesByOffset) {
    // Both name lists must give the same two names, so a trailing CR LF adds no empty entry.
    for (const std::string names : {"a.bmp\r\nB.BMP", "a.bmp\r\nB.BMP\r\n"}) {
        TSkinReader reader;
        RecordingReport report;
        // Sizes {3, 4} cut "onetwo!" into "one" and "two!" in name order.
        ASSERT_TRUE(reader.ReadSkin(RawSkinFile(20000, names, {3, 4}, "onetwo!"), report));
        EXPECT_EQ(reader.Names(), (std::vector<std::string>{"a.bmp", "b.bmp"}));
        // The requested name's case is ignored, so "B.bmp" finds the stored "b.bmp".
        EXPECT_EQ(Text(reader.GetEntry("B.bmp")), "two!");
        EXPECT_EQ(Text(reader.GetEntry("A.BMP")), "one");
        EXPECT_TRUE(reader.GetEntry("c.bmp").empty());
        EXPECT_TRUE(report.messages.empty());
    }
}

TEST(SkinReaderTest, FirstEntryOfANameWins) {
    TSkinReader reader;
    RecordingReport report;
    // After lower-casing, "x.ini" and "X.INI" collide, and so do the two "x.bmp". Sizes 1, 2, 3, 4
    // over "abbcccdddd" make "a", "bb", "ccc" and "dddd", so getting "a" and "ccc" shows the first
    // duplicate wins while the skipped ones still advance the offsets.
    ASSERT_TRUE(reader.ReadSkin(
        RawSkinFile(20000, "x.ini\nX.INI\nx.bmp\nx.bmp\n", {1, 2, 3, 4}, "abbcccdddd"), report));
    std::string name;
    EXPECT_EQ(Text(reader.FindEntry(".ini", name)), "a");
    EXPECT_EQ(name, "x.ini");
    EXPECT_EQ(Text(reader.GetEntry("x.bmp")), "ccc");
}

TEST(SkinReaderTest, FindEntryTakesTheFirstNameHoldingThePart) {
    TSkinReader reader;
    RecordingReport report;
    ASSERT_TRUE(reader.ReadSkin(
        RawSkinFile(20000, "x.bmp\nskin.ini\nother.ini", {2, 4, 5}, "BMskinother"), report));
    // The preset value shows that FindEntry writes the name only when it finds an entry.
    std::string name = "unchanged";
    EXPECT_EQ(Text(reader.FindEntry(".ini", name)), "skin");
    EXPECT_EQ(name, "skin.ini");
    // The part is compared as given: callers pass lower-case text.
    name = "unchanged";
    EXPECT_TRUE(reader.FindEntry(".INI", name).empty());
    EXPECT_EQ(name, "unchanged");
}

TEST(SkinReaderTest, AnEntryOfSizeZeroIsFoundButEmpty) {
    TSkinReader reader;
    RecordingReport report;
    // A size-0 entry and an unknown name both come back empty, so the bytes alone cannot tell them
    // apart.
    ASSERT_TRUE(reader.ReadSkin(RawSkinFile(20000, "a.bmp\nb.bmp", {0, 2}, "bb"), report));
    EXPECT_TRUE(reader.GetEntry("a.bmp").empty());
    EXPECT_EQ(Text(reader.GetEntry("b.bmp")), "bb");
}

struct RefusedCase {
    const char* why;
    Bytes file;
};

TEST(SkinReaderTest, RefusesOtherVersionsAndBrokenDirectoriesWithTheOlderFileMessage) {
    std::string manyNames;
    for (int i = 0; i < 1002; ++i) {
        manyNames += "e" + std::to_string(i) + ".bmp\n";
    }
    Bytes lyingLength = RawSkinFile(20000, "a.bmp", {1}, "a");
    lyingLength[3] = 0x10; // announces 256 MiB

    // Whatever the cause, each case must give exactly this one message and leave Names empty.
    const std::vector<RefusedCase> cases{
        {"one below", RawSkinFile(19999, "a.bmp", {1}, "a")},
        {"one above", RawSkinFile(20001, "a.bmp", {1}, "a")},
        {"zero version", RawSkinFile(0, "a.bmp", {1}, "a")},
        {"empty image", Bytes{0, 0, 0, 0}},
        {"image shorter than the header", CompressSkinFile(Bytes{0x20, 0x4E, 0, 0})},
        {"no bytes at all", Bytes{}},
        {"more than 1001 entries",
         RawSkinFile(20000, manyNames, std::vector<uint32_t>(1002, 0), "")},
        {"size past the data area", RawSkinFile(20000, "a.bmp\nb.bmp", {2, 3}, "aabb")},
        {"size table past the image", RawSkinFile(20000, "a.bmp\nb.bmp", {2}, "")},
        {"length above 64 MiB", lyingLength},
    };
    for (const auto& [why, file] : cases) {
        TSkinReader reader;
        RecordingReport report;
        EXPECT_FALSE(reader.ReadSkin(file, report)) << why;
        EXPECT_EQ(
            report.messages,
            std::vector<std::string>{"This is Older Skin File\rPlease update to new version !"})
            << why;
        EXPECT_TRUE(reader.Names().empty()) << why;
    }
}

TEST(SkinReaderTest, RefusesANameTextLongerThanTheImage) {
    Bytes image{0x20, 0x4E, 0, 0, 0xFF, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 'a', '.', 'b'};
    TSkinReader reader;
    RecordingReport report;
    // Only the number of messages is checked here, not their text.
    EXPECT_FALSE(reader.ReadSkin(CompressSkinFile(image), report));
    EXPECT_EQ(report.messages.size(), 1u);
}

TEST(SkinReaderTest, AcceptsExactly1001Entries) {
    std::string names;
    for (int i = 0; i < 1001; ++i) {
        names += "e" + std::to_string(i) + ".bmp\n";
    }
    std::vector<uint32_t> sizes(1001, 0);
    // All earlier sizes are 0, so the single byte "z" lands in the 1001st entry, reached at the
    // top of the limit.
    sizes.back() = 1;
    TSkinReader reader;
    RecordingReport report;
    ASSERT_TRUE(reader.ReadSkin(RawSkinFile(20000, names, sizes, "z"), report));
    EXPECT_EQ(Text(reader.GetEntry("e1000.bmp")), "z");
}

TEST(SkinReaderTest, AFailedReadForgetsTheEarlierContainer) {
    TSkinReader reader;
    RecordingReport report;
    ASSERT_TRUE(reader.ReadSkin(RawSkinFile(20000, "a.bmp", {1}, "a"), report));
    // Version 1 is refused, and the next line shows the entry from the first read is gone too.
    EXPECT_FALSE(reader.ReadSkin(RawSkinFile(1, "a.bmp", {1}, "a"), report));
    EXPECT_TRUE(reader.GetEntry("a.bmp").empty());
}

// The writer makes no container a reader would refuse: the longest image it writes is
// exactly the longest one a reader decodes.
TEST(SkinWriterTest, WritesImagesUpToTheReadersLimitAndNoLonger) {
    // 16 header bytes, "a.bmp" with its CR LF, one size word.
    const size_t overhead = 16 + 7 + 4;
    // 16 + 7 + 4 = 27 overhead bytes, so this entry makes the container exactly kMaxImageSize
    // long; the byte added below must then throw.
    std::vector<SkinEntry> entries{{"a.bmp", Bytes(TLZH::kMaxImageSize - overhead, 'x')}};
    EXPECT_EQ(WriteContainer(entries).size(), TLZH::kMaxImageSize);
    entries.front().bytes.push_back('x');
    EXPECT_THROW(WriteContainer(entries), std::invalid_argument);
}

} // namespace
} // namespace vellumo::skin
