#pragma once

#include "listing/page_view.h"

#include <QString>

namespace vellumo {

// The file of the browser module: vellumo-browser.so beside the executable (the folder of
// QCoreApplication::applicationDirPath(), never the program folder that VELLUMO_HOME moves).
// Test programs live elsewhere than the program and name the module of their build in the
// environment variable VELLUMO_BROWSER_MODULE, which wins when set.
QString BrowserModulePath();

// A page view from the browser module, or why there is none, in words for the user.
struct PageViewOrProblem {
    PageView* view = nullptr;
    QString problem;
};

// Loads the browser module (once per process; it stays loaded) and makes a view with it, a
// child of `parent`.
PageViewOrProblem CreatePageView(PageViewModule::LinkClicked linkClicked, QWidget* parent);

} // namespace vellumo
