#pragma once

#include <string>

namespace vellumo::skin {

// A description value the loader had to bring within the image it measures (or, for a
// position, within the range window arithmetic can take). `section` and `key` are as the
// loader asked for them.
struct ClampedValue {
    std::string section;
    std::string key;
    int read = 0;
    int used = 0;
};

// What the skin engine tells whoever loads a skin. The one thing the user sees is that the
// skin file is of another container version: the windows show it in a message box with an
// OK button. The clamped values are for tools; the windows ignore them.
class SkinReport {
public:
    virtual ~SkinReport() = default;
    virtual void ShowMessage(const std::string& text) = 0;
    virtual void NoteClampedValue(const ClampedValue&) {}
};

// The message for a refused container: two lines separated by a carriage return alone.
inline const std::string kOlderSkinFileMessage =
    "This is Older Skin File\rPlease update to new version !";

} // namespace vellumo::skin
