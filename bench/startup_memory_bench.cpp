// The resident memory of the program `vellumo` once its catalogue window is shown, against a
// bare Qt window program (bench/bare_window.cpp) started the same way. Both run as child
// processes on an Xvfb server the benchmark starts for itself (Xvfb must be installed), with
// a program folder in a temporary folder and the store pointed at a closed loopback port.
#include "ratio.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <benchmark/benchmark.h>

#include <cmath>
#include <optional>

namespace {

constexpr int kStartTimeoutMs = 10000;
constexpr int kWindowTimeoutMs = 60000;
constexpr int kSettleStepMs = 250;
constexpr int kSettleTimeoutMs = 10000;

QCoreApplication& Application() {
    static int argc = 1;
    static char name[] = "startup_memory_bench";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    return app;
}

// An X server of the benchmark's own, on a display it picks itself; no window manager.
class XServer {
public:
    XServer() {
        // -displayfd 1: the server writes the number of the display it took once it accepts
        // clients. -noreset: without it the server resets whenever its last client leaves,
        // and the next program started then cannot connect.
        server_.start("Xvfb", {"-displayfd", "1", "-screen", "0", "1280x1024x24", "-nolisten",
                               "tcp", "-noreset"});
        if (server_.waitForStarted(kStartTimeoutMs) && server_.waitForReadyRead(kStartTimeoutMs)) {
            display_ = ":" + QString::fromLatin1(server_.readAllStandardOutput()).trimmed();
        }
    }
    ~XServer() {
        server_.terminate();
        if (!server_.waitForFinished(3000)) {
            server_.kill();
            server_.waitForFinished();
        }
    }

    // Empty when the server did not start.
    const QString& Display() const { return display_; }

    // Whether a shown window's title contains `title`.
    bool ShowsWindow(const QString& title) const {
        QProcess search;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("DISPLAY", display_);
        search.setProcessEnvironment(environment);
        search.start("xdotool", {"search", "--onlyvisible", "--name", title});
        // Its exit status is not looked at: a window that goes away during the search makes
        // it fail although it found ours.
        return search.waitForFinished(kStartTimeoutMs) &&
               !search.readAllStandardOutput().trimmed().isEmpty();
    }

private:
    QProcess server_;
    QString display_;
};

XServer& Server() {
    Application();
    static XServer server;
    return server;
}

// VmRSS of a process in MiB; nothing once it has ended.
std::optional<double> ResidentMiB(qint64 pid) {
    QFile status(QString("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:")) {
            return line.mid(6).trimmed().split(' ').front().toDouble() / 1024;
        }
    }
    return std::nullopt;
}

// The resident size once two readings a step apart differ by less than 1 %.
std::optional<double> SettledResidentMiB(qint64 pid) {
    std::optional<double> resident = ResidentMiB(pid);
    const QDeadlineTimer deadline(kSettleTimeoutMs);
    while (resident && !deadline.hasExpired()) {
        QThread::msleep(kSettleStepMs);
        const std::optional<double> next = ResidentMiB(pid);
        if (!next || std::abs(*next - *resident) < *resident * 0.01) {
            return next;
        }
        resident = next;
    }
    return resident;
}

// Starts the program, waits until its window titled `title` is shown and its resident size
// has settled, and returns that size; nothing when the program did not get that far.
std::optional<double> ResidentAfterStart(const QString& program, const QString& title) {
    const XServer& server = Server();
    QTemporaryDir home;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("DISPLAY", server.Display());
    environment.insert("QT_QPA_PLATFORM", "xcb");
    environment.remove("XAUTHORITY");
    environment.insert("VELLUMO_HOME", home.path());
    // Nothing listens there: no request at start may reach a real host.
    environment.insert("VELLUMO_STORE_HOST", "http://127.0.0.1:9");
    environment.insert("VELLUMO_NOTICE_HOST", "http://127.0.0.1:9");
    QProcess child;
    child.setProcessEnvironment(environment);
    child.setStandardOutputFile(QProcess::nullDevice());
    child.setStandardErrorFile(QProcess::nullDevice());
    child.start(program, {});
    if (!child.waitForStarted(kStartTimeoutMs)) {
        return std::nullopt;
    }
    const QDeadlineTimer deadline(kWindowTimeoutMs);
    bool shown = false;
    // Waiting for the program's end is the pause between two looks: it notices a program
    // that gave up.
    while (!(shown = server.ShowsWindow(title)) && !deadline.hasExpired() &&
           !child.waitForFinished(100)) {
    }
    const std::optional<double> resident =
        shown ? SettledResidentMiB(child.processId()) : std::nullopt;
    child.kill();
    child.waitForFinished();
    return resident;
}

void MeasureStart(benchmark::State& state, const QString& program, const QString& title) {
    if (Server().Display().isEmpty()) {
        state.SkipWithError("Xvfb did not start");
        return;
    }
    double total = 0;
    for (auto _ : state) {
        const std::optional<double> resident = ResidentAfterStart(program, title);
        if (!resident) {
            const std::string problem =
                ("no window titled " + title + " from " + program).toStdString();
            state.SkipWithError(problem.c_str());
            return;
        }
        total += *resident;
    }
    state.counters["rss_MiB"] = benchmark::Counter(total, benchmark::Counter::kAvgIterations);
}

void BM_BareWindowStart(benchmark::State& state) {
    MeasureStart(state, VELLUMO_BARE_WINDOW_PATH, "bare window");
}
BENCHMARK(BM_BareWindowStart)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ProgramStart(benchmark::State& state) {
    MeasureStart(state, VELLUMO_PROGRAM_PATH, "Vellumo V2.1");
}
BENCHMARK(BM_ProgramStart)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

VELLUMO_COUNTER_RATIO("BM_ProgramStart/iterations:3/real_time",
                      "BM_BareWindowStart/iterations:3/real_time", "rss_MiB", 1.25);
