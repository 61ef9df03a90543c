/*
 * Shared argument handling for the tool's commands: help detection, usage and help output with
 * their exit statuses, a scanner for options and one operand, and a bounded decimal parser.
 */
#include "command_line.h"

#include <algorithm>
#include <charconv>
#include <iostream>

namespace vellumo::cli {

// Help is found in any position, even as the value of an option, so "fetch --store -h" prints
// help.
bool WantsHelp(std::span<char* const> args) {
    for (const char* arg : args) {
        const std::string_view text(arg);
        if (text == "--help" || text == "-h") {
            return true;
        }
    }
    return false;
}

int UsageError(const Command& command, std::string_view problem) {
    std::cerr << "vellumo-cli " << command.name << ": " << problem << "\n"
              << "usage: vellumo-cli " << command.name << " " << command.usage << "\n"
              << "Try 'vellumo-cli " << command.name << " --help'.\n";
    return kUsage;
}

int PrintHelp(const Command& command) {
    std::cout << "usage: vellumo-cli " << command.name << " " << command.usage << "\n\n"
              << command.help;
    return kSuccess;
}

std::string ParseOptionsAndOperand(
    std::span<char* const> args, std::span<const std::string_view> options,
    const std::function<std::string(std::string_view option, std::string_view value)>& takeOption,
    std::string& operand) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg(args[i]);
        // The value is taken with ++i, so it is never read as an option or operand: "-o -x" hands
        // "-x" to takeOption.
        if (std::find(options.begin(), options.end(), arg) != options.end()) {
            if (i + 1 == args.size()) {
                return std::string(arg) + " needs a value";
            }
            if (std::string problem = takeOption(arg, args[++i]); !problem.empty()) {
                return problem;
            }
        } else if (!arg.empty() && arg.front() == '-') {
            return "unknown option " + std::string(arg);
        } else if (operand.empty()) {
            operand = arg;
        } else {
            return "too many arguments";
        }
    }
    return {};
}

std::optional<int> ParseNumber(std::string_view text, int low, int high) {
    int value = 0;
    // from_chars takes a leading '-' but no '+' or spaces, and reports overflow as an error. "12a"
    // stops before the 'a', so the end check rejects it.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < low || value > high) {
        return std::nullopt;
    }
    return value;
}

} // namespace vellumo::cli
