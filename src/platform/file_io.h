#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace vellumo {

// Replaces the file at `path` with `contents`: the bytes go to a new temporary file in the
// same folder, which is flushed to disk and then renamed over `path`, so readers see either
// the old file or the whole new one. A symbolic link is followed and the file it points to
// is replaced (the temporary file is written beside that file); the new file keeps the old
// one's permission bits, and a new file gets those of any file the program creates. Stale
// temporary files of earlier saves into that folder are removed first (save_temporary.h).
// Throws std::runtime_error (naming the file and the reason) on failure; the temporary file
// is then removed and `path` is untouched.
void ReplaceFileContents(const std::filesystem::path& path, std::string_view contents);

// True when something is at `path` (a file, a link, whatever it is) or it cannot be looked
// at; false only when nothing is there.
bool SomethingIsAt(const std::filesystem::path& path);

// The whole contents of a regular file (or of one that a symbolic link points to), as
// bytes. Anything else (a FIFO, a device, a socket, a folder) is refused without being
// opened, so that reading never waits for a writer. Throws std::runtime_error naming the
// file and the reason when it cannot be read ("cannot read data/56109: No such file or
// directory", "cannot read data/56109: not a regular file").
std::string ReadWholeFile(const std::filesystem::path& path);

} // namespace vellumo
