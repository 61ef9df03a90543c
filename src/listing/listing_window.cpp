#include "listing/listing_window.h"

#include "app/program_values.h"
#include "listing/list_file.h"
#include "listing/recommendations_panel.h"
#include "platform/list_box.h"
#include "platform/open_in_browser.h"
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

TForm3::TForm3(const ProgramValues& values, Dialogs& dialogs, HttpClient& http,
               const StoreSettings& settings, QWidget& catalogueWindow)
    : values_(values), dialogs_(dialogs), settings_(settings), catalogueWindow_(catalogueWindow),
      run_(http, settings), recommendations_(http, settings, ProgramFolder()) {
    setObjectName("Form3");
    setWindowTitle(Text("青藤阅览——在线浏览"));
    buildLayout();
    progress_ = new ProgressWindow(this);
    // FormCreate: the save dialog starts in the program folder.
    SaveDialog1 = {QString::fromStdString(ProgramFolder()), Text("（列表文件*.list） (*.list)"),
                   "list"};
    resize(988, 676);
    CentreOnScreen(*this);
}

void TForm3::buildLayout() {
    setFont(QFont("MS Sans Serif", 8));
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);
    auto* layout = new QVBoxLayout(this);
    RemoveLayoutPadding(*layout);
    layout->addWidget(buildCommandBar());

    auto* listArea = new Panel("PanelList");
    listArea->setBevelInner(Panel::Bevel::Raised);
    listArea->setBorderWidth(2);
    auto* lists = new QGridLayout(listArea);
    RemoveLayoutPadding(*lists);
    ListBox1 = new ListBox("ListBox1");
    ListBox2 = new ListBox("ListBox2");
    ListBox2->hide();
    for (ListBox* list : {ListBox1, ListBox2}) {
        lists->addWidget(list, 0, 0);
        connect(list, &QAbstractItemView::doubleClicked, this,
                [this] { ReportErrors(dialogs_, this, [this] { PanelOpenClick(); }); });
    }
    // Says when a download found no product at all, so that a changed store layout is not
    // taken for an empty category.
    LabelStatus = new QLabel;
    LabelStatus->setObjectName("LabelStatus");
    LabelStatus->hide();
    lists->addWidget(LabelStatus, 1, 0);
    layout->addWidget(listArea, 1);

    PanelTuiJian = new RecommendationsPanel([this](const QUrl& url) { openLink(url); });
    layout->addWidget(PanelTuiJian);
}

Panel* TForm3::makeCommand(const QString& name, const char* caption, int width) {
    auto* button = new Panel(name);
    button->setCaption(Text(caption));
    button->setBevelInner(Panel::Bevel::Space);
    button->setBevelOuter(Panel::Bevel::Space);
    button->setSingleBorder(true);
    button->setFixedWidth(width);
    return button;
}

QWidget* TForm3::buildCommandBar() {
    auto* bar = new Panel("PanelBar");
    bar->setFixedHeight(49);
    auto* row = new QHBoxLayout(bar);
    RemoveLayoutPadding(*row);

    Panel2 = makeCommand("Panel2", "隐藏推荐", 152);
    auto toggle = [this] { ReportErrors(dialogs_, this, [this] { Panel2Click(); }); };
    connect(Panel2, &Panel::clicked, this, toggle);
    connect(Panel2, &Panel::doubleClicked, this, toggle);
    row->addWidget(Panel2);

    auto* searchBox = new Panel("PanelEdit");
    searchBox->setFixedWidth(280);
    Edit1 = new QLineEdit(Text("在此输入搜索内容，双击可全选"), searchBox);
    Edit1->setObjectName("Edit1");
    Edit1->setGeometry(8, 10, 265, 21);
    Edit1->installEventFilter(this);
    row->addWidget(searchBox);

    PanelSearchIn = makeCommand("PanelSearchIn", "清单内搜索", 120);
    PanelSearchIn->setTag(0);
    Panel* PanelSearchOut = makeCommand("PanelSearchOut", "网站上搜索", 120);
    Panel* PanelOpen = makeCommand("PanelOpen", "打开详细介绍页面", 152);
    Panel* PanelSave = makeCommand("PanelSave", "保存列表", 152);
    const std::pair<Panel*, void (TForm3::*)()> commands[] = {
        {PanelSearchIn, &TForm3::PanelSearchInClick},
        {PanelSearchOut, &TForm3::PanelSearchOutClick},
        {PanelOpen, &TForm3::PanelOpenClick},
        {PanelSave, &TForm3::PanelSaveClick}};
    for (const auto& [button, handler] : commands) {
        connect(button, &Panel::clicked, this, [this, handler] {
            ReportErrors(dialogs_, this, [this, handler] { (this->*handler)(); });
        });
        row->addWidget(button);
    }
    row->addStretch();
    return bar;
}

