#pragma once

#include <functional>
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

// Takes the arguments of a command with one operand and options that each take a value
// ("--sort 2"). `takeOption` gets every option named in `options` with its value and
// returns the problem with the value, or empty; the operand goes to `operand`. Returns the
// first problem: an option without a value, an unknown option, a second operand, or what
// `takeOption` said; empty when the arguments are fine (the operand may still be missing).
std::string ParseOptionsAndOperand(
    std::span<char* const> args, std::span<const std::string_view> options,
    const std::function<std::string(std::string_view option, std::string_view value)>& takeOption,
    std::string& operand);

// Parses a whole decimal number in [low, high].
std::optional<int> ParseNumber(std::string_view text, int low, int high);

} // namespace vellumo::cli
