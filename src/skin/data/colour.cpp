/*
 * Turns skin text into packed colours and packed colours into QColor, looking system colours up in
 * a fixed table.
 */
#include "skin/data/colour.h"

#include "skin/data/quick_ini.h"

#include <array>

namespace vellumo::skin {

TColor ParseColour(std::string_view text, TColor fallback) {
    text = TrimBlanks(text);
    if (text.empty()) {
        return fallback;
    }
    std::array<uint32_t, 3> components{};
    size_t taken = 0;
    uint32_t run = 0;
    bool inRun = false;
    for (const char c : text) {
        if (c >= '0' && c <= '9') {
            run = (run * 10 + static_cast<uint32_t>(c - '0')) & 0xFFFF;
            inRun = true;
            continue;
        }
        // A digit run is stored when a non-digit ends it. Runs after the third are counted but
        // dropped, so "1,2,3,4" reads as 1, 2, 3.
        if (inRun && taken < components.size()) {
            components[taken++] = run;
        } else if (inRun) {
            ++taken;
        }
        run = 0;
        inRun = false;
    }
    // A run left open at the end fills blue only if exactly two runs came before it. "1,2"
    // therefore gives red 1 and green 0, and the 2 is dropped.
    if (inRun && taken == 2) {
        components[taken++] = run;
    }
    return Rgb(static_cast<int>(components[0]), static_cast<int>(components[1]),
               static_cast<int>(components[2]));
}

QColor ToQColor(TColor colour) {
    // The system colours by index, as a plain light desktop shows them.
    static constexpr std::array<uint32_t, 25> kSystemRgb{
        0xC8C8C8, 0x3A6EA5, 0x000080, 0x808080, 0xF0F0F0, 0xFFFFFF, 0x646464, 0x000000, 0x000000,
        0xFFFFFF, 0xB4B4B4, 0xF4F7FC, 0xABABAB, 0x0078D7, 0xFFFFFF, 0xF0F0F0, 0xA0A0A0, 0x6D6D6D,
        0x000000, 0x434E54, 0xFFFFFF, 0x696969, 0xE3E3E3, 0x000000, 0xFFFFE1};
    if (IsSystemColour(colour)) {
        const uint32_t index = colour & 0xFF;
        // An index past the end of the table gives black.
        return QColor(QRgb(index < kSystemRgb.size() ? kSystemRgb[index] : 0));
    }
    // Red comes from the lowest byte, green from the next and blue from the third.
    return QColor(static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
                  static_cast<int>((colour >> 16) & 0xFF));
}

} // namespace vellumo::skin
