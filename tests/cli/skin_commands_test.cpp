/*
 * Drives the skin subcommands of the command-line tool (inspect, unpack and pack) through RunCli
 * and checks their exit codes and exact output. Skins are built in temporary folders from
 * hand-written description files, BMP images saved with QImage, sparse files, or containers made
 * directly with PackSkin. They are then packed or inspected by the tool. A round trip is judged by
 * loading both skins with LoadSkin and comparing the resulting SkinData field by field, so it
 * needs equal data rather than equal bytes. The error tests run tables of cases and also check
 * that a refused pack leaves no output and no changed input.
 */
#include "run_tool.h"
#include "temp_folder.h"

#include "skin/data/skin_elements.h"
#include "skin/data/skin_loader.h"
#include "skin/data/skin_writer.h"

#include <QImage>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace vellumo {
namespace {

namespace fs = std::filesystem;
using testing::RunCli;
using testing::TempFolder;

// The extra parentheses around the first iterator keep this a variable initialisation instead of a
// function declaration. A file that cannot be opened yields empty bytes.
skin::Bytes ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return skin::Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void WriteBytes(const fs::path& path, std::string_view bytes) {
    // Writes through a temporary stream that flushes and closes at the end of the statement, so
    // the file is complete before the next line runs.
    std::ofstream(path, std::ios::binary) << bytes;
}

// Report sink for LoadSkin that turns any message the loader shows into a test failure. A skin
// therefore cannot pass while making the loader report something.
class NoReport : public skin::SkinReport {
public:
    void ShowMessage(const std::string& text) override { ADD_FAILURE() << text; }
};

// Loads a packed skin from disk. A failed load is recorded with its path, but whatever data holds
// is still returned, so the comparisons that follow still run.
skin::SkinData LoadFile(const fs::path& path) {
    skin::SkinData data;
    NoReport report;
    EXPECT_TRUE(skin::LoadSkin(ReadBytes(path), data, report)) << path;
    return data;
}

// Compares the fields that the compared elements share. The numeric fields are packed into arrays
// so that one failure prints all of them side by side, and SCOPED_TRACE tags each failure with the
// element name.
void ExpectSameObject(const skin::TDataSkinObject& a, const skin::TDataSkinObject& b) {
    SCOPED_TRACE(a.Name);
    EXPECT_EQ(a.Name, b.Name);
    EXPECT_EQ(a.Image, b.Image);
    EXPECT_EQ(
        (std::array{a.LeftWidth, a.TopHeight, a.RightWidth, a.BottomHeight, a.Trans, a.Tile,
                    a.FrameCount, a.Style, a.NormalColour, a.MouseOverColour, a.PressedColour}),
        (std::array{b.LeftWidth, b.TopHeight, b.RightWidth, b.BottomHeight, b.Trans, b.Tile,
                    b.FrameCount, b.Style, b.NormalColour, b.MouseOverColour, b.PressedColour}));
    EXPECT_EQ((std::array{a.NormalColour2, a.MouseOverColour2, a.PressedColour2}),
              (std::array{b.NormalColour2, b.MouseOverColour2, b.PressedColour2}));
}

void ExpectSameSkinData(const skin::SkinData& a, const skin::SkinData& b) {
    EXPECT_EQ(a.SkinName, b.SkinName);
    // The system colour block is compared as raw bytes with memcmp, which covers every member at
    // once.
    EXPECT_EQ(std::memcmp(&a.SkinColours, &b.SkinColours, sizeof(a.SkinColours)), 0);
    EXPECT_EQ(a.ExtraColours, b.ExtraColours);
    // Member pointers let one loop check the four borders in the same way.
    for (const auto border : {&skin::SkinData::LeftBorder, &skin::SkinData::RightBorder,
                              &skin::SkinData::TopBorder, &skin::SkinData::BottomBorder}) {
        ExpectSameObject(a.*border, b.*border);
    }
    ExpectSameObject(a.Title, b.Title);
    ExpectSameObject(a.Buttons, b.Buttons);
    EXPECT_EQ(a.Buttons.CheckImage, b.Buttons.CheckImage);
    EXPECT_EQ(a.Buttons.RadioImage, b.Buttons.RadioImage);
    EXPECT_EQ(a.Buttons.CheckFrameCount, b.Buttons.CheckFrameCount);
    EXPECT_EQ(a.Buttons.RadioFrameCount, b.Buttons.RadioFrameCount);
    // ASSERT leaves this helper on a size mismatch, before the loop could index past the shorter
    // list.
    ASSERT_EQ(a.CaptionButtons.size(), b.CaptionButtons.size());
    for (size_t i = 0; i < a.CaptionButtons.size(); ++i) {
        const auto& x = a.CaptionButtons[i];
        const auto& y = b.CaptionButtons[i];
        ExpectSameObject(x, y);
        EXPECT_EQ((std::array{x.Action, x.Align, x.Xcoord, x.Ycoord, x.CombineOp, x.Visibility,
                              x.Visibility1}),
                  (std::array{y.Action, y.Align, y.Xcoord, y.Ycoord, y.CombineOp, y.Visibility,
                              y.Visibility1}));
    }
    // Each element in the element table must be present in both skins or absent in both. The
    // section name labels a mismatch.
    for (const skin::ElementInfo& info : skin::ElementTable()) {
        const auto* x = skin::ElementOf(a, info);
        const auto* y = skin::ElementOf(b, info);
        ASSERT_EQ(x == nullptr, y == nullptr) << info.section;
        if (x) {
            ExpectSameObject(*x, *y);
        }
    }
    // Image2 is compared only when both skins have a combo button; when just one has it, this
    // check is skipped.
    if (a.ComboButton && b.ComboButton) {
        EXPECT_EQ(a.ComboButton->Image2, b.ComboButton->Image2);
    }
}

// Checks selected lines of the default skin's inspect report as substrings, so the rest of the
// report may change freely. The last line expects an empty clamp list.
TEST(SkinCommandTest, InspectDescribesTheBundledSkin) {
    const auto result = RunCli({"skin", "inspect", VELLUMO_DEFAULT_SKIN});
    ASSERT_EQ(result.status, 0) << result.err;
    for (const char* line : {
             "  skin.ini\t",
             "skin name: Vellumo Paper",
             "  Left: 4 px, image 8x64, 2 frames, fixed 28/6, middle stretched, trans 1",
             "  Top: 28 px, image 56x56, 2 frames",
             "  ButtonFace: 244,241,234",
             "  BUTTON.CLOSE: action 0, align 1, at 28,4, 4 frames, image 88x20",
             "  (MDI child): action 9, align 100",
             "check 156x13 in 12 frames; radio 104x13 in 8 frames",
             "  MenuItem: 120x20, 5 frames, margins 3,3,3,3, tile 0, trans 1",
             "  GroupBox: missing",
             "clamped values (section, key: value read -> value used):\n  none\n",
         }) {
        // The whole report is printed on failure so that the missing line can be spotted.
        EXPECT_NE(result.out.find(line), std::string::npos) << line << "\n" << result.out;
    }
}

// Each bundled skin must report its own name and need no clamping, which shows as the report
// ending with the empty clamp list.
TEST(SkinCommandTest, InspectFindsNothingToClampInTheBundledSkins) {
    for (const auto& [file, name] :
         {std::pair{"Paper.skn", "Vellumo Paper"}, std::pair{"Ink.skn", "Vellumo Ink"},
          std::pair{"Slate.skn", "Vellumo Slate"}}) {
        const auto result =
            RunCli({"skin", "inspect", (fs::path(VELLUMO_BUNDLED_SKINS_DIR) / file).string()});
        EXPECT_EQ(result.status, 0) << file << ": " << result.err;
        EXPECT_NE(result.out.find(std::string("skin name: ") + name + "\n"), std::string::npos)
            << result.out;
        EXPECT_TRUE(result.out.ends_with(
            "clamped values (section, key: value read -> value used):\n  none\n"))
            << result.out;
    }
}

// Unpacking the default skin must yield 36 files including skin.ini, and packing that folder again
// must load to the same SkinData as the original.
TEST(SkinCommandTest, UnpackThenPackGivesTheSameSkinData) {
    TempFolder temp;
    const auto unpacked =
        RunCli({"skin", "unpack", VELLUMO_DEFAULT_SKIN, "-o", (temp.Path() / "dir").string()});
    ASSERT_EQ(unpacked.status, 0) << unpacked.err;
    EXPECT_EQ(unpacked.out, "unpacked 36 entries into " + (temp.Path() / "dir").string() + "\n");
    EXPECT_TRUE(fs::exists(temp.Path() / "dir" / "skin.ini"));
    const auto packed = RunCli({"skin", "pack", (temp.Path() / "dir").string(), "-o",
                                (temp.Path() / "again.skn").string()});
    ASSERT_EQ(packed.status, 0) << packed.err;
    // Compared as loaded data rather than file bytes, so the repacked container may differ in
    // layout as long as it reads back the same.
    ExpectSameSkinData(LoadFile(VELLUMO_DEFAULT_SKIN), LoadFile(temp.Path() / "again.skn"));
}

// Packs a folder whose description is My.Ini and whose images have mixed-case names. The report
// must list three entries with lower-cased names: the .ini first at 29 bytes, then the images in
// name order, a.bmp before b.bmp.
TEST(SkinCommandTest, PackPutsTheDescriptionFirstAndKeepsOnlyBmpImages) {
    TempFolder temp;
    fs::create_directory(temp.Path() / "in");
    WriteBytes(temp.Path() / "in" / "b.bmp", "BB");
    WriteBytes(temp.Path() / "in" / "A.BMP", "A");
    WriteBytes(temp.Path() / "in" / "My.Ini", "[TitlebarSkin]\nSkinName=Tiny\n");
    // Here -o comes before the input folder, so the command must accept either order of option and
    // input.
    ASSERT_EQ(RunCli({"skin", "pack", "-o", (temp.Path() / "t.skn").string(),
                      (temp.Path() / "in").string()})
                  .status,
              0);
    const auto result = RunCli({"skin", "inspect", (temp.Path() / "t.skn").string()});
    ASSERT_EQ(result.status, 0) << result.err;
    // Everything before the skin name is the entry table: a count, then each name, a tab and its
    // size in bytes.
    EXPECT_EQ(result.out.substr(0, result.out.find("skin name")),
              "entries: 3\n  my.ini\t29\n  a.bmp\t1\n  b.bmp\t2\n");
    EXPECT_NE(result.out.find("skin name: Tiny\n"), std::string::npos);
}

// The description sets only ButtonFace, MenuText and one extra colour. The report must still list
// all sixteen standard keys in a fixed order, showing each unset key as a system colour index.
TEST(SkinCommandTest, InspectListsEveryColourKeyInOrderWithItsFallback) {
    TempFolder temp;
    fs::create_directory(temp.Path() / "in");
    WriteBytes(temp.Path() / "in" / "skin.ini",
               "[Colours]\nButtonFace=1,2,3\nMenuText=4,5,6\n[Colour1]\ncolor=7,8,9\n");
    ASSERT_EQ(RunCli({"skin", "pack", (temp.Path() / "in").string(), "-o",
                      (temp.Path() / "c.skn").string()})
                  .status,
              0);
    const auto result = RunCli({"skin", "inspect", (temp.Path() / "c.skn").string()});
    ASSERT_EQ(result.status, 0) << result.err;
    const size_t start = result.out.find("colours:\n");
    ASSERT_NE(start, std::string::npos) << result.out;
    // Menubar is never set, yet it shows 1,2,3: in the expected report it takes ButtonFace's value
    // rather than a system colour. The [Colour1] color entry comes last as extra.
    EXPECT_EQ(result.out.substr(start, result.out.find("caption buttons:") - start),
              "colours:\n"
              "  WindowText: system colour 8\n"
              "  ButtonFace: 1,2,3\n"
              "  Scrollbar: system colour 0\n"
              "  HilightText: system colour 14\n"
              "  Hilight: system colour 13\n"
              "  Menubar: 1,2,3\n"
              "  Menu: system colour 4\n"
              "  MenuText: 4,5,6\n"
              "  ButtonText: system colour 18\n"
              "  ButtonHilight: system colour 20\n"
              "  Buttonlight: system colour 20\n"
              "  ButtonShadow: system colour 16\n"
              "  ButtonDkShadow: system colour 21\n"
              "  MenuBarText: system colour 7\n"
              "  TitleTextActive: system colour 9\n"
              "  TitleTextNoActive: system colour 19\n"
              "  extra: 7,8,9\n");
}

TEST(SkinCommandTest, UnpackSkipsEntriesThatAreNoPlainFileName) {
    TempFolder temp;
    // A container built directly with PackSkin that holds a name climbing out of the folder, an
    // empty name and a second skin.ini.
    const std::vector<skin::SkinEntry> entries{
        {"skin.ini", {'x'}}, {"../escape.bmp", {'e'}}, {"", {'n'}}, {"skin.ini", {'y'}}};
    const skin::Bytes file = skin::PackSkin(entries);
    WriteBytes(temp.Path() / "evil.skn",
               std::string_view(reinterpret_cast<const char*>(file.data()), file.size()));
    const auto result = RunCli({"skin", "unpack", (temp.Path() / "evil.skn").string(), "-o",
                                (temp.Path() / "out").string()});
    // Skipped entries are named on standard error, but the run still succeeds. Only the first
    // skin.ini, holding x, is written, and nothing lands beside the output folder.
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, "unpacked 1 entries into " + (temp.Path() / "out").string() + "\n");
    EXPECT_NE(result.err.find("../escape.bmp"), std::string::npos);
    EXPECT_FALSE(fs::exists(temp.Path() / "escape.bmp"));
    EXPECT_EQ(ReadBytes(temp.Path() / "out" / "skin.ini"), skin::Bytes{'x'});
}

