/*
 * Holds the table of optional skin elements that drives their loading. Each row gives the section,
 * the set of keys read, the image keys, a fixed frame count and the SkinData member that keeps the
 * element. The member is a variant of pointers to members, one per element type. ElementOf turns a
 * row back into its loaded element as a base pointer, so callers can go through all the elements
 * the same way.
 */
#include "skin/data/skin_elements.h"

#include <array>

namespace vellumo::skin {

namespace {

// The rows are in load order. A frame count of 0, used only by the two scroll thumbs, means it is
// read from the section's FrameCount key, default 3. The Personality row reads the menuBar key of
// that section for the MenuBar element. For ComboButton, the loader replaces the second image with
// a mirrored copy of the first whenever that image exists.
constexpr std::array<ElementInfo, 26> kElements{{
    {"Progress", KeySet::Progress, "Bitmap", "Chunk", 2, &SkinData::Progress},
    {"Personality", KeySet::MenuBar, "menuBar", "", 2, &SkinData::MenuBar},
    {"GroupBoxEdge", KeySet::Plain, "Image", "", 2, &SkinData::GroupBoxEdge},
    {"GroupBox", KeySet::BoxLabel, "Image", "", 1, &SkinData::GroupBox},
    {"Toolbars", KeySet::Plain, "Image", "", 5, &SkinData::Toolbars},
    {"Tabs", KeySet::Border, "Image", "Border", 5, &SkinData::Tabs},
    {"StatusBarEdges", KeySet::Plain, "Image", "", 3, &SkinData::StatusBarEdges},
    {"ComboButton", KeySet::Border, "Image", "****", 4, &SkinData::ComboButton},
    {"SunkEdge", KeySet::Plain, "Image", "", 4, &SkinData::SunkEdge},
    {"ExtraImages", KeySet::Plain, "Image", "", 5, &SkinData::ExtraImages},
    {"Headerbar", KeySet::Plain, "Image", "", 5, &SkinData::Headerbar},
    {"MenuItem", KeySet::Plain, "Image", "", 5, &SkinData::MenuItem},
    {"MenuBackground", KeySet::Plain, "Image", "", 1, &SkinData::MenuBackground},
    {"Scrollbar", KeySet::Plain, "Image", "", 23, &SkinData::Scrollbar},
    {"HorzScroll", KeySet::Plain, "Image", "", 4, &SkinData::HorzScroll},
    {"VertScroll", KeySet::Plain, "Image", "", 4, &SkinData::VertScroll},
    {"HorzScrollThumb", KeySet::Plain, "Image", "", 0, &SkinData::HorzScrollThumb},
    {"VertScrollThumb", KeySet::Plain, "Image", "", 0, &SkinData::VertScrollThumb},
    {"Trackbar.ThumbHorz", KeySet::Plain, "Image", "", 5, &SkinData::TrackbarThumbHorz},
    {"Trackbar.ThumbVert", KeySet::Plain, "Image", "", 5, &SkinData::TrackbarThumbVert},
    {"Trackbar.ThumbLeft", KeySet::Plain, "Image", "", 5, &SkinData::TrackbarThumbLeft},
    {"Trackbar.ThumbRight", KeySet::Plain, "Image", "", 5, &SkinData::TrackbarThumbRight},
    {"Trackbar.ThumbUp", KeySet::Plain, "Image", "", 5, &SkinData::TrackbarThumbUp},
    {"Trackbar.ThumbDown", KeySet::Plain, "Image", "", 5, &SkinData::TrackbarThumbDown},
    {"UpDown.Horz", KeySet::Border, "Image", "GlyphImage", 8, &SkinData::UpDownHorz},
    {"UpDown.Vert", KeySet::Border, "Image", "GlyphImage", 8, &SkinData::UpDownVert},
}};

} // namespace

// The span views a static array, so it stays valid for the whole run of the program.
std::span<const ElementInfo> ElementTable() {
    return kElements;
}

const TDataSkinObject* ElementOf(const SkinData& data, const ElementInfo& info) {
    return std::visit(
        [&](auto field) -> const TDataSkinObject* {
            // Each alternative dereferences its own optional type. A border or box-label element
            // converts to a base pointer, and an empty optional gives null.
            const auto& element = data.*field;
            return element ? &*element : nullptr;
        },
        info.field);
}

} // namespace vellumo::skin
