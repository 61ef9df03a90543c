// Hostile numbers in a skin description: margins, frame counts and positions far outside
// the images they measure must load as sane values and paint without reading outside any
// image (this test runs under ASan and UBSan in the sanitizer build).
#include "skin/data/nine_part.h"
#include "skin/data/skin_loader.h"
#include "skin_builder.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <string>

namespace vellumo::skin {
namespace {

using testing::RecordingReport;
using testing::SkinFile;

// Every image of the test skins is this square, so every margin and frame count has the
// same bound.
constexpr int kSide = 12;

QImage Pattern() {
    QImage image(kSide, kSide, QImage::Format_RGB32);
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            image.setPixel(x, y, qRgb(20 * x, 20 * y, 10 * (x + y)));
        }
    }
    return image;
}

// A description whose margins are `margin`, whose frame counts are `count` (`stripCount` for
// the caption button and the glyph strips, where 0 means "derive it from the image") and
// whose caption button and caption text stand at `position`.
std::string Description(const std::string& margin, const std::string& count,
                        const std::string& stripCount, const std::string& position) {
    std::string ini = "[Personality]\nTextBack=p.bmp\nTXTBackleft=" + margin +
                      "\nTXTBackRight=" + margin + "\nTextShift=" + position +
                      "\nmenuBar=p.bmp\nTileLeftMenu=" + margin + "\nTileRightMenu=" + margin +
                      "\n";
    for (const std::string border : {"Left", "Right", "Top", "Bottom"}) {
        ini += border + "=p.bmp\n" + border + "Frame=" + count + "\n" + border +
               "TopHeight=" + margin + "\n" + border + "BotHeight=" + margin + "\n";
    }
    ini += "RightStretch=0\nBottomStretch=0\n";
    const std::string margins = "LeftWidth=" + margin + "\nRightWidth=" + margin +
                                "\nTopHeight=" + margin + "\nBottomHeight=" + margin + "\n";
    ini += "[Buttons]\nBitmap=p.bmp\nCheckButton=p.bmp\nRadioButton=p.bmp\nRadioButtonFrame=" +
           stripCount + "\nCheckButtonFrame=" + stripCount + "\n" + margins;
    ini += "[MenuItem]\nImage=p.bmp\nTile=1\n" + margins;
    ini += "[HorzScrollThumb]\nImage=p.bmp\nFrameCount=" + count + "\n" + margins;
    ini += "[BUTTON.CLOSE]\nButtonImage=p.bmp\nframe=" + stripCount + "\nXcoord=" + position +
           "\nYcoord=" + position + "\n";
    return ini;
}

SkinData Load(const std::string& description, RecordingReport& report) {
    SkinData data;
    EXPECT_TRUE(LoadSkin(SkinFile(description, {{"p.bmp", Pattern()}}), data, report));
    EXPECT_TRUE(report.messages.empty());
    return data;
}

// One picture per image routine of the data layer, each painted at the window size.
std::vector<QImage> Pictures(const SkinData& skin, QSize window) {
    std::vector<QImage> pictures;
    const auto paint = [&](auto draw) {
        QImage canvas(window, QImage::Format_RGB32);
        canvas.fill(Qt::white);
        QPainter painter(&canvas);
        draw(painter);
        painter.end();
        pictures.push_back(canvas);
    };
    for (const TDataSkinBorder* border :
         {&skin.LeftBorder, &skin.RightBorder, &skin.TopBorder, &skin.BottomBorder}) {
        const bool across = border == &skin.TopBorder || border == &skin.BottomBorder;
        for (const int frame : {1, 2}) {
            pictures.push_back(RenderNinePart(
                window, border->Image,
                {border->LeftWidth, border->TopHeight, border->RightWidth, border->BottomHeight},
                across ? FrameLayout::Stacked : FrameLayout::SideBySide,
                border->Tile == 1 ? CentreFill::Stretch : CentreFill::Tile, border->FrameCount,
                frame));
        }
    }
    const QRect all(QPoint(0, 0), window);
    const TDataSkinTitle& t = skin.Title;
    paint([&](QPainter& p) {
        DrawThreePart(p, all, t.Image, FrameLayout::Stacked, Transparency::Opaque, 2, 1,
                      t.TextBackLeft, t.TextBackRight);
    });
    const TDataSkinObject& bar = *skin.MenuBar;
    paint([&](QPainter& p) {
        DrawThreePart(p, all, bar.Image, FrameLayout::Stacked, Transparency::Opaque, 2, 2,
                      bar.LeftWidth, bar.RightWidth);
    });
    for (const TDataSkinObject* element : {static_cast<const TDataSkinObject*>(&skin.Buttons),
                                           &*skin.MenuItem, &*skin.HorzScrollThumb, &bar}) {
        paint([&](QPainter& p) { DrawElement(p, all, element->FrameCount, 2, *element); });
    }
    const TDataSkinButton& b = skin.Buttons;
    paint([&](QPainter& p) { DrawStripFrame(p, all, b.RadioFrameCount, 3, b.RadioImage); });
    paint([&](QPainter& p) { DrawStripFrame(p, all, b.CheckFrameCount, 9, b.CheckImage); });
    const TDataSkinSysButton& close = skin.CaptionButtons.front();
    paint([&](QPainter& p) { DrawStripFrame(p, all, close.FrameCount, 2, close.Image); });
    return pictures;
}

