#pragma once

#include "demo_catalogue.h"

#include <optional>
#include <string>
#include <string_view>

namespace vellumo::demo {

// The demo store's pictures, drawn as small SVG documents (served as image/svg+xml under the
// image addresses its pages use), so that no image library is needed.

// A book cover, 90 x 120: a band in one of the store's colours, chosen by the product id so
// the same book always looks the same, with the first characters of the title on it.
std::string CoverPicture(const DemoProduct& product);

// The picture at "/images/<name>": the store's logo ("logo.gif"), the cart button
// ("btn-cart.gif") or the cover of a product ("<id>.jpg"); nothing for any other name.
std::optional<std::string> StorePicture(std::string_view name);

} // namespace vellumo::demo
