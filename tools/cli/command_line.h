#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace vellumo::cli {

// Exit statuses of every command.
enum ExitStatus { kSuccess = 0, kFailure = 1, kUsage = 2 };

// A command of the tool: `run` gets the arguments after the command's name.
struct Command {
    std::string_view name;
    std::string_view usage;   // the arguments, as shown in usage messages
    std::string_view summary; // one line for the tool's help
    std::string_view help;    // the command's own --help text
    int (*run)(std::span<char* const> args);
};

// True when the arguments ask for help ("--help" or "-h" anywhere).
bool WantsHelp(std::span<char* const> args);

// Prints "usage: vellumo-cli NAME USAGE" and a hint to stderr, returns kUsage.
int UsageError(const Command& command, std::string_view problem);

// Prints the command's usage and help to stdout, returns kSuccess.
int PrintHelp(const Command& command);

// Parses a whole decimal number in [low, high].
std::optional<int> ParseNumber(std::string_view text, int low, int high);

} // namespace vellumo::cli
