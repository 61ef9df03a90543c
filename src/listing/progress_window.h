#pragma once

#include <QDialog>

#include <atomic>
#include <cstddef>
#include <functional>

class QLabel;

namespace vellumo {

// The small window shown while downloads run on a worker thread: it tells the page and the
// number of lines so far and offers Cancel. Closing it counts as Cancel.
class ProgressWindow : public QDialog {
    Q_OBJECT

public:
    // Called by the work, from the worker thread, after each page.
    using Report = std::function<void(int page, size_t lines)>;
    using Work = std::function<void(const std::atomic<bool>& cancel, const Report& report)>;

    explicit ProgressWindow(QWidget* parent = nullptr);

    // Shows the window, runs `work` on a worker thread and handles GUI events until it is
    // done; the work must not touch widgets. An error raised by the work is raised again
    // here, on the GUI thread, as if the caller had raised it.
    void Run(const Work& work);

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void ShowProgress(int page, size_t lines);
    void RequestCancel();

    QLabel* status_ = nullptr;
    std::atomic<bool> cancel_ = false;
};

} // namespace vellumo
