#pragma once

#include "command_line.h"

namespace vellumo::cli {

// "fetch NODE [--sort 1..4] [--pages A-B] [-o FILE] [--store URL]": the listing pages of a
// listing run, as UTF-8 lines on stdout or as a list file.
extern const Command kFetchCommand;

} // namespace vellumo::cli
