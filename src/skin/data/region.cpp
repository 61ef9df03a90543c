#include "skin/data/region.h"

#include <algorithm>
#include <vector>

namespace vellumo::skin {

namespace {

constexpr size_t kBlockSize = 2000;

bool NearKey(int value, int key) {
    return value >= key && value <= std::min(key + 1, 255);
}

} // namespace

QRegion RegionFromBitmap(const QImage& bitmap, int x, int y, TColor key) {
    const QImage pixels = bitmap.convertToFormat(QImage::Format_RGB32);
    const QColor keyColour = ToQColor(key);
    const auto isKey = [&](QRgb p) {
        return NearKey(qRed(p), keyColour.red()) && NearKey(qGreen(p), keyColour.green()) &&
               NearKey(qBlue(p), keyColour.blue());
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
    for (int row = 0; row < pixels.height(); ++row) {
        const auto* line = reinterpret_cast<const QRgb*>(pixels.constScanLine(row));
        for (int column = 0; column < pixels.width();) {
            if (isKey(line[column])) {
                ++column;
                continue;
            }
            const int start = column;
            while (column < pixels.width() && !isKey(line[column])) {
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
