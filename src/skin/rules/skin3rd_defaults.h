#pragma once

#include <array>
#include <string_view>

namespace vellumo::skin {

inline constexpr int kDefaultSkin3rdRowCount = 85;

// The default `Skin3rd` rows of a new skin data, in order: a control class name, "=" and the
// skin kind that control classes of other libraries get.
const std::array<std::string_view, kDefaultSkin3rdRowCount>& DefaultSkin3rdRows();

} // namespace vellumo::skin
