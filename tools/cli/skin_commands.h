#pragma once

#include "command_line.h"

namespace vellumo::cli {

// "skin pack DIR -o FILE.skn", "skin unpack FILE.skn -o DIR", "skin inspect FILE.skn".
extern const Command kSkinCommand;

} // namespace vellumo::cli
