#pragma once

#include <string>

namespace vellumo {

// The program folder, ending in "/": the folder of the running executable, or the folder
// named by the environment variable VELLUMO_HOME when that is set and not empty (tests and
// read-only installs use it). The "data" and "tmp" folders live below it.
std::string ProgramFolder();

} // namespace vellumo
