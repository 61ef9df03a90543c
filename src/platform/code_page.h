#pragma once

#include <string>
#include <string_view>

namespace vellumo {

// The system's text is code page 936 (GBK) bytes, held in std::string; UTF-8 exists only at
// the edges (source literals, the terminal, Qt). A character that the target code page
// cannot hold, or a malformed input sequence, becomes one "?" and conversion goes on.
// Safe to call from any thread: each thread uses converters of its own.
std::string Utf8ToCp936(std::string_view utf8);
std::string Cp936ToUtf8(std::string_view cp936);

} // namespace vellumo
