/*
 * Builds a window region from a bitmap by leaving out the pixels that match a key colour. Each
 * logical row is first reduced to a key mask by MarkKeyRow. Each run of non-key logical pixels
 * then becomes a one-pixel-high rectangle moved by (x, y). The rectangles gather in a block, which
 * is merged into the result each time it fills and once more at the end.
 */
#include "skin/data/region.h"

#include "skin/rules/integer_scale.h"

#include <algorithm>
#include <vector>

namespace vellumo::skin {

namespace {

// Rectangles handed to one setRects call before the block is united into the result, so the
// block's memory stays bounded however many runs the bitmap has.
constexpr size_t kBlockSize = 2000;

// Only key and key + 1 match, capped at 255: a key of 255 matches only 255, and a key of 0 matches
// 0 and 1.
bool NearKey(int value, int key) {
    return value >= key && value <= std::min(key + 1, 255);
}

// Marks which logical pixels of logical row `row` are the key: those whose scale x scale
// device pixels all are.
template <typename IsKey>
void MarkKeyRow(const QImage& pixels, int row, int scale, IsKey isKey, std::vector<char>& keyRow) {
    // Every logical pixel starts as key, and each of its device pixels is ANDed in, so one non-key
    // device pixel clears it.
    std::fill(keyRow.begin(), keyRow.end(), 1);
    for (int dy = 0; dy < scale; ++dy) {
        const auto* line = reinterpret_cast<const QRgb*>(pixels.constScanLine(row * scale + dy));
        for (size_t column = 0; column < keyRow.size(); ++column) {
            for (int dx = 0; dx < scale; ++dx) {
                keyRow[column] &= isKey(line[column * scale + dx]) ? 1 : 0;
            }
        }
    }
}

} // namespace

QRegion RegionFromBitmap(const QImage& bitmap, int x, int y, TColor key) {
    // After the conversion every scan line can be read as a row of QRgb values.
    const QImage pixels = bitmap.convertToFormat(QImage::Format_RGB32);
    const int scale = IntegerScale(bitmap.devicePixelRatio());
    // The division rounds down, so device pixels past the last whole logical pixel are ignored;
    // e.g. 201 device columns at scale 2 give 100 logical columns.
    const int width = pixels.width() / scale;
    const int height = pixels.height() / scale;
    const QColor keyColour = ToQColor(key);
    const auto isKey = [&](QRgb p) {
        return NearKey(qRed(p), keyColour.red()) && NearKey(qGreen(p), keyColour.green()) &&
               NearKey(qBlue(p), keyColour.blue());
    };
    std::vector<char> keyRow(static_cast<size_t>(width));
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
        MarkKeyRow(pixels, row, scale, isKey, keyRow);
        for (int column = 0; column < width;) {
            if (keyRow[column]) {
                ++column;
                continue;
            }
            const int start = column;
            // Extends the run up to the next key pixel or the end of the row; e.g. the mask 1 0 0
            // 1 gives one rectangle starting at column 1, 2 wide.
            while (column < width && !keyRow[column]) {
                ++column;
            }
            block.emplace_back(start + x, row + y, column - start, 1);
            if (block.size() == kBlockSize) {
                flush();
            }
        }
    }
    // Merges the last block, which is only partly filled.
    if (!block.empty()) {
        flush();
    }
    return result;
}

} // namespace vellumo::skin
