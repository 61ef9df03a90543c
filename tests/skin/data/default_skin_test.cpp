// The bundled skins: the checked-in files are what the generator draws, and the packed Paper
// skin holds everything the painting of the program's windows and controls uses.
#include "skin/data/nine_part.h"
#include "skin/data/region.h"
#include "skin/data/skin_loader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace vellumo::skin {
namespace {

namespace fs = std::filesystem;

// Reads a whole file; a file that cannot be opened gives no bytes.
Bytes ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Turns each message the loader shows into a test failure.
class NoReport : public SkinReport {
public:
    void ShowMessage(const std::string& text) override { ADD_FAILURE() << text; }
};

// Loads the packed default skin once and shares it among the tests. A load failure is reported in
// whichever test calls this first.
const SkinData& Bundled() {
    static const SkinData data = [] {
        SkinData loaded;
        NoReport report;
        EXPECT_TRUE(LoadSkin(ReadBytes(VELLUMO_DEFAULT_SKIN), loaded, report));
        return loaded;
    }();
    return data;
}

// The paths of the files in a folder's folders (one per skin), sorted.
std::vector<std::string> FilesBelow(const fs::path& folder) {
    std::vector<std::string> names;
    // Walks the folder recursively and keeps only regular files, as paths relative to the root, so
    // both trees list comparable names.
    for (const auto& item : fs::recursive_directory_iterator(folder)) {
        if (item.is_regular_file()) {
            names.push_back(fs::relative(item.path(), folder).string());
        }
    }
    // Sorting makes the lists comparable whatever order the directory walk returns them in.
    std::sort(names.begin(), names.end());
    return names;
}

TEST(DefaultSkinTest, CheckedInFilesAreWhatTheGeneratorDraws) {
    // mkdtemp replaces the XXXXXX in place and creates the folder, so the pattern must be a
    // writable string.
    std::string pattern = (fs::temp_directory_path() / "vellumo-skins-XXXXXX").string();
    const fs::path drawn = mkdtemp(pattern.data());
    // Both paths are wrapped in single quotes for the shell, so spaces in them survive.
    const std::string command =
        std::string("'") + VELLUMO_SKIN_MAKER + "' '" + drawn.string() + "'";
    ASSERT_EQ(std::system(command.c_str()), 0);
    const std::vector<std::string> drawnNames = FilesBelow(drawn);
    // Compares the names first and then the contents byte by byte, so an added or missing file and
    // a changed file show up as separate failures.
    EXPECT_EQ(drawnNames, FilesBelow(VELLUMO_SKINS_SOURCE)) << "run the target regenerate-skins";
    for (const std::string& name : drawnNames) {
        EXPECT_EQ(ReadBytes(drawn / name), ReadBytes(fs::path(VELLUMO_SKINS_SOURCE) / name))
            << name << " differs: run the target regenerate-skins";
    }
    fs::remove_all(drawn);
}

TEST(DefaultSkinTest, FrameIsFourPixelsWithATwentyEightPixelTitleBand) {
    const SkinData& d = Bundled();
    // The left and right borders hold their two frames side by side, while the top and bottom
    // borders stack theirs. That is why widths are divided for the sides and heights for the top
    // and bottom.
    EXPECT_EQ(d.LeftBorder.Image.width() / d.LeftBorder.FrameCount, 4);
    EXPECT_EQ(d.RightBorder.Image.width() / d.RightBorder.FrameCount, 4);
    EXPECT_EQ(d.TopBorder.Image.height() / d.TopBorder.FrameCount, 28);
    EXPECT_EQ(d.BottomBorder.Image.height() / d.BottomBorder.FrameCount, 4);
    for (const auto* border : {&d.LeftBorder, &d.RightBorder, &d.TopBorder, &d.BottomBorder}) {
        EXPECT_EQ(border->FrameCount, 2) << border->Name; // active and inactive
        EXPECT_EQ(border->Trans, 1) << border->Name;
    }
}

TEST(DefaultSkinTest, WindowRegionCutsTheRoundedCorners) {
    const TDataSkinBorder& left = Bundled().LeftBorder;
    // Renders the left border's frames, cut nine-part, into a 4×100 strip. RegionFromBitmap then
    // leaves out the magenta pixels, which here are the rounded corners at the top and bottom.
    const QImage strip = RenderNinePart(
        {4, 100}, left.Image, {left.LeftWidth, left.TopHeight, left.RightWidth, left.BottomHeight},
        FrameLayout::SideBySide, CentreFill::Stretch, 2, 1);
    const QRegion region = RegionFromBitmap(strip, 0, 0, kMagenta);
    EXPECT_FALSE(region.contains(QPoint(0, 0)));
    EXPECT_FALSE(region.contains(QPoint(0, 99)));
    // Points below the top corner, at the right edge near the top and at mid-height stay inside
    // the window's region.
    EXPECT_TRUE(region.contains(QPoint(0, 10)));
    EXPECT_TRUE(region.contains(QPoint(3, 2)));
    EXPECT_TRUE(region.contains(QPoint(0, 60)));
}

TEST(DefaultSkinTest, CaptionButtonsHaveFourFramesOf22By20) {
    std::vector<int> actions;
    // Collects each caption button's action in order, because the list below pins down both the
    // order and the values.
    for (const TDataSkinSysButton& button : Bundled().CaptionButtons) {
        actions.push_back(button.Action);
        EXPECT_EQ(button.FrameCount, 4) << button.Name;
        // The MDI child buttons are cut from a strip of twelve 14-pixel frames.
        EXPECT_EQ(button.Image.size(), button.Align == 100 ? QSize(56, 14) : QSize(88, 20))
            << button.Name;
    }
    // System menu, close, maximise, restore (shown while maximised), minimise, then the MDI
    // child's minimise, restore and close.
    EXPECT_EQ(actions, (std::vector<int>{12, 0, 1, 1, 2, 7, 8, 9}));
}

TEST(DefaultSkinTest, HoldsEveryElementTheControlsPaint) {
    const SkinData& d = Bundled();
    // The push-button image must split into five equal frames. The check and radio strips hold
    // 13-pixel square frames side by side, making them 12 × 13 = 156 and 8 × 13 = 104 pixels wide.
    EXPECT_EQ(d.Buttons.Image.width() % 5, 0);
    EXPECT_FALSE(d.Buttons.Image.isNull());
    EXPECT_EQ(d.Buttons.CheckFrameCount, 12);
    EXPECT_EQ(d.Buttons.CheckImage.size(), QSize(12 * 13, 13));
    EXPECT_EQ(d.Buttons.RadioFrameCount, 8);
    EXPECT_EQ(d.Buttons.RadioImage.size(), QSize(8 * 13, 13));
    // Each of these elements must be present, hold an image and divide evenly into its frames.
    const std::vector<std::pair<const char*, const std::optional<TDataSkinObject>*>> plain{
        {"Scrollbar", &d.Scrollbar},
        {"HorzScroll", &d.HorzScroll},
        {"VertScroll", &d.VertScroll},
        {"HorzScrollThumb", &d.HorzScrollThumb},
        {"VertScrollThumb", &d.VertScrollThumb},
        {"SunkEdge", &d.SunkEdge},
        {"ExtraImages", &d.ExtraImages},
        {"MenuItem", &d.MenuItem},
        {"MenuBackground", &d.MenuBackground},
        {"Headerbar", &d.Headerbar},
    };
    for (const auto& [name, element] : plain) {
        // The ASSERT ends the test before an absent element is dereferenced.
        ASSERT_TRUE(element->has_value()) << name;
        const TDataSkinObject& e = **element;
        EXPECT_FALSE(e.Image.isNull()) << name;
        EXPECT_EQ(e.Image.width() % e.FrameCount, 0) << name;
    }
    EXPECT_EQ(d.Scrollbar->FrameCount, 23);
    // The combo button and the vertical up-down each carry a second image, and the up-down's
    // second image must match its first in size.
    ASSERT_TRUE(d.ComboButton);
    EXPECT_FALSE(d.ComboButton->Image2.isNull());
    ASSERT_TRUE(d.UpDownVert);
    EXPECT_EQ(d.UpDownVert->Image2.size(), d.UpDownVert->Image.size());
}

} // namespace
} // namespace vellumo::skin
