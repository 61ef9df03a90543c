/*
 * Builds skin files in memory for tests. SkinFile stores an optional description as "skin.ini"
 * plus BMP-encoded images and packs them with PackSkin. RawSkinFile lays out a header and data
 * word by word and compresses the result with CompressSkinFile. Art and ArtOf convert between
 * pictures written as character rows and images, so tests can draw and read pixels as text.
 */
#include "skin_builder.h"

#include <QBuffer>

namespace vellumo::skin::testing {

Bytes BmpBytes(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // Every image is converted to RGB32 before encoding, so all BMP entries start from the same
    // pixel format.
    image.convertToFormat(QImage::Format_RGB32).save(&buffer, "BMP");
    return Bytes(bytes.begin(), bytes.end());
}

QImage Solid(int width, int height, QRgb colour) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

Bytes SkinFile(const std::string& description,
               const std::vector<std::pair<std::string, QImage>>& images) {
    std::vector<SkinEntry> entries;
    // An empty description leaves "skin.ini" out of the file entirely.
    if (!description.empty()) {
        entries.push_back({"skin.ini", Bytes(description.begin(), description.end())});
    }
    for (const auto& [name, image] : images) {
        entries.push_back({name, BmpBytes(image)});
    }
    return PackSkin(entries);
}

Bytes RawSkinFile(uint32_t version, const std::string& nameText, const std::vector<uint32_t>& sizes,
                  const std::string& data) {
    Bytes image;
    // Each word is written low byte first, so 0x01020304 becomes the bytes 04 03 02 01.
    const auto word = [&](uint32_t value) {
        for (int i = 0; i < 4; ++i) {
            image.push_back(static_cast<uint8_t>(value >> (8 * i)));
        }
    };
    // The header holds the version, the length of the name text and two zero words. After it come
    // the name text, one word per size, and then the data.
    word(version);
    word(static_cast<uint32_t>(nameText.size()));
    word(0);
    word(0);
    image.insert(image.end(), nameText.begin(), nameText.end());
    for (const uint32_t size : sizes) {
        word(size);
    }
    image.insert(image.end(), data.begin(), data.end());
    return CompressSkinFile(image);
}

} // namespace vellumo::skin::testing

namespace vellumo::skin::testing {

namespace {

// The characters '.', ',' and ';' give magenta colours that differ by one step in green, and '*'
// differs by one step in red. Any other character c maps to (c, 255 - c, c x 7 masked to 7 bits);
// for example, 'A' (65) gives (65, 190, 71).
QRgb ColourOf(char c) {
    switch (c) {
    case '.':
        return qRgb(255, 0, 255);
    case ',':
        return qRgb(255, 1, 255);
    case ';':
        return qRgb(255, 2, 255);
    case '*':
        return qRgb(254, 0, 255);
    default:
        return qRgb(c, 255 - c, (c * 7) & 0x7F);
    }
}

} // namespace

// Width comes from the first row, so the rows must be non-empty and none may be shorter than the
// first.
QImage Art(const std::vector<std::string>& rows) {
    QImage image(static_cast<int>(rows.front().size()), static_cast<int>(rows.size()),
                 QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            image.setPixel(x, y, ColourOf(rows[y][x]));
        }
    }
    return image;
}

// Each pixel is matched against characters 33 to 126 after its alpha is forced to opaque. A later
// match overwrites an earlier one, and an unmatched pixel becomes '?'.
std::vector<std::string> ArtOf(const QImage& image) {
    std::vector<std::string> rows;
    for (int y = 0; y < image.height(); ++y) {
        std::string row;
        for (int x = 0; x < image.width(); ++x) {
            char found = '?';
            for (int c = 33; c < 127; ++c) {
                if (ColourOf(static_cast<char>(c)) == (image.pixel(x, y) | 0xFF000000)) {
                    found = static_cast<char>(c);
                }
            }
            row += found;
        }
        rows.push_back(row);
    }
    return rows;
}

} // namespace vellumo::skin::testing
