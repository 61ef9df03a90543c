#pragma once

#include <string>
#include <string_view>

namespace vellumo {

// The domain name that ends the program's title and the catalogue window's caption: the
// store host without its scheme ("http://www.amazon.cn" gives "www.amazon.cn").
std::string StoreDomain(std::string_view storeHost);

} // namespace vellumo
