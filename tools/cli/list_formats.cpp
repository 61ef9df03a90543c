#include "list_formats.h"

#include "listing/list_line_fields.h"
#include "platform/code_page.h"

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>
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

// The eight fields of a line in UTF-8, in FieldNames() order; `split` tells whether the
// line split or was kept whole as the title.
Fields FieldsOf(const std::string& line, bool& split) {
    const std::optional<ProductFields> fields = SplitListLine(line);
    split = fields.has_value();
    if (!split) {
        return {Cp936ToUtf8(line)};
    }
    return {Cp936ToUtf8(fields->title),     Cp936ToUtf8(fields->author),
            Cp936ToUtf8(fields->publisher), Cp936ToUtf8(fields->pubDate),
            Cp936ToUtf8(fields->listPrice), Cp936ToUtf8(fields->storePrice),
            Cp936ToUtf8(fields->stock),     Cp936ToUtf8(fields->id)};
}

// One row: the fields, tabs and line breaks inside them made blanks, between tabs.
void AppendTsvRow(std::string& text, Fields fields) {
    for (size_t i = 0; i < fields.size(); ++i) {
        std::string& field = fields[i];
        std::replace_if(
            field.begin(), field.end(), [](char c) { return c == '\t' || c == '\r' || c == '\n'; },
            ' ');
        text += field;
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

std::string FormatTsv(const std::vector<std::string>& lines, size_t& unsplitLines) {
    std::string text;
    AppendTsvRow(text, FieldNames());
    for (const std::string& line : lines) {
        bool split = false;
        AppendTsvRow(text, FieldsOf(line, split));
        unsplitLines += split ? 0 : 1;
    }
    return text;
}

std::string FormatJson(const std::vector<std::string>& lines, size_t& unsplitLines) {
    // Keys in the order of the line, not sorted.
    nlohmann::ordered_json array = nlohmann::ordered_json::array();
    for (const std::string& line : lines) {
        bool split = false;
        const Fields fields = FieldsOf(line, split);
        unsplitLines += split ? 0 : 1;
        nlohmann::ordered_json object = nlohmann::ordered_json::object();
        for (size_t i = 0; i < fields.size(); ++i) {
            object[FieldNames()[i]] = fields[i];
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
    FormattedList result{{}, 0};
    switch (format) {
    case ListFormat::Lines:
        result.text = FormatLines(lines);
        break;
    case ListFormat::Tsv:
        result.text = FormatTsv(lines, result.unsplitLines);
        break;
    case ListFormat::Json:
        result.text = FormatJson(lines, result.unsplitLines);
        break;
    }
    return result;
}

} // namespace vellumo::cli
