/*
 * Implements the "list" command, which prints a saved list file. RunList answers --help first,
 * then ParseArguments fills ListOptions from the arguments. ReadListFile reads the lines, and
 * FormatList turns them into UTF-8 text for stdout. The number of lines that did not split into
 * fields goes to stderr. Wrong arguments end through UsageError, and an unreadable file ends with
 * kFailure.
 */
#include "list_command.h"

#include "list_formats.h"
#include "listing/list_file.h"

#include <iostream>

namespace vellumo::cli {

namespace {

struct ListOptions {
    std::string file;
    ListFormat format = ListFormat::Lines;
};

// Returns the problem with the arguments, or empty when they are fine.
std::string ParseArguments(std::span<char* const> args, ListOptions& options) {
    // --format is the only option that takes a value. The lambda hands that value to
    // ReadFormatOption, which sets options.format, and a message it returns becomes the problem
    // that ParseOptionsAndOperand reports.
    constexpr std::string_view kOptions[] = {"--format"};
    const auto take = [&](std::string_view, std::string_view value) {
        return ReadFormatOption(value, options.format);
    };
    if (std::string problem = ParseOptionsAndOperand(args, kOptions, take, options.file);
        !problem.empty()) {
        return problem;
    }
    // The operand is required, so "list --format tsv" with no file is a usage error rather than an
    // attempt to read an empty path.
    if (options.file.empty()) {
        return "expects a list file";
    }
    return {};
}

int RunList(std::span<char* const> args) {
    if (WantsHelp(args)) {
        return PrintHelp(kListCommand);
    }
    ListOptions options;
    if (const std::string problem = ParseArguments(args, options); !problem.empty()) {
        return UsageError(kListCommand, problem);
    }
    std::vector<std::string> lines;
    // The file is read only after the arguments check out. A ListFileError becomes one stderr line
    // and exit status kFailure, and nothing is written to stdout.
    try {
        lines = ReadListFile(options.file);
    } catch (const ListFileError& error) {
        std::cerr << "vellumo-cli list: " << error.what() << "\n";
        return kFailure;
    }
    const FormattedList list = FormatList(lines, options.format);
    std::cout << list.text;
    // The count can only be above zero for tsv and json, because FormatList reports 0 for the
    // lines format.
    if (list.unsplitLines > 0) {
        std::cerr << "vellumo-cli list: " << list.unsplitLines << " of " << lines.size()
                  << " lines do not split into fields and are kept whole as the title\n";
    }
    return kSuccess;
}

} // namespace

const Command kListCommand{
    "list", "FILE [--format lines|tsv|json]", "print a saved list file as lines, tsv or json",
    "Prints the list file FILE (code page 936, one list line per text line) in UTF-8.\n"
    "--format lines (default) prints its lines as they are. --format tsv prints a header\n"
    "row and one row of tab-separated fields per line (title, author, publisher, date,\n"
    "list price, price, stock, id), --format json one array of objects with those keys.\n"
    "The fields are found from the right of each line, by the texts that stand between\n"
    "them; a line without them is kept whole as the title, and their number goes to\n"
    "stderr.\n"
    "Exit status: 0 when the file was printed, 1 when it cannot be read, 2 for wrong\n"
    "arguments.\n",
    RunList};

} // namespace vellumo::cli
