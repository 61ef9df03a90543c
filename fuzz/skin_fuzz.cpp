// The whole road of a skin file on arbitrary bytes: decompression, the container, the
// description and the images, then the image routines on what was loaded. Inputs that
// announce more than 256 KiB are skipped so every run stays short; the refusal of lengths
// above the decoder's limit is covered by the unit tests.
#include "skin/data/nine_part.h"
#include "skin/data/region.h"
#include "skin/data/skin_loader.h"

#include <QPainter>

#include <cstddef>
#include <cstdint>

namespace {

class IgnoreReport : public vellumo::skin::SkinReport {
public:
    void ShowMessage(const std::string&) override {}
};

void DrawBorder(const vellumo::skin::TDataSkinBorder& border) {
    using namespace vellumo::skin;
    const QImage cut = RenderNinePart(
        {24, 17}, border.Image,
        {border.LeftWidth, border.TopHeight, border.RightWidth, border.BottomHeight},
        FrameLayout::Stacked, border.Tile == 1 ? CentreFill::Stretch : CentreFill::Tile,
        border.FrameCount, 2);
    RegionFromBitmap(cut, 1, 2, kMagenta);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace vellumo::skin;
    if (size >= 4 && (data[2] > 0x03 || data[3] != 0)) {
        return 0;
    }
    SkinData skin;
    IgnoreReport report;
    if (!LoadSkin(std::span(data, size), skin, report)) {
        return 0;
    }
    for (const auto* border :
         {&skin.LeftBorder, &skin.RightBorder, &skin.TopBorder, &skin.BottomBorder}) {
        DrawBorder(*border);
    }
    QImage canvas(32, 20, QImage::Format_RGB32);
    QPainter painter(&canvas);
    DrawElement(painter, QRect(0, 0, 30, 18), 5, 3, skin.Buttons);
    DrawThreePart(painter, QRect(1, 1, 28, 10), skin.Title.Image, FrameLayout::Stacked,
                  Transparency::MagentaKey, 2, 1, skin.Title.TextBackLeft,
                  skin.Title.TextBackRight);
    for (const TDataSkinSysButton& button : skin.CaptionButtons) {
        DrawStripFrame(painter, QRect(2, 2, 12, 12), button.FrameCount, 4, button.Image);
    }
    return 0;
}
