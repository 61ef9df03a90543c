/*
 * Tests of the catalogue window (form1), each on a fresh ProgramUnderTest: they click its panels,
 * radio buttons and check box, type into its page boxes, and then check widgets, the program's
 * values and what the scripted dialogs recorded. Dialog answers and chosen files are queued in
 * program.dialogs before the action that asks for them; questions, errors and any dialog beyond
 * the script are recorded there. The harness's store host does not answer, so a browse that is let
 * through always reaches a failure path, which several tests rely on.
 */
#include "program_under_test.h"
#include "qt_test_main.h"

#include "platform/code_page.h"
#include "platform/list_box.h"
#include "platform/panel.h"
#include "platform/tag.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>

#include <QApplication>
#include <QDir>
#include <QInputMethodEvent>
#include <QLabel>
#include <QTimer>

#include <fstream>

namespace vellumo::testing {

namespace {

// The exact question put before a download; a test compares the recorded questions with it.
const QString kDownloadQuestion =
    QString::fromUtf8("需要1分钟左右下载数据。是否继续？（您可以指定下载的页数，默认是1～50页）");

// Selects the entry whose whole text equals `utf8`. A failed QVERIFY here returns from this helper
// only, so the calling test records the failure and goes on.
void ChooseEntry(ListBox& list, const char* utf8) {
    const auto items = list.findItems(QString::fromUtf8(utf8), Qt::MatchExactly);
    QVERIFY(!items.isEmpty());
    // Only the current item changes, with no click; the tests that call this check that this alone
    // updates the node.
    list.setCurrentItem(items.front());
}

// Types each character as one key press carrying that character, as a keyboard or an input
// method delivers it (QTest::keyClicks takes Latin-1 only).
void Type(QWidget& widget, const QString& text) {
    for (const QChar c : text) {
        // ASCII characters go as their own key code, letters uppercased since Qt's letter keys
        // carry the uppercase codes: '7' is Key_7, 'a' is Key_A with text "a". Any other
        // character, such as a Chinese one, goes as Key_unknown with the character as its text.
        const Qt::Key key = c.unicode() < 0x80 ? Qt::Key(c.toUpper().unicode()) : Qt::Key_unknown;
        QTest::sendKeyEvent(QTest::Click, &widget, key, QString(c), Qt::NoModifier);
    }
}

} // namespace

class CatalogueWindowTest : public QObject {
    Q_OBJECT

private slots:
    // On start-up the first page shows, category 1 is pressed, its first entry is chosen, online
    // browsing and the first sort are checked, and the page range is off with its boxes disabled.
    void StartUpChoosesCategoryOneOnPageOne() {
        ProgramUnderTest program;
        TForm1& form = *program.form1;
        QVERIFY(form.isVisible());
        QVERIFY(!program.form3->isVisible());
        // A lowered inner bevel marks the pressed category button, the same one SelectedButtonName
        // names.
        QCOMPARE(program.Find<Panel>(form, "Panel30").BevelInner(), Panel::Bevel::Lowered);
        QCOMPARE(program.values.SelectedButtonName, std::string("Panel30"));
        QCOMPARE(Tag(form), 1);
        QCOMPARE(program.Find<QPlainTextEdit>(form, "MemoNode").toPlainText(),
                 QString::fromUtf8("经济与管理"));
        // The subcategory is kept in CP936 bytes, so the UTF-8 caption is converted before
        // comparing.
        QCOMPARE(program.values.CurrentSubcategory, Utf8ToCp936("经济与管理"));
        QCOMPARE(program.values.listing.CurrentNodeId, std::string("56109"));
        QCOMPARE(program.Find<ListBox>(form, "LB1").currentRow(), 0);
        QVERIFY(program.Find<Panel>(form, "p1").isVisible());
        QVERIFY(!program.Find<Panel>(form, "P2").isVisible());
        QVERIFY(!program.Find<Panel>(form, "p3").isVisible());
        QVERIFY(program.Find<QRadioButton>(form, "RadioButton1").isChecked());
        QVERIFY(program.Find<QRadioButton>(form, "RadioOnline").isChecked());
        QVERIFY(!program.Find<QCheckBox>(form, "CheckBox1").isChecked());
        for (const char* name : {"Edit1", "Edit2"}) {
            QVERIFY(!program.Find<QLineEdit>(form, name).isEnabled());
        }
        QCOMPARE(program.Find<QLineEdit>(form, "Edit2").text(), QString("50"));
        QCOMPARE(Tag(*program.form3), 0);
        // The test harness's store host names the store.
        QCOMPARE(form.windowTitle(), QString("(Vellumo V2.1)127.0.0.1:1 "));
        // Outer sizes, frame included: the frame is known once the window is on the screen.
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // frameGeometry includes the window frame, which is only known after the wait for exposure
        // above.
        QCOMPARE(form.frameGeometry().size(), QSize(617, 687));
        QCOMPARE(program.form3->windowTitle(), QString::fromUtf8("青藤阅览——在线浏览"));
        QCOMPARE(program.form3->frameGeometry().size(), QSize(988, 676));
    }

