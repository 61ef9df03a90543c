#pragma once

#include <QDesktopServices>
#include <QList>
#include <QObject>
#include <QUrl>

namespace vellumo::testing {

// Stands in for the desktop's browser while it lives: records the http addresses that the
// program asks it to open.
class BrowserRecorder : public QObject {
    Q_OBJECT

public:
    BrowserRecorder() { QDesktopServices::setUrlHandler("http", this, "open"); }
    ~BrowserRecorder() override { QDesktopServices::unsetUrlHandler("http"); }

    QList<QUrl> opened;

public slots:
    void open(const QUrl& url) { opened.append(url); }
};

} // namespace vellumo::testing
