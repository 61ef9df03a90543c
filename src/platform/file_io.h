#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace vellumo {

// Replaces the file at `path` with `contents`: the bytes go to a new temporary file in the
// same folder, which is flushed to disk and then renamed over `path`, so readers see either
// the old file or the whole new one. Throws std::runtime_error (naming the file and the
// reason) on failure; the temporary file is then removed and `path` is untouched.
void ReplaceFileContents(const std::filesystem::path& path, std::string_view contents);

// The whole contents of a file, as bytes. Throws std::runtime_error naming the file and the
// reason when it cannot be read ("cannot read data/56109: No such file or directory").
std::string ReadWholeFile(const std::filesystem::path& path);

} // namespace vellumo
