// vellumo-cli: the catalogue and the store from the terminal, UTF-8 in and out.
#include "catalogue_commands.h"
#include "command_line.h"
#include "fetch_command.h"
#include "list_command.h"
#include "skin_commands.h"

#include <iostream>
#include <string_view>

namespace {

using vellumo::cli::Command;

// This order is both the order of the commands in the tool's help and the order in which main
// looks a name up.
const Command* const kCommands[] = {
    &vellumo::cli::kCatalogueCommand, &vellumo::cli::kNodeCommand, &vellumo::cli::kSkinCommand,
    &vellumo::cli::kFetchCommand,     &vellumo::cli::kListCommand,
};

void PrintToolHelp(std::ostream& out) {
    out << "usage: vellumo-cli COMMAND [ARGS...]\n\nCommands:\n";
    for (const Command* command : kCommands) {
        out << "  " << command->name << " " << command->usage << "\n      " << command->summary
            << "\n";
    }
    out << "\nRun 'vellumo-cli COMMAND --help' for a command's own help.\n";
}

} // namespace

// With no command, the help goes to stderr and the status is kUsage. An explicit help request
// prints it to stdout with kSuccess.
int main(int argc, char** argv) {
    if (argc < 2) {
        PrintToolHelp(std::cerr);
        return vellumo::cli::kUsage;
    }
    const std::string_view name(argv[1]);
    // These help forms are recognised only as the first argument. After a command name, each
    // command checks for help itself.
    if (name == "--help" || name == "-h" || name == "help") {
        PrintToolHelp(std::cout);
        return vellumo::cli::kSuccess;
    }
    for (const Command* command : kCommands) {
        if (command->name == name) {
            // The command receives only the arguments after its own name, e.g. "vellumo-cli skin
            // inspect a.skn" passes {"inspect", "a.skn"}.
            return command->run(std::span<char* const>(argv + 2, argv + argc));
        }
    }
    std::cerr << "vellumo-cli: unknown command '" << name << "'\n";
    PrintToolHelp(std::cerr);
    return vellumo::cli::kUsage;
}
