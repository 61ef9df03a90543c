#pragma once

#include <string>

namespace vellumo::skin {

// The one thing the skin engine tells the user: the skin file is of another container
// version. The reader only reports; the windows show it in a message box with an OK button.
class SkinReport {
public:
    virtual ~SkinReport() = default;
    virtual void ShowMessage(const std::string& text) = 0;
};

// The message for a refused container: two lines separated by a carriage return alone.
inline const std::string kOlderSkinFileMessage =
    "This is Older Skin File\rPlease update to new version !";

} // namespace vellumo::skin
