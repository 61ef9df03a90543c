#include "platform/open_in_browser.h"

#include "platform/browser_address.h"

#include <QByteArray>
#include <QDesktopServices>
#include <QUrl>

#include <stdexcept>
#include <string>

namespace vellumo {

void OpenInBrowser(std::string_view address) {
    // The message names the encoded address, in which no byte can be read as markup.
    const std::string encoded = EncodeForBrowser(address);
    if (!IsWebAddress(encoded)) {
        throw std::runtime_error("Cannot open " + encoded +
                                 ": only http and https addresses are opened");
    }
    const QUrl url = QUrl::fromEncoded(QByteArray::fromStdString(encoded), QUrl::StrictMode);
    if (!url.isValid() || !QDesktopServices::openUrl(url)) {
        throw std::runtime_error("Cannot open the browser for " + encoded);
    }
}

} // namespace vellumo
