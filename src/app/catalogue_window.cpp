/*
 * Builds and runs the catalogue window. It has three columns of category buttons (categories 1 to
 * 14, 15 to 28 and 29 to 43), of which one shows at a time, a list of the chosen category's
 * entries, and a menu for sort order, mode and page range. Choosing a category fills the list;
 * choosing an entry stores it in the shared program values and looks up its node id. The browse
 * button then reopens the listing window, loads a saved list, or sets the page range and starts a
 * new listing in Form3 before showing it. Most handlers run inside ReportErrors with the dialogs
 * object.
 */
#include "app/catalogue_window.h"

#include "app/catalogue.h"
#include "app/program_values.h"
#include "app/skin_switch.h"
#include "app/store_domain.h"
#include "listing/list_file.h"
#include "listing/listing_window.h"
#include "listing/store_settings.h"
#include "platform/code_page.h"
#include "platform/integer_text.h"
#include "platform/list_box.h"
#include "platform/outer_size.h"
#include "platform/panel.h"
#include "platform/program_folder.h"
#include "platform/qt_text.h"
#include "platform/tag.h"
#include "platform/window_placement.h"
#include "skin/engine/win_skin_data.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QFile>
#include <QHBoxLayout>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>
#include <filesystem>

namespace vellumo {

namespace {

// Component names of the category buttons, by category number 1 to 43.
constexpr const char* kCategoryButtonNames[] = {
    "Panel30", "Panel34", "Panel35", "Panel15", "Panel13", "Panel12", "Panel11", "Panel10",
    "Panel9",  "Panel8",  "Panel7",  "Panel6",  "Panel5",  "Panel4",  "Panel24", "Panel23",
    "Panel22", "Panel21", "Panel20", "Panel19", "Panel18", "Panel36", "Panel16", "Panel14",
    "Panel2",  "Panel33", "Panel32", "Panel31", "Panel29", "Panel28", "Panel27", "Panel26",
    "Panel46", "Panel45", "Panel44", "Panel43", "Panel61", "Panel60", "Panel59", "Panel58",
    "Panel57", "Panel56", "Panel55"};
// The names are indexed by category number less one; the assertion keeps exactly one name per
// category.
static_assert(std::size(kCategoryButtonNames) == kCategoryCount);

// Each column is 137 wide and holds buttons 135 wide.
constexpr int kPageWidth = 137;
// Upper bound of both page boxes, and the last page when no range is given.
constexpr int kMaxPage = 50;

QString Text(const char* utf8) {
    return QString::fromUtf8(utf8);
}

// Dialog questions are passed as code page 936 bytes, converted here from the UTF-8 literals.
std::string Question(const char* utf8) {
    return Utf8ToCp936(utf8);
}

// A panel used as a push button: inner bevel raised, outer bevel lowered.
Panel* MakeButton(const QString& name, const QString& caption, int tag) {
    auto* button = new Panel(name);
    button->SetCaption(caption);
    button->SetTag(tag);
    button->SetBevelInner(Panel::Bevel::Raised);
    button->SetBevelOuter(Panel::Bevel::Lowered);
    return button;
}

QRadioButton* MakeRadio(const QString& name, const char* caption, int tag) {
    auto* radio = new QRadioButton(Text(caption) + QString(8, ' '));
    radio->setObjectName(name);
    // For the sort radios the tag is the sort number that RadioButtonClick stores. The mode radios
    // get 0.
    SetTag(*radio, tag);
    return radio;
}

QLineEdit* MakePageEdit(const QString& name, const char* text) {
    auto* edit = new QLineEdit(Text(text));
    edit->setObjectName(name);
    edit->setEnabled(false);
    return edit;
}

} // namespace

// BuildLayout must come first because FormCreate selects a category, which needs LB1 and the
// buttons. SkinSwitch takes the skin data, so SkinData1 is made and loaded before it.
TForm1::TForm1(ProgramValues& values, Dialogs& dialogs, QWidget* parent)
    : QWidget(parent), values_(values), dialogs_(dialogs) {
    setObjectName("Form1");
    const std::string domain = StoreDomain(StoreSettings::FromEnvironment().storeHost);
    setWindowTitle(QString::fromStdString("(Vellumo V2.1)" + domain + " "));
    BuildLayout();
    SkinData1 = new skin::TSkinData(this);
    SkinData1->setObjectName("SkinData1");
    SkinData1->Loaded();
    skinSwitch_ = new SkinSwitch(*SkinData1, dialogs_, *this);
    FormCreate();
}

void TForm1::BuildLayout() {
    setFont(QFont("MS Sans Serif", 8));
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);
    auto* layout = new QHBoxLayout(this);
    RemoveLayoutPadding(*layout);
    // Each column's strip holds buttons for the other two columns. Column 1, for example, gets the
    // buttons 2 and 3.
    p1 = MakePage("p1", 1, 14, "Panel17", {"Panel48", "Panel47"}, {2, 3});
    P2 = MakePage("P2", 15, 28, "Panel50", {"Panel53", "Panel51"}, {1, 3});
    p3 = MakePage("p3", 29, 43, "Panel76", {"Panel79", "Panel78"}, {1, 2});
    // Only the first column shows at start.
    P2->hide();
    p3->hide();
    layout->addWidget(p1);
    layout->addWidget(P2);
    layout->addWidget(p3);

