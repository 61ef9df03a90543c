/*
 * Gives each [Colours] key the colour it takes when the description leaves it out: either a system
 * colour or the colour of a key read earlier.
 */
#include "skin/data/skin_colours.h"

namespace vellumo::skin {

TColor FallbackColour(const ColourKey& key, const TSkinColours& readBefore) {
    if (const auto* sameAs = std::get_if<ColourField>(&key.fallback)) {
        // The static_assert in the header ensures that the member named here comes earlier in
        // kColourKeys, so it has already been filled.
        return readBefore.**sameAs;
    }
    return SystemColour(std::get<SystemColourIndex>(key.fallback));
}

TSkinColours DefaultColours() {
    TSkinColours colours;
    for (const ColourKey& key : kColourKeys) {
        // The colours are passed while only partly filled, so Menubar takes the ButtonFace set
        // just before it.
        colours.*key.field = FallbackColour(key, colours);
    }
    return colours;
}

} // namespace vellumo::skin
