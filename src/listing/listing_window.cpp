/*
 * Builds the listing window and wires its commands, each through ReportErrors so that a handler's
 * exception goes to the dialogs. Downloads run inside the progress window's Run on a worker
 * thread, and the widgets are updated only after Run returns. ListBox1 and ListBox2 share one grid
 * cell, so only one shows at a time. PanelSearchIn's tag tells which one shows, and VisibleList
 * reads that tag for the open and save commands.
 */
#include "listing/listing_window.h"

#include "listing/list_file.h"
#include "listing/recommendations_panel.h"
#include "listing/run_status.h"
#include "platform/list_box.h"
#include "platform/open_in_browser.h"
#include "platform/outer_size.h"
#include "platform/panel.h"
#include "platform/program_folder.h"
#include "platform/qt_text.h"
#include "platform/tag.h"
#include "platform/window_placement.h"

#include <QCloseEvent>
#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace vellumo {

namespace {

QString Text(const char* utf8) {
    return QString::fromUtf8(utf8);
}

} // namespace

// settings_ is a copy held by the window, while run_ and recommendations_ get the same client and
// settings.
TForm3::TForm3(const ListingChoice& choice, Dialogs& dialogs, HttpClient& http,
               const StoreSettings& settings, QWidget& catalogueWindow)
    : choice_(choice), dialogs_(dialogs), settings_(settings), catalogueWindow_(catalogueWindow),
      run_(http, settings), recommendations_(http, settings, ProgramFolder()) {
    setObjectName("Form3");
    setWindowTitle(Text("青藤阅览——在线浏览"));
    BuildLayout();
    // The progress window is parented to this window, so Qt deletes it with the window.
    progress_ = new ProgressWindow(this);
    // FormCreate: the save dialog starts in the program folder.
    SaveDialog1 = {QString::fromStdString(ProgramFolder()), Text("（列表文件*.list） (*.list)"),
                   "list"};
    // The size is set before centring, so the window is centred at its final size.
    SetOuterSize(*this, {988, 676});
    CentreOnScreen(*this);
}

void TForm3::BuildLayout() {
    setFont(QFont("MS Sans Serif", 8));
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);
    auto* layout = new QVBoxLayout(this);
    RemoveLayoutPadding(*layout);
    layout->addWidget(BuildCommandBar());

    auto* listArea = new Panel("PanelList");
    listArea->SetBevelInner(Panel::Bevel::Raised);
    listArea->SetBorderWidth(2);
    auto* lists = new QGridLayout(listArea);
    RemoveLayoutPadding(*lists);
    ListBox1 = new ListBox("ListBox1");
    ListBox2 = new ListBox("ListBox2");
    ListBox2->hide();
    // Both lists sit in cell (0, 0), and ListBox2 starts hidden, so double-clicking whichever one
    // shows opens its selected product.
    for (ListBox* list : {ListBox1, ListBox2}) {
        lists->addWidget(list, 0, 0);
        connect(list, &ListBox::DoubleClicked, this,
                [this] { ReportErrors(dialogs_, this, [this] { PanelOpenClick(); }); });
    }
    // Says when a download found no product at all, or could not reach the store.
    labelStatus_ = new QLabel;
    labelStatus_->setObjectName("LabelStatus");
    labelStatus_->hide();
    lists->addWidget(labelStatus_, 1, 0);
    layout->addWidget(listArea, 1);

    PanelTuiJian = new RecommendationsPanel([this](const QUrl& url) { OpenLink(url); });
    layout->addWidget(PanelTuiJian);
}

Panel* TForm3::MakeCommand(const QString& name, const char* caption, int width) {
    auto* button = new Panel(name);
    button->SetCaption(Text(caption));
    button->SetBevelInner(Panel::Bevel::Space);
    button->SetBevelOuter(Panel::Bevel::Space);
    button->SetSingleBorder(true);
    button->setFixedWidth(width);
    return button;
}

