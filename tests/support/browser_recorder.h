#pragma once

#include <QDesktopServices>
#include <QList>
#include <QObject>
#include <QStringList>
#include <QUrl>

namespace vellumo::testing {

// Takes the place of the desktop's handlers of the given schemes while it lives: records the
// addresses of those schemes that the program asks the desktop to open, and lets none of
// them reach a real browser or file opener.
class BrowserRecorder : public QObject {
    Q_OBJECT

public:
    explicit BrowserRecorder(QStringList schemes = {"http"}) : schemes_(std::move(schemes)) {
        for (const QString& scheme : schemes_) {
            QDesktopServices::setUrlHandler(scheme, this, "Open");
        }
    }
    ~BrowserRecorder() override {
        for (const QString& scheme : schemes_) {
            QDesktopServices::unsetUrlHandler(scheme);
        }
    }

    QList<QUrl> opened;

public slots:
    void Open(const QUrl& url) { opened.append(url); }

private:
    QStringList schemes_;
};

} // namespace vellumo::testing
