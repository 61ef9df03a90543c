/*
 * Each call makes a new web view on a new recommendations page, a child of parent.
 */
#include "listing/browser_module/browser_module.h"

#include "listing/browser_module/web_page_view.h"

namespace vellumo {

PageView* BrowserModule::CreatePageView(LinkClicked linkClicked, QWidget* parent) {
    return new WebPageView(std::move(linkClicked), parent);
}

} // namespace vellumo
