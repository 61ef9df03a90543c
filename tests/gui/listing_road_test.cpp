// One listing from start-up to the second browse of the same node, against the demo store.

#include "demo_catalogue.h"
#include "demo_store.h"
#include "program_under_test.h"
#include "qt_test_main.h"

#include "listing/list_file.h"
#include "listing/listing_run.h"
#include "platform/code_page.h"
#include "platform/list_box.h"
#include "platform/panel.h"
#include "platform/tag.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>

namespace vellumo::testing {

namespace {

const QString kSameListQuestion = QString::fromUtf8("是否装载上一次显示？");
const QString kSavedListQuestion = QString::fromUtf8("发现已保存的数据。是否装载？");
const QString kDownloadQuestion =
    QString::fromUtf8("需要1分钟左右下载数据。是否继续？（您可以指定下载的页数，默认是1～50页）");

} // namespace

class ListingRoadTest : public QObject {
    Q_OBJECT

private slots:
    void OneListingFromStartUpToTheSecondBrowse() {
        DemoStore store;
        ProgramUnderTest program;
        TForm1& form1 = *program.form1;
        TForm3& form3 = *program.form3;
        QCOMPARE(program.values.listing.CurrentNodeId, std::string("56109"));

        // Category 20, entry "政治", then a page switch: no button pressed, the node kept.
        ProgramUnderTest::Click(program.Find<Panel>(form1, "Panel48"));
        ProgramUnderTest::Click(program.Find<Panel>(form1, "Panel19"));
        ListBox& entries = program.Find<ListBox>(form1, "LB1");
        entries.setCurrentItem(entries.findItems(QString::fromUtf8("政治"), Qt::MatchExactly)[0]);
        QCOMPARE(program.values.listing.CurrentNodeId, std::string("1160"));
        ProgramUnderTest::Click(program.Find<Panel>(form1, "Panel51"));
        QVERIFY(program.values.SelectedButtonName.empty());

        // No to the download question: nothing happens.
        Panel& browse = program.Find<Panel>(form1, "PanelOnlineView");
        program.dialogs.answers = {Dialogs::Answer::No};
        ProgramUnderTest::Click(browse);
        QVERIFY(form1.isVisible());
        QVERIFY(!QDir(program.Path("tmp")).exists());

        // Yes: the pages of node 1160 come from the store into ListBox1, exactly the lines
        // of a listing run of the same pages.
        program.dialogs.answers = {Dialogs::Answer::Yes};
        ProgramUnderTest::Click(browse);
        QCOMPARE(program.dialogs.questions, (QStringList{kDownloadQuestion, kDownloadQuestion}));
        QVERIFY(form3.isVisible());
        QVERIFY(!form1.isVisible());
        QCOMPARE(browse.BevelInner(), Panel::Bevel::Raised);
        QCOMPARE(Tag(form3), 1160);
        HttpClient client;
        std::vector<std::string> expected;
        ListingRun(client, program.settings).StartListing("1160", 1, 1, 50, expected);
        ListBox& full = program.Find<ListBox>(form3, "ListBox1");
        QVERIFY(!expected.empty());
        QCOMPARE(full.Lines(), expected);
        QVERIFY(!program.Find<QLabel>(form3, "LabelStatus").isVisible());

        // The recommendations show the store's bestsellers of the node.
        QVERIFY(form3.findChild<QWidget*>("WebBrowser1") != nullptr);
        const std::string page = ReadFile(program.Path("tmp/tmp.htm"));
        QVERIFY(page.find("<iframe src=\"" + store.Host() + "/union/asso_product.asp?prodid=") !=
                std::string::npos);

        // Filter by one product's id and save the filtered list.
        const std::string chosen = expected[expected.size() / 2];
        const std::string id = ProductIdOfLine(chosen);
        program.Find<QLineEdit>(form3, "Edit1").setText(QString::fromStdString(id));
        ProgramUnderTest::Click(program.Find<Panel>(form3, "PanelSearchIn"));
        QCOMPARE(program.Find<ListBox>(form3, "ListBox2").Lines(),
                 std::vector<std::string>{chosen});
        program.dialogs.files = {program.Path("chosen.list")};
        ProgramUnderTest::Click(program.Find<Panel>(form3, "PanelSave"));
        QCOMPARE(ReadFile(program.Path("chosen.list")), chosen + "\r\n");

        // Closing saves the full list under the node and brings the catalogue window back.
        form3.close();
        QVERIFY(form1.isVisible());
        QCOMPARE(ReadFile(program.Path("data/1160")), JoinListText(expected));

        // The same node again: first the list the window still holds, then the saved file.
        WriteListFile(program.Path("data/1160").toStdString(), {"saved one", "saved two"});
        program.dialogs.questions.clear();
        program.dialogs.answers = {Dialogs::Answer::No, Dialogs::Answer::Yes};
        ProgramUnderTest::Click(browse);
        QCOMPARE(program.dialogs.questions, (QStringList{kSameListQuestion, kSavedListQuestion}));
        QVERIFY(form3.isVisible());
        QCOMPARE(full.Lines(), (std::vector<std::string>{"saved one", "saved two"}));
        QCOMPARE(Tag(form3), 1160);

        // And once more: Yes to the list still held shows it without touching any file.
        form3.close();
        QDir(program.Path("data")).removeRecursively();
        program.dialogs.questions.clear();
        program.dialogs.answers = {Dialogs::Answer::Yes};
        ProgramUnderTest::Click(browse);
        QCOMPARE(program.dialogs.questions, QStringList{kSameListQuestion});
        QVERIFY(form3.isVisible());
        QCOMPARE(full.Lines(), (std::vector<std::string>{"saved one", "saved two"}));
        QVERIFY(program.dialogs.unexpected.isEmpty());
        QVERIFY(program.dialogs.errors.isEmpty());
    }

