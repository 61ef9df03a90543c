#pragma once

#include "demo_catalogue.h"

#include <string>
#include <string_view>

namespace vellumo::demo {

// The pages of the demo store, in the store's own markup. Listing, detail, search and
// frame pages are UTF-8; the bestseller browse page and the notice are code page 936.

// A listing page of a node: a header of more than 1000 bytes, then one product block per
// product with every marker the program scrapes, then the pager.
std::string ListingPage(std::string_view node, int sortType, int page);

// The browse page of a node with its bestseller block (the ten best-selling products),
// code page 936.
std::string BestsellerPage(std::string_view node);

std::string DetailPage(const DemoProduct& product);
// The products of the catalogue whose title, author or publisher contains `word` (UTF-8),
// at most 50.
std::string SearchPage(std::string_view word);
// The small associate frame of one product.
std::string AssociateFramePage(const DemoProduct& product);
// The maker's notice fragment, code page 936.
std::string NoticeFragment();

// Text with "<", ">", "&" and the double quote written as entities, for the store's pages
// and pictures.
std::string EscapeMarkup(std::string_view text);

} // namespace vellumo::demo
