#pragma once

#include "skin/data/lzh.h"
#include "skin/data/skin_report.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vellumo::skin {

// The skin container: the decompressed image of a skin file. A 16-byte header (version
// 20000, the length of the name text, two reserved words), the entry names one per line,
// a table of 32-bit sizes, then the entries' bytes back to back.
class TSkinReader {
public:
    static constexpr uint32_t kFormatVersion = 20000;
    static constexpr size_t kMaxEntries = 1001;

    // Decompresses and reads the container. A container of another version, and one whose
    // directory does not fit its image (more than 1001 names, a name text longer than the
    // image, sizes past the data area), is refused: `report` gets the older-file message and
    // the reader stays empty.
    bool ReadSkin(std::span<const uint8_t> skinFile, SkinReport& report);

    // The bytes of the first entry named `name` (compared lower-cased); empty when none.
    Bytes GetEntry(std::string_view name) const;

    // The bytes of the first entry whose lower-case name contains `part` (compared as
    // given, so callers pass lower-case text); `name` gets the entry's name. When none
    // matches the result is empty and `name` is left as it was.
    Bytes FindEntry(std::string_view part, std::string& name) const;

    // Entry names, lower-cased, in file order, with their sizes.
    const std::vector<std::string>& Names() const { return names_; }
    uint32_t SizeOf(size_t entry) const { return sizes_[entry]; }

private:
    Bytes EntryBytes(size_t entry) const;

    std::vector<std::string> names_;
    std::array<uint32_t, kMaxEntries> sizes_{};
    std::vector<size_t> offsets_; // where each entry starts in the data area
    Bytes data_;
    std::array<uint8_t, 16> header_{};
};

// Splits text into lines as a string list does: a line ends at CR, LF or CR LF, a last line
// without a line end counts, a line end at the very end adds no empty line, and a NUL byte
// ends the text.
std::vector<std::string> SplitLines(std::string_view text);

} // namespace vellumo::skin
