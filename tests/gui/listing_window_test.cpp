/*
 * Drives the listing window's commands: filtering, saving, closing, the recommendations toggle,
 * opening a product page and site search. Before each test, init builds a fresh program, writes
 * the three-line list, loads it into the listing window, hides the catalogue window and shows the
 * listing window. After each test, cleanup checks that no unexpected dialog appeared and destroys
 * the program. Dialog answers are set in the stub before the click that needs them.
 * BrowserRecorder collects the addresses that would have been opened.
 */
#include "browser_recorder.h"
#include "program_under_test.h"
#include "qt_test_main.h"

#include "listing/list_file.h"
#include "platform/code_page.h"
#include "platform/list_box.h"
#include "platform/panel.h"
#include "platform/tag.h"
#include "platform/window_placement.h"

#include <QDir>
#include <QLineEdit>
#include <QRadioButton>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace vellumo::testing {

namespace {

// Lets narrow literals be turned into the code-page bytes the list files hold.
std::string Cp936(const char* utf8) {
    return Utf8ToCp936(utf8);
}

// Binary mode keeps each "\r\n" intact for exact comparison. A missing file yields an empty
// string.
std::string ReadBytes(const QString& path) {
    std::ifstream file(path.toStdString(), std::ios::binary);
    std::stringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

// Three list lines as a listing run writes them.
const std::vector<std::string> kLines = {
    Cp936("红楼梦  曹雪芹  人民文学出版社  2008-07-01 市场价：￥59.70 卓越价：￥41.80 "
          "存货：现在有货  ID：zjbk101"),
    Cp936("三国演义  罗贯中  人民文学出版社  1998-05-01 市场价：￥39.50 卓越价：￥28.40 "
          "存货：现在有货  ID：zjbk102"),
    Cp936("西游记  吴承恩  人民文学出版社  2004-08-01 市场价：￥47.20 卓越价：￥33.00 存货：缺货  "
          "ID：zjbk103"),
};

} // namespace

// The listing window's commands, on a list loaded into it as the catalogue window loads one.
class ListingWindowTest : public QObject {
    Q_OBJECT

private slots:
    // Qt runs this before every test slot and cleanup after each one, so no window state carries
    // over between tests.
    void init() {
        program_ = std::make_unique<ProgramUnderTest>();
        const QString file = program_->Path("books.list");
        WriteListFile(file.toStdString(), kLines);
        program_->form3->LoadListFile(file.toStdString());
        program_->form1->hide();
        // The window must be active for the keyboard-focus test to make a row current.
        ShowAndActivate(*program_->form3);
    }
    void cleanup() {
        QVERIFY(program_->dialogs.unexpected.isEmpty());
        program_.reset();
    }

    // The filter text matches only the second line. PanelSearchIn toggles: Tag 1 and caption
    // "返回清单" while ListBox2 is shown, Tag 0 and "清单内搜索" while ListBox1 is shown.
    void FilteringShowsTheMatchingLinesAndSavingTakesTheVisibleList() {
        Panel& searchIn = Find<Panel>("PanelSearchIn");
        Find<QLineEdit>("Edit1").setText(QString::fromUtf8("人民文学出版社  1998"));
        ProgramUnderTest::Click(searchIn);
        QCOMPARE(searchIn.Tag(), 1);
        QCOMPARE(searchIn.Caption(), QString::fromUtf8("返回清单"));
        ListBox& filtered = Find<ListBox>("ListBox2");
        QVERIFY(filtered.isVisible());
        QVERIFY(!Find<ListBox>("ListBox1").isVisible());
        QCOMPARE(filtered.Lines(), std::vector<std::string>{kLines[1]});

        const QString saved = program_->Path("filtered.list");
        program_->dialogs.files = {saved};
        ProgramUnderTest::Click(Find<Panel>("PanelSave"));
        // Saving writes the visible, filtered list, one line each ending in "\r\n". The file
        // dialog starts in the home folder.
        QCOMPARE(ReadBytes(saved), kLines[1] + "\r\n");
        QCOMPARE(program_->dialogs.lastFileDialog.folder, program_->home.path() + "/");

        // Back to the full list; the filtered list keeps its lines until the next filtering.
        ProgramUnderTest::Click(searchIn);
        QCOMPARE(searchIn.Tag(), 0);
        QCOMPARE(searchIn.Caption(), QString::fromUtf8("清单内搜索"));
        QVERIFY(Find<ListBox>("ListBox1").isVisible());
        QVERIFY(!filtered.isVisible());
        QCOMPARE(filtered.count(), 1);
        QVERIFY(program_->form3->isVisible());
    }

