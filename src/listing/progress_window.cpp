/*
 * Runs a piece of work on a worker thread while a modal dialog shows its progress and offers
 * Cancel. Run starts the thread and spins a local event loop until the worker queues the loop's
 * quit. It then joins the thread and raises again any error the worker caught. The worker reports
 * through queued calls to ShowProgress, so widgets are touched only on the GUI thread. The shared
 * cancel_ flag is set by the button, by closing or by Escape, and is read by the work.
 */
#include "listing/progress_window.h"

#include "platform/window_placement.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <exception>
#include <thread>

namespace vellumo {

ProgressWindow::ProgressWindow(QWidget* parent) : QDialog(parent) {
    setObjectName("ProgressWindow");
    setWindowTitle(QString::fromUtf8("青藤阅览——正在下载"));
    setWindowModality(Qt::ApplicationModal);
    auto* layout = new QVBoxLayout(this);
    status_ = new QLabel;
    status_->setObjectName("LabelProgress");
    status_->setMinimumWidth(260);
    layout->addWidget(status_);
    auto* cancel = new QPushButton(QString::fromUtf8("取消"));
    cancel->setObjectName("ButtonCancel");
    connect(cancel, &QPushButton::clicked, this, [this] { RequestCancel(); });
    layout->addWidget(cancel, 0, Qt::AlignRight);
}

void ProgressWindow::Run(const Work& work) {
    // Cleared on every run, so a Cancel left over from an earlier run does not stop this one.
    cancel_ = false;
    status_->setText(QString::fromUtf8("正在连接商店……"));
    std::exception_ptr error;
    QEventLoop loop;
    // Captures error and loop by reference; both outlive the thread because the join comes before
    // Run returns.
    std::thread worker([&] {
        const Report report = [this](int page, size_t lines) {
            QMetaObject::invokeMethod(
                this, [this, page, lines] { ShowProgress(page, lines); }, Qt::QueuedConnection);
        };
        try {
            work(cancel_, report);
        } catch (...) {
            error = std::current_exception();
        }
        // Queued behind the last report, so every report is shown before the loop ends.
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });
    adjustSize();
    CentreOnScreen(*this);
    ShowAndActivate(*this);
    // A quit queued before exec starts still ends the loop, since queued calls are delivered only
    // once the loop runs.
    loop.exec();
    worker.join();
    hide();
    if (error) {
        std::rethrow_exception(error);
    }
}

void ProgressWindow::ShowProgress(int page, size_t lines) {
    status_->setText(QString::fromUtf8("已下载第%1页，共%2行").arg(page).arg(lines));
}

void ProgressWindow::RequestCancel() {
    cancel_ = true;
    status_->setText(QString::fromUtf8("正在取消……"));
}

void ProgressWindow::closeEvent(QCloseEvent* event) {
    // The window stays until the work has ended; closing it asks the work to stop.
    event->ignore();
    RequestCancel();
}

void ProgressWindow::keyPressEvent(QKeyEvent* event) {
    // Escape would close the dialog at once; it cancels instead, like the button.
    if (event->key() == Qt::Key_Escape) {
        RequestCancel();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace vellumo