// Builds a 4x8 border image and a description with out-of-range numbers, then checks both the
// values inspect uses and its list of clamps.
TEST(SkinCommandTest, InspectListsTheValuesItHadToClamp) {
    TempFolder temp;
    fs::create_directory(temp.Path() / "in");
    QImage border(4, 8, QImage::Format_RGB32);
    border.fill(Qt::blue);
    ASSERT_TRUE(
        border.save(QString::fromStdString((temp.Path() / "in" / "l.bmp").string()), "BMP"));
    WriteBytes(temp.Path() / "in" / "skin.ini",
               "[Personality]\nLeft=l.bmp\nLeftFrame=0\nLeftTopHeight=-2147483648\n"
               "LeftBotHeight=2147483647\n[BUTTON.CLOSE]\nXcoord=-7\nYcoord=99999999\n");
    ASSERT_EQ(RunCli({"skin", "pack", (temp.Path() / "in").string(), "-o",
                      (temp.Path() / "h.skn").string()})
                  .status,
              0);
    const auto result = RunCli({"skin", "inspect", (temp.Path() / "h.skn").string()});
    ASSERT_EQ(result.status, 0) << result.err;
    // LeftFrame 0 becomes 1 frame. The top height at the int minimum becomes 0, and the bottom
    // height at the int maximum becomes 8, the image height, giving fixed 0/8.
    EXPECT_NE(result.out.find("  Left: 4 px, image 4x8, 1 frames, fixed 0/8,"), std::string::npos)
        << result.out;
    // Xcoord -7 is kept as read and is absent from the clamp list, while Ycoord 99999999 is cut to
    // 1048576, which is 1 << 20.
    EXPECT_NE(result.out.find("  BUTTON.CLOSE: action 0, align 0, at -7,1048576,"),
              std::string::npos)
        << result.out;
    const size_t start = result.out.find("clamped values");
    ASSERT_NE(start, std::string::npos) << result.out;
    EXPECT_EQ(result.out.substr(start), "clamped values (section, key: value read -> value used):\n"
                                        "  [Personality] LeftFrame: 0 -> 1\n"
                                        "  [Personality] LeftTopHeight: -2147483648 -> 0\n"
                                        "  [Personality] LeftBotHeight: 2147483647 -> 8\n"
                                        "  [BUTTON.CLOSE] Ycoord: 99999999 -> 1048576\n");
}

