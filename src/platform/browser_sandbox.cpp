/*
 * Sets the web engine's sandbox-off variable, and reports this on stderr, only when the effective
 * user id is root.
 */
#include "platform/browser_sandbox.h"

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace vellumo {

void TurnBrowserSandboxOffForRoot() {
    if (geteuid() != 0) {
        return;
    }
    // The final 1 overwrites any value already set.
    setenv("QTWEBENGINE_DISABLE_SANDBOX", "1", 1);
    std::fputs("vellumo: running as root, so the recommendations browser runs without its "
               "sandbox\n",
               stderr);
}

} // namespace vellumo
