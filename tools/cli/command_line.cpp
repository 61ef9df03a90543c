#include "command_line.h"

#include <charconv>
#include <iostream>

namespace vellumo::cli {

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

std::optional<int> ParseNumber(std::string_view text, int low, int high) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < low || value > high) {
        return std::nullopt;
    }
    return value;
}

} // namespace vellumo::cli