void TForm3::StartListing(const std::string& nodeId, int sortType) {
    if (nodeId.empty())
        return;
    SetTag(*this, NodeIdToTag(nodeId));
    LabelStatus->hide();
    bool pageChanged = false;
    bool listStarted = false;
    std::vector<std::string> lines;
    RunOutcome outcome;
    // The lines of the pages parsed before an error stay in the list, as they do after a
    // failed request or a cancel.
    auto showResults = [&] {
        if (pageChanged)
            PanelTuiJian->showPage(recommendations_.PagePath());
        if (listStarted)
            ListBox1->setLines(lines);
    };
    try {
        progress_->Run([&](const std::atomic<bool>& cancel, const ProgressWindow::Report& report) {
            pageChanged = recommendations_.UpdatePage(values_.CurrentNodeId);
            listStarted = true;
            outcome = run_.StartListing(nodeId, sortType, values_.FirstPage, values_.LastPage,
                                        lines, report, &cancel);
        });
    } catch (...) {
        showResults();
        throw;
    }
    showResults();
    showListStatus(outcome, lines.size());
}

void TForm3::ShowRecommendations() {
    bool pageChanged = false;
    progress_->Run([&](const std::atomic<bool>&, const ProgressWindow::Report&) {
        pageChanged = recommendations_.UpdatePage(values_.CurrentNodeId);
    });
    if (pageChanged)
        PanelTuiJian->showPage(recommendations_.PagePath());
}

void TForm3::LoadListFile(const std::filesystem::path& path) {
    ListBox1->setLines(ReadListFile(path));
    LabelStatus->hide();
}

void TForm3::showListStatus(const RunOutcome& outcome, size_t lines) {
    if (outcome.end == RunEnd::EmptyPage && lines == 0) {
        LabelStatus->setText(
            Text("第%1页上没有找到任何商品：商店的页面格式可能已经改变。").arg(values_.FirstPage));
        LabelStatus->show();
    } else {
        LabelStatus->hide();
    }
}

void TForm3::FormClose() {
    // A list that cannot be saved is reported, and the window closes all the same, so that
    // the catalogue window always comes back.
    ReportErrors(dialogs_, this, [this] {
        AutoSaveList(ProgramFolder(), values_.CurrentNodeId, ListBox1->lines());
    });
    ShowAndActivate(catalogueWindow_);
}

void TForm3::closeEvent(QCloseEvent* event) {
    FormClose();
    event->accept();
}

void TForm3::PanelSearchInClick() {
    hide();
    if (PanelSearchIn->tag() == 0) {
        PanelSearchIn->setTag(1);
        PanelSearchIn->setCaption(Text("返回清单"));
        ListBox2->setLines(FilterList(ListBox1->lines(), ToCp936(Edit1->text())));
        ListBox1->hide();
        ListBox2->show();
    } else {
        PanelSearchIn->setTag(0);
        ListBox2->hide();
        ListBox1->show();
        PanelSearchIn->setCaption(Text("清单内搜索"));
    }
    ShowAndActivate(*this);
}

void TForm3::PanelSearchOutClick() {
    OpenInBrowser(settings_.SiteSearchAddress(ToCp936(Edit1->text())));
}

void TForm3::Edit1DblClick() {
    Edit1->selectAll();
}

void TForm3::PanelOpenClick() {
    if (ListBox1->count() == 0)
        return;
    const ListBox& list = visibleList();
    const std::string line = list.line(list.currentRow());
    OpenInBrowser(settings_.ProductDetailAddress(ProductIdOfLine(line)));
}

void TForm3::PanelSaveClick() {
    if (const auto file = dialogs_.ChooseFileToSave(this, SaveDialog1))
        WriteListFile(QFile::encodeName(*file).toStdString(), visibleList().lines());
}

void TForm3::Panel2Click() {
    Panel2->setBevelInner(Panel::Bevel::Lowered);
    if (Panel2->tag() == 0) {
        PanelTuiJian->hide();
        Panel2->setCaption(Text("显示推荐"));
        Panel2->setTag(1);
    } else {
        PanelTuiJian->show();
        Panel2->setCaption(Text("隐藏推荐"));
        Panel2->setTag(0);
    }
    Panel2->setBevelInner(Panel::Bevel::Raised);
}

ListBox& TForm3::visibleList() const {
    return PanelSearchIn->tag() == 1 ? *ListBox2 : *ListBox1;
}

void TForm3::openLink(const QUrl& url) {
    ReportErrors(dialogs_, this, [&] { OpenInBrowser(url.toEncoded().toStdString()); });
}

bool TForm3::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Edit1 && event->type() == QEvent::MouseButtonDblClick) {
        Edit1DblClick();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace vellumo
