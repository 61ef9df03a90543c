/*
 * Finds the browser module file, loads it as a Qt plugin and asks it for a page view; each failure
 * becomes a message for the user instead of a view.
 */
#include "listing/browser_module_loader.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPluginLoader>

namespace vellumo {

QString BrowserModulePath() {
    // An empty variable counts as unset.
    const QString named = qEnvironmentVariable("VELLUMO_BROWSER_MODULE");
    if (!named.isEmpty()) {
        return named;
    }
    return QDir(QCoreApplication::applicationDirPath()).filePath(VELLUMO_BROWSER_MODULE_FILE);
}

PageViewOrProblem CreatePageView(PageViewModule::LinkClicked linkClicked, QWidget* parent) {
    const QString path = BrowserModulePath();
    // Checked first so a missing file gets its own message, apart from a file that fails to load.
    if (!QFileInfo::exists(path)) {
        return {nullptr, QString::fromUtf8("无法显示推荐：找不到浏览器模块 ") + path};
    }
    QPluginLoader loader(path);
    // The web engine keeps threads of its own running until the process ends.
    loader.setLoadHints(QLibrary::PreventUnloadHint);
    // Null when the file cannot be loaded or its root object is not a PageViewModule; the loader's
    // errorString is then shown to the user.
    auto* module = qobject_cast<PageViewModule*>(loader.instance());
    if (module == nullptr) {
        return {nullptr, QString::fromUtf8("无法显示推荐：浏览器模块无法载入 ") + path + "\n" +
                             loader.errorString()};
    }
    // The problem text stays empty on success.
    return {module->CreatePageView(std::move(linkClicked), parent), {}};
}

} // namespace vellumo
