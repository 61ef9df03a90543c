#pragma once

#include <string>
#include <string_view>

namespace vellumo::skin {

// Case changes of the ASCII letters A to Z alone. Skin descriptions, entry names of a skin
// file and class names compare without case, while every other byte (code page 936 among
// them) stays as it is, whatever the process locale.
char AsciiLower(char c);
std::string AsciiLower(std::string_view text);
std::string AsciiUpper(std::string_view text);

} // namespace vellumo::skin
