#pragma once

#include <string>

namespace vellumo {

// The program-wide choices that live with the catalogue window and that the listing window
// reads. One object for the whole run of the program, owned by the program entry.
struct ProgramValues {
    // Component name of the category button shown pressed; empty when none is.
    std::string SelectedButtonName;
    // The chosen entry of the subcategory list, code page 936 bytes exactly as listed.
    std::string CurrentSubcategory;
    // Decimal digits of the chosen entry's node id; empty when nothing is chosen.
    std::string CurrentNodeId;
    // Sort order 1 to 4: sales rank, date of listing, price falling, price rising.
    int SortType = 1;
    // Page range of the next download, both inclusive.
    int FirstPage = 1;
    int LastPage = 50;
};

} // namespace vellumo
