#pragma once

#include <QDesktopServices>
#include <QList>
#include <QObject>
#include <QUrl>

namespace vellumo::testing {

// Takes the place of the desktop's browser while it lives: records the http addresses that the
// program asks it to open.
class BrowserRecorder : public QObject {
    Q_OBJECT

public:
    BrowserRecorder() { QDesktopServices::setUrlHandler("http", this, "Open"); }
    ~BrowserRecorder() override { QDesktopServices::unsetUrlHandler("http"); }

    QList<QUrl> opened;

public slots:
    void Open(const QUrl& url) { opened.append(url); }
};

} // namespace vellumo::testing
