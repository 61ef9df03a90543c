/*
 * Builds a skin container image from named entries and compresses it into a skin file.
 * WriteContainer checks the entry count, the names and the unpacked size before it writes
 * anything. It then writes the 16-byte header, the CR LF-ended name text, the size table and the
 * bytes, in the layout TSkinReader reads back.
 */
#include "skin/data/skin_writer.h"

#include "skin/data/skin_reader.h"

#include <stdexcept>
#include <string>

namespace vellumo::skin {

namespace {

void PutWord(Bytes& out, uint32_t value) {
    for (int i = 0; i < 4; ++i) {
        out.push_back(static_cast<uint8_t>(value >> (8 * i)));
    }
}

} // namespace

Bytes WriteContainer(std::span<const SkinEntry> entries) {
    if (entries.size() > TSkinReader::kMaxEntries) {
        throw std::invalid_argument("a skin holds at most 1001 entries");
    }
    std::string names;
    // Header plus, per entry, the name, CR LF, a size word and the bytes: one "a.bmp" of 10 bytes
    // gives 16 + 5 + 2 + 4 + 10 = 37. A 64-bit sum cannot overflow here.
    uint64_t size = 16;
    for (const SkinEntry& entry : entries) {
        // The length 3 keeps the NUL in the set; a plain literal would stop before it. A NUL would
        // cut the reader's name text short.
        if (entry.name.find_first_of(std::string("\r\n\0", 3)) != std::string::npos) {
            throw std::invalid_argument("an entry name holds a line end: " + entry.name);
        }
        names += entry.name + "\r\n";
        size += entry.name.size() + 2 + 4 + entry.bytes.size();
    }
    // Readers refuse a longer image as a file of another version.
    if (size > TLZH::kMaxImageSize) {
        throw std::invalid_argument("the skin would unpack to " + std::to_string(size) +
                                    " bytes, more than the " + std::to_string(TLZH::kMaxImageSize) +
                                    " a reader accepts");
    }
    Bytes image;
    image.reserve(size);
    PutWord(image, TSkinReader::kFormatVersion);
    // Names text length in bytes, CR LF included; the reader splits exactly this many bytes.
    PutWord(image, static_cast<uint32_t>(names.size()));
    PutWord(image, 0);
    PutWord(image, 0);
    image.insert(image.end(), names.begin(), names.end());
    for (const SkinEntry& entry : entries) {
        PutWord(image, static_cast<uint32_t>(entry.bytes.size()));
    }
    for (const SkinEntry& entry : entries) {
        image.insert(image.end(), entry.bytes.begin(), entry.bytes.end());
    }
    return image;
}

Bytes PackSkin(std::span<const SkinEntry> entries) {
    return CompressSkinFile(WriteContainer(entries));
}

} // namespace vellumo::skin