    // A page range that begins behind the node's last page finds no product at all: the
    // listing window says so under the empty list.
    void AFirstPageWithoutProductsIsToldUnderTheList() {
        DemoStore store;
        ProgramUnderTest program;
        TForm1& form1 = *program.form1;
        ListBox& entries = program.Find<ListBox>(form1, "LB1");
        int row = 0;
        while (row < entries.count()) {
            entries.setCurrentRow(row);
            const auto shape = demo::ShapeOf(program.values.listing.CurrentNodeId);
            if (shape.pages < 40 && shape.pastTheEnd == demo::PastTheEnd::NoProducts) {
                break;
            }
            ++row;
        }
        QVERIFY2(row < entries.count(), "category 1 has no node with an empty page 45");
        ProgramUnderTest::Click(program.Find<QCheckBox>(form1, "CheckBox1"));
        program.Find<QLineEdit>(form1, "Edit1").setText("45");
        program.Find<QLineEdit>(form1, "Edit2").setText("45");
        program.dialogs.answers = {Dialogs::Answer::Yes};
        ProgramUnderTest::Click(program.Find<Panel>(form1, "PanelOnlineView"));
        TForm3& form3 = *program.form3;
        QVERIFY(form3.isVisible());
        QCOMPARE(program.Find<ListBox>(form3, "ListBox1").count(), 0);
        QLabel& status = program.Find<QLabel>(form3, "LabelStatus");
        QVERIFY(status.isVisible());
        QVERIFY(status.text().startsWith(QString::fromUtf8("第45页上没有找到任何商品")));

        // A list loaded afterwards takes the line away.
        form3.close();
        WriteListFile(program.Path("two.list").toStdString(), {"x", "y"});
        program.dialogs.files = {program.Path("two.list")};
        ProgramUnderTest::Click(program.Find<QWidget>(form1, "RadioButton5"));
        QVERIFY(!status.isVisible());
    }
};

VELLUMO_QTEST(ListingRoadTest);

} // namespace vellumo::testing

#include "listing_road_test.moc"
