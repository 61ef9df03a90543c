#pragma once

#include <string_view>

namespace vellumo {

// Opens the address (code page 936 bytes, as built) in a new window of the desktop's
// browser, through QDesktopServices and never through a shell. The bytes that cannot appear
// in an address are percent-encoded first (EncodeForBrowser), the others go as they are.
// Throws std::runtime_error when the browser cannot be started.
void OpenInBrowser(std::string_view address);

} // namespace vellumo
