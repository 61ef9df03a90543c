#pragma once

#include "command_line.h"

namespace vellumo::cli {

// "catalogue [N]": the 43 categories, or the entries of category N.
extern const Command kCatalogueCommand;
// "node N NAME": the node id of entry NAME of category N.
extern const Command kNodeCommand;

} // namespace vellumo::cli
