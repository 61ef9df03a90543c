#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace vellumo {

// List files hold one list line per text line, code page 936, no byte-order mark, no
// header; the auto-saved list of a node is the file named by the node id in the folder
// "data" of the program folder.

// A list file could not be read or written; what() names the file and the reason.
class ListFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Splits a list file's text into entries: CR, LF or CR LF ends an entry (LF CR is two
// ends), a final entry without a line break counts, a break at the very end adds no empty
// entry, an empty line in the middle is an empty entry, and a NUL byte ends the text.
std::vector<std::string> SplitListText(std::string_view text);

// Each line followed by CR LF; an empty list gives an empty text.
std::string JoinListText(const std::vector<std::string>& lines);

// Reads a list file. Throws ListFileError when it cannot be read.
std::vector<std::string> ReadListFile(const std::filesystem::path& path);

// What writing an empty list does to an existing file of the same name.
enum class EmptyList {
    ReplacesTheFile, // the file becomes an empty list (the user chose it)
    LeavesTheFile,   // the file stays as it is: an empty list never replaces a saved one
};

// Writes a list file, replacing any earlier file of that name. The text goes to a
// temporary file beside it that is then renamed over the old one, so a failure never
// leaves a half-written list. With EmptyList::LeavesTheFile an empty list is not written
// over anything already at `path` (a file, a link, whatever it is). True when written,
// false when left. Throws ListFileError on failure.
bool WriteListFile(const std::filesystem::path& path, const std::vector<std::string>& lines,
                   EmptyList emptyList = EmptyList::ReplacesTheFile);

// The auto-saved list of a node: programFolder + "data/" + node id.
std::filesystem::path AutoSavePath(const std::filesystem::path& programFolder,
                                   std::string_view nodeId);

// AutoSaveList: writes the full list as the node's auto-saved list, creating the folder
// "data" (and any missing parents) first. With an empty node id there is nothing to name
// the file by, and an empty list (a failed or cancelled download, say) never replaces a
// saved list: then nothing is written and false is returned. True when written. Throws
// ListFileError when the folder cannot be created or the file cannot be written, and for a
// node id that would name something other than a file in "data" ("/" inside, "." or "..").
bool AutoSaveList(const std::filesystem::path& programFolder, std::string_view nodeId,
                  const std::vector<std::string>& lines);

// FilterList: the lines of `fullList`, in order, that contain `searchText` as a byte
// sequence (case-sensitive). An empty search text occurs in no line.
std::vector<std::string> FilterList(const std::vector<std::string>& fullList,
                                    std::string_view searchText);

// The product id of a list line (PanelOpenClick): the rest of the line behind the first
// "ID：" (4 bytes in code page 936). A line without it gives the line from its fourth byte
// on: the offset of the missing marker (-1) plus the marker's length.
std::string ProductIdOfLine(std::string_view line);

} // namespace vellumo
