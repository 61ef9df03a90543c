#include "listing/recommendations_panel.h"

#include "listing/browser_module_loader.h"
#include "platform/browser_address.h"

#include <QLabel>
#include <QVBoxLayout>

namespace vellumo {

RecommendationsPanel::RecommendationsPanel(OpenLink openLink, QWidget* parent)
    : Panel("PanelTuiJian", parent), openLink_(std::move(openLink)) {
    SetBevelInner(Bevel::Lowered);
    SetBorderWidth(2);
    setFixedHeight(250);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
}

void RecommendationsPanel::ShowPage(const std::filesystem::path& file) {
    if (WebBrowser1 == nullptr && problem_ == nullptr) {
        CreateBrowser();
    }
    if (WebBrowser1 != nullptr) {
        WebBrowser1->ShowPage(file);
    }
}

QWidget* RecommendationsPanel::Browser() const {
    return WebBrowser1 == nullptr ? nullptr : WebBrowser1->Widget();
}

void RecommendationsPanel::CreateBrowser() {
    // A link of another scheme is dropped without a message: the page's contents come from
    // the network, and they must not be able to put error boxes in front of the user.
    const PageViewOrProblem made = CreatePageView(
        [this](const QUrl& url) {
            if (IsWebAddress(url.toEncoded().toStdString())) {
                openLink_(url);
            }
        },
        this);
    if (made.view != nullptr) {
        WebBrowser1 = made.view;
        layout()->addWidget(WebBrowser1->Widget());
        return;
    }
    problem_ = new QLabel(made.problem, this);
    problem_->setTextFormat(Qt::PlainText);
    problem_->setAlignment(Qt::AlignCenter);
    problem_->setWordWrap(true);
    layout()->addWidget(problem_);
}

} // namespace vellumo
