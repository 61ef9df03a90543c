/*
 * Implements the catalogue and node commands. Each one answers help first, checks its arguments,
 * then reads the name and node tables. Names are held in code page 936 and converted to UTF-8 for
 * printing. The node command converts its UTF-8 argument back to code page 936 before looking it
 * up.
 */
#include "catalogue_commands.h"

#include "app/catalogue.h"
#include "platform/code_page.h"

#include <iostream>

namespace vellumo::cli {

namespace {

void PrintCategories() {
    for (int category = 1; category <= kCategoryCount; ++category) {
        // The first entry of a category's slice is printed as the category's name and also looked
        // up as an entry. The count includes that first entry.
        const auto entries = SliceEntries(CategorySlice(NameTable(), category));
        const std::string& name = entries.front();
        std::cout << category << '\t' << Cp936ToUtf8(name) << '\t'
                  << LookupNodeId(NodeTable(), category, name) << '\t' << entries.size() << '\n';
    }
}

void PrintEntries(int category) {
    for (const auto& entry : SliceEntries(CategorySlice(NameTable(), category))) {
        std::cout << Cp936ToUtf8(entry) << '\t' << LookupNodeId(NodeTable(), category, entry)
                  << '\n';
    }
}

int RunCatalogue(std::span<char* const> args) {
    // Help is checked before the argument count, so "catalogue 3 --help" prints help rather than
    // "too many arguments".
    if (WantsHelp(args)) {
        return PrintHelp(kCatalogueCommand);
    }
    if (args.empty()) {
        PrintCategories();
        return kSuccess;
    }
    if (args.size() > 1) {
        return UsageError(kCatalogueCommand, "too many arguments");
    }
    // ParseNumber rejects trailing characters and values out of range: "0", "44" and "3x" all end
    // in a usage error with status 2.
    const auto category = ParseNumber(args[0], 1, kCategoryCount);
    if (!category) {
        return UsageError(kCatalogueCommand, "N must be a category number from 1 to 43");
    }
    PrintEntries(*category);
    return kSuccess;
}

int RunNode(std::span<char* const> args) {
    if (WantsHelp(args)) {
        return PrintHelp(kNodeCommand);
    }
    if (args.size() != 2) {
        return UsageError(kNodeCommand, "expects a category number and an entry name");
    }
    const auto category = ParseNumber(args[0], 1, kCategoryCount);
    if (!category) {
        return UsageError(kNodeCommand, "N must be a category number from 1 to 43");
    }
    // The lookup gives an empty string when the category has no entry with exactly that name.
    const std::string nodeId = LookupNodeId(NodeTable(), *category, Utf8ToCp936(args[1]));
    if (nodeId.empty()) {
        std::cerr << "vellumo-cli node: category " << *category << " has no entry named \""
                  << args[1] << "\"\n";
        // Status 1 rather than 2: the arguments were well formed, the entry simply does not exist.
        return kFailure;
    }
    std::cout << nodeId << '\n';
    return kSuccess;
}

} // namespace

const Command kCatalogueCommand{
    "catalogue", "[N]", "list the 43 categories, or the entries of category N",
    "Without N: one line per category: number, name, node id, entry count (tab-separated).\n"
    "With N (1 to 43): one line per entry of category N in list order: name, node id.\n",
    RunCatalogue};

const Command kNodeCommand{
    "node", "N NAME", "print the node id of entry NAME of category N",
    "Prints the node id of the entry NAME (UTF-8, the whole name) of category N.\n"
    "Exit status 1 when category N has no such entry.\n",
    RunNode};

} // namespace vellumo::cli