QWidget* TForm3::BuildCommandBar() {
    auto* bar = new Panel("PanelBar");
    bar->setFixedHeight(49);
    auto* row = new QHBoxLayout(bar);
    RemoveLayoutPadding(*row);

    Panel2 = MakeCommand("Panel2", "隐藏推荐", 152);
    // A click and a double click both run the toggle.
    auto toggle = [this] { ReportErrors(dialogs_, this, [this] { Panel2Click(); }); };
    connect(Panel2, &Panel::Clicked, this, toggle);
    connect(Panel2, &Panel::DoubleClicked, this, toggle);
    row->addWidget(Panel2);

    auto* searchBox = new Panel("PanelEdit");
    searchBox->setFixedWidth(280);
    Edit1 = new QLineEdit(Text("在此输入搜索内容，双击可全选"), searchBox);
    Edit1->setObjectName("Edit1");
    Edit1->setGeometry(8, 10, 265, 21);
    // The filter catches double clicks on the box so that they select the whole text; see
    // eventFilter.
    Edit1->installEventFilter(this);
    row->addWidget(searchBox);

    PanelSearchIn = MakeCommand("PanelSearchIn", "清单内搜索", 120);
    // Tag 0 means the full list ListBox1 shows, and tag 1 means the filtered ListBox2 does.
    PanelSearchIn->SetTag(0);
    Panel* panelSearchOut = MakeCommand("PanelSearchOut", "网站上搜索", 120);
    Panel* panelOpen = MakeCommand("PanelOpen", "打开详细介绍页面", 152);
    Panel* panelSave = MakeCommand("PanelSave", "保存列表", 152);
    const std::pair<Panel*, void (TForm3::*)()> commands[] = {
        {PanelSearchIn, &TForm3::PanelSearchInClick},
        {panelSearchOut, &TForm3::PanelSearchOutClick},
        {panelOpen, &TForm3::PanelOpenClick},
        {panelSave, &TForm3::PanelSaveClick}};
    for (const auto& [button, handler] : commands) {
        connect(button, &Panel::Clicked, this, [this, handler] {
            ReportErrors(dialogs_, this, [this, handler] { (this->*handler)(); });
        });
        row->addWidget(button);
    }
    row->addStretch();
    return bar;
}

void TForm3::StartListing() {
    // An empty node id returns before the window's tag or status label changes.
    const std::string nodeId = choice_.CurrentNodeId;
    if (nodeId.empty()) {
        return;
    }
    // NodeIdToTag throws for a non-numeric id before the label, the list or the panel changes.
    SetTag(*this, NodeIdToTag(nodeId));
    labelStatus_->hide();
    bool pageChanged = false;
    bool listStarted = false;
    std::vector<std::string> lines;
    RunOutcome outcome;
    // The lines of the pages parsed before an error stay in the list, as they do after a
    // failed request or a cancel.
    auto showResults = [&] {
        if (pageChanged) {
            PanelTuiJian->ShowPage(recommendations_.PagePath());
        }
        if (listStarted) {
            ListBox1->SetLines(lines);
        }
    };
    try {
        // The worker only fills locals and the run. The progress report is handed on as the run's
        // progress callback, and the cancel flag reaches both the recommendations and each page
        // request.
        progress_->Run([&](const std::atomic<bool>& cancel, const ProgressWindow::Report& report) {
            pageChanged = recommendations_.UpdatePage(nodeId, &cancel);
            listStarted = true;
            outcome = run_.StartListing(nodeId, choice_.SortType, choice_.FirstPage,
                                        choice_.LastPage, lines, report, &cancel);
        });
    } catch (...) {
        showResults();
        throw;
    }
    showResults();
    // The status shows only when the run returned; after an exception the label stays hidden.
    ShowListStatus(outcome, lines.size());
}

void TForm3::ShowRecommendations() {
    bool pageChanged = false;
    progress_->Run([&](const std::atomic<bool>& cancel, const ProgressWindow::Report&) {
        pageChanged = recommendations_.UpdatePage(choice_.CurrentNodeId, &cancel);
    });
    if (pageChanged) {
        PanelTuiJian->ShowPage(recommendations_.PagePath());
    }
}

