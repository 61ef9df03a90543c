#pragma once

#include "command_line.h"

namespace vellumo::cli {

// list FILE [--format lines|tsv|json]: prints a saved list file in UTF-8.
extern const Command kListCommand;

} // namespace vellumo::cli
