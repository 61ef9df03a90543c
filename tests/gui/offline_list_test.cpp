// The program binary on a new program folder, with no store to reach, driven with mouse and
// keyboard on a display of the test's own: a saved list opens through 装载列表, and closing
// the listing window saves it as the auto-saved list of the node chosen at start.

#include "program_process.h"
#include "qt_test_main.h"
#include "x_session.h"

#include "listing/list_file.h"
#include "platform/code_page.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

namespace vellumo::testing {

namespace {

// The 装载列表 radio: the lower of the two mode radios in the 93 pixels high panel below the
// 287 pixels high browse column, in the catalogue window's 119 pixels wide right column.
const QPoint kLoadListRadio(617 - 119 + 30, 287 + 93 * 3 / 4);

} // namespace

class OfflineListTest : public QObject {
    Q_OBJECT

private slots:
    void ASavedListOpensOnANewFolderWithoutTheStore() {
        QTemporaryDir home;
        const QString list = home.filePath("books.list");
        const std::vector<std::string> lines = {Utf8ToCp936("红楼梦  曹雪芹  ID：zjbk101"),
                                                Utf8ToCp936("三国演义  罗贯中  ID：zjbk102")};
        WriteListFile(list.toStdString(), lines);
        XSession session;
        QVERIFY2(session.Started(), qPrintable(session.Problem()));
        QProcessEnvironment environment =
            session.Environment(QProcessEnvironment::systemEnvironment());
        environment.insert("VELLUMO_HOME", home.path());
        environment.insert("VELLUMO_STORE_HOST", "http://127.0.0.1:1");
        environment.insert("VELLUMO_NOTICE_HOST", "http://127.0.0.1:1");
        ProgramProcess program(VELLUMO_PROGRAM_PATH, environment);
        QVERIFY(program.Started());

        const QString catalogue = session.FindWindow("(Vellumo V2.1)", 30000);
        QVERIFY2(!catalogue.isEmpty(), program.Errors());
        session.Click(catalogue, kLoadListRadio);
        QTest::qWait(1500); // the file dialog takes the keyboard
        session.Type(list);
        session.Key("Return");

        const QString listing = session.FindWindow("青藤阅览", 30000);
        QVERIFY2(!listing.isEmpty(), program.Errors());
        QVERIFY(QFileInfo::exists(home.filePath("tmp/tmp.htm")));
        QVERIFY(!QFileInfo::exists(home.filePath("tmp/web.htm")));
        QTest::qWait(1000);
        session.Key("alt+F4");
        const QString saved = home.filePath("data/56109");
        QVERIFY2(program.WaitForFile(saved, 20000), program.Errors());
        QCOMPARE(ReadListFile(saved.toStdString()), lines);
        QVERIFY(program.Running());
    }
};

VELLUMO_QTEST(OfflineListTest);

} // namespace vellumo::testing

#include "offline_list_test.moc"
