#pragma once

#include "skin/data/skin_report.h"

namespace vellumo::skin {

// Tells the user about a skin file of another version in a modal message box with an OK
// button, owned by the active window.
class MessageBoxReport : public SkinReport {
public:
    void ShowMessage(const std::string& text) override;
};

// The report every skin data uses unless given another.
SkinReport& DefaultSkinReport();

} // namespace vellumo::skin
