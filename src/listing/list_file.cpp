/*
 * Converts between a list file's bytes and its lines, turns file errors into ListFileError, and
 * decides where a node's list is auto-saved and when an empty list may overwrite it. Reading
 * splits on any line break while writing always uses CR LF, so a list read and written back keeps
 * its lines unless a line held CR, LF or NUL.
 */
#include "listing/list_file.h"

#include "platform/code_page.h"
#include "platform/file_io.h"
#include "text/marker.h"

namespace vellumo {

std::vector<std::string> SplitListText(std::string_view text) {
    text = text.substr(0, text.find('\0'));
    std::vector<std::string> lines;
    size_t begin = 0;
    while (begin < text.size()) {
        const size_t end = text.find_first_of("\r\n", begin);
        if (end == std::string_view::npos) {
            lines.emplace_back(text.substr(begin));
            break;
        }
        lines.emplace_back(text.substr(begin, end - begin));
        begin = end + 1;
        // A CR followed by LF is one break; for "a\n\rb" the LF and the CR each end an entry,
        // giving "a", "" and "b".
        if (text[end] == '\r' && begin < text.size() && text[begin] == '\n') {
            ++begin;
        }
    }
    return lines;
}

std::string JoinListText(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += line;
        text += "\r\n";
    }
    return text;
}

std::vector<std::string> ReadListFile(const std::filesystem::path& path) {
    try {
        // ReadWholeFile's runtime_error is rethrown as ListFileError with the same text, so
        // callers need catch only one type.
        return SplitListText(ReadWholeFile(path));
    } catch (const std::runtime_error& error) {
        throw ListFileError(error.what());
    }
}

bool WriteListFile(const std::filesystem::path& path, const std::vector<std::string>& lines,
                   EmptyList emptyList) {
    // Only this combination skips the write; a non-empty list, or ReplacesTheFile, always reaches
    // ReplaceFileContents.
    if (lines.empty() && emptyList == EmptyList::LeavesTheFile && SomethingIsAt(path)) {
        return false;
    }
    try {
        ReplaceFileContents(path, JoinListText(lines));
        return true;
    } catch (const std::exception& error) {
        throw ListFileError(error.what());
    }
}

std::filesystem::path AutoSavePath(const std::filesystem::path& programFolder,
                                   std::string_view nodeId) {
    return programFolder / "data" / std::string(nodeId);
}

bool AutoSaveList(const std::filesystem::path& programFolder, std::string_view nodeId,
                  const std::vector<std::string>& lines) {
    if (nodeId.empty()) {
        return false;
    }
    // The name must stay a file inside "data".
    if (nodeId.find('/') != std::string_view::npos || nodeId == "." || nodeId == "..") {
        throw ListFileError("cannot name a list file by the node id '" + std::string(nodeId) + "'");
    }
    const std::filesystem::path path = AutoSavePath(programFolder, nodeId);
    std::error_code error;
    // create_directories reports no error when the folder already exists.
    std::filesystem::create_directories(path.parent_path(), error);
    if (error) {
        throw ListFileError("cannot create the folder " + path.parent_path().string() + ": " +
                            error.message());
    }
    return WriteListFile(path, lines, EmptyList::LeavesTheFile);
}

std::vector<std::string> FilterList(const std::vector<std::string>& fullList,
                                    std::string_view searchText) {
    std::vector<std::string> found;
    for (const std::string& line : fullList) {
        // A negative position from FindMarker means the text was not found.
        if (FindMarker(searchText, line, 0) >= 0) {
            found.push_back(line);
        }
    }
    return found;
}

std::string ProductIdOfLine(std::string_view line) {
    static const std::string marker = Utf8ToCp936("ID：");
    // Without the marker the offset is -1 + 4, the line from its fourth byte on.
    const int64_t from =
        static_cast<int64_t>(FindMarker(marker, line, 0)) + static_cast<int64_t>(marker.size());
    // min keeps a short line from throwing: for "ab" without the marker the offset 3 exceeds its
    // length 2 and the result is empty.
    return std::string(line.substr(std::min<size_t>(static_cast<size_t>(from), line.size())));
}

} // namespace vellumo
