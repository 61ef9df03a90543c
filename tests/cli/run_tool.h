#pragma once

#include <string>
#include <vector>

namespace vellumo::testing {

struct ToolResult {
    int status = -1;
    std::string out;
    std::string err;
};

// Runs vellumo-cli with the arguments (no shell involved) and collects its output.
ToolResult RunCli(const std::vector<std::string>& args);

} // namespace vellumo::testing