    auto* panelRight = new Panel("PanelRight");
    auto* right = new QHBoxLayout(panelRight);
    RemoveLayoutPadding(*right);
    LB1 = new ListBox("LB1");
    // A change of row in the list runs LB1Click, which stores the entry and looks up its node id.
    connect(LB1, &QListWidget::currentRowChanged, this,
            [this] { ReportErrors(dialogs_, this, [this] { LB1Click(); }); });
    right->addWidget(LB1);
    right->addWidget(BuildRightMenu());
    // Stretch factor 1 gives the right panel all extra width; the columns keep their fixed width.
    layout->addWidget(panelRight, 1);

    SetOuterSize(*this, {617, 687});
}

Panel* TForm1::MakePage(const QString& name, int firstCategory, int lastCategory,
                        const QString& stripName, const QString (&switchNames)[2],
                        const int (&switchPages)[2]) {
    auto* page = new Panel(name);
    page->setFixedWidth(kPageWidth);
    auto* column = new QVBoxLayout(page);
    RemoveLayoutPadding(*column);
    for (int category = firstCategory; category <= lastCategory; ++category) {
        // The category's name is the rest of its marker line in the name table.
        const auto entries = SliceEntries(CategorySlice(NameTable(), category));
        // The tag is the category number. Panel46Click uses it for the slice and copies it to the
        // window's tag.
        auto* button = MakeButton(kCategoryButtonNames[category - 1],
                                  FromCp936(entries.empty() ? "" : entries.front()), category);
        button->setFixedSize(135, 40);
        connect(button, &Panel::Clicked, this, [this, button] {
            ReportErrors(dialogs_, this, [this, button] { Panel46Click(*button); });
        });
        column->addWidget(button);
    }
    // The strip holds the two page buttons; the strip itself does not react to clicks.
    auto* strip = new Panel(stripName);
    strip->setFixedSize(135, 32);
    auto* row = new QHBoxLayout(strip);
    RemoveLayoutPadding(*row);
    // The strip buttons' tags are page numbers between 1 and 3, which Panel48Click reads to pick
    // the column.
    for (int i = 0; i < 2; ++i) {
        auto* button = new Panel(switchNames[i]);
        button->SetCaption(QString::number(switchPages[i]));
        button->SetTag(switchPages[i]);
        button->SetBevelInner(Panel::Bevel::Raised);
        button->setFixedSize(35, 30);
        connect(button, &Panel::Clicked, this, [this, button] {
            ReportErrors(dialogs_, this, [this, button] { Panel48Click(*button); });
        });
        row->addWidget(button);
    }
    row->addStretch();
    column->addWidget(strip);
    column->addStretch();
    return page;
}

