// The recommendations panel's browser is a module of its own, loaded the first time the panel
// shows a page. This test program links nothing of the web engine, so whatever of it is
// mapped into the process came with the module.

#include "mapped_libraries.h"
#include "program_under_test.h"
#include "qt_test_main.h"

#include "listing/recommendations_panel.h"
#include "platform/code_page.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <fstream>

namespace vellumo::testing {

// Checks when the browser module gets mapped into the process and what the panel shows when
// loading it fails. MappedBrowserLibraries reports which web engine libraries are present.
class BrowserModuleTest : public QObject {
    Q_OBJECT

private slots:
    // Runs first: nothing before it may have loaded the module.
    void AModuleThatCannotBeLoadedLeavesATextInThePanel_data() {
        // Each row gives the module file name that VELLUMO_BROWSER_MODULE will point at, the
        // file's contents, and the start of the text the panel must show before the module path.
        // Empty contents mean the file is never created.
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<QString>("text");
        QTest::newRow("missing") << "vellumo-browser.so" << QByteArray()
                                 << QString::fromUtf8("无法显示推荐：找不到浏览器模块 ");
        QTest::newRow("not a module") << "vellumo-browser.so" << QByteArray("not a library")
                                      << QString::fromUtf8("无法显示推荐：浏览器模块无法载入 ");
    }

    void AModuleThatCannotBeLoadedLeavesATextInThePanel() {
        QFETCH(QString, fileName);
        QFETCH(QByteArray, contents);
        QFETCH(QString, text);
        QTemporaryDir folder;
        const QString module = folder.filePath(fileName);
        if (!contents.isEmpty()) {
            std::ofstream(module.toStdString(), std::ios::binary) << contents.toStdString();
        }
        // The variable is changed for this row only; the scope guard restores the old value even
        // when a check returns early.
        const QByteArray modulePath = qgetenv("VELLUMO_BROWSER_MODULE");
        qputenv("VELLUMO_BROWSER_MODULE", module.toLocal8Bit());
        auto restore = qScopeGuard([&] { qputenv("VELLUMO_BROWSER_MODULE", modulePath); });

        RecommendationsPanel panel([](const QUrl&) {});
        panel.resize(600, 250);
        panel.show();
        const QString page = WritePage(folder, "tmp.htm");
        panel.ShowPage(page.toStdString());
        // Showing a page a second time after a failed load must not add a second label or a
        // browser widget.
        panel.ShowPage(page.toStdString());
        QCOMPARE(panel.findChild<QWidget*>("WebBrowser1"), nullptr);
        const QList<QLabel*> labels = panel.findChildren<QLabel*>();
        QCOMPARE(labels.size(), 1);
        QVERIFY2(labels.front()->text().startsWith(text + module),
                 qPrintable(labels.front()->text()));
        // QTRY_VERIFY keeps processing events and retrying until the label is visible or its
        // timeout passes.
        QTRY_VERIFY(labels.front()->isVisible());
        // A module that failed to load must leave no web engine library mapped.
        QCOMPARE(MappedBrowserLibraries(), QStringList());
    }

    void TheWebEngineIsMappedOnlyOnceThePanelShowsAPage() {
        ProgramUnderTest program;
        QVERIFY(QTest::qWaitForWindowExposed(program.form1.get()));
        program.form3->show();
        QVERIFY(QTest::qWaitForWindowExposed(program.form3.get()));
        // Showing the window alone must not map the module.
        QCOMPARE(MappedBrowserLibraries(), QStringList());

        QTemporaryDir folder;
        const QString page = WritePage(folder, "tmp.htm");
        auto& panel = program.Find<RecommendationsPanel>(*program.form3, "PanelTuiJian");
        panel.ShowPage(page.toStdString());
        auto& browser = program.Find<QWidget>(*program.form3, "WebBrowser1");
        QVERIFY(browser.inherits("QWebEngineView"));
        QSignalSpy loaded(&browser, SIGNAL(loadFinished(bool)));
        // Waits up to 30 seconds for the page to finish loading, and the load must report success.
        QVERIFY(loaded.wait(30000));
        QCOMPARE(loaded.front().front().toBool(), true);
        // Read as GBK.
        QCOMPARE(browser.property("title").toString(), QString::fromUtf8("推荐"));
        QVERIFY(browser.isVisible());
        // Both the module named by VELLUMO_BROWSER_MODULE and the WebEngine core library must now
        // be mapped.
        const QStringList mapped = MappedBrowserLibraries();
        QVERIFY2(mapped.contains(qEnvironmentVariable("VELLUMO_BROWSER_MODULE")),
                 qPrintable(mapped.join(' ')));
        QVERIFY(!mapped.filter("libQt6WebEngineCore").isEmpty());
    }

private:
    // A recommendations page with a title in code page 936, as `name` in `folder`.
    static QString WritePage(const QTemporaryDir& folder, const char* name) {
        const QString path = folder.filePath(name);
        // The file holds only CP936 bytes, so the title check passes only if the browser decodes
        // the page that way.
        std::ofstream(path.toStdString(), std::ios::binary)
            << "<htm><head><title>" + Utf8ToCp936("推荐") + "</title></head><body>" +
                   Utf8ToCp936("岚石论坛") + "</body></htm>";
        return path;
    }
};

VELLUMO_QTEST(BrowserModuleTest);

} // namespace vellumo::testing

#include "browser_module_test.moc"