    void FilteringForTheIdMarkerKeepsEveryLineAndTheHintTextNone() {
        ProgramUnderTest::Click(Find<Panel>("PanelSearchIn"));
        QCOMPARE(Find<ListBox>("ListBox2").count(), 0); // the hint text is searched as typed
        ProgramUnderTest::Click(Find<Panel>("PanelSearchIn"));
        // Every line contains the "ID：" marker, so this filter keeps all three lines in order.
        Find<QLineEdit>("Edit1").setText(QString::fromUtf8("ID："));
        ProgramUnderTest::Click(Find<Panel>("PanelSearchIn"));
        QCOMPARE(Find<ListBox>("ListBox2").Lines(), kLines);
    }

    void CancellingTheSaveDialogWritesNothing() {
        // An empty name from the file dialog counts as Cancel: no error and no new file.
        program_->dialogs.files = {QString()};
        ProgramUnderTest::Click(Find<Panel>("PanelSave"));
        QVERIFY(program_->dialogs.errors.isEmpty());
        QCOMPARE(QDir(program_->home.path()).entryList(QDir::Files), QStringList{"books.list"});
    }

    void ClosingSavesTheFullListAndBringsTheCatalogueWindowBack() {
        // The node id names the file written on close, here data/1160. The full list is saved even
        // while the filtered view is showing.
        program_->values.listing.CurrentNodeId = "1160";
        Find<QLineEdit>("Edit1").setText("zjbk103");
        ProgramUnderTest::Click(Find<Panel>("PanelSearchIn"));
        program_->form3->close();
        QVERIFY(!program_->form3->isVisible());
        QVERIFY(program_->form1->isVisible());
        QCOMPARE(ReadBytes(program_->Path("data/1160")), JoinListText(kLines));
        // The window keeps its state for the next time it is shown.
        QCOMPARE(Find<Panel>("PanelSearchIn").Caption(), QString::fromUtf8("返回清单"));
        QCOMPARE(Find<ListBox>("ListBox2").count(), 1);
    }

    void AListThatCannotBeSavedIsReportedAndTheWindowClosesAllTheSame() {
        program_->values.listing.CurrentNodeId = "1160";
        // A plain file named "data" stands where the folder must go, so saving fails. One error is
        // reported and the windows still switch.
        std::ofstream(program_->Path("data").toStdString()) << "not a folder";
        program_->form3->close();
        QCOMPARE(program_->dialogs.errors.size(), 1);
        QVERIFY(!program_->form3->isVisible());
        QVERIFY(program_->form1->isVisible());
    }

    void TheRecommendationsButtonTogglesThePanel() {
        // Hiding PanelTuiJian sets Tag 1 and the caption "显示推荐". Showing it again sets Tag 0 and
        // "隐藏推荐".
        Panel& toggle = Find<Panel>("Panel2");
        Panel& panel = Find<Panel>("PanelTuiJian");
        QVERIFY(panel.isVisible());
        ProgramUnderTest::Click(toggle);
        QVERIFY(!panel.isVisible());
        QCOMPARE(toggle.Caption(), QString::fromUtf8("显示推荐"));
        QCOMPARE(toggle.Tag(), 1);
        QCOMPARE(toggle.BevelInner(), Panel::Bevel::Raised);
        // A double-click is a click and a second toggle.
        QTest::mouseDClick(&toggle, Qt::LeftButton, {}, toggle.rect().center());
        QVERIFY(panel.isVisible());
        QCOMPARE(toggle.Caption(), QString::fromUtf8("隐藏推荐"));
        QCOMPARE(toggle.Tag(), 0);
    }

    void OpeningTheDetailPageTakesTheSelectedLinesId() {
        BrowserRecorder browser;
        ProgramUnderTest::Click(Find<Panel>("PanelOpen"));
        // With no row selected, the command reports index -1 and opens nothing.
        QCOMPARE(program_->dialogs.errors, QStringList{"List index out of bounds (-1)"});
        QVERIFY(browser.opened.isEmpty());

        Find<ListBox>("ListBox1").setCurrentRow(1);
        ProgramUnderTest::Click(Find<Panel>("PanelOpen"));
        QCOMPARE(browser.opened.size(), 1);
        // The id after "ID：" on row 1 is zjbk102, which goes into the detail address.
        QCOMPARE(browser.opened.back().toString().toStdString(),
                 program_->settings.storeHost +
                     "/detail/product.asp?prodid=zjbk102&source=vantrel");

        // In the filtered view the line comes from the filtered list; a double-click on it
        // opens it too.
        Find<QLineEdit>("Edit1").setText("zjbk103");
        ProgramUnderTest::Click(Find<Panel>("PanelSearchIn"));
        ListBox& filtered = Find<ListBox>("ListBox2");
        QCoreApplication::processEvents(); // lays the items out
        const QRect first = filtered.visualItemRect(filtered.item(0));
        // The click selects the only filtered line and the double click opens it. An opened count
        // of 2 means the single click opened nothing.
        QTest::mouseClick(filtered.viewport(), Qt::LeftButton, {}, first.center());
        QTest::mouseDClick(filtered.viewport(), Qt::LeftButton, {}, first.center());
        QCOMPARE(browser.opened.size(), 2);
        QVERIFY(browser.opened.back().toString().contains("prodid=zjbk103&"));
    }

