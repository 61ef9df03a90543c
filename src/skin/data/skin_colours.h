#pragma once

#include "skin/data/colour.h"

#include <cstddef>
#include <iterator>
#include <string_view>
#include <variant>

namespace vellumo::skin {

// The sixteen colours of [Colours]. A skin data starts from DefaultColours(); the members
// hold black only until then.
struct TSkinColours {
    TColor WindowText = 0;
    TColor ButtonFace = 0;
    TColor Scrollbar = 0;
    TColor HilightText = 0;
    TColor Hilight = 0;
    TColor Menubar = 0;
    TColor Menu = 0;
    TColor MenuText = 0;
    TColor ButtonText = 0;
    TColor ButtonHilight = 0;
    TColor Buttonlight = 0;
    TColor ButtonShadow = 0;
    TColor ButtonDkShadow = 0;
    TColor MenuBarText = 0;
    TColor TitleTextActive = 0;
    TColor TitleTextNoActive = 0;
};

using ColourField = TColor TSkinColours::*;

// What a key the description leaves out takes: a system colour, or the colour of a key read
// before it.
using ColourFallback = std::variant<SystemColourIndex, ColourField>;

// One key of [Colours]: its name, the member that keeps it and its fallback.
struct ColourKey {
    std::string_view name;
    ColourField field;
    ColourFallback fallback;
};

// The keys in the order they are read (and listed).
inline constexpr ColourKey kColourKeys[] = {
    {"WindowText", &TSkinColours::WindowText, kColourWindowText},
    {"ButtonFace", &TSkinColours::ButtonFace, kColourButtonFace},
    {"Scrollbar", &TSkinColours::Scrollbar, kColourScrollbar},
    {"HilightText", &TSkinColours::HilightText, kColourHighlightText},
    {"Hilight", &TSkinColours::Hilight, kColourHighlight},
    {"Menubar", &TSkinColours::Menubar, &TSkinColours::ButtonFace},
    {"Menu", &TSkinColours::Menu, kColourMenu},
    {"MenuText", &TSkinColours::MenuText, kColourMenuText},
    {"ButtonText", &TSkinColours::ButtonText, kColourButtonText},
    {"ButtonHilight", &TSkinColours::ButtonHilight, kColourButtonHighlight},
    {"Buttonlight", &TSkinColours::Buttonlight, kColourButtonHighlight},
    {"ButtonShadow", &TSkinColours::ButtonShadow, kColourButtonShadow},
    {"ButtonDkShadow", &TSkinColours::ButtonDkShadow, kColour3dDarkShadow},
    {"MenuBarText", &TSkinColours::MenuBarText, kColourMenuText},
    {"TitleTextActive", &TSkinColours::TitleTextActive, kColourCaptionText},
    {"TitleTextNoActive", &TSkinColours::TitleTextNoActive, kColourInactiveCaptionText},
};
static_assert(std::size(kColourKeys) == 16);

namespace detail {

// Every member is kept by one key, and a key that falls back to another one's colour comes
// after it, so that colour has been read by then.
constexpr bool ColourKeysAreConsistent() {
    for (size_t i = 0; i < std::size(kColourKeys); ++i) {
        for (size_t j = 0; j < i; ++j) {
            if (kColourKeys[j].field == kColourKeys[i].field) {
                return false;
            }
        }
        const auto* sameAs = std::get_if<ColourField>(&kColourKeys[i].fallback);
        if (sameAs == nullptr) {
            continue;
        }
        bool readBefore = false;
        for (size_t j = 0; j < i; ++j) {
            readBefore = readBefore || kColourKeys[j].field == *sameAs;
        }
        if (!readBefore) {
            return false;
        }
    }
    return true;
}
static_assert(ColourKeysAreConsistent());

} // namespace detail

// The colour `key` takes when the description leaves it out; `readBefore` holds the keys
// read before it.
TColor FallbackColour(const ColourKey& key, const TSkinColours& readBefore);

// The colours of a description without [Colours]: every key at its fallback.
TSkinColours DefaultColours();

} // namespace vellumo::skin
