// A skin description of arbitrary text, packed with two small images and loaded and painted
// through the skin data layer. The description inside a skin file is compressed, so the
// whole-file fuzzer seldom writes a readable key, let alone a large number; here every input
// is a description, and the dictionary holds the keys the loader reads.
#include "skin/data/skin_loader.h"
#include "skin_builder.h"
#include "skin_paint.h"

#include <QImage>

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

using namespace vellumo::skin;

// An image of the given size whose pixels differ, with a magenta corner.
QImage Gradient(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            image.setPixel(x, y, qRgb(20 * x, 30 * y, 10 * (x + y)));
        }
    }
    image.setPixel(0, 0, qRgb(255, 0, 255));
    return image;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::vector<std::pair<std::string, QImage>> images{{"p.bmp", Gradient(12, 12)},
                                                                    {"w.bmp", Gradient(48, 8)}};
    const std::string description(reinterpret_cast<const char*>(data), size);
    SkinData skin;
    testing::RecordingReport report;
    if (!LoadSkin(testing::SkinFile(description, images), skin, report)) {
        return 0;
    }
    vellumo::fuzz::PaintSkin(skin);
    return 0;
}