// One expected failure: the arguments, the exit code, and a piece of text that must appear on
// standard error.
struct ErrorCase {
    std::vector<std::string> args;
    int status;
    std::string message;
};

// Per the table below, exit code 1 marks inputs that cannot be read, are refused or cannot be
// packed, and 2 marks malformed command lines.
TEST(SkinCommandTest, ReportsErrorsClearly) {
    TempFolder temp;
    fs::create_directory(temp.Path() / "two");
    WriteBytes(temp.Path() / "two" / "a.ini", "");
    WriteBytes(temp.Path() / "two" / "b.ini", "");
    fs::create_directory(temp.Path() / "stray");
    WriteBytes(temp.Path() / "stray" / "skin.ini", "");
    WriteBytes(temp.Path() / "stray" / "notes.txt", "");
    // A seven-byte file that the reader refuses with the older-file message quoted in the table.
    WriteBytes(temp.Path() / "old.skn", std::string("\x10\0\0\0\xFF\xFF\xFF", 7));
    const std::string missing = (temp.Path() / "missing.skn").string();

    const std::vector<ErrorCase> cases{
        {{"skin", "inspect", missing}, 1, "cannot read " + missing + ": no such file"},
        {{"skin", "inspect", temp.Path().string()}, 1, "not a regular file"},
        {{"skin", "inspect", (temp.Path() / "old.skn").string()},
         1,
         "is refused (not a skin container of version 20000):\nThis is Older Skin File\n"
         "Please update to new version !"},
        {{"skin", "unpack", missing, "-o", (temp.Path() / "x").string()}, 1, "no such file"},
        {{"skin", "pack", (temp.Path() / "two").string(), "-o", (temp.Path() / "x.skn").string()},
         1,
         "exactly one description file"},
        {{"skin", "pack", (temp.Path() / "stray").string(), "-o", (temp.Path() / "x.skn").string()},
         1,
         "holds notes.txt, which is neither"},
        {{"skin", "pack", missing, "-o", (temp.Path() / "x.skn").string()}, 1, "is not a folder"},
        {{"skin"}, 2, "expects pack, unpack or inspect"},
        {{"skin", "pack", "dir"}, 2, "pack expects INPUT -o OUTPUT"},
        {{"skin", "shrink", "x"}, 2, "unknown action 'shrink'"},
    };
    // Each case runs the tool afresh and needs only a substring of its standard error to match.
    for (const auto& [args, status, message] : cases) {
        const auto result = RunCli(args);
        EXPECT_EQ(result.status, status) << args[1];
        EXPECT_NE(result.err.find(message), std::string::npos) << result.err;
    }
    // None of the failed pack cases may leave a partly written output behind.
    EXPECT_FALSE(fs::exists(temp.Path() / "x.skn"));
}

