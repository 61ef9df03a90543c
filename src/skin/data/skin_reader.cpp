/*
 * Reads and indexes the decompressed skin container. ReadSkin checks the header and the directory
 * against the image size before it keeps anything, and leaves names_, sizes_, offsets_ and data_
 * parallel by entry index. GetEntry and FindEntry look names up and copy an entry's bytes out of
 * data_. SplitLines turns the name text into the entry list.
 */
#include "skin/data/skin_reader.h"

#include "text/ascii.h"

#include <algorithm>

namespace vellumo::skin {

namespace {

// Little-endian: the bytes 0x20 0x4E 0x00 0x00 give 0x4E20, which is 20000. The caller must make
// sure `at + 4` is within `bytes`.
uint32_t ReadWord(std::span<const uint8_t> bytes, size_t at) {
    uint32_t value = 0;
    for (size_t i = 0; i < 4; ++i) {
        value |= static_cast<uint32_t>(bytes[at + i]) << (8 * i);
    }
    return value;
}

} // namespace

std::vector<std::string> SplitLines(std::string_view text) {
    text = text.substr(0, text.find('\0'));
    std::vector<std::string> lines;
    size_t at = 0;
    // "a\r\nb\n" gives {"a", "b"}, "a\n\nb" gives {"a", "", "b"}, and "a\n\rb" also gives {"a",
    // "b"}, since a CR is taken only before an LF.
    while (at < text.size()) {
        const size_t end = std::min(text.find_first_of("\r\n", at), text.size());
        lines.emplace_back(text.substr(at, end - at));
        at = end;
        if (at < text.size() && text[at] == '\r') {
            ++at;
        }
        if (at < text.size() && text[at] == '\n') {
            ++at;
        }
    }
    return lines;
}

bool TSkinReader::ReadSkin(std::span<const uint8_t> skinFile, SkinReport& report) {
    *this = TSkinReader();
    const Bytes image = DecompressSkinFile(skinFile);
    const auto refuse = [&] {
        *this = TSkinReader();
        report.ShowMessage(kOlderSkinFileMessage);
        return false;
    };
    // An image shorter than the header leaves header_ at zero, so the version check refuses it.
    // This also guarantees the subtraction below cannot wrap.
    if (image.size() >= header_.size()) {
        std::copy_n(image.begin(), header_.size(), header_.begin());
    }
    if (ReadWord(header_, 0) != kFormatVersion) {
        return refuse();
    }

    const uint32_t nameLength = ReadWord(header_, 4);
    if (nameLength > image.size() - header_.size()) {
        return refuse();
    }
    const auto nameText = reinterpret_cast<const char*>(image.data() + header_.size());
    std::vector<std::string> lines = SplitLines(std::string_view(nameText, nameLength));
    // This bound keeps every index of the size loop inside sizes_.
    if (lines.size() > kMaxEntries) {
        return refuse();
    }
    const size_t tableAt = header_.size() + nameLength;
    const size_t dataAt = tableAt + 4 * lines.size();
    if (dataAt > image.size()) {
        return refuse();
    }

    // Offsets are running sums: sizes 10, 0, 5 give offsets 0, 10, 10, and the three entries need
    // 15 bytes of data.
    size_t offset = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        sizes_[i] = ReadWord(image, tableAt + 4 * i);
        offsets_.push_back(offset);
        offset += sizes_[i];
    }
    if (offset > image.size() - dataAt) {
        return refuse();
    }
    for (std::string& line : lines) {
        names_.push_back(AsciiLower(line));
    }
    data_.assign(image.begin() + static_cast<std::ptrdiff_t>(dataAt), image.end());
    return true;
}

Bytes TSkinReader::EntryBytes(size_t entry) const {
    const auto first = data_.begin() + static_cast<std::ptrdiff_t>(offsets_[entry]);
    return Bytes(first, first + sizes_[entry]);
}

Bytes TSkinReader::GetEntry(std::string_view name) const {
    const std::string wanted = AsciiLower(name);
    const auto found = std::find(names_.begin(), names_.end(), wanted);
    // The position in names_ is also the entry's index into sizes_ and offsets_.
    return found == names_.end() ? Bytes() : EntryBytes(found - names_.begin());
}

Bytes TSkinReader::FindEntry(std::string_view part, std::string& name) const {
    for (size_t i = 0; i < names_.size(); ++i) {
        if (names_[i].find(part) != std::string::npos) {
            name = names_[i];
            return EntryBytes(i);
        }
    }
    return {};
}

} // namespace vellumo::skin
