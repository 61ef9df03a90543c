/*
 * Reads the built-in catalogue tables by plain byte search. CategorySlice cuts a category's part
 * of the name table between two "mark" markers, and SliceEntries splits that part into lines.
 * LookupNodeId finds an entry's id in the node table with a key made of the category number and
 * the entry's name. Every search goes through FindMarker, and a negative position from it counts
 * as not found.
 */
#include "app/catalogue.h"

#include "text/marker.h"

#include <algorithm>
#include <cctype>

namespace vellumo {

namespace {

std::string CategoryMarker(int category) {
    return "mark" + std::to_string(category);
}

bool IsDigit(char c) {
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

// True when the bytes from `from` up to the next CR (or the end) are one or more digits.
bool DigitsToLineEnd(std::string_view text, size_t from) {
    size_t end = from;
    // Only CR ends the line; an LF before it counts as a non-digit.
    while (end < text.size() && text[end] != '\r') {
        ++end;
    }
    return end > from && std::all_of(text.begin() + from, text.begin() + end, IsDigit);
}

} // namespace

std::string_view CategorySlice(std::string_view nameTable, int category) {
    const std::string startMarker = CategoryMarker(category);
    const int32_t start = FindMarker(startMarker, nameTable, 0);
    if (start < 0) {
        return {};
    }
    const int32_t begin = start + static_cast<int32_t>(startMarker.size());
    // The closing search starts behind the opening marker. For category 43 it is the closing line
    // "mark44" that ends the slice.
    const int32_t end = FindMarker(CategoryMarker(category + 1), nameTable, begin);
    if (end < 0) {
        return {};
    }
    return nameTable.substr(static_cast<size_t>(begin), static_cast<size_t>(end - begin));
}

std::vector<std::string> SliceEntries(std::string_view slice) {
    std::vector<std::string> entries;
    size_t from = 0;
    while (from < slice.size()) {
        size_t end = slice.find("\r\n", from);
        if (end == std::string_view::npos) {
            end = slice.size();
        }
        entries.emplace_back(slice.substr(from, end - from));
        // Skipping 2 steps over the CR LF. A slice that ends in CR LF stops with from equal to its
        // size, so no empty entry follows. An empty slice gives no entries at all.
        from = end + 2;
    }
    return entries;
}

std::string LookupNodeId(std::string_view nodeTable, int category, std::string_view name) {
    const std::string key = std::to_string(category) + std::string(name);
    // The table begins with the "*" of its first row, so the search starts behind it.
    for (int32_t at = FindMarker(key, nodeTable, 1); at >= 0;
         at = FindMarker(key, nodeTable, at + 1)) {
        const size_t idStart = static_cast<size_t>(at) + key.size();
        // Reading the byte at at - 1 stays inside the table because the search starts at 1. For
        // category 3 and name "Books", the key "3Books" also occurs inside "*13Books456", but the
        // byte before it is "1", so that row is skipped.
        if (nodeTable[static_cast<size_t>(at) - 1] != '*' || !DigitsToLineEnd(nodeTable, idStart)) {
            continue;
        }
        size_t idEnd = nodeTable.find('*', idStart);
        if (idEnd == std::string_view::npos) {
            idEnd = nodeTable.size();
        }
        const std::string_view row = nodeTable.substr(idStart, idEnd - idStart);
        // The id runs to the next "*" and is then cut at its CR. For example "*3Books123\r\n*"
        // gives "123".
        return std::string(row.substr(0, row.find('\r')));
    }
    return {};
}

} // namespace vellumo
