// A skin description of arbitrary text, packed with two small images and loaded and painted
// through the skin data layer. The description inside a skin file is compressed, so the
// whole-file fuzzer seldom writes a readable key, let alone a large number; here every input
// is a description, and the dictionary holds the keys the loader reads.
#include "skin/data/skin_loader.h"
#include "skin/data/skin_writer.h"
#include "skin_paint.h"

#include <QBuffer>
#include <QImage>

#include <cstddef>
#include <cstdint>

namespace {

using namespace vellumo::skin;

class IgnoreReport : public SkinReport {
public:
    void ShowMessage(const std::string&) override {}
};

// A BMP of the given size whose pixels differ, with a magenta corner.
Bytes Bmp(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            image.setPixel(x, y, qRgb(20 * x, 30 * y, 10 * (x + y)));
        }
    }
    image.setPixel(0, 0, qRgb(255, 0, 255));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return Bytes(bytes.begin(), bytes.end());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const Bytes square = Bmp(12, 12);
    static const Bytes strip = Bmp(48, 8);
    const std::vector<SkinEntry> entries{
        {"skin.ini", Bytes(data, data + size)}, {"p.bmp", square}, {"w.bmp", strip}};
    SkinData skin;
    IgnoreReport report;
    if (!LoadSkin(PackSkin(entries), skin, report)) {
        return 0;
    }
    vellumo::fuzz::PaintSkin(skin);
    return 0;
}
