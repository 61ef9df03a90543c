#include "skin/data/region.h"

#include "skin/rules/integer_scale.h"

#include <algorithm>
#include <vector>

namespace vellumo::skin {

namespace {

constexpr size_t kBlockSize = 2000;

bool NearKey(int value, int key) {
    return value >= key && value <= std::min(key + 1, 255);
}

// Whether every device pixel of logical pixel (column, row) is the key, at `scale`.
template <typename IsKey>
bool AllKey(const QImage& pixels, int column, int row, int scale, IsKey isKey) {
    for (int dy = 0; dy < scale; ++dy) {
        const auto* line = reinterpret_cast<const QRgb*>(pixels.constScanLine(row * scale + dy));
        for (int dx = 0; dx < scale; ++dx) {
            if (!isKey(line[column * scale + dx])) {
                return false;
            }
        }
    }
    return true;
}

} // namespace

QRegion RegionFromBitmap(const QImage& bitmap, int x, int y, TColor key) {
    const QImage pixels = bitmap.convertToFormat(QImage::Format_RGB32);
    const int scale = IntegerScale(bitmap.devicePixelRatio());
    const int width = pixels.width() / scale;
    const int height = pixels.height() / scale;
    const QColor keyColour = ToQColor(key);
    const auto isKeyColour = [&](QRgb p) {
        return NearKey(qRed(p), keyColour.red()) && NearKey(qGreen(p), keyColour.green()) &&
               NearKey(qBlue(p), keyColour.blue());
    };
    const auto isKey = [&](int column, int row) {
        return AllKey(pixels, column, row, scale, isKeyColour);
    };
    QRegion result;
    std::vector<QRect> block;
    block.reserve(kBlockSize);
    const auto flush = [&] {
        QRegion part;
        part.setRects(block.data(), static_cast<int>(block.size()));
        result = result.united(part);
        block.clear();
    };
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width;) {
            if (isKey(column, row)) {
                ++column;
                continue;
            }
            const int start = column;
            while (column < width && !isKey(column, row)) {
                ++column;
            }
            block.emplace_back(start + x, row + y, column - start, 1);
            if (block.size() == kBlockSize) {
                flush();
            }
        }
    }
    if (!block.empty()) {
        flush();
    }
    return result;
}

} // namespace vellumo::skin
