#pragma once

#include "skin/data/lzh.h"
#include "skin/data/skin_report.h"
#include "skin/data/skin_writer.h"

#include <QImage>

#include <string>
#include <vector>

namespace vellumo::skin::testing {

// Remembers every message the skin engine shows and every value the loader clamped.
class RecordingReport : public SkinReport {
public:
    void ShowMessage(const std::string& text) override { messages.push_back(text); }
    void NoteClampedValue(const ClampedValue& value) override { clamped.push_back(value); }
    std::vector<std::string> messages;
    std::vector<ClampedValue> clamped;
};

// The image as the bytes of a BMP file.
Bytes BmpBytes(const QImage& image);

// A solid 24-bit image; handy where only the size matters.
QImage Solid(int width, int height, QRgb colour = 0x336699);

// A skin file holding the description "skin.ini" (when not empty) and the images.
Bytes SkinFile(const std::string& description,
               const std::vector<std::pair<std::string, QImage>>& images = {});

// A skin file whose container is written field by field, for malformed directories.
Bytes RawSkinFile(uint32_t version, const std::string& nameText, const std::vector<uint32_t>& sizes,
                  const std::string& data);

} // namespace vellumo::skin::testing

namespace vellumo::skin::testing {

// Pictures written as text, one character per pixel: '.' is magenta 0xFF00FF, ',' is
// 0xFF01FF (counted as magenta by regions), ';' is 0xFF02FF and '*' is 0xFE00FF (both not),
// any other character a colour of its own.
QImage Art(const std::vector<std::string>& rows);
std::vector<std::string> ArtOf(const QImage& image);

} // namespace vellumo::skin::testing