QWidget* TForm1::BuildRightMenu() {
    auto* panelRightMenu = new Panel("PanelRightMenu");
    panelRightMenu->setFixedWidth(119);
    auto* menu = new QVBoxLayout(panelRightMenu);
    RemoveLayoutPadding(*menu);

    auto* panelOnlineMenu = new Panel("PanelOnlineMenu");
    panelOnlineMenu->setFixedHeight(287);
    auto* online = new QVBoxLayout(panelOnlineMenu);
    RemoveLayoutPadding(*online);
    PanelOnlineView = MakeButton("PanelOnlineView", Text("浏览"), 0);
    PanelOnlineView->setFixedHeight(40);
    connect(PanelOnlineView, &Panel::Clicked, this, [this] { PanelOnlineViewClick(); });
    online->addWidget(PanelOnlineView);
    MemoNode = new QPlainTextEdit;
    MemoNode->setObjectName("MemoNode");
    MemoNode->setReadOnly(true);
    MemoNode->setFixedHeight(72);
    online->addWidget(MemoNode);
    const char* sortCaptions[] = {"销售排行", "上架时间", "价格降序", "价格升序"};
    for (int sort = 1; sort <= 4; ++sort) {
        auto* radio = MakeRadio(QString("RadioButton%1").arg(sort), sortCaptions[sort - 1], sort);
        // Only RadioButton1 starts checked.
        radio->setChecked(sort == 1);
        connect(radio, &QRadioButton::clicked, this, [this, radio] { RadioButtonClick(*radio); });
        online->addWidget(radio);
    }
    online->addStretch();
    menu->addWidget(panelOnlineMenu);

    auto* panelRadio = new Panel("PanelRadio");
    panelRadio->setFixedHeight(93);
    auto* modes = new QVBoxLayout(panelRadio);
    RemoveLayoutPadding(*modes);
    RadioOnline = MakeRadio("RadioOnline", "在线模式", 0);
    RadioOnline->setChecked(true);
    RadioButton5 = MakeRadio("RadioButton5", "装载列表", 0);
    connect(RadioButton5, &QRadioButton::clicked, this,
            [this] { ReportErrors(dialogs_, this, [this] { RadioButton5Click(); }); });
    modes->addWidget(RadioOnline);
    modes->addWidget(RadioButton5);
    menu->addWidget(panelRadio);

    CheckBox1 = new QCheckBox(Text("指定页面") + QString(7, ' '));
    CheckBox1->setObjectName("CheckBox1");
    connect(CheckBox1, &QCheckBox::clicked, this, [this] { CheckBox1Click(); });
    // Both page boxes start disabled with the range 1 to 50, and only CheckBox1 enables them.
    Edit1 = MakePageEdit("Edit1", "1");
    auto* label1 = new QLabel(Text("至") + QString(11, ' '));
    label1->setObjectName("Label1");
    Edit2 = MakePageEdit("Edit2", "50");
    for (QLineEdit* edit : {Edit1, Edit2}) {
        // Key and input method events of both boxes go through eventFilter first.
        edit->installEventFilter(this);
    }
    menu->addWidget(CheckBox1);
    menu->addWidget(Edit1);
    menu->addWidget(label1);
    menu->addWidget(Edit2);
    menu->addStretch();
    return panelRightMenu;
}

// Starts the skin switch, sets the list file filter and centres the window. It then clicks the
// first category button, so the list shows category 1 and its first entry's node id is looked up.
void TForm1::FormCreate() {
    skinSwitch_->Start();
    OpenDialog1 = {QString::fromStdString(ProgramFolder()), Text("（列表文件*.list） (*.list)"),
                   "list"};
    CentreOnScreen(*this);
    Panel46Click(*findChild<Panel*>(kCategoryButtonNames[0]));
}