const QSize kWindows[] = {{1, 1}, {3, 40}, {40, 3}, {25, 25}, {97, 61}};

struct NumberCase {
    int read;
    int margin;   // the margin used for it
    int count;    // the frame count used for it
    int position; // the caption button position used for it
};

// Margins lie within 0 .. the image's size, frame counts within 1 .. the image's size (a
// caption button's 0 still means "derive it from the image"), positions keep their meaning
// as long as window arithmetic can take them.
const NumberCase kNumbers[] = {
    {INT_MIN, 0, 1, -(1 << 20)},
    {-1, 0, 1, -1},
    {0, 0, 1, 0},
    {kSide + 1, kSide, kSide, kSide + 1},
    {INT_MAX, kSide, kSide, 1 << 20},
};

TEST(SkinNumbersTest, HostileNumbersLoadAsTheClampedOnesAndPaintTheSame) {
    for (const NumberCase& c : kNumbers) {
        SCOPED_TRACE(c.read);
        const std::string read = std::to_string(c.read);
        RecordingReport hostileReport;
        const SkinData hostile = Load(Description(read, read, read, read), hostileReport);
        const std::string count = std::to_string(c.count);
        RecordingReport cleanReport;
        const SkinData clean =
            Load(Description(std::to_string(c.margin), count, c.read == 0 ? "0" : count,
                             std::to_string(c.position)),
                 cleanReport);
        EXPECT_TRUE(cleanReport.clamped.empty());

        const TDataSkinBorder& left = hostile.LeftBorder;
        EXPECT_EQ((std::array{left.TopHeight, left.BottomHeight, left.FrameCount}),
                  (std::array{c.margin, c.margin, c.count}));
        const TDataSkinBorder& top = hostile.TopBorder;
        EXPECT_EQ((std::array{top.LeftWidth, top.RightWidth, top.FrameCount}),
                  (std::array{c.margin, c.margin, c.count}));
        const TDataSkinObject& item = *hostile.MenuItem;
        EXPECT_EQ((std::array{item.LeftWidth, item.TopHeight, item.RightWidth, item.BottomHeight}),
                  (std::array{c.margin, c.margin, c.margin, c.margin}));
        EXPECT_EQ((std::array{hostile.Title.TextBackLeft, hostile.Title.TextBackRight,
                              hostile.MenuBar->LeftWidth, hostile.HorzScrollThumb->FrameCount}),
                  (std::array{c.margin, c.margin, c.margin, c.count}));
        const TDataSkinSysButton& close = hostile.CaptionButtons.front();
        EXPECT_EQ((std::array{close.Xcoord, close.Ycoord, hostile.Title.LeftWidth}),
                  (std::array{c.position, c.position, c.position}));
        EXPECT_EQ(
            (std::array{close.FrameCount, hostile.Buttons.RadioFrameCount}),
            (std::array{clean.CaptionButtons.front().FrameCount, clean.Buttons.RadioFrameCount}));

        for (const QSize window : kWindows) {
            SCOPED_TRACE(std::to_string(window.width()) + "x" + std::to_string(window.height()));
            EXPECT_TRUE(Pictures(hostile, window) == Pictures(clean, window));
        }
    }
}

// The description that stopped the program at every start: the left border's two fixed
// lengths at the smallest integer.
TEST(SkinNumbersTest, TheLeftBordersFixedLengthsAtTheSmallestIntegerPaintAsZero) {
    const std::string ini = "[Personality]\nLeft=p.bmp\nLeftFrame=2\nLeftTopHeight=-2147483648\n"
                            "LeftBotHeight=-2147483648\n";
    RecordingReport report;
    const SkinData data = Load(ini, report);
    EXPECT_EQ(data.LeftBorder.TopHeight, 0);
    EXPECT_EQ(data.LeftBorder.BottomHeight, 0);
    const QImage cut = RenderNinePart({6, 300}, data.LeftBorder.Image, {0, INT_MIN, 0, INT_MIN},
                                      FrameLayout::SideBySide, CentreFill::Stretch, 2, 1);
    EXPECT_EQ(cut, RenderNinePart({6, 300}, data.LeftBorder.Image, {}, FrameLayout::SideBySide,
                                  CentreFill::Stretch, 2, 1));
    ASSERT_EQ(report.clamped.size(), 2u);
    EXPECT_EQ(report.clamped[0].section, "Personality");
    EXPECT_EQ(report.clamped[0].key, "LeftTopHeight");
    EXPECT_EQ(report.clamped[0].read, INT_MIN);
    EXPECT_EQ(report.clamped[0].used, 0);
    EXPECT_EQ(report.clamped[1].key, "LeftBotHeight");
}

} // namespace
} // namespace vellumo::skin
