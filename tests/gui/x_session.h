#pragma once

#include <QPoint>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace vellumo::testing {

// A display of the test's own, as a user's desktop: an Xvfb server that listens on no
// network port, the openbox window manager on it, and its mouse and keyboard driven through
// xdotool. Programs started with Environment() show their windows there.
class XSession {
public:
    XSession();
    ~XSession();
    XSession(const XSession&) = delete;
    XSession& operator=(const XSession&) = delete;

    // Whether the server and the window manager run; when not, Problem() says why.
    bool Started() const { return problem_.isEmpty(); }
    const QString& Problem() const { return problem_; }

    // `base` with DISPLAY naming this session's server and Qt's X11 platform chosen.
    QProcessEnvironment Environment(QProcessEnvironment base) const;

    // The first window whose title contains `title`, waiting for it up to `timeoutMs`;
    // empty when none shows.
    QString FindWindow(const QString& title, int timeoutMs) const;
    // A left click at a point of a window's client area.
    void Click(const QString& window, QPoint at) const;
    // Presses and releases keys given by their X names ("Return") in the focused window.
    void Key(const QString& keys) const;
    // Types text into the focused window.
    void Type(const QString& text) const;

private:
    QString XDoTool(const QStringList& arguments) const;

    QProcess server_;
    QProcess windowManager_;
    QString display_;
    QString problem_;
};

} // namespace vellumo::testing
