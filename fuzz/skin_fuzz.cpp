// The whole road of a skin file on arbitrary bytes: decompression, the container, the
// description and the images, then the image routines on what was loaded. Inputs that
// announce more than 256 KiB are skipped so every run stays short; the refusal of lengths
// above the decoder's limit is covered by the unit tests.
#include "skin/data/skin_loader.h"
#include "skin_builder.h"
#include "skin_paint.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace vellumo::skin;
    if (size >= 4 && (data[2] > 0x03 || data[3] != 0)) {
        return 0;
    }
    SkinData skin;
    testing::RecordingReport report;
    if (!LoadSkin(std::span(data, size), skin, report)) {
        return 0;
    }
    vellumo::fuzz::PaintSkin(skin);
    return 0;
}