void TForm3::LoadListFile(const std::filesystem::path& path) {
    ListBox1->SetLines(ReadListFile(path));
    // A list read from a file says nothing about a download, so the last download's status is
    // hidden.
    labelStatus_->hide();
}

void TForm3::ShowListStatus(const RunOutcome& outcome, size_t lines) {
    const std::string text = RunStatusText(outcome, lines, choice_.FirstPage);
    labelStatus_->setText(QString::fromStdString(text));
    // An empty status text hides the label instead of showing an empty line.
    labelStatus_->setVisible(!text.empty());
}

void TForm3::FormClose() {
    // A list that cannot be saved is reported, and the window closes all the same, so that
    // the catalogue window always comes back.
    ReportErrors(dialogs_, this, [this] {
        AutoSaveList(ProgramFolder(), choice_.CurrentNodeId, ListBox1->Lines());
    });
    // This runs even when the save threw, because ReportErrors has already handled that error.
    ShowAndActivate(catalogueWindow_);
}

void TForm3::closeEvent(QCloseEvent* event) {
    FormClose();
    event->accept();
}

void TForm3::PanelSearchInClick() {
    hide();
    if (PanelSearchIn->Tag() == 0) {
        PanelSearchIn->SetTag(1);
        PanelSearchIn->SetCaption(Text("返回清单"));
        // The filter always reads the full ListBox1 lines. The search text is converted to code
        // page 936, the same code page as the list lines.
        ListBox2->SetLines(FilterList(ListBox1->Lines(), ToCp936(Edit1->text())));
        ListBox1->hide();
        ListBox2->show();
    } else {
        PanelSearchIn->SetTag(0);
        ListBox2->hide();
        ListBox1->show();
        PanelSearchIn->SetCaption(Text("清单内搜索"));
    }
    // The window was hidden at the start of the handler and is shown and activated again once the
    // lists are swapped.
    ShowAndActivate(*this);
}

void TForm3::PanelSearchOutClick() {
    OpenInBrowser(settings_.SiteSearchAddress(ToCp936(Edit1->text())));
}

void TForm3::Edit1DblClick() {
    Edit1->selectAll();
}

void TForm3::PanelOpenClick() {
    // Nothing can be opened from an empty full list.
    if (ListBox1->count() == 0) {
        return;
    }
    const ListBox& list = VisibleList();
    const std::string line = list.Line(list.SelectedRow());
    OpenInBrowser(settings_.ProductDetailAddress(ProductIdOfLine(line)));
}

void TForm3::PanelSaveClick() {
    // Nothing happens when the dialog returns no file. When the filtered list shows, its lines are
    // what gets saved.
    if (const auto file = dialogs_.ChooseFileToSave(this, SaveDialog1)) {
        // encodeName gives the file name in the local 8-bit encoding of file names.
        WriteListFile(QFile::encodeName(*file).toStdString(), VisibleList().Lines());
    }
}

void TForm3::Panel2Click() {
    // The panel shows lowered while the toggle runs and is raised again at the end.
    Panel2->SetBevelInner(Panel::Bevel::Lowered);
    // Tag 0 means the recommendations panel shows.
    if (Panel2->Tag() == 0) {
        PanelTuiJian->hide();
        Panel2->SetCaption(Text("显示推荐"));
        Panel2->SetTag(1);
    } else {
        PanelTuiJian->show();
        Panel2->SetCaption(Text("隐藏推荐"));
        Panel2->SetTag(0);
    }
    Panel2->SetBevelInner(Panel::Bevel::Raised);
}

ListBox& TForm3::VisibleList() const {
    return PanelSearchIn->Tag() == 1 ? *ListBox2 : *ListBox1;
}

void TForm3::OpenLink(const QUrl& url) {
    // toEncoded gives the percent-encoded form of the address.
    ReportErrors(dialogs_, this, [&] { OpenInBrowser(url.toEncoded().toStdString()); });
}

bool TForm3::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Edit1 && event->type() == QEvent::MouseButtonDblClick) {
        Edit1DblClick();
        // Returning true consumes the double click, so the line edit does not run its own word
        // selection afterwards.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace vellumo
