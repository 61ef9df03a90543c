#pragma once

#include <string_view>

namespace vellumo {

// Opens the address (code page 936 bytes, as built) in a new window of the desktop's
// browser, through QDesktopServices and never through a shell. The bytes that cannot appear
// in an address are percent-encoded first (EncodeForBrowser), the others go as they are.
// Only http and https addresses are opened (IsWebAddress); any other address, and a browser
// that cannot be started, throw std::runtime_error.
void OpenInBrowser(std::string_view address);

} // namespace vellumo
