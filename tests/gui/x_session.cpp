/*
 * Runs a private X display for tests. The constructor starts Xvfb, reads the display number it
 * prints, starts openbox with this session's environment and polls xdotool until the window
 * manager reports a desktop. A failed step stops it early and leaves its message in problem_,
 * which Started reads. Environment is shared by openbox, xdotool and the programs under test, so
 * all of them reach the same display. FindWindow, Click, Key and Type run xdotool and wait for it
 * to end.
 */
#include "x_session.h"

#include <QDeadlineTimer>
#include <QTest>

namespace vellumo::testing {

namespace {

constexpr int kStartTimeoutMs = 10000;
constexpr int kToolTimeoutMs = 10000;

} // namespace

XSession::XSession() {
    // -displayfd 1: the server picks a free display and writes its number to its stdout.
    server_.start("Xvfb", {"-displayfd", "1", "-screen", "0", "1280x1024x24", "-nolisten", "tcp"});
    // The display number comes on stdout, so display_ can only be set once both waits succeed.
    if (!server_.waitForStarted(kStartTimeoutMs) || !server_.waitForReadyRead(kStartTimeoutMs)) {
        problem_ = "Xvfb did not start: " + server_.errorString();
        return;
    }
    // Output "99\n" gives ":99".
    display_ = ":" + QString::fromLatin1(server_.readAllStandardOutput()).trimmed();
    windowManager_.setProcessEnvironment(Environment(QProcessEnvironment::systemEnvironment()));
    windowManager_.start("openbox", {});
    if (!windowManager_.waitForStarted(kStartTimeoutMs)) {
        problem_ = "openbox did not start: " + windowManager_.errorString();
        return;
    }
    // The window manager has taken the display once it tells the number of desktops.
    const QDeadlineTimer deadline(kStartTimeoutMs);
    // Until openbox has taken the display xdotool prints nothing, and an empty string converts to
    // 0.
    while (XDoTool({"get_num_desktops"}).toInt() < 1) {
        if (deadline.hasExpired()) {
            problem_ = "openbox did not take the display";
            return;
        }
        QTest::qWait(100);
    }
}

XSession::~XSession() {
    // openbox stops first, while its display still exists; each process gets 3 s to end before it
    // is killed.
    for (QProcess* process : {&windowManager_, &server_}) {
        process->terminate();
        if (!process->waitForFinished(3000)) {
            process->kill();
            process->waitForFinished();
        }
    }
}

QProcessEnvironment XSession::Environment(QProcessEnvironment base) const {
    base.insert("DISPLAY", display_);
    base.insert("QT_QPA_PLATFORM", "xcb");
    base.remove("XAUTHORITY");
    return base;
}

QString XSession::FindWindow(const QString& title, int timeoutMs) const {
    const QDeadlineTimer deadline(timeoutMs);
    for (;;) {
        const QString found = XDoTool({"search", "--onlyvisible", "--name", title});
        if (!found.isEmpty() || deadline.hasExpired()) {
            // The search prints one window id per line; only the first is kept, and an expired
            // deadline with no match yields an empty string.
            return found.section('\n', 0, 0);
        }
        QTest::qWait(200);
    }
}

void XSession::Click(const QString& window, QPoint at) const {
    // --sync waits until the pointer has arrived; the coordinates are relative to the window.
    XDoTool({"mousemove", "--sync", "--window", window, QString::number(at.x()),
             QString::number(at.y()), "click", "1"});
}

void XSession::Key(const QString& keys) const {
    XDoTool({"key", "--delay", "50", keys});
}

void XSession::Type(const QString& text) const {
    XDoTool({"type", "--delay", "20", text});
}

QString XSession::XDoTool(const QStringList& arguments) const {
    QProcess tool;
    tool.setProcessEnvironment(Environment(QProcessEnvironment::systemEnvironment()));
    tool.start("xdotool", arguments);
    tool.waitForFinished(kToolTimeoutMs);
    return QString::fromUtf8(tool.readAllStandardOutput()).trimmed();
}

} // namespace vellumo::testing
