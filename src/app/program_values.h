#pragma once

#include "listing/listing_choice.h"

#include <string>

namespace vellumo {

// The program-wide choices that live with the catalogue window. One object for the whole
// run of the program, owned by the program entry.
struct ProgramValues {
    // Component name of the category button shown pressed; empty when none is.
    std::string SelectedButtonName;
    // The chosen entry of the subcategory list, code page 936 bytes exactly as listed.
    std::string CurrentSubcategory;
    // The node id, sort order and page range, which the listing window reads.
    ListingChoice listing;
};

} // namespace vellumo
