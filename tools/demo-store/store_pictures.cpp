#include "store_pictures.h"

#include "store_pages.h"

#include <array>
#include <cstdint>

namespace vellumo::demo {

namespace {

constexpr std::string_view kFont = "font-family=\"WenQuanYi Zen Hei, sans-serif\"";

// The store's colours: its orange, its link blue, its price red, and two darker shades.
constexpr std::array<std::string_view, 5> kCoverColours = {"#f90", "#039", "#c00", "#063", "#606"};

uint32_t Fnv1a(std::string_view text) {
    uint32_t hash = 2166136261u;
    for (const char c : text) {
        hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    }
    return hash;
}

// The first `count` characters of a UTF-8 text (a character is a lead byte and its
// continuation bytes).
std::string_view FirstCharacters(std::string_view text, int count) {
    size_t end = 0;
    while (end < text.size()) {
        if ((static_cast<unsigned char>(text[end]) & 0xC0) != 0x80 && count-- == 0) {
            break;
        }
        ++end;
    }
    return text.substr(0, end);
}

// The xmlns value is the name of the SVG namespace, which a browser needs to take the
// document for a picture; it is a name, never an address anything is fetched from.
std::string Svg(int width, int height, std::string_view body) {
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(width) +
           "\" height=\"" + std::to_string(height) + "\" viewBox=\"0 0 " + std::to_string(width) +
           " " + std::to_string(height) + "\">" + std::string(body) + "</svg>\n";
}

std::string Label(int x, int y, int size, std::string_view fill, std::string_view text) {
    return "<text x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) +
           "\" text-anchor=\"middle\" font-size=\"" + std::to_string(size) + "\" fill=\"" +
           std::string(fill) + "\" " + std::string(kFont) + ">" + EscapeMarkup(text) + "</text>";
}

std::string Logo() {
    return Svg(160, 40,
               "<rect width=\"160\" height=\"40\" fill=\"#fff\"/>" +
                   Label(80, 26, 18, "#039", "卓越亚马逊") +
                   "<rect y=\"34\" width=\"160\" height=\"3\" fill=\"#f90\"/>");
}

std::string CartButton() {
    return Svg(84, 20,
               "<rect width=\"84\" height=\"20\" rx=\"4\" fill=\"#f90\"/>" +
                   Label(42, 15, 12, "#fff", "加入购物车"));
}

} // namespace

std::string CoverPicture(const DemoProduct& product) {
    const std::string_view colour = kCoverColours[Fnv1a(product.id) % kCoverColours.size()];
    const std::string_view title = product.title;
    const std::string_view firstLine = FirstCharacters(title, 4);
    const std::string_view secondLine = FirstCharacters(title.substr(firstLine.size()), 4);
    return Svg(90, 120,
               "<rect width=\"90\" height=\"120\" fill=\"#fff\" stroke=\"#999\"/>"
               "<rect x=\"6\" y=\"6\" width=\"78\" height=\"70\" fill=\"" +
                   std::string(colour) + "\"/>" + Label(45, 36, 16, "#fff", firstLine) +
                   Label(45, 60, 16, "#fff", secondLine) +
                   Label(45, 100, 10, "#666", FirstCharacters(product.author, 8)));
}

std::optional<std::string> StorePicture(std::string_view name) {
    if (name == "logo.gif") {
        return Logo();
    }
    if (name == "btn-cart.gif") {
        return CartButton();
    }
    constexpr std::string_view kCoverSuffix = ".jpg";
    if (!name.ends_with(kCoverSuffix)) {
        return std::nullopt;
    }
    const auto product = ProductById(name.substr(0, name.size() - kCoverSuffix.size()));
    if (!product) {
        return std::nullopt;
    }
    return CoverPicture(*product);
}

} // namespace vellumo::demo
