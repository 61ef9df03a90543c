#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vellumo::cli {

// How the tool writes a list: as its lines, as tab-separated fields with a header row, or
// as one JSON array of objects. All three in UTF-8.
enum class ListFormat { Lines, Tsv, Json };

// Takes the value of --format ("lines", "tsv" or "json") into `format`. Returns the problem
// with the value, or empty when it names a format.
std::string ReadFormatOption(std::string_view value, ListFormat& format);

struct FormattedList {
    std::string text;    // UTF-8
    size_t unsplitLines; // lines kept whole in the title field, as they do not split
};

// The list lines (code page 936) in the format. For tsv and json each line is split into
// its eight fields; a line that does not split is kept whole as the title, with the other
// fields empty. In tsv, tabs and line breaks inside fields become blanks.
FormattedList FormatList(const std::vector<std::string>& lines, ListFormat format);

} // namespace vellumo::cli
