#include "app/store_domain.h"

namespace vellumo {

std::string StoreDomain(std::string_view storeHost) {
    if (const size_t scheme = storeHost.find("://"); scheme != std::string_view::npos) {
        storeHost.remove_prefix(scheme + 3);
    }
    return std::string(storeHost.substr(0, storeHost.find('/')));
}

} // namespace vellumo
