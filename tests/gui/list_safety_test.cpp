// Saved lists that the windows must not lose or wait on: a download that fails over a saved
// list, and a FIFO where a list file should be.

#include "demo_store.h"
#include "fifo_writer.h"
#include "program_under_test.h"
#include "qt_test_main.h"

#include "listing/list_file.h"
#include "platform/code_page.h"
#include "platform/list_box.h"
#include "platform/panel.h"

#include <QDir>
#include <QRadioButton>

#include <fstream>

namespace vellumo::testing {

namespace {

// A saved list of node 56109 (the node chosen at start-up) of about 4,500 bytes.
std::vector<std::string> SavedLines() {
    std::vector<std::string> lines;
    for (int i = 0; i < 62; ++i) {
        lines.push_back(
            Utf8ToCp936("红楼梦  曹雪芹  人民文学出版社  2008-07-01 市场价：￥59.70  ID：") +
            std::to_string(100000 + i));
    }
    return lines;
}

} // namespace

class ListSafetyTest : public QObject {
    Q_OBJECT

private slots:
    // No to the saved list, Yes to the download, which fails (the store is the test
    // harness's closed loopback port); closing the listing window leaves the saved list byte
    // for byte.
    void AFailedDownloadLeavesTheSavedListAsItWas() {
        ProgramUnderTest program;
        // The bestseller page of an earlier run: the recommendations keep it when their own
        // download fails, so that the listing run starts.
        QDir(program.home.path()).mkdir("tmp");
        std::ofstream(program.Path("tmp/web.htm").toStdString()) << "<html></html>";
        QDir(program.home.path()).mkdir("data");
        const QString saved = program.Path("data/56109");
        WriteListFile(saved.toStdString(), SavedLines());
        const std::string before = ReadFile(saved);
        QVERIFY(before.size() > 4000);

        program.dialogs.answers = {Dialogs::Answer::No, Dialogs::Answer::Yes};
        ProgramUnderTest::Click(program.Find<Panel>(*program.form1, "PanelOnlineView"));
        QCOMPARE(program.dialogs.questions.size(), 2);
        QVERIFY(program.form3->isVisible());
        QCOMPARE(program.Find<ListBox>(*program.form3, "ListBox1").count(), 0);

        program.form3->close();
        QVERIFY(program.form1->isVisible());
        QCOMPARE(ReadFile(saved), before);
        QVERIFY(program.dialogs.errors.isEmpty());
        QVERIFY(program.dialogs.unexpected.isEmpty());
    }

    // A FIFO is refused as a list that cannot be read, on both roads that load a list: the
    // saved list of a node (quietly, back to the catalogue window) and a list file chosen
    // in the open dialog (reported). Without the refusal the FIFO's lines would be loaded.
    void AFifoInPlaceOfAListIsRefusedWithoutWaiting() {
        DemoStore store; // the recommendations shown before a list file is loaded
        ProgramUnderTest program;
        QDir(program.home.path()).mkdir("data");
        const std::string fifoLines = JoinListText({"from the FIFO"});
        ListBox& full = program.Find<ListBox>(*program.form3, "ListBox1");
        {
            FifoWriter fifo(program.Path("data/56109").toStdString(), fifoLines);
            program.dialogs.answers = {Dialogs::Answer::Yes};
            ProgramUnderTest::Click(program.Find<Panel>(*program.form1, "PanelOnlineView"));
            QVERIFY(program.form1->isVisible());
            QVERIFY(!program.form3->isVisible());
            QVERIFY(program.dialogs.errors.isEmpty());
            QCOMPARE(fifo.Readers(), 0);
        }
        {
            FifoWriter fifo(program.Path("chosen.list").toStdString(), fifoLines);
            program.dialogs.files = {program.Path("chosen.list")};
            ProgramUnderTest::Click(program.Find<QRadioButton>(*program.form1, "RadioButton5"));
            QCOMPARE(
                program.dialogs.errors,
                QStringList{"cannot read " + program.Path("chosen.list") + ": not a regular file"});
            QVERIFY(program.form1->isVisible());
            QCOMPARE(fifo.Readers(), 0);
        }
        QCOMPARE(full.count(), 0);
        QVERIFY(program.dialogs.unexpected.isEmpty());
    }
};

VELLUMO_QTEST(ListSafetyTest);

} // namespace vellumo::testing

#include "list_safety_test.moc"
