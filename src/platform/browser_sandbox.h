#pragma once

namespace vellumo {

// The embedded browser's sandbox does not run as root: asked to, the web engine ends the whole
// process as soon as the first web view is created. When the process runs as root (effective
// user id 0, as in a container), this turns the sandbox off for the web engine
// (QTWEBENGINE_DISABLE_SANDBOX) and says so once on stderr; otherwise it changes nothing.
// Must run before the application object exists.
void TurnBrowserSandboxOffForRoot();

} // namespace vellumo
