#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vellumo::skin {

// Reader of the skin description: an ini-style text in code page 936 (byte strings).
// Section names and keys are matched without regard to the case of ASCII letters; the first
// occurrence of a section and the first line of a key are the only ones ever found.
class TQuickIni {
public:
    // Replaces what was read before by the lines of `text` (trimmed; empty lines and lines
    // starting with ";" dropped).
    void LoadFromStream(std::span<const uint8_t> text);

    // The value of the first line of `key` in `section`; `fallback` when the section or the
    // key is missing or that first line's value is empty.
    std::string ReadString(std::string_view section, std::string_view key,
                           std::string_view fallback) const;

    // ReadString read as a 32-bit integer: decimal with an optional sign, hexadecimal after
    // "$", or after "0x" / "0X" when longer than two characters; anything else gives `fallback`.
    int32_t ReadInteger(std::string_view section, std::string_view key, int32_t fallback) const;

    // The section names in file order, brackets removed and blanks trimmed.
    std::vector<std::string> ReadSections() const;

private:
    struct Line {
        bool header = false;
        std::string key; // lower-cased; empty for a header or a line without "="
        std::string value;
    };
    std::vector<Line> lines_;
    std::vector<std::pair<std::string, size_t>> sections_; // header line, index in lines_
};

// Removes every character with a code up to 32 at both ends.
std::string_view TrimBlanks(std::string_view text);

// The integer rule of ReadInteger on a value.
bool ParseInteger(std::string_view text, int32_t& value);

} // namespace vellumo::skin
