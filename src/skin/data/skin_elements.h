#pragma once

#include "skin/data/skin_data.h"

#include <span>
#include <string_view>
#include <variant>

namespace vellumo::skin {

// Which keys an optional element reads besides its image.
enum class KeySet {
    Plain,    // Style, margins, Trans, Tile, the three colours and their "2" forms
    Border,   // as Plain without Style, plus the second image
    Progress, // second image from Chunk; Style, margins, Trans, Tile; no colours
    BoxLabel, // as Plain, plus the background alignment and shifts
    MenuBar,  // TileMenu, TileLeftMenu, TileRightMenu
};

using ObjectField = std::optional<TDataSkinObject> SkinData::*;
using BorderField = std::optional<TDataSkinBorder> SkinData::*;
using BoxLabelField = std::optional<TDataSkinBoxLabel> SkinData::*;

// One row of the element table: where an optional element is read from and kept.
struct ElementInfo {
    std::string_view section;
    KeySet keys;
    std::string_view imageKey;
    std::string_view secondImageKey; // empty when the element has no second image
    int frameCount;                  // 0: read from the section's FrameCount, default 3
    std::variant<ObjectField, BorderField, BoxLabelField> field;
};

// The optional elements in the order they are loaded.
std::span<const ElementInfo> ElementTable();

// The element a row stands for in `data`, or null when the skin lacks it.
const TDataSkinObject* ElementOf(const SkinData& data, const ElementInfo& info);

} // namespace vellumo::skin