    // Keyboard focus makes a row current without selecting it: with nothing selected, the
    // open command and a double click on the empty space below the lines report the index
    // error and open nothing.
    void NothingSelectedOpensNothing_data() {
        QTest::addColumn<bool>("doubleClickBelowTheLines");
        QTest::newRow("open command") << false;
        QTest::newRow("double click on empty space") << true;
    }
    void NothingSelectedOpensNothing() {
        QFETCH(bool, doubleClickBelowTheLines);
        BrowserRecorder browser;
        // Focus gives the list a current row of 0 only when the window is active. The row is
        // current but not selected.
        QVERIFY(QTest::qWaitForWindowActive(program_->form3.get()));
        ListBox& list = Find<ListBox>("ListBox1");
        list.setFocus();
        QCOMPARE(list.currentRow(), 0);
        if (doubleClickBelowTheLines) {
            QCoreApplication::processEvents(); // lays the items out
            // A point 20 pixels below the last of the three lines, checked to be on no item.
            const QPoint below = list.visualItemRect(list.item(2)).bottomLeft() + QPoint(5, 20);
            QVERIFY(!list.indexAt(below).isValid());
            QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, below);
        } else {
            ProgramUnderTest::Click(Find<Panel>("PanelOpen"));
        }
        QCOMPARE(program_->dialogs.errors, QStringList{"List index out of bounds (-1)"});
        QVERIFY(browser.opened.isEmpty());
    }

    // Unlike a filled list with nothing selected, an empty list opens nothing and reports no
    // error.
    void NothingOpensForAnEmptyList() {
        BrowserRecorder browser;
        const QString empty = program_->Path("empty.list");
        WriteListFile(empty.toStdString(), {});
        program_->form3->LoadListFile(empty.toStdString());
        ProgramUnderTest::Click(Find<Panel>("PanelOpen"));
        QVERIFY(browser.opened.isEmpty());
        QVERIFY(program_->dialogs.errors.isEmpty());
    }

    void SiteSearchSendsTheTypedBytes() {
        BrowserRecorder browser;
        Find<QLineEdit>("Edit1").setText(QString::fromUtf8("红楼 梦"));
        ProgramUnderTest::Click(Find<Panel>("PanelSearchOut"));
        QCOMPARE(browser.opened.size(), 1);
        // The search word is sent as its CP936 bytes, percent-encoded, with the space as %20, not
        // as UTF-8.
        QCOMPARE(browser.opened.front().toEncoded(),
                 QByteArray::fromStdString(program_->settings.storeHost) +
                     "/search/search.asp?source=vantrel&searchWord=%BA%EC%C2%A5%20%C3%CE");
    }

    // The offscreen platform has no browser to start: the standard error box says so.
    void ABrowserThatCannotBeStartedIsReported() {
        // With no BrowserRecorder, the open request goes to the platform and fails.
        ProgramUnderTest::Click(Find<Panel>("PanelSearchOut"));
        QCOMPARE(program_->dialogs.errors.size(), 1);
        QVERIFY(program_->dialogs.errors.front().startsWith("Cannot open the browser for http://"));
    }

    void DoubleClickSelectsTheWholeSearchText() {
        QLineEdit& edit = Find<QLineEdit>("Edit1");
        // A double click selects the whole text, not only the word under the pointer.
        QTest::mouseDClick(&edit, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(edit.selectedText(), edit.text());
    }

private:
    // Looks only inside the listing window.
    template <typename T> T& Find(const char* name) {
        return program_->Find<T>(*program_->form3, name);
    }

    std::unique_ptr<ProgramUnderTest> program_;
};

VELLUMO_QTEST(ListingWindowTest);

} // namespace vellumo::testing

#include "listing_window_test.moc"