// A file of `size` bytes that takes no room on disk.
void WriteSparse(const fs::path& path, uintmax_t size) {
    // The file begins with the two bytes BM and is then extended to the requested size.
    WriteBytes(path, "BM");
    fs::resize_file(path, size);
}

// Pack must refuse an output path that is one of its own inputs, even when written through "..".
// It must also refuse inputs too large for a reader: here one image of 70 << 20 = 73400320 bytes
// against the limit of 67108864, which is 64 << 20.
TEST(SkinCommandTest, PackRefusesToOverwriteAnInputOrToWriteASkinNoReaderAccepts) {
    TempFolder temp;
    const fs::path self = temp.Path() / "self";
    fs::create_directory(self);
    const std::string description = "[TitlebarSkin]\nSkinName=Mine\n";
    WriteBytes(self / "skin.ini", description);
    WriteBytes(self / "a.bmp", "A");
    const fs::path big = temp.Path() / "big";
    fs::create_directory(big);
    WriteBytes(big / "skin.ini", "");
    WriteSparse(big / "huge.bmp", 70u << 20);
    const fs::path sum = temp.Path() / "sum";
    fs::create_directory(sum);
    WriteBytes(sum / "skin.ini", "");
    // Each image is 33 << 20 = 34603008 bytes and fits on its own, but two together already total
    // 69206016, above 67108864. The reported figure of 69206072 is slightly larger than that sum.
    WriteSparse(sum / "one.bmp", 33u << 20);
    WriteSparse(sum / "two.bmp", 33u << 20);

    const std::vector<ErrorCase> cases{
        {{"skin", "pack", self.string(), "-o", (self / "skin.ini").string()},
         1,
         "is the input skin.ini of"},
        {{"skin", "pack", self.string(), "-o", (self / ".." / "self" / "a.bmp").string()},
         1,
         "is the input a.bmp of"},
        {{"skin", "pack", big.string(), "-o", (temp.Path() / "big.skn").string()},
         1,
         "huge.bmp holds 73400320 bytes, more than a skin of at most 67108864 bytes can hold"},
        {{"skin", "pack", sum.string(), "-o", (temp.Path() / "sum.skn").string()},
         1,
         "the skin would unpack to 69206072 bytes, more than the 67108864 a reader accepts"},
    };
    for (const auto& [args, status, message] : cases) {
        const auto result = RunCli(args);
        // args[4] is the output path, which names the case on failure.
        EXPECT_EQ(result.status, status) << args[4];
        EXPECT_NE(result.err.find(message), std::string::npos) << result.err;
    }
    // After the refusals, the inputs still hold exactly what was written, and no skin was created
    // for either oversized folder.
    EXPECT_EQ(ReadBytes(self / "skin.ini"), skin::Bytes(description.begin(), description.end()));
    EXPECT_EQ(ReadBytes(self / "a.bmp"), skin::Bytes{'A'});
    EXPECT_FALSE(fs::exists(temp.Path() / "big.skn"));
    EXPECT_FALSE(fs::exists(temp.Path() / "sum.skn"));
}

} // namespace
} // namespace vellumo
