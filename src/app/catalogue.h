#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vellumo {

// The built-in catalogue: 43 categories, each with its list of entries (the category's own
// name first), and the node id of every entry. Both tables are code page 936 bytes, one
// entry a line, lines joined by CR LF, 711 lines each.
//
// Name table: for each category N, the line "mark" N name, then one line per subcategory;
// closed by the line "mark44".
// Node table: line i belongs to line i of the name table and reads "*" N name id; closed
// by the line "*".
std::string_view NameTable();
std::string_view NodeTable();

inline constexpr int kCategoryCount = 43;

// The part of the name table that belongs to `category`: from just behind the first
// "mark"N to just before the first "mark"N+1. Empty when either marker is missing.
std::string_view CategorySlice(std::string_view nameTable, int category);

// The lines of a slice, split at CR LF; a final line break gives no empty entry.
std::vector<std::string> SliceEntries(std::string_view slice);

// The node id of the row `category` `name` of the node table: the key is the category
// number in decimal followed by the name, and only a whole row counts (the byte before is
// "*" and the bytes after it up to the line's CR are decimal digits), so a name that is the
// beginning of a longer one finds its own row. Empty when no row matches.
std::string LookupNodeId(std::string_view nodeTable, int category, std::string_view name);

} // namespace vellumo
