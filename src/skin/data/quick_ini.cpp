/*
 * Reads INI text. LoadFromStream keeps, in order, every trimmed line that is neither blank nor a
 * ';' comment, and notes where each section header sits. ReadString finds the first matching
 * header and scans the lines after it, up to the next header, for the key. ReadInteger parses the
 * found text with ParseInteger, and ReadSections lists the header names. Lookups need a prior
 * LoadFromStream, and each load replaces everything.
 */
#include "skin/data/quick_ini.h"

#include "skin/data/skin_reader.h"
#include "text/ascii.h"

#include <algorithm>

namespace vellumo::skin {

namespace {

bool IsSectionHeader(std::string_view line) {
    return line.size() >= 2 && line.front() == '[' && line.back() == ']';
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [&](char x, char y) { return lower(x) == lower(y); });
}

int DigitValue(char c, int base) {
    // 99 is above any base, so a character that is not a digit gives -1, and so do 'a' to 'f' in
    // base 10.
    int value = 99;
    if (c >= '0' && c <= '9') {
        value = c - '0';
    } else if (c >= 'a' && c <= 'f') {
        value = c - 'a' + 10;
    } else if (c >= 'A' && c <= 'F') {
        value = c - 'A' + 10;
    }
    return value < base ? value : -1;
}

} // namespace

std::string_view TrimBlanks(std::string_view text) {
    // Every byte up to 32, meaning the space and the control characters, counts as blank; the cast
    // keeps bytes above 127 out of that range.
    const auto blank = [](char c) { return static_cast<unsigned char>(c) <= 32; };
    while (!text.empty() && blank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && blank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

bool ParseInteger(std::string_view text, int32_t& value) {
    bool negative = false;
    int base = 10;
    // The 0x prefix is taken only with no sign before it and needs a digit after it; a sign may
    // instead come before '$', so "-$10" gives -16.
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        base = 16;
        text.remove_prefix(2);
    } else {
        if (!text.empty() && (text[0] == '-' || text[0] == '+')) {
            negative = text[0] == '-';
            text.remove_prefix(1);
        }
        if (!text.empty() && text[0] == '$') {
            base = 16;
            text.remove_prefix(1);
        }
    }
    if (text.empty()) {
        return false;
    }
    // Hexadecimal takes all 32 bits ($FFFFFFFF is -1); decimal must fit a signed integer.
    const uint64_t limit = base == 16 ? 0xFFFFFFFFull : (negative ? 0x80000000ull : 0x7FFFFFFFull);
    uint64_t magnitude = 0;
    for (const char c : text) {
        const int digit = DigitValue(c, base);
        if (digit < 0) {
            return false;
        }
        magnitude = magnitude * static_cast<unsigned>(base) + static_cast<unsigned>(digit);
        // The check runs after every digit, so the magnitude never grows past the limit times 16
        // plus 15 and cannot wrap.
        if (magnitude > limit) {
            return false;
        }
    }
    // The negation wraps in 64 bits, and the low 32 bits hold the two's-complement result:
    // "-2147483648" gives 0x80000000, the smallest int.
    const auto bits = static_cast<uint32_t>(negative ? 0 - magnitude : magnitude);
    value = static_cast<int32_t>(bits);
    return true;
}

void TQuickIni::LoadFromStream(std::span<const uint8_t> text) {
    lines_.clear();
    sections_.clear();
    const std::string_view all(reinterpret_cast<const char*>(text.data()), text.size());
    for (const std::string& raw : SplitLines(all)) {
        const std::string_view line = TrimBlanks(raw);
        if (line.empty() || line.front() == ';') {
            continue;
        }
        // A line with no '=' still gets an entry, with an empty key, which ReadString never
        // matches.
        Line& listed = lines_.emplace_back();
        if (IsSectionHeader(line)) {
            listed.header = true;
            // The header is stored trimmed and with its brackets, together with its index in
            // lines_.
            sections_.emplace_back(line, lines_.size() - 1);
            continue;
        }
        const size_t equals = line.find('=');
        if (equals == std::string_view::npos) {
            continue;
        }
        listed.key = AsciiLower(TrimBlanks(line.substr(0, equals)));
        listed.value = TrimBlanks(line.substr(equals + 1));
    }
}

std::string TQuickIni::ReadString(std::string_view section, std::string_view key,
                                  std::string_view fallback) const {
    const std::string header = "[" + std::string(section) + "]";
    // With duplicate headers only the first is searched; the match ignores ASCII case and includes
    // the brackets.
    const auto found = std::find_if(sections_.begin(), sections_.end(), [&](const auto& s) {
        return EqualsIgnoringCase(s.first, header);
    });
    if (found == sections_.end()) {
        return std::string(fallback);
    }
    const std::string wanted = AsciiLower(key);
    for (size_t i = found->second + 1; i < lines_.size() && !lines_[i].header; ++i) {
        if (!lines_[i].key.empty() && lines_[i].key == wanted) {
            // The first matching key wins, and an empty value counts as missing.
            return lines_[i].value.empty() ? std::string(fallback) : lines_[i].value;
        }
    }
    return std::string(fallback);
}

int32_t TQuickIni::ReadInteger(std::string_view section, std::string_view key,
                               int32_t fallback) const {
    int32_t value = fallback;
    // A missing key reads as an empty string, which ParseInteger refuses, so the fallback is
    // returned.
    return ParseInteger(ReadString(section, key, ""), value) ? value : fallback;
}

std::vector<std::string> TQuickIni::ReadSections() const {
    std::vector<std::string> names;
    for (const auto& [header, line] : sections_) {
        // The brackets are removed and any blanks inside them trimmed; duplicates stay, in file
        // order.
        names.emplace_back(TrimBlanks(std::string_view(header).substr(1, header.size() - 2)));
    }
    return names;
}

} // namespace vellumo::skin
