/*
 * Loads skin files built by SkinFile from an INI description and named bitmaps, and checks what
 * LoadSkin puts into SkinData. This covers caption and MDI buttons with their frame counts, radio
 * and check strips, button, border and title settings, colours with their defaults, optional
 * elements and how image names are matched. Load expects every load to succeed without report
 * messages. The last tests check that a load replaces the previous skin, that a refused file
 * leaves it in place, and that a file without a description keeps the defaults.
 */
#include "skin/data/skin_loader.h"

#include "skin/data/skin_colours.h"
#include "skin/data/skin_elements.h"
#include "skin_builder.h"

#include <gtest/gtest.h>

namespace vellumo::skin {
namespace {

using testing::RecordingReport;
using testing::SkinFile;
using testing::Solid;

// Fails the test when the load is refused or reports anything, so each test using Load works only
// with loads that succeeded silently.
SkinData Load(const Bytes& file) {
    SkinData data;
    RecordingReport report;
    EXPECT_TRUE(LoadSkin(file, data, report));
    EXPECT_TRUE(report.messages.empty());
    return data;
}

// Returns the first caption button with exactly this name, or nullptr; names come out upper-case,
// so callers pass them that way.
const TDataSkinSysButton* Button(const SkinData& data, std::string_view name) {
    for (const auto& button : data.CaptionButtons) {
        if (button.Name == name) {
            return &button;
        }
    }
    return nullptr;
}

TEST(SkinLoaderTest, CaptionButtonsAndTheirFrameCounts) {
    const SkinData data = Load(
        SkinFile("[BUTTON.CLOSE]\nButtonImage=wide.bmp\nAlign=1\nXcoord=30\n"
                 "[Button.Max]\nAction=1\nButtonImage=half.bmp\n"
                 "[button.deco]\nAction=-1\nVisibility=0\nButtonImage=half.bmp\n"
                 "[BUTTON.KEEP]\nAction=3\nframe=2\nButtonImage=half.bmp\n"
                 "[BUTTON.ICON]\nAction=11\nButtonImage=half.bmp\n"
                 "[BUTTON.NOIMAGE]\nAction=2\n"
                 "[BUTTON.HIDDEN]\nAction=-1\n"
                 "[BUTTON]\n[BUTTONS]\n[BUTTON.RADIO]\n[Button.CheckBox]\n[BUTTONX]\nAction=5\n",
                 {{"wide.bmp", Solid(88, 22)}, {"half.bmp", Solid(44, 22)}}));

    std::vector<std::string> names;
    for (const auto& button : data.CaptionButtons) {
        names.push_back(button.Name);
    }
    // Section names are upper-cased. BUTTON.HIDDEN, with Action -1 and no image, is left out, as
    // are [BUTTON], [BUTTONS], [BUTTON.RADIO] and [Button.CheckBox]. The three unnamed entries at
    // the end are the MDI buttons, which a skin gets even without an [MDICONTROLS] strip.
    EXPECT_EQ(names,
              (std::vector<std::string>{"BUTTON.CLOSE", "BUTTON.MAX", "BUTTON.DECO", "BUTTON.KEEP",
                                        "BUTTON.ICON", "BUTTON.NOIMAGE", "BUTTONX", "", "", ""}));
    const auto* close = Button(data, "BUTTON.CLOSE");
    EXPECT_EQ(close->FrameCount, 6); // four times as wide as high
    // Keys left out read as Action 0, CombineOp -1 and Visibility1 0.
    EXPECT_EQ(close->Action, 0);
    EXPECT_EQ(close->Align, 1);
    EXPECT_EQ(close->Xcoord, 30);
    EXPECT_EQ(close->CombineOp, -1);
    EXPECT_EQ(close->Visibility1, 0);
    EXPECT_EQ(Button(data, "BUTTON.MAX")->FrameCount, 3); // twice as wide as high
    const auto* deco = Button(data, "BUTTON.DECO");
    EXPECT_EQ(deco->FrameCount, 6); // an Action below 0 always has 6
    EXPECT_EQ(deco->Visibility1, -1);
    const auto* keep = Button(data, "BUTTON.KEEP");
    EXPECT_EQ(keep->FrameCount, 2);
    EXPECT_FALSE(keep->Image.isNull()); // a frame key keeps the icon button's image
    const auto* icon = Button(data, "BUTTON.ICON");
    // Action 11 without a frame key gets 3 frames, and its image is dropped.
    EXPECT_EQ(icon->FrameCount, 3);
    EXPECT_TRUE(icon->Image.isNull());
    // A button with no image key still gets 6 frames.
    EXPECT_EQ(Button(data, "BUTTON.NOIMAGE")->FrameCount, 6);
}

TEST(SkinLoaderTest, MdiButtonsAreCutFromA120PixelStrip) {
    // Each column's red is its x, so the first red of a cut image tells where it was cut.
    QImage strip(120, 10, QImage::Format_RGB32);
    for (int x = 0; x < 120; ++x) {
        for (int y = 0; y < 10; ++y) {
            strip.setPixel(x, y, qRgb(x, 0, 0));
        }
    }
    const SkinData data = Load(SkinFile("[MDICONTROLS]\nImage=mdi.bmp\n", {{"mdi.bmp", strip}}));
    ASSERT_EQ(data.CaptionButtons.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        const auto& button = data.CaptionButtons[i];
        EXPECT_EQ(button.Action, 7 + i);
        EXPECT_EQ(button.Align, 100);
        EXPECT_EQ(button.Visibility, 100);
        EXPECT_EQ(button.Visibility1, 100);
        EXPECT_EQ(button.FrameCount, 4);
        EXPECT_EQ(button.Image.size(), QSize(40, 10));
        // Button i is cut from x 40 * i as a 40 x 10 image holding four frames of 10.
        EXPECT_EQ(qRed(button.Image.pixel(0, 0)), 40 * i);
        // Xcoord runs 42, 28, 14 for the three buttons.
        EXPECT_EQ(button.Xcoord, 42 - 14 * i);
    }
}

TEST(SkinLoaderTest, MdiButtonsWithoutAStripHaveNoImage) {
    const SkinData data = Load(SkinFile("[Personality]\n"));
    ASSERT_EQ(data.CaptionButtons.size(), 3u);
    EXPECT_TRUE(data.CaptionButtons[0].Image.isNull());
    // Without the strip the three buttons keep a null image and Xcoord 0.
    EXPECT_EQ(data.CaptionButtons[0].Xcoord, 0);
}

struct GlyphStripCase {
    QSize size;
    std::string frameKey;
    int frames;
};

TEST(SkinLoaderTest, RadioAndCheckStripFrameCounts) {
    // 96 x 16, 156 x 13 and 104 x 13 are 6, 12 and 8 heights wide and get those counts; 39 x 15
    // and the square 20 x 20 get 4, and a frame key of 3 overrides the size.
    const std::vector<GlyphStripCase> cases{
        {{39, 15}, "", 4},  {{96, 16}, "", 6}, {{156, 13}, "", 12},
        {{104, 13}, "", 8}, {{20, 20}, "", 4}, {{39, 15}, "3", 3},
    };
    for (const auto& [size, frameKey, frames] : cases) {
        std::string ini = "[Buttons]\nRadioButton=radio.bmp\nCheckButton=check.bmp\n";
        if (!frameKey.empty()) {
            ini += "RadioButtonFrame=" + frameKey + "\nCheckButtonFrame=" + frameKey + "\n";
        }
        const SkinData data =
            Load(SkinFile(ini, {{"radio.bmp", Solid(size.width(), size.height())},
                                {"check.bmp", Solid(size.width(), size.height())}}));
        EXPECT_EQ(data.Buttons.RadioFrameCount, frames) << size.width() << "x" << size.height();
        EXPECT_EQ(data.Buttons.CheckFrameCount, frames) << size.width() << "x" << size.height();
    }
}

TEST(SkinLoaderTest, ButtonsTitleAndBorders) {
    const SkinData data = Load(SkinFile(
        "[Buttons]\nBitmap=button.bmp\nLeftWidth=3\nRightWidth=4\nTopHeight=5\nBottomHeight=6\n"
        "Trans=1\nTile=2\nNormalColour=255\nNormalColour2=1,2,3\n"
        "[Personality]\nLeft=left.bmp\nLeftFrame=2\nLeftTopHeight=7\nLeftBotHeight=8\n"
        "Top=top.bmp\nTopTopHeight=9\nTopBotHeight=10\nTopStretch=0\nTopTrans=0\n"
        "TextShift=11\nTextShiftVert=12\nTextRightClip=13\nTextAlignment=1\n"
        "TXTBackleft=2\nTXTBackRight=3\nActiveTextR=1\nActiveTextG=2\nActiveTextB=3\n"
        "InActiveTextR=1\nInActiveTextB=3\n[Fonts]\nFontHeight=16\n",
        {{"button.bmp", Solid(100, 20)}, {"left.bmp", Solid(8, 30)}, {"top.bmp", Solid(40, 56)}}));

    const TDataSkinButton& b = data.Buttons;
    EXPECT_EQ(b.Image.size(), QSize(100, 20));
    // 100 x 20 gives 5 frames, one per height of width.
    EXPECT_EQ(b.FrameCount, 5);
    EXPECT_EQ((std::array{b.LeftWidth, b.RightWidth, b.TopHeight, b.BottomHeight, b.Trans}),
              (std::array{3, 4, 5, 6, 1}));
    EXPECT_EQ(b.Tile, 2); // only the optional elements correct a Tile above 1
    EXPECT_EQ(b.NormalColour, 255);
    // A colour key left out reads -1.
    EXPECT_EQ(b.MouseOverColour, -1);
    EXPECT_TRUE(b.HasNormalColour2);
    EXPECT_FALSE(b.HasPressedColour2);
    // 1,2,3 is packed with red in the low byte, giving 0x030201.
    EXPECT_EQ(b.NormalColour2, 0x030201u);
    // Without PressedColour2 the flag stays false, and the colour takes the skin's ButtonText.
    EXPECT_EQ(b.PressedColour2, data.SkinColours.ButtonText);

    const TDataSkinBorder& left = data.LeftBorder;
    EXPECT_EQ(left.Name, "Left");
    EXPECT_EQ(left.FrameCount, 2);
    // LeftTopHeight and LeftBotHeight set TopHeight and BottomHeight, while the side widths stay
    // 0.
    EXPECT_EQ((std::array{left.LeftWidth, left.TopHeight, left.RightWidth, left.BottomHeight}),
              (std::array{0, 7, 0, 8}));
    EXPECT_EQ(left.Tile, 1);
    EXPECT_EQ(left.Trans, 1);
    const TDataSkinBorder& top = data.TopBorder;
    // For the top border, TopTopHeight and TopBotHeight land in LeftWidth and RightWidth.
    EXPECT_EQ((std::array{top.LeftWidth, top.TopHeight, top.RightWidth, top.BottomHeight}),
              (std::array{9, 0, 10, 0}));
    // TopStretch=0 and TopTrans=0 give 0 where the left border keeps 1 for both.
    EXPECT_EQ(top.Tile, 0);
    EXPECT_EQ(top.Trans, 0);
    EXPECT_TRUE(data.RightBorder.Image.isNull());
    // A border without an image keeps one frame.
    EXPECT_EQ(data.RightBorder.FrameCount, 1);

    const TDataSkinTitle& t = data.Title;
    // TextShift, TextShiftVert and TextRightClip fill the title's left, top and right margins;
    // FontHeight comes from [Fonts].
    EXPECT_EQ((std::array{t.LeftWidth, t.TopHeight, t.RightWidth, t.BottomHeight}),
              (std::array{11, 12, 13, 0}));
    EXPECT_EQ(t.TextAlignment, 1);
    EXPECT_EQ(t.FontHeight, 16);
    EXPECT_EQ(t.TextBackLeft, 2);
    EXPECT_EQ(t.TextBackRight, 3);
    EXPECT_EQ(t.FrameCount, 2);
    EXPECT_EQ(t.ActiveTextColour, 0x030201u);
    EXPECT_EQ(t.InactiveTextColour, TDataSkinTitle::kNotGiven); // green missing
}

TEST(SkinLoaderTest, ColoursWithTheirDefaultsAndExtraColours) {
    const SkinData data = Load(SkinFile("[Colours]\nButtonFace=244,241,234\nMenuText=43,43,43\n"
                                        "[Colour1]\ncolor=1,2,3\n[COLOURS]\n[colour.b]\n"
                                        "[Colourful]\nColor=9,9,9\n"));
    const TSkinColours& c = data.SkinColours;
    EXPECT_EQ(c.ButtonFace, Rgb(244, 241, 234));
    // Menubar follows ButtonFace when it is not given.
    EXPECT_EQ(c.Menubar, c.ButtonFace);
    EXPECT_EQ(c.MenuText, Rgb(43, 43, 43));
    // Colours left out take SystemColour values.
    EXPECT_EQ(c.WindowText, SystemColour(8));
    EXPECT_EQ(c.Buttonlight, SystemColour(20));
    EXPECT_EQ(c.ButtonDkShadow, SystemColour(21));
    EXPECT_EQ(c.TitleTextNoActive, SystemColour(19));
    // Color keys are read without regard to case, and an extra entry without one holds
    // SystemColour(8).
    EXPECT_EQ(data.ExtraColours,
              (std::vector<TColor>{Rgb(1, 2, 3), SystemColour(8), Rgb(9, 9, 9)}));
    // FaceBrush is built from the ButtonFace that was read.
    EXPECT_EQ(data.FaceBrush.color(), QColor(244, 241, 234));
}

TEST(SkinLoaderTest, ADescriptionWithoutColoursGivesTheColoursANewSkinDataStartsWith) {
    const SkinData fresh;
    const SkinData loaded = Load(SkinFile("[Personality]\n"));
    for (const ColourKey& key : kColourKeys) {
        // key.field is a pointer to a TSkinColours member, so each listed colour is compared by
        // value.
        EXPECT_EQ(loaded.SkinColours.*key.field, fresh.SkinColours.*key.field) << key.name;
    }
    // A fresh SkinData already ties Menubar to the button face colour.
    EXPECT_EQ(fresh.SkinColours.Menubar, SystemColour(kColourButtonFace));
    EXPECT_EQ(fresh.SkinColours.WindowText, SystemColour(kColourWindowText));
}

TEST(SkinLoaderTest, ImageNamesMustEndInLowerCaseBmp) {
    const auto file = [](const std::string& value) {
        return SkinFile("[Buttons]\nBitmap=" + value + "\n", {{"face.bmp", Solid(10, 10)}});
    };
    EXPECT_FALSE(Load(file("face.bmp")).Buttons.Image.isNull());
    EXPECT_FALSE(Load(file("Face.bmp")).Buttons.Image.isNull());
    // A path before the last backslash or colon is ignored, and the name part matches face.bmp
    // without regard to case.
    EXPECT_FALSE(Load(file("c:\\skins\\face.bmp")).Buttons.Image.isNull());
    EXPECT_FALSE(Load(file("c:face.bmp")).Buttons.Image.isNull());
    // The extension must be exactly lower-case .bmp.
    EXPECT_TRUE(Load(file("face.BMP")).Buttons.Image.isNull());
    EXPECT_TRUE(Load(file("face")).Buttons.Image.isNull());
    EXPECT_TRUE(Load(file("other.bmp")).Buttons.Image.isNull());
    // A trailing backslash leaves an empty name.
    EXPECT_TRUE(Load(file("face.bmp\\")).Buttons.Image.isNull());
}

TEST(SkinLoaderTest, ElementsExistOnlyWithAnImageKeyAndReadTheirKeySets) {
    QImage combo(8, 2, QImage::Format_RGB32);
    for (int x = 0; x < 8; ++x) {
        for (int y = 0; y < 2; ++y) {
            // Each pixel's red and green encode its column and row, so mirrored positions can be
            // told apart.
            combo.setPixel(x, y, qRgb(x * 30, y * 100, 0));
        }
    }
    const SkinData data = Load(SkinFile(
        "[MenuItem]\nImage=item.bmp\nStyle=1\nLeftWidth=3\nTile=2\nTrans=1\nNormalColour=5\n"
        "[Progress]\nBitmap=item.bmp\nChunk=item.bmp\nTile=2\nNormalColour=5\n"
        "[ComboButton]\nImage=combo.bmp\n"
        "[Tabs]\nImage=item.bmp\nBorder=item.bmp\nStyle=4\n"
        "[GroupBox]\nImage=item.bmp\nBackgroundLeftShift=6\n"
        "[HorzScrollThumb]\nImage=item.bmp\n[VertScrollThumb]\nImage=item.bmp\nFrameCount=2\n"
        "[Personality]\nmenuBar=item.bmp\nTileLeftMenu=4\n"
        "[SunkEdge]\nStyle=1\n[Scrollbar]\nImage=missing.bmp\n",
        {{"item.bmp", Solid(50, 20)}, {"combo.bmp", combo}}));

    ASSERT_TRUE(data.MenuItem);
    EXPECT_EQ(data.MenuItem->Name, "MenuItem");
    // Frame counts depend on the element: the same 50 x 20 image gives MenuItem 5, Progress 2 and
    // HorzScrollThumb 3, while VertScrollThumb's FrameCount key sets 2.
    EXPECT_EQ(data.MenuItem->FrameCount, 5);
    EXPECT_EQ(data.MenuItem->Style, 1);
    EXPECT_EQ(data.MenuItem->LeftWidth, 3);
    EXPECT_EQ(data.MenuItem->Tile, 0); // above 1 becomes 0
    EXPECT_EQ(data.MenuItem->NormalColour, 5);

    ASSERT_TRUE(data.Progress);
    EXPECT_EQ(data.Progress->Tile, 2); // no correction, no colours
    EXPECT_EQ(data.Progress->NormalColour, -1);
    // With both Bitmap and Chunk given, Image2 is loaded.
    EXPECT_FALSE(data.Progress->Image2.isNull());
    EXPECT_EQ(data.Progress->FrameCount, 2);

    ASSERT_TRUE(data.ComboButton);
    // Image2 is the image mirrored left to right and converted to RGB888, so its pixel 0,1 is the
    // source's 7,1.
    EXPECT_EQ(data.ComboButton->Image2.format(), QImage::Format_RGB888);
    EXPECT_EQ(data.ComboButton->Image2.pixel(0, 1), combo.pixel(7, 1));
    EXPECT_EQ(data.ComboButton->Image2.pixel(7, 0), combo.pixel(0, 0));

    ASSERT_TRUE(data.Tabs);
    EXPECT_EQ(data.Tabs->Style, 0); // borders read no Style
    // With a Border key, Tabs also has an Image2.
    EXPECT_FALSE(data.Tabs->Image2.isNull());
    ASSERT_TRUE(data.GroupBox);
    EXPECT_EQ(data.GroupBox->BackgroundLeftShift, 6);
    EXPECT_EQ(data.HorzScrollThumb->FrameCount, 3);
    EXPECT_EQ(data.VertScrollThumb->FrameCount, 2);

    ASSERT_TRUE(data.MenuBar);
    // The menu bar is read from the menuBar key of [Personality], matched without regard to case;
    // TileLeftMenu sets its LeftWidth, and RightWidth defaults to 1.
    EXPECT_EQ(data.MenuBar->Name, "Personality");
    EXPECT_EQ(data.MenuBar->LeftWidth, 4);
    EXPECT_EQ(data.MenuBar->RightWidth, 1);
    EXPECT_EQ(data.MenuBar->FrameCount, 2);

    EXPECT_FALSE(data.SunkEdge); // keys without an image key make no element
    ASSERT_TRUE(data.Scrollbar); // an image key that names nothing: element, empty image
    EXPECT_TRUE(data.Scrollbar->Image.isNull());
    EXPECT_FALSE(data.Headerbar);
    EXPECT_FALSE(data.UpDownVert);
}

TEST(SkinLoaderTest, ALoadReplacesEverythingAndARefusedFileKeepsThePreviousSkin) {
    SkinData data;
    RecordingReport report;
    ASSERT_TRUE(LoadSkin(SkinFile("[TitlebarSkin]\nSkinName=First\n[MenuItem]\nImage=i.bmp\n",
                                  {{"i.bmp", Solid(10, 4)}}),
                         data, report));
    EXPECT_FALSE(data.Empty);
    EXPECT_EQ(data.SkinName, "First");
    ASSERT_TRUE(data.MenuItem);

    data.Empty = true; // new bytes arrived
    // Four zero bytes are refused with one report message; the first load added none.
    EXPECT_FALSE(LoadSkin(Bytes{0, 0, 0, 0}, data, report));
    EXPECT_EQ(report.messages.size(), 1u);
    // A refused load touches none of the data, not even the Empty flag set just before.
    EXPECT_TRUE(data.Empty);
    EXPECT_EQ(data.SkinName, "First");
    EXPECT_TRUE(data.MenuItem);

    ASSERT_TRUE(LoadSkin(SkinFile("[TitlebarSkin]\nSkinName=Second\n"), data, report));
    EXPECT_EQ(data.SkinName, "Second");
    // The replacing load clears MenuItem, but MenuGlyphs still holds its four images.
    EXPECT_FALSE(data.MenuItem);
    EXPECT_EQ(data.MenuGlyphs.size(), 4u);
}

TEST(SkinLoaderTest, ASkinWithoutDescriptionLoadsWithDefaults) {
    const SkinData data = Load(SkinFile("", {{"a.bmp", Solid(2, 2)}}));
    // A file with an empty description and one image still counts as a loaded skin.
    EXPECT_FALSE(data.Empty);
    EXPECT_TRUE(data.Buttons.Image.isNull());
    EXPECT_EQ(data.Buttons.RadioFrameCount, 4);
    EXPECT_EQ(data.SkinColours.ButtonFace, SystemColour(15));
    // Every element listed in ElementTable stays absent without its section.
    for (const ElementInfo& info : ElementTable()) {
        EXPECT_EQ(ElementOf(data, info), nullptr) << info.section;
    }
}

} // namespace
} // namespace vellumo::skin