    void ClosingTheCatalogueWindowEndsTheProgram() {
        ProgramUnderTest program;
        // Queued with a zero timeout so that the close runs inside exec below, once the event loop
        // is running.
        QTimer::singleShot(0, program.form1.get(), &QWidget::close);
        // Ends the loop with another code should the close not end the program.
        QTimer guard;
        guard.setSingleShot(true);
        // A close that leaves the program running makes exec return 1 after five seconds, so the
        // test fails rather than hanging.
        connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(1); });
        guard.start(5000);
        // exec returns 0 only when closing the window quits the loop.
        QCOMPARE(QCoreApplication::exec(), 0);
    }

    // Each page holds its category buttons in tag order, then a strip offering the two
    // other pages.
    void PagesHoldTheirButtonsAndStrips() {
        // One row per page: the page panel, its first and last button tags, the name of its strip
        // panel, and the tags of the strip's buttons.
        ProgramUnderTest program;
        const struct {
            const char* page;
            int first, last;
            const char* strip;
            QList<int> offers;
        } pages[] = {{"p1", 1, 14, "Panel17", {2, 3}},
                     {"P2", 15, 28, "Panel50", {1, 3}},
                     {"p3", 29, 43, "Panel76", {1, 2}}};
        for (const auto& page : pages) {
            Panel& panel = program.Find<Panel>(*program.form1, page.page);
            QList<int> tags;
            QList<int> offers;
            // findChildren searches all descendants. Direct children other than the strip are
            // category buttons, and panels whose parent is the strip are its offers; the strip
            // itself and any deeper panel match neither branch. The comparisons below expect the
            // children in tag order.
            for (Panel* child : panel.findChildren<Panel*>()) {
                if (child->parentWidget() == &panel && child->objectName() != page.strip) {
                    tags.append(child->Tag());
                } else if (child->parentWidget()->objectName() == page.strip) {
                    offers.append(child->Tag());
                }
            }
            QList<int> expected;
            for (int tag = page.first; tag <= page.last; ++tag) {
                expected.append(tag);
            }
            QCOMPARE(tags, expected);
            QCOMPARE(offers, page.offers);
        }
        // Spot-checks one button's caption and size on page 2.
        Panel& politics = program.Find<Panel>(*program.form1, "Panel19");
        QCOMPARE(politics.Caption(), QString::fromUtf8("政治与军事"));
        QCOMPARE(politics.size(), QSize(135, 40));
    }

    void PoliticsOfCategoryTwentyIsItsOwnNode() {
        ProgramUnderTest program;
        TForm1& form = *program.form1;
        ProgramUnderTest::Click(program.Find<Panel>(form, "Panel48")); // page 2
        ProgramUnderTest::Click(program.Find<Panel>(form, "Panel19")); // category 20
        QCOMPARE(Tag(form), 20);
        // Category 20 opens node 1159; choosing the entry below moves it to 1160.
        QCOMPARE(program.values.listing.CurrentNodeId, std::string("1159"));
        ChooseEntry(program.Find<ListBox>(form, "LB1"), "政治");
        QCOMPARE(program.Find<QPlainTextEdit>(form, "MemoNode").toPlainText(),
                 QString::fromUtf8("政治"));
        QCOMPARE(program.values.listing.CurrentNodeId, std::string("1160"));

        // The arrow keys move the choice too, looking each entry up.
        ListBox& list = program.Find<ListBox>(form, "LB1");
        const int row = list.currentRow();
        // A Down key moves the current row by one, and the subcategory follows the new line. The
        // new node id is only checked to differ from 1160.
        QTest::keyClick(&list, Qt::Key_Down);
        QCOMPARE(list.currentRow(), row + 1);
        QCOMPARE(program.values.CurrentSubcategory, list.Line(row + 1));
        QVERIFY(program.values.listing.CurrentNodeId != "1160");
    }

    // After category 20 and its entry are chosen on page 2, a switch to page 3 clears the pressed
    // button and raises Panel19, while the node and the window's tag stay at what page 2 chose.
    void PageSwitchLeavesNoButtonPressedButKeepsTheNode() {
        ProgramUnderTest program;
        TForm1& form = *program.form1;
        ProgramUnderTest::Click(program.Find<Panel>(form, "Panel48"));
        ProgramUnderTest::Click(program.Find<Panel>(form, "Panel19"));
        ChooseEntry(program.Find<ListBox>(form, "LB1"), "政治");
        ProgramUnderTest::Click(program.Find<Panel>(form, "Panel51")); // page 3
        QVERIFY(program.Find<Panel>(form, "p3").isVisible());
        QVERIFY(!program.Find<Panel>(form, "P2").isVisible());
        QVERIFY(program.values.SelectedButtonName.empty());
        QCOMPARE(program.Find<Panel>(form, "Panel19").BevelInner(), Panel::Bevel::Raised);
        QCOMPARE(program.values.listing.CurrentNodeId, std::string("1160"));
        QCOMPARE(Tag(form), 20);

        // A click on the strip beside its buttons changes nothing.
        Panel& strip = program.Find<Panel>(form, "Panel76");
        // The point lies on the strip itself, not on one of its buttons.
        QTest::mouseClick(&strip, Qt::LeftButton, {}, QPoint(120, 16));
        QVERIFY(program.Find<Panel>(form, "p3").isVisible());
        QCOMPARE(program.values.listing.CurrentNodeId, std::string("1160"));
    }

    void NoToTheDownloadQuestionDoesNothing() {
        ProgramUnderTest program;
        // The only queued answer is No, so the download is declined.
        program.dialogs.answers = {Dialogs::Answer::No};
        Panel& browse = program.Find<Panel>(*program.form1, "PanelOnlineView");
        ProgramUnderTest::Click(browse);
        QCOMPARE(program.dialogs.questions, QStringList{kDownloadQuestion});
        QVERIFY(program.form1->isVisible());
        QVERIFY(!program.form3->isVisible());
        QCOMPARE(browse.BevelInner(), Panel::Bevel::Raised);
        QCOMPARE(Tag(*program.form3), 0);
        // No tmp entry in the program folder means no download step ran.
        QVERIFY(!QFile::exists(program.Path("tmp")));
    }

    void SortRadioSetsTheSortType() {
        ProgramUnderTest program;
        ProgramUnderTest::Click(program.Find<QRadioButton>(*program.form1, "RadioButton3"));
        // The sort type is the number of the clicked radio button, 3 then 2.
        QCOMPARE(program.values.listing.SortType, 3);
        ProgramUnderTest::Click(program.Find<QRadioButton>(*program.form1, "RadioButton2"));
        QCOMPARE(program.values.listing.SortType, 2);
        // The sort buttons do not uncheck the online button, so they form a separate choice.
        QVERIFY(program.Find<QRadioButton>(*program.form1, "RadioOnline").isChecked());
    }

    // The page range is read at the launch of a download; no store answers here, so the
    // run itself fails and the catalogue window comes back.
    void PageRangeIsReadAtEveryDownload_data() {
        // Worked rows: last 10 below first 30 turns last into 50; 59 to 50 is kept as it is; 3 to
        // 5 is kept; with the range off the boxes are ignored and the pages are 1 to 50.
        QTest::addColumn<bool>("ticked");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        QTest::addColumn<int>("firstPage");
        QTest::addColumn<int>("lastPage");
        QTest::newRow("30 to 10 gives 30 to 50") << true << "30"
                                                 << "10" << 30 << 50;
        QTest::newRow("59 to 50 stays") << true << "59"
                                        << "50" << 59 << 50;
        QTest::newRow("3 to 5") << true << "3"
                                << "5" << 3 << 5;
        QTest::newRow("range off") << false << "30"
                                   << "40" << 1 << 50;
    }
    void PageRangeIsReadAtEveryDownload() {
        QFETCH(bool, ticked);
        QFETCH(QString, first);
        QFETCH(QString, last);
        ProgramUnderTest program;
        TForm1& form = *program.form1;
        // Ticking CheckBox1 enables the page boxes, which are disabled at start-up.
        if (ticked) {
            ProgramUnderTest::Click(program.Find<QCheckBox>(form, "CheckBox1"));
        }
        QCOMPARE(program.Find<QLineEdit>(form, "Edit1").isEnabled(), ticked);
        program.Find<QLineEdit>(form, "Edit1").setText(first);
        program.Find<QLineEdit>(form, "Edit2").setText(last);
        // Yes lets the download start, so the range is read; the failed run then brings the
        // catalogue window back.
        program.dialogs.answers = {Dialogs::Answer::Yes};
        ProgramUnderTest::Click(program.Find<Panel>(form, "PanelOnlineView"));
        QTEST(program.values.listing.FirstPage, "firstPage");
        QTEST(program.values.listing.LastPage, "lastPage");
        // No dialog outside the script appeared during the failed run.
        QVERIFY(program.dialogs.unexpected.isEmpty());
    }

    // With the range on and the first page box emptied, a browse that was answered Yes stops with
    // no error dialog, no tmp entry and the browse button raised again.
    void AnEmptyPageBoxEndsTheBrowseQuietly() {
        ProgramUnderTest program;
        TForm1& form = *program.form1;
        ProgramUnderTest::Click(program.Find<QCheckBox>(form, "CheckBox1"));
        program.Find<QLineEdit>(form, "Edit1").clear();
        program.dialogs.answers = {Dialogs::Answer::Yes};
        Panel& browse = program.Find<Panel>(form, "PanelOnlineView");
        ProgramUnderTest::Click(browse);
        QVERIFY(form.isVisible());
        QCOMPARE(browse.BevelInner(), Panel::Bevel::Raised);
        QVERIFY(program.dialogs.errors.isEmpty());
        QVERIFY(!QFile::exists(program.Path("tmp")));
    }

    // Typed keys go one by one through the key filter. An input method commits its text in
    // one event: each byte is a key of its own for the digit test, the box's number is checked
    // once, and a commit with one bad byte is dropped whole.
    void PageBoxesTakeOnlyNumbersFromOneToFifty_data() {
        // Each row gives the box text before, the input, the text after and the expected error
        // dialog, if any.
        QTest::addColumn<bool>("committed");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QString>("error");
        // The error shown when a key reaches an empty box.
        const QString empty = "'' is not a valid integer value";
        struct Row {
            const char* name;
            bool committed;
            const char* before;
            const char* input;
            const char* after;
            bool emptyBoxError;
        };
        // Worked rows: "5" then '7' gives "57"; "59" then '1' would be 591 and is corrected to
        // "50"; an empty box refuses even a digit and shows the error. Commits: "23" on "1" gives
        // "123"; "2a" is dropped whole because of its letter, and a full-width digit fails the
        // digit test.
        const Row rows[] = {
            {"digit", false, "5", "7", "57", false},
            {"letter dropped", false, "5", "a", "5", false},
            {"blank dropped", false, "12", " ", "12", false},
            {"Chinese dropped", false, "5", "中", "5", false},
            {"above 50 typed", false, "5", "9", "59", false},
            {"above 50 corrected", false, "59", "1", "50", false},
            {"zero corrected", false, "0", "3", "1", false},
            {"empty box", false, "", "7", "", true},
            {"empty box, letter", false, "", "x", "", true},
            {"commit: Chinese", true, "5", "中", "5", false},
            {"commit: digits", true, "1", "23", "123", false},
            {"commit: digit and letter", true, "1", "2a", "1", false},
            {"commit: full-width digit", true, "1", "２", "1", false},
            {"commit: above 50 corrected", true, "59", "1", "50", false},
            {"commit: empty box", true, "", "7", "", true},
        };
        for (const Row& row : rows) {
            // Rows with no error carry an empty string, which the test turns into an empty list.
            QTest::newRow(row.name)
                << row.committed << QString::fromUtf8(row.before) << QString::fromUtf8(row.input)
                << QString::fromUtf8(row.after) << (row.emptyBoxError ? empty : QString());
        }
    }
    void PageBoxesTakeOnlyNumbersFromOneToFifty() {
        QFETCH(bool, committed);
        QFETCH(QString, before);
        QFETCH(QString, input);
        QFETCH(QString, after);
        QFETCH(QString, error);
        ProgramUnderTest program;
        ProgramUnderTest::Click(program.Find<QCheckBox>(*program.form1, "CheckBox1"));
        QLineEdit& edit = program.Find<QLineEdit>(*program.form1, "Edit2");
        edit.setText(before);
        if (committed) {
            // A commit-only input method event delivers the whole input at once, unlike the
            // key-by-key path in Type.
            QInputMethodEvent commit;
            commit.setCommitString(input);
            QApplication::sendEvent(&edit, &commit);
        } else {
            Type(edit, input);
        }
        QCOMPARE(edit.text(), after);
        // Exactly one error for the empty-box rows and none for the others.
        QCOMPARE(program.dialogs.errors, error.isEmpty() ? QStringList() : QStringList{error});
    }

    void BackspaceEmptiesTheBoxAndTheNextDigitIsRefused() {
        ProgramUnderTest program;
        ProgramUnderTest::Click(program.Find<QCheckBox>(*program.form1, "CheckBox1"));
        QLineEdit& edit = program.Find<QLineEdit>(*program.form1, "Edit1");
        edit.setText("5");
        // Backspace on a single digit leaves the box empty; the next digit then counts as typed
        // into an empty box.
        QTest::keyClick(&edit, Qt::Key_Backspace);
        QCOMPARE(edit.text(), QString());
        QTest::keyClick(&edit, Qt::Key_4);
        QCOMPARE(edit.text(), QString());
        // The refused digit brings exactly one error dialog.
        QCOMPARE(program.dialogs.errors, QStringList{"'' is not a valid integer value"});
    }

    // Tab and Backtab move the focus out of a page box, also out of an emptied one.
    void TabLeavesAnEmptiedPageBox() {
        ProgramUnderTest program;
        TForm1& form = *program.form1;
        // The window has to be active for focus changes and Tab handling to take effect.
        QVERIFY(QTest::qWaitForWindowActive(&form));
        ProgramUnderTest::Click(program.Find<QCheckBox>(form, "CheckBox1"));
        for (const char* name : {"Edit1", "Edit2"}) {
            for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Backtab}) {
                QLineEdit& edit = program.Find<QLineEdit>(form, name);
                // Cleared before every key so that each Tab or Backtab leaves an emptied box.
                edit.clear();
                edit.setFocus();
                QVERIFY(edit.hasFocus());
                QTest::keyClick(&edit, key);
                QVERIFY2(!edit.hasFocus(), name);
                QCOMPARE(edit.text(), QString());
            }
        }
        QLineEdit& first = program.Find<QLineEdit>(form, "Edit1");
        first.setFocus();
        QTest::keyClick(&first, Qt::Key_Tab);
        // Tab from the first page box goes on to the second.
        QVERIFY(program.Find<QLineEdit>(form, "Edit2").hasFocus());
        // Leaving empty boxes by Tab or Backtab shows no error.
        QCOMPARE(program.dialogs.errors, QStringList());
    }

    // Offline, a browse shows the listing window with an empty list and says why.
    void ABrowseWithTheStoreUnreachableSaysSo() {
        // With the store unreachable, the listing window takes over from the catalogue window with
        // an empty list and a visible status line, and no error dialog is shown.
        ProgramUnderTest program;
        program.dialogs.answers = {Dialogs::Answer::Yes};
        ProgramUnderTest::Click(program.Find<Panel>(*program.form1, "PanelOnlineView"));
        QVERIFY(program.form3->isVisible());
        QVERIFY(!program.form1->isVisible());
        QCOMPARE(program.Find<ListBox>(*program.form3, "ListBox1").count(), 0);
        QLabel& status = program.Find<QLabel>(*program.form3, "LabelStatus");
        QVERIFY(status.isVisible());
        QCOMPARE(status.text(), QString::fromUtf8("第1页下载失败：无法连接商店。"));
        QVERIFY(program.dialogs.errors.isEmpty());
        QVERIFY(program.dialogs.unexpected.isEmpty());
    }

    // The catch-all: a failure on the way shows the catalogue window again, says nothing,
    // and keeps what was done before it (here the listing window's tag).
    void CatchAllBringsTheCatalogueWindowBack() {
        ProgramUnderTest program;
        // A plain file named tmp stands where a folder is needed, so the browse fails partway.
        std::ofstream(program.Path("tmp").toStdString()) << "not a folder";
        program.dialogs.answers = {Dialogs::Answer::Yes};
        Panel& browse = program.Find<Panel>(*program.form1, "PanelOnlineView");
        ProgramUnderTest::Click(browse);
        QVERIFY(program.form1->isVisible());
        QVERIFY(!program.form3->isVisible());
        QCOMPARE(browse.BevelInner(), Panel::Bevel::Raised);
        // The listing window's tag was set to the current node, 56109, before the failure and is
        // kept afterwards.
        QCOMPARE(Tag(*program.form3), 56109);
        QVERIFY(program.dialogs.errors.isEmpty());
        QVERIFY(program.dialogs.unexpected.isEmpty());
    }

    // Offline on a new program folder: no browse page was ever downloaded, and the list opens
    // all the same, with a recommendations page that has no bestsellers.
    void LoadingAListFileShowsItInTheListingWindow() {
        ProgramUnderTest program;
        QVERIFY(!QFile::exists(program.Path("tmp/web.htm")));
        const QString file = program.Path("three.list");
        // The lines end in "\n", in "\r\n" and with no ending at all, and all three are read as
        // plain lines.
        std::ofstream(file.toStdString(), std::ios::binary) << "a\nb\r\nc";
        // The queued path answers the open-file dialog that RadioButton5 brings up.
        program.dialogs.files = {file};
        ProgramUnderTest::Click(program.Find<QRadioButton>(*program.form1, "RadioButton5"));
        QVERIFY(program.dialogs.errors.isEmpty());
        QVERIFY(!program.form1->isVisible());
        QVERIFY(program.form3->isVisible());
        QCOMPARE(program.Find<ListBox>(*program.form3, "ListBox1").Lines(),
                 (std::vector<std::string>{"a", "b", "c"}));
        // After the load the online button is checked again, and the listing window's tag stays at
        // 0.
        QVERIFY(program.Find<QRadioButton>(*program.form1, "RadioOnline").isChecked());
        QCOMPARE(Tag(*program.form3), 0);
        QCOMPARE(program.dialogs.lastFileDialog.filter,
                 QString::fromUtf8("（列表文件*.list） (*.list)"));
        QVERIFY(program.form3->findChild<QWidget*>("WebBrowser1") != nullptr);
        // The fallback notice stands where the notice host cannot be reached.
        std::ifstream page(program.Path("tmp/tmp.htm").toStdString(), std::ios::binary);
        // Reads the whole recommendations page that the load wrote under tmp.
        const std::string text((std::istreambuf_iterator<char>(page)), {});
        // The page starts with the fallback notice, since the notice host does not answer.
        QVERIFY(text.starts_with("<htm><base target=_Blank><body><br><a href="));
    }

    void LoadingAListFileFailsLoudlyWhenTheRecommendationsCannotBeShown() {
        ProgramUnderTest program;
        // The plain file named tmp keeps the recommendations page from being written.
        std::ofstream(program.Path("tmp").toStdString()) << "not a folder";
        const QString file = program.Path("three.list");
        std::ofstream(file.toStdString(), std::ios::binary) << "a\r\nb\r\nc\r\n";
        program.dialogs.files = {file};
        QRadioButton& load = program.Find<QRadioButton>(*program.form1, "RadioButton5");
        ProgramUnderTest::Click(load);
        // This time the load reports exactly one error, the catalogue window stays, RadioButton5
        // stays checked, and the listing window's list stays empty.
        QCOMPARE(program.dialogs.errors.size(), 1);
        QVERIFY(program.form1->isVisible());
        QVERIFY(load.isChecked());
        QCOMPARE(program.Find<ListBox>(*program.form3, "ListBox1").count(), 0);
    }
};

VELLUMO_QTEST(CatalogueWindowTest);

} // namespace vellumo::testing

#include "catalogue_window_test.moc"
