#pragma once

#include <optional>
#include <string>

namespace vellumo {

// The skin menu's choice, remembered across starts in "vellumo.ini" of the program folder:
// a skin's name, or an empty name for plain windows.

// The remembered choice; nothing when none was ever made (or the file cannot be read).
std::optional<std::string> ReadSkinSetting(const std::string& programFolder);

// Remembers the choice; false when the settings file could not be written.
bool WriteSkinSetting(const std::string& programFolder, const std::string& name);

} // namespace vellumo
