#pragma once

#include "listing/listing_choice.h"
#include "listing/listing_run.h"
#include "listing/progress_window.h"
#include "listing/recommendations.h"
#include "platform/dialogs.h"

#include <QWidget>

#include <filesystem>
#include <string>

class QLabel;
class QLineEdit;

namespace vellumo {

class ListBox;
class Panel;
class RecommendationsPanel;

// The listing window: the full list ListBox1 and the filtered list ListBox2, the search box,
// the command buttons and the recommendations panel. Its tag is the node id of the list it
// holds (0 until a node's list was loaded or downloaded). Closing it saves the full list as
// the node's auto-saved list (an empty list leaves a saved one as it is) and shows the
// catalogue window again; the window only hides and keeps everything.
class TForm3 : public QWidget {
    Q_OBJECT

public:
    // `choice` is read whenever the window needs it and must outlive the window.
    TForm3(const ListingChoice& choice, Dialogs& dialogs, HttpClient& http,
           const StoreSettings& settings, QWidget& catalogueWindow);

    // Downloads the listing of the chosen node (node, sort order and pages FirstPage to
    // LastPage of the listing choice) into ListBox1, the recommendations first, all on a worker
    // thread while the progress window is shown. An empty node id does nothing. A node id that is
    // not a number, and any error of the recommendations or of parsing, reach the caller; the lines
    // parsed before such an error stay in ListBox1. Cancelling keeps the lines so far.
    void StartListing();
    // Builds and shows the recommendations page unless it already holds frames.
    void ShowRecommendations();
    // Replaces ListBox1's lines by those of a list file.
    void LoadListFile(const std::filesystem::path& path);

    // Handlers of the window's commands.
    void FormClose();
    void PanelSearchInClick();
    void PanelSearchOutClick();
    void Edit1DblClick();
    void PanelOpenClick();
    void PanelSaveClick();
    void Panel2Click();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildLayout();
    QWidget* BuildCommandBar();
    Panel* MakeCommand(const QString& name, const char* caption, int width);
    ListBox& VisibleList() const;
    void ShowListStatus(const RunOutcome& outcome, size_t lines);
    void OpenLink(const QUrl& url);

    const ListingChoice& choice_;
    Dialogs& dialogs_;
    StoreSettings settings_;
    QWidget& catalogueWindow_;
    ListingRun run_;
    Recommendations recommendations_;
    FileDialogOptions SaveDialog1;
    ProgressWindow* progress_ = nullptr;

    ListBox* ListBox1 = nullptr;
    ListBox* ListBox2 = nullptr;
    QLineEdit* Edit1 = nullptr;
    Panel* Panel2 = nullptr;
    Panel* PanelSearchIn = nullptr;
    QLabel* labelStatus_ = nullptr;
    RecommendationsPanel* PanelTuiJian = nullptr;
};

} // namespace vellumo
