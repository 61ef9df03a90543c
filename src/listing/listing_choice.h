#pragma once

#include <string>

namespace vellumo {

// What the next listing is of: the node, the sort order and the page range. The catalogue
// window sets these values and the listing window reads them at the moment it needs them,
// so it always sees the latest choice (closing it saves the list under the node id chosen
// at that moment).
struct ListingChoice {
    // Decimal digits of the chosen entry's node id; empty when nothing is chosen.
    std::string CurrentNodeId;
    // Sort order 1 to 4: sales rank, date of listing, price falling, price rising.
    int SortType = 1;
    // Page range of the next download, both inclusive.
    int FirstPage = 1;
    int LastPage = 50;
};

} // namespace vellumo