// A right click on the window's panels offers the skin menu, with or without a skin.
void TForm1::contextMenuEvent(QContextMenuEvent* event) {
    skinSwitch_->Menu().popup(event->globalPos());
}

// Raises the previously selected button, lowers the sender and remembers its name. It copies the
// category number to the window's tag, which LookupNodeId reads, and fills the list.
void TForm1::Panel46Click(Panel& sender) {
    if (!values_.SelectedButtonName.empty()) {
        findChild<Panel*>(QString::fromStdString(values_.SelectedButtonName))
            ->SetBevelInner(Panel::Bevel::Raised);
    }
    sender.SetBevelInner(Panel::Bevel::Lowered);
    values_.SelectedButtonName = sender.objectName().toStdString();
    SetTag(*this, sender.Tag());
    {
        // Signals are blocked while the lines change and row 0 is set. LB1Click then runs once,
        // explicitly, on the new lines.
        const QSignalBlocker quiet(LB1);
        LB1->SetLines(SliceEntries(CategorySlice(NameTable(), sender.Tag())));
        LB1->setCurrentRow(0);
    }
    LB1Click();
}

// Switching columns clears the category selection, raising the button and forgetting its name. The
// list, the window's tag and the node id stay as they were. A tag outside 1 to 3 clears the
// selection but changes no column.
void TForm1::Panel48Click(Panel& sender) {
    if (!values_.SelectedButtonName.empty()) {
        findChild<Panel*>(QString::fromStdString(values_.SelectedButtonName))
            ->SetBevelInner(Panel::Bevel::Raised);
        values_.SelectedButtonName.clear();
    }
    const int page = sender.Tag();
    if (page < 1 || page > 3) {
        return;
    }
    p1->setVisible(page == 1);
    P2->setVisible(page == 2);
    p3->setVisible(page == 3);
}

void TForm1::LB1Click() {
    // The entry is the list line in code page 936 bytes, and it is also the name used in the node
    // key.
    const std::string entry = LB1->Line(LB1->currentRow());
    MemoNode->setPlainText(FromCp936(entry));
    values_.CurrentSubcategory = entry;
    LookupNodeId();
}

void TForm1::LookupNodeId() {
    // The window's tag holds the category last chosen by Panel46Click, and a column switch leaves
    // it unchanged.
    values_.listing.CurrentNodeId =
        vellumo::LookupNodeId(NodeTable(), Tag(*this), values_.CurrentSubcategory);
}

void TForm1::PanelOnlineViewClick() {
    PanelOnlineView->SetBevelInner(Panel::Bevel::Lowered);
    // Whatever goes wrong on the way, the catalogue window comes back and nothing is said;
    // what was done before the error stays done.
    try {
        // Without a node id the user may go on to the listing window with only the site search, or
        // stay here.
        if (values_.listing.CurrentNodeId.empty()) {
            if (dialogs_.Ask(this, Question("还没有选择分类。只能使用网站搜索功能。是否继续？")) ==
                Dialogs::Answer::Yes) {
                ShowListWindow();
            } else {
                PanelOnlineView->SetBevelInner(Panel::Bevel::Raised);
            }
            return;
        }
        // Form3's tag is set to the node id when a saved list is loaded. When it matches the
        // current node, the user may show the listing window again without loading. For example,
        // node "123" matches a tag of 123.
        if (values_.listing.CurrentNodeId == std::to_string(Tag(*Form3)) &&
            dialogs_.Ask(this, Question("是否装载上一次显示？")) == Dialogs::Answer::Yes) {
            PanelOnlineView->SetBevelInner(Panel::Bevel::Raised);
            ShowListWindow();
            return;
        }
        // OfferSavedList returns true when it loaded a list. ConfirmDownload returns true when the
        // user declined, and in both cases the click ends there.
        if (OfferSavedList()) {
            return;
        }
        if (ConfirmDownload()) {
            return;
        }
        // A last page below the first is replaced by 50, so boxes of 10 and 5 give pages 10 to 50.
        if (CheckBox1->isChecked()) {
            values_.listing.FirstPage = StrToInt(ToCp936(Edit1->text()));
            values_.listing.LastPage = StrToInt(ToCp936(Edit2->text()));
            if (values_.listing.LastPage < values_.listing.FirstPage) {
                values_.listing.LastPage = kMaxPage;
            }
        } else {
            values_.listing.FirstPage = 1;
            values_.listing.LastPage = kMaxPage;
        }
        // The catalogue window is hidden before the listing starts and before the listing window
        // shows.
        hide();
        Form3->StartListing();
        ShowListWindow();
    } catch (...) {
        ShowAndActivate(*this);
        PanelOnlineView->SetBevelInner(Panel::Bevel::Raised);
    }
}

