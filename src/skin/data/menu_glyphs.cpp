/*
 * Builds the system menu glyphs from a text picture. MenuGlyphsBitmap turns each '#' of the 16
 * rows into a black pixel of a 64 x 16 monochrome image. MenuGlyphImages converts that image to
 * 32-bit, cuts it into four 16 x 16 pieces and clears their white, and MenuGlyphOf picks a piece
 * by the command's enum value. The static checks require the picture to be four glyphs wide and
 * the glyph count to equal Close's value plus one.
 */
#include "skin/data/menu_glyphs.h"

#include <array>
#include <string_view>

namespace vellumo::skin {

namespace {

constexpr int kGlyphSize = 16;
constexpr int kGlyphCount = 4;

// '#' is a black pixel. Restore, maximise, minimise, close.
constexpr std::array<std::string_view, kGlyphSize> kRows{
    "................................................................",
    "................................................................",
    "................................................................",
    ".......######...................................................",
    ".......######.......##########..................................",
    ".......#....#.......##########..................##.......##.....",
    "....######..#.......#........#...................##.....##......",
    "....######..#.......#........#....................##...##.......",
    "....#....####.......#........#.....................##.##........",
    "....#....#..........#........#......................###.........",
    "....#....#..........#........#.....................##.##........",
    "....#....#..........#........#.......######.......##...##.......",
    "....######..........##########.......######......##.....##......",
    "................................................##.......##.....",
    "................................................................",
    "................................................................",
};
static_assert(kRows[0].size() == kGlyphSize * kGlyphCount);
// One glyph per system menu command, in the commands' order.
static_assert(kGlyphCount == static_cast<int>(SystemCommand::Close) + 1);

} // namespace

QImage MenuGlyphsBitmap() {
    QImage bitmap(kGlyphSize * kGlyphCount, kGlyphSize, QImage::Format_Mono);
    // Index 0 is white and index 1 black, so the 1 written for '#' gives black and every other
    // character gives white.
    bitmap.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
    for (int y = 0; y < kGlyphSize; ++y) {
        for (int x = 0; x < kGlyphSize * kGlyphCount; ++x) {
            bitmap.setPixel(x, y, kRows[y][x] == '#' ? 1 : 0);
        }
    }
    return bitmap;
}

std::vector<QImage> MenuGlyphImages() {
    // Converted to ARGB32 so that single pixels can be made transparent; the converted pixels are
    // all opaque.
    const QImage bitmap = MenuGlyphsBitmap().convertToFormat(QImage::Format_ARGB32);
    std::vector<QImage> glyphs;
    for (int i = 0; i < kGlyphCount; ++i) {
        // Glyph i covers columns 16i to 16i + 15: the close glyph, i = 3, starts at x = 48.
        QImage glyph = bitmap.copy(i * kGlyphSize, 0, kGlyphSize, kGlyphSize);
        for (int y = 0; y < kGlyphSize; ++y) {
            for (int x = 0; x < kGlyphSize; ++x) {
                // The alpha byte is masked off, so any white pixel is cleared to 0, a fully
                // transparent black.
                if ((glyph.pixel(x, y) & 0xFFFFFF) == 0xFFFFFF) {
                    glyph.setPixel(x, y, 0);
                }
            }
        }
        glyphs.push_back(glyph);
    }
    return glyphs;
}

const QImage* MenuGlyphOf(const std::vector<QImage>& glyphs, SystemCommand command) {
    const auto index = static_cast<size_t>(command);
    // A command whose enum value is not below the list's size gets null, as happens when a skin's
    // list holds fewer than four glyphs.
    return index < glyphs.size() ? &glyphs[index] : nullptr;
}

} // namespace vellumo::skin
