// Runs a test program as a Wayland client: starts Weston without a screen (its headless
// backend, with its debug protocol on, so that `weston-debug scene-graph` can tell which
// windows it shows) on a socket in a private runtime folder, runs the program there with
// Qt's Wayland platform chosen, stops Weston and passes the program's exit code on.
// Exits with 77 (skipped) when Weston or Qt's Wayland platform plugin is not installed.
//
//   with_weston <program> [arguments...]

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstdio>

namespace {

constexpr int kSkipped = 77;
constexpr int kStartTimeoutMs = 10000;

bool HasWaylandPlatformPlugin() {
    const QDir platforms(QLibraryInfo::path(QLibraryInfo::PluginsPath) + "/platforms");
    return !platforms.entryList({"libqwayland*"}, QDir::Files).isEmpty();
}

// Waits until Weston has made its socket; false when it ended or took too long.
bool WaitForSocket(const QString& path, QProcess& weston) {
    const QDeadlineTimer deadline(kStartTimeoutMs);
    while (!QFileInfo::exists(path)) {
        if (deadline.hasExpired() || weston.waitForFinished(50)) {
            return false;
        }
    }
    return true;
}

void Stop(QProcess& process) {
    process.terminate();
    if (!process.waitForFinished(3000)) {
        process.kill();
        process.waitForFinished();
    }
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments().mid(1);
    if (arguments.isEmpty()) {
        std::fputs("usage: with_weston <program> [arguments...]\n", stderr);
        return 2;
    }
    if (QStandardPaths::findExecutable("weston").isEmpty() || !HasWaylandPlatformPlugin()) {
        std::puts("skipped: weston or Qt's Wayland platform plugin is not installed");
        return kSkipped;
    }
    // Wayland clients find the compositor's socket in XDG_RUNTIME_DIR, which must be private.
    QTemporaryDir runtime;
    const QFile::Permissions ownerOnly = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
    if (!runtime.isValid() || !QFile::setPermissions(runtime.path(), ownerOnly)) {
        std::fputs("cannot make a private runtime folder\n", stderr);
        return 1;
    }
    const QString socket = "vellumo-test-wayland";
    const QString log = runtime.filePath("weston.log");
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_RUNTIME_DIR", runtime.path());
    environment.remove("WAYLAND_DISPLAY");
    environment.remove("DISPLAY");

    QProcess weston;
    weston.setProcessEnvironment(environment);
    weston.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    weston.start("weston", {"--backend=headless-backend.so", "--socket=" + socket, "--idle-time=0",
                            "--no-config", "--debug", "--log=" + log});
    if (!weston.waitForStarted(kStartTimeoutMs) ||
        !WaitForSocket(runtime.filePath(socket), weston)) {
        QFile logFile(log);
        (void)logFile.open(QIODevice::ReadOnly);
        std::fprintf(stderr, "weston did not start: %s\n%s\n", qPrintable(weston.errorString()),
                     logFile.readAll().constData());
        return 1;
    }

    environment.insert("WAYLAND_DISPLAY", socket);
    environment.insert("QT_QPA_PLATFORM", "wayland");
    QProcess program;
    program.setProcessEnvironment(environment);
    program.setProcessChannelMode(QProcess::ForwardedChannels);
    program.start(arguments.first(), arguments.mid(1));
    if (!program.waitForStarted(kStartTimeoutMs)) {
        std::fprintf(stderr, "cannot start %s: %s\n", qPrintable(arguments.first()),
                     qPrintable(program.errorString()));
        Stop(weston);
        return 1;
    }
    program.waitForFinished(-1);
    Stop(weston);
    if (program.exitStatus() != QProcess::NormalExit) {
        std::fprintf(stderr, "%s crashed\n", qPrintable(arguments.first()));
        return 1;
    }
    return program.exitCode();
}