bool TForm1::OfferSavedList() {
    // The saved list's path is derived from the program folder and the node id.
    const std::filesystem::path path = AutoSavePath(ProgramFolder(), values_.listing.CurrentNodeId);
    if (!std::filesystem::exists(path)) {
        return false;
    }
    // Only the answer No goes on to the download question; any other answer loads the file.
    if (dialogs_.Ask(this, Question("发现已保存的数据。是否装载？")) == Dialogs::Answer::No) {
        return false;
    }
    Form3->LoadListFile(path);
    // Records the node id on Form3, which a later browse of the same node compares against.
    SetTag(*Form3, StrToInt(values_.listing.CurrentNodeId));
    hide();
    Form3->ShowRecommendations();
    ShowListWindow();
    return true;
}

bool TForm1::ConfirmDownload() {
    // Returns true when the user declines. The browse then ends with the button raised again.
    if (dialogs_.Ask(this, Question("需要1分钟左右下载数据。是否继续？（您可以指定下载的页数，"
                                    "默认是1～50页）")) == Dialogs::Answer::Yes) {
        return false;
    }
    PanelOnlineView->SetBevelInner(Panel::Bevel::Raised);
    return true;
}

// Raises the browse button, hides the catalogue and shows and activates the listing window.
void TForm1::ShowListWindow() {
    PanelOnlineView->SetBevelInner(Panel::Bevel::Raised);
    hide();
    ShowAndActivate(*Form3);
}

void TForm1::RadioButtonClick(QRadioButton& sender) {
    // The radio's tag, 1 to 4, becomes the sort type of the listing.
    values_.listing.SortType = Tag(sender);
}

// On a chosen file the listing window shows its recommendations, loads the file and takes over.
// RadioOnline is checked again in every case, so the load radio acts as a one-off action.
void TForm1::RadioButton5Click() {
    if (const auto file = dialogs_.ChooseFileToOpen(this, OpenDialog1)) {
        Form3->ShowRecommendations();
        // encodeName gives the file name as the platform's 8-bit path bytes.
        Form3->LoadListFile(QFile::encodeName(*file).toStdString());
        hide();
        ShowAndActivate(*Form3);
    }
    RadioOnline->setChecked(true);
}

void TForm1::CheckBox1Click() {
    Edit1->setEnabled(CheckBox1->isChecked());
    Edit2->setEnabled(CheckBox1->isChecked());
}

// The key is dropped when it is not a digit, backspace or delete. It is also dropped when the
// box's current number lies outside 1 to 50; the box is then set to that bound. The check uses the
// text before the key is typed, so a box reading "60" becomes "50" on the next key.
void TForm1::edKeyPress(QLineEdit& sender, char& key) {
    if (!IsPageBoxKey(key)) {
        key = 0;
    }
    if (!KeepPageInRange(sender)) {
        key = 0;
    }
}

