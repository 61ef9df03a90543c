#pragma once

#include <string>
#include <string_view>

namespace vellumo {

// The address as an external browser should receive it: every byte is kept as typed except
// the ones that cannot appear in an address (control bytes, the blank, 0x7F, bytes of 0x80 and
// above, and " < > \ ^ ` { | }), which become %XX with upper-case hex digits. A search text in
// code page 936 thus reaches the store as exactly its typed bytes. A "%" followed by two hex
// digits is taken as an escape and kept; a "%" that starts no escape becomes "%25".
std::string EncodeForBrowser(std::string_view address);

// Whether the address is one the desktop's browser may be asked to open: it starts with
// "http://" or "https://" (the scheme in any case). Every other scheme (file:, javascript:,
// data:, ftp:, ...) could read local files or run code outside a web page, so it is refused.
bool IsWebAddress(std::string_view address);

} // namespace vellumo
