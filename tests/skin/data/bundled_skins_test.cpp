// The three packed bundled skins: each loads with nothing to report or clamp, each describes
// what the others describe, every image a description names is in its pack, and the frames
// differ where the themes say they do.
#include "skin/data/quick_ini.h"
#include "skin/data/skin_loader.h"
#include "skin/data/skin_reader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>

namespace vellumo::skin {
namespace {

namespace fs = std::filesystem;

const char* const kBundledSkins[] = {"Paper.skn", "Ink.skn", "Slate.skn"};

Bytes ReadPack(const char* file) {
    std::ifstream in(fs::path(VELLUMO_BUNDLED_SKINS_DIR) / file, std::ios::binary);
    return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Fails the test on anything the loader reports, clamped values included.
class StrictReport : public SkinReport {
public:
    void ShowMessage(const std::string& text) override { ADD_FAILURE() << text; }
    void NoteClampedValue(const ClampedValue& value) override {
        ADD_FAILURE() << "[" << value.section << "] " << value.key << ": " << value.read << " -> "
                      << value.used;
    }
};

SkinData Load(const char* file) {
    SCOPED_TRACE(file);
    SkinData data;
    StrictReport report;
    EXPECT_TRUE(LoadSkin(ReadPack(file), data, report));
    return data;
}

// The keys of a description by section (both lower-cased, as the loader matches them), and
// the values that name an image.
struct Description {
    std::map<std::string, std::set<std::string>> keys;
    std::set<std::string> images;
};

std::string Lower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return lower;
}

Description Describe(const Bytes& ini) {
    Description d;
    std::string section;
    for (const std::string& raw :
         SplitLines(std::string_view(reinterpret_cast<const char*>(ini.data()), ini.size()))) {
        const std::string_view line = TrimBlanks(raw);
        if (line.empty() || line.front() == ';') {
            continue;
        }
        if (line.front() == '[') {
            section = Lower(line.substr(1, line.find(']') - 1));
            d.keys[section];
            continue;
        }
        const size_t equals = line.find('=');
        d.keys[section].insert(Lower(TrimBlanks(line.substr(0, equals))));
        const std::string value = Lower(TrimBlanks(line.substr(equals + 1)));
        if (value.ends_with(".bmp")) {
            d.images.insert(value);
        }
    }
    return d;
}

TEST(BundledSkinsTest, EachLoadsWithNothingReportedOrClamped) {
    for (const auto& [file, name] :
         {std::pair{"Paper.skn", "Vellumo Paper"}, std::pair{"Ink.skn", "Vellumo Ink"},
          std::pair{"Slate.skn", "Vellumo Slate"}}) {
        EXPECT_EQ(Load(file).SkinName, name) << file;
    }
}

TEST(BundledSkinsTest, EachDescribesTheSameKeysAndPacksEveryImageItNames) {
    std::map<std::string, std::set<std::string>> paperKeys;
    for (const char* file : kBundledSkins) {
        SCOPED_TRACE(file);
        TSkinReader reader;
        StrictReport report;
        ASSERT_TRUE(reader.ReadSkin(ReadPack(file), report));
        const Description d = Describe(reader.GetEntry("skin.ini"));
        if (paperKeys.empty()) {
            paperKeys = d.keys;
        }
        EXPECT_EQ(d.keys, paperKeys);
        // Every image named is a BMP in the pack, and nothing else is packed.
        std::set<std::string> packed(reader.Names().begin(), reader.Names().end());
        packed.erase("skin.ini");
        EXPECT_EQ(d.images, packed);
        for (const std::string& image : d.images) {
            EXPECT_FALSE(LoadSkinImage(reader, image).isNull()) << image;
        }
    }
}

// The frames differ where the themes say: Ink has Paper's sizes in other colours; Slate's
// frame is thicker, its title band taller and its caption buttons larger.
TEST(BundledSkinsTest, FramesDifferWhereTheThemesSay) {
    const SkinData paper = Load("Paper.skn"), ink = Load("Ink.skn"), slate = Load("Slate.skn");
    const auto thickness = [](const SkinData& d) {
        return d.LeftBorder.Image.width() / d.LeftBorder.FrameCount;
    };
    const auto band = [](const SkinData& d) {
        return d.TopBorder.Image.height() / d.TopBorder.FrameCount;
    };
    const auto captionButton = [](const SkinData& d) {
        return QSize(d.CaptionButtons.front().Image.width() / d.CaptionButtons.front().FrameCount,
                     d.CaptionButtons.front().Image.height());
    };
    EXPECT_EQ(thickness(ink), thickness(paper));
    EXPECT_EQ(band(ink), band(paper));
    EXPECT_NE(ink.TopBorder.Image, paper.TopBorder.Image);
    EXPECT_NE(ink.SkinColours.ButtonFace, paper.SkinColours.ButtonFace);
    EXPECT_GE(thickness(slate), 6);
    EXPECT_GT(band(slate), band(paper));
    EXPECT_GT(captionButton(slate).width(), captionButton(paper).width());
    EXPECT_GT(captionButton(slate).height(), captionButton(paper).height());
    EXPECT_GT(slate.Title.FontHeight, paper.Title.FontHeight);
}

} // namespace
} // namespace vellumo::skin
