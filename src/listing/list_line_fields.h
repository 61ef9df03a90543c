#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vellumo {

// The texts that stand between the fields of a list line, code page 936 bytes.
struct ListLineLabels {
    std::string gap;        // "  " behind title, author and publisher
    std::string listPrice;  // " 市场价：" behind the date
    std::string storePrice; // " 卓越价：" behind the list price
    std::string stock;      // " 存货：" behind the store price
    std::string id;         // "  ID：" behind the stock
};

const ListLineLabels& ListLabels();

// The eight fields of a list line, code page 936 bytes, in the order the line shows them.
struct ListLineFields {
    std::string title;
    std::string author;
    std::string publisher;
    std::string date;
    std::string listPrice;
    std::string price;
    std::string stock;
    std::string id;
};

// Splits a list line back into its fields. The labels are searched from the right (the id
// behind the last "  ID：", the stock before it behind the last " 存货：", and so on, then
// the date, publisher and author behind the last three gaps), so a title may hold any of
// them. A gap is the last two blanks of a run, so blanks a field starts with go to the field
// before it. Empty when a label or gap is missing.
std::optional<ListLineFields> SplitListLine(std::string_view line);

} // namespace vellumo