bool TForm1::IsPageBoxKey(char key) {
    const auto code = static_cast<unsigned char>(key);
    // Accepts '0' to '9', 8 and 127. Tracing: 8 passes as (false or true) and true; 127 as true
    // and (false or true); 'a' fails the second part; 10 fails the first part.
    return (code >= '0' || code == 8) && (code <= '9' || code == 127);
}

bool TForm1::KeepPageInRange(QLineEdit& sender) {
    const int value = StrToInt(ToCp936(sender.text()));
    if (value < 1) {
        sender.setText("1");
        return false;
    }
    if (value > kMaxPage) {
        sender.setText(QString::number(kMaxPage));
        return false;
    }
    return true;
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    if (watched != Edit1 && watched != Edit2) {
        return QWidget::eventFilter(watched, event);
    }
    // Only Edit1 and Edit2 reach this point, so the cast matches the watched object.
    auto& edit = *static_cast<QLineEdit*>(watched);
    if (event->type() == QEvent::KeyPress) {
        auto& keyEvent = *static_cast<QKeyEvent*>(event);
        // Tab and Backtab move the focus on; the page boxes never see them.
        if (keyEvent.key() == Qt::Key_Tab || keyEvent.key() == Qt::Key_Backtab) {
            focusNextPrevChild(keyEvent.key() == Qt::Key_Tab);
            return true;
        }
        // Returning true swallows the key press; false lets the box handle it.
        return FilterEditKey(edit, keyEvent);
    }
    if (event->type() == QEvent::InputMethod) {
        // The commit is filtered in place and the event still goes on to the box.
        FilterEditCommit(edit, *static_cast<QInputMethodEvent*>(event));
    }
    return QWidget::eventFilter(watched, event);
}

// Runs edKeyPress for every byte that the key press types (a character of code page 936 is
// one or two bytes, each a key press of its own); keys that type nothing, such as the arrows,
// pass unfiltered. Returns true when the key is dropped.
bool TForm1::FilterEditKey(QLineEdit& edit, QKeyEvent& event) {
    std::string bytes = ToCp936(event.text());
    // A backspace that types no text becomes byte 8, so it passes through the same test as typed
    // bytes.
    if (bytes.empty() && event.key() == Qt::Key_Backspace) {
        bytes.push_back('\b');
    }
    if (bytes.empty()) {
        return false;
    }
    bool dropped = false;
    for (char key : bytes) {
        bool failed = true;
        // failed stays true when edKeyPress throws, and such a byte counts as dropped.
        ReportErrors(dialogs_, this, [&] {
            edKeyPress(edit, key);
            failed = false;
        });
        // Later bytes still run edKeyPress after a drop, so the box can still be set to a bound.
        dropped = dropped || failed || key == 0;
    }
    return dropped;
}

// Text that an input method commits arrives as a whole: every byte of it must pass the key
// test, and the box's number is checked once for the commit. A commit that fails either is
// taken out of the event, which still carries the input method's composing state to the box.
void TForm1::FilterEditCommit(QLineEdit& edit, QInputMethodEvent& event) {
    const std::string bytes = ToCp936(event.commitString());
    if (bytes.empty()) {
        return;
    }
    bool dropped = !std::ranges::all_of(bytes, IsPageBoxKey);
    bool failed = true;
    ReportErrors(dialogs_, this, [&] {
        // KeepPageInRange runs first, so the box is brought into range even when the key test has
        // already dropped the commit.
        dropped = !KeepPageInRange(edit) || dropped;
        failed = false;
    });
    if (dropped || failed) {
        event.setCommitString(QString());
    }
}

// Accepting the close quits the application, the listing window included.
void TForm1::closeEvent(QCloseEvent* event) {
    // Closing the catalogue window ends the program, also while the listing window is open.
    event->accept();
    QCoreApplication::quit();
}

} // namespace vellumo
