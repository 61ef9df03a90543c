#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vellumo {

// The eight fields of one product, code page 936 bytes, as views into the text they were
// found in (a listing page, or a list line).
struct ProductFields {
    std::string_view id;
    std::string_view title;
    std::string_view author;
    std::string_view publisher;
    std::string_view pubDate;
    std::string_view listPrice;
    std::string_view storePrice;
    std::string_view stock;
};

// The fields joined into a list line as they are: title, "  ", author, "  ", publisher,
// "  ", date, " 市场价：", list price, " 卓越价：", store price, " 存货：", stock, "  ID：",
// id (labels in code page 936). Empty fields leave their labels in place.
std::string JoinListLine(const ProductFields& product);

// Splits a list line back into its fields, as views into `line`. The labels are searched
// from the right (the id behind the last "  ID：", the stock before it behind the last
// " 存货：", and so on, then the date, publisher and author behind the last three gaps of two
// blanks), so a title may hold any of them. A gap is the last two blanks of a run, so blanks
// a field starts with go to the field before it. Empty when a label or gap is missing.
std::optional<ProductFields> SplitListLine(std::string_view line);

} // namespace vellumo
