#include "list_formats.h"

#include "listing/list_line_fields.h"
#include "platform/code_page.h"

#include <array>
#include <nlohmann/json.hpp>
#include <optional>
#include <utility>

namespace vellumo::cli {

namespace {

using Fields = std::array<std::string, 8>;

// The names of the fields: the tsv header row and the json keys.
const Fields& FieldNames() {
    static const Fields names = {"title",      "author", "publisher", "date",
                                 "list price", "price",  "stock",     "id"};
    return names;
}

// The lines' fields in UTF-8, one row per line in FieldNames() order, and how many lines
// did not split and were kept whole as the title.
struct Rows {
    std::vector<Fields> fields;
    size_t unsplitLines = 0;
};

Rows RowsOf(const std::vector<std::string>& lines) {
    Rows rows;
    rows.fields.reserve(lines.size());
    for (const std::string& line : lines) {
        const std::optional<ProductFields> fields = SplitListLine(line);
        if (!fields) {
            rows.fields.push_back({Cp936ToUtf8(line)});
            ++rows.unsplitLines;
            continue;
        }
        rows.fields.push_back({Cp936ToUtf8(fields->title), Cp936ToUtf8(fields->author),
                               Cp936ToUtf8(fields->publisher), Cp936ToUtf8(fields->pubDate),
                               Cp936ToUtf8(fields->listPrice), Cp936ToUtf8(fields->storePrice),
                               Cp936ToUtf8(fields->stock), Cp936ToUtf8(fields->id)});
    }
    return rows;
}

// One row: the fields, tabs and line breaks inside them made blanks, between tabs.
void AppendTsvRow(std::string& text, const Fields& fields) {
    for (size_t i = 0; i < fields.size(); ++i) {
        for (const char c : fields[i]) {
            text += c == '\t' || c == '\r' || c == '\n' ? ' ' : c;
        }
        text += i + 1 < fields.size() ? '\t' : '\n';
    }
}

std::string FormatLines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += Cp936ToUtf8(line) + "\n";
    }
    return text;
}

std::string FormatTsv(const std::vector<Fields>& rows) {
    std::string text;
    AppendTsvRow(text, FieldNames());
    for (const Fields& row : rows) {
        AppendTsvRow(text, row);
    }
    return text;
}

std::string FormatJson(const std::vector<Fields>& rows) {
    // Keys in the order of the line, not sorted.
    nlohmann::ordered_json array = nlohmann::ordered_json::array();
    for (const Fields& row : rows) {
        nlohmann::ordered_json object = nlohmann::ordered_json::object();
        for (size_t i = 0; i < row.size(); ++i) {
            object[FieldNames()[i]] = row[i];
        }
        array.push_back(std::move(object));
    }
    return array.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
}

} // namespace

std::string ReadFormatOption(std::string_view value, ListFormat& format) {
    constexpr std::pair<std::string_view, ListFormat> kNames[] = {
        {"lines", ListFormat::Lines}, {"tsv", ListFormat::Tsv}, {"json", ListFormat::Json}};
    for (const auto& [name, named] : kNames) {
        if (name == value) {
            format = named;
            return {};
        }
    }
    return "--format takes lines, tsv or json";
}

FormattedList FormatList(const std::vector<std::string>& lines, ListFormat format) {
    if (format == ListFormat::Lines) {
        return {FormatLines(lines), 0};
    }
    const Rows rows = RowsOf(lines);
    return {format == ListFormat::Tsv ? FormatTsv(rows.fields) : FormatJson(rows.fields),
            rows.unsplitLines};
}

} // namespace vellumo::cli
