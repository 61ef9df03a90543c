// The program binary started as a Wayland client (run through with_weston, which starts a
// headless Weston with its debug protocol on): the compositor must show the catalogue window
// as a top-level window of the program's process, at least as large as the window's client
// area, and the program must stay up without complaints from Qt's platform layer.
// A headless Weston has no seat: the window is never activated there, so the skin does not
// take it over and Qt draws a frame of its own around it.

#include "program_process.h"
#include "qt_test_main.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

namespace vellumo::testing {

namespace {

// The skinned catalogue window's outer size: the skin's frame lies inside it.
constexpr QSize kOuterSize(617, 687);

// What `weston-debug scene-graph` tells of the compositor's views.
QString SceneGraph() {
    QProcess debug;
    debug.start("weston-debug", {"scene-graph"});
    debug.waitForFinished(5000);
    return QString::fromUtf8(debug.readAllStandardOutput());
}

// The size of the first top-level view of process `pid` whose title contains `title`, that
// the compositor has put on an output; none while there is no such view.
std::optional<QSize> ShownToplevelSize(const QString& sceneGraph, qint64 pid,
                                       const QString& title) {
    // A view is a "View" line and its indented lines up to the next line that is not.
    static const QRegularExpression view(
        R"(View \d+ \(role xdg_toplevel, PID (\d+), [^\n]*top-level window '([^'\n]*)'[^\n]*\n)"
        R"(\s*position: \((-?\d+), (-?\d+)\) -> \((-?\d+), (-?\d+)\)\n((?:\t\t[^\n]*\n)*))");
    for (auto it = view.globalMatch(sceneGraph); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (m.captured(1).toLongLong() == pid && m.captured(2).contains(title) &&
            m.captured(7).contains("outputs: 0")) {
            return QSize(m.captured(5).toInt() - m.captured(3).toInt(),
                         m.captured(6).toInt() - m.captured(4).toInt());
        }
    }
    return std::nullopt;
}

} // namespace

class WaylandStartTest : public QObject {
    Q_OBJECT

private slots:
    void TheCompositorShowsTheCatalogueWindow() {
        if (qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
            QSKIP("needs a Wayland compositor: run through with_weston");
        }
        QTemporaryDir home;
        QVERIFY(QFile::copy(VELLUMO_DEFAULT_SKIN, QDir(home.path()).filePath("Skin.skn")));
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("VELLUMO_HOME", home.path());
        environment.insert("QT_QPA_PLATFORM", "wayland");
        ProgramProcess program(VELLUMO_PROGRAM_PATH, environment);
        QVERIFY(program.Started());

        std::optional<QSize> shown;
        const QDeadlineTimer deadline(30000);
        while (!shown && !deadline.hasExpired() && program.Running()) {
            shown = ShownToplevelSize(SceneGraph(), program.Id(), "(Vellumo V2.1)");
            QTest::qWait(200);
        }
        QVERIFY2(shown.has_value(), program.Errors());
        QCOMPARE(*shown, kOuterSize);

        QTest::qWait(3000);
        QVERIFY2(program.Running(), program.Errors());
        QVERIFY2(!QByteArray(program.Errors()).contains("qt.qpa"), program.Errors());
        QVERIFY(ShownToplevelSize(SceneGraph(), program.Id(), "(Vellumo V2.1)"));
    }
};

VELLUMO_QTEST(WaylandStartTest);

} // namespace vellumo::testing

#include "wayland_start_test.moc"
