/*
 * Implements fetch. It parses the arguments into FetchOptions and takes the store settings from
 * the environment, with --store replacing the host. It runs a ListingRun over the page range with
 * a progress line and a Ctrl-C flag. It prints a summary of why the run stopped, then sends the
 * lines to stdout or the -o file in the chosen format.
 */
#include "fetch_command.h"

#include "list_formats.h"
#include "listing/http_address.h"
#include "listing/list_file.h"
#include "listing/listing_run.h"
#include "platform/file_io.h"

#include <csignal>
#include <iostream>
#include <unistd.h>

namespace vellumo::cli {

namespace {

// The defaults are sort 1, pages 1 to 50 and list lines. An empty storeHost keeps the host from
// the environment settings.
struct FetchOptions {
    std::string node;
    int sortType = 1;
    int firstPage = 1;
    int lastPage = 50;
    std::string outputFile;
    std::string storeHost;
    ListFormat format = ListFormat::Lines;
};

// The SIGINT handler only stores into this atomic flag. The listing run reads it through the
// pointer passed to StartListing.
std::atomic<bool> interruptRequested{false};

void OnInterrupt(int) {
    interruptRequested = true;
}

// Parses "A-B" into the page range; A must not lie behind B.
bool ParsePages(std::string_view text, FetchOptions& options) {
    // The text is split at the first dash. "3-" and "-5" leave one side empty and fail. "1-2-3"
    // leaves "2-3", which fails, and "5-3" fails the order check.
    const size_t dash = text.find('-');
    if (dash == std::string_view::npos) {
        return false;
    }
    const auto first = ParseNumber(text.substr(0, dash), 1, 1000000);
    const auto last = ParseNumber(text.substr(dash + 1), 1, 1000000);
    if (!first || !last || *first > *last) {
        return false;
    }
    options.firstPage = *first;
    options.lastPage = *last;
    return true;
}

// Takes the value of one of fetch's options. Returns the problem with it, or empty.
std::string TakeOption(std::string_view option, std::string_view value, FetchOptions& options) {
    // Only names from the option list arrive here, so the final else branch handles --store by
    // elimination.
    if (option == "--sort") {
        const auto sort = ParseNumber(value, 1, 4);
        if (!sort) {
            return "--sort takes 1 to 4";
        }
        options.sortType = *sort;
    } else if (option == "--pages") {
        if (!ParsePages(value, options)) {
            return "--pages takes A-B, two page numbers from 1 with A not above B";
        }
    } else if (option == "-o") {
        if (value.empty()) {
            return "-o needs a file name";
        }
        options.outputFile = value;
    } else if (option == "--format") {
        // ReadFormatOption supplies its own problem text, or empty when the format is known.
        return ReadFormatOption(value, options.format);
    } else if (!ParseHttpAddress(value)) {
        return "--store takes an http:// address with a host and a port from 1 to 65535, not '" +
               std::string(value) + "'";
    } else {
        options.storeHost = value;
    }
    return {};
}

// Returns the problem with the arguments, or empty when they are fine.
std::string ParseArguments(std::span<char* const> args, FetchOptions& options) {
    constexpr std::string_view kOptions[] = {"--sort", "--pages", "-o", "--store", "--format"};
    const auto take = [&](std::string_view option, std::string_view value) {
        return TakeOption(option, value, options);
    };
    if (std::string problem = ParseOptionsAndOperand(args, kOptions, take, options.node);
        !problem.empty()) {
        return problem;
    }
    if (options.node.empty()) {
        return "expects a node id";
    }
    try {
        // The tag itself is discarded; the call only checks that the node id converts, since it
        // throws invalid_argument otherwise.
        NodeIdToTag(options.node);
    } catch (const std::invalid_argument&) {
        return "NODE must be a decimal node id";
    }
    return {};
}

// pageCounter is the run's counter read after the run ended. The return after the switch covers a
// value outside the listed enumerators.
std::string StopReason(const RunOutcome& outcome, int pageCounter) {
    switch (outcome.end) {
    case RunEnd::NotStarted:
        return "not started";
    case RunEnd::LastPage:
        return "last page of the range";
    case RunEnd::FailedRequest:
        return "failed request for page " + std::to_string(pageCounter) + ": " + outcome.failure;
    case RunEnd::EmptyPage:
        return "page " + std::to_string(pageCounter) + " has no products";
    case RunEnd::RepeatedPage:
        return "page " + std::to_string(pageCounter) + " repeats the previous page";
    case RunEnd::Cancelled:
        return "cancelled";
    }
    return {};
}

// Writes the lines to the -o file: a list file for lines, UTF-8 text for tsv and json. An
// empty list never replaces what is there. True when written, false when left.
bool WriteOutputFile(const FetchOptions& options, const std::vector<std::string>& lines) {
    // For list lines, the rule about empty lists is left to WriteListFile through
    // EmptyList::LeavesTheFile.
    if (options.format == ListFormat::Lines) {
        return WriteListFile(options.outputFile, lines, EmptyList::LeavesTheFile);
    }
    // An empty list with nothing at the path still writes a file, holding whatever FormatList
    // makes of no lines.
    if (lines.empty() && SomethingIsAt(options.outputFile)) {
        return false;
    }
    ReplaceFileContents(options.outputFile, FormatList(lines, options.format).text);
    return true;
}

int RunFetch(std::span<char* const> args) {
    if (WantsHelp(args)) {
        return PrintHelp(kFetchCommand);
    }
    FetchOptions options;
    if (const std::string problem = ParseArguments(args, options); !problem.empty()) {
        return UsageError(kFetchCommand, problem);
    }

    StoreSettings settings = StoreSettings::FromEnvironment();
    if (!options.storeHost.empty()) {
        settings.storeHost = options.storeHost;
    }
    // Progress goes out only when stderr is a terminal, so a redirected stderr gets no
    // carriage-return updates.
    const bool showProgress = isatty(STDERR_FILENO) != 0;
    const auto progress = [&](int page, size_t lines) {
        if (showProgress) {
            std::cerr << "\rpage " << page << ", " << lines << " lines" << std::flush;
        }
    };
    // The handler is installed just before the run and stays in place until the process ends.
    std::signal(SIGINT, OnInterrupt);

    ListingRun run(SharedHttpClient(), settings);
    std::vector<std::string> lines;
    const RunOutcome outcome =
        run.StartListing(options.node, options.sortType, options.firstPage, options.lastPage, lines,
                         progress, &interruptRequested);
    if (showProgress) {
        // A carriage return followed by ESC [K erases the progress line, so the summary starts on
        // a clean line.
        std::cerr << "\r\033[K";
    }
    std::cerr << "fetched " << outcome.pagesFetched << " pages, " << lines.size()
              << " lines; stopped: " << StopReason(outcome, run.PageCounter()) << "\n";

    // A run that got no page at all has nothing to say about the node: it is a failure
    // (the summary above gives the reason), and nothing is written.
    if (outcome.pagesFetched == 0 &&
        (outcome.end == RunEnd::FailedRequest || outcome.end == RunEnd::Cancelled)) {
        std::cerr << "vellumo-cli fetch: no page arrived, nothing written\n";
        return kFailure;
    }
    // Zero pages can still reach here when the run ended at the last page, an empty page, a
    // repeated page or before starting. For example, an empty first page gives status 0 with no
    // lines.
    if (options.outputFile.empty()) {
        // Without -o the formatted text is printed even when there are no lines.
        std::cout << FormatList(lines, options.format).text;
        return kSuccess;
    }
    try {
        // A false return only means an existing file was kept and is not a failure. A
        // runtime_error while writing gives status 1.
        if (!WriteOutputFile(options, lines)) {
            std::cerr << "vellumo-cli fetch: no lines, " << options.outputFile
                      << " left as it was\n";
        }
    } catch (const std::runtime_error& error) {
        std::cerr << "vellumo-cli fetch: " << error.what() << "\n";
        return kFailure;
    }
    return kSuccess;
}

} // namespace

// The help text states the defaults, the stop reasons and the exit statuses that RunFetch carries
// out.
const Command kFetchCommand{
    "fetch", "NODE [--sort 1..4] [--pages A-B] [--format lines|tsv|json] [-o FILE] [--store URL]",
    "download the listing pages of node NODE as list lines, tsv or json",
    "Requests the store's listing pages A to B (default 1-50) of node NODE in sort order\n"
    "1 sales ranking (default), 2 date on shelf, 3 price highest first, 4 price lowest\n"
    "first, and turns every product into one list line. The run stops after page B, at a\n"
    "failed request, at a page without products or at a page that repeats the previous one;\n"
    "a summary on stderr says why. Ctrl-C ends the run early and keeps the lines so far.\n"
    "Without -o the lines go to stdout in UTF-8; with -o FILE they are written as a list\n"
    "file (code page 936, each line followed by CR LF). --format tsv writes a header row\n"
    "and one row of tab-separated fields per product (title, author, publisher, date,\n"
    "list price, price, stock, id), --format json one array of objects with those keys;\n"
    "both in UTF-8, to stdout or to FILE. An empty list never replaces an existing FILE:\n"
    "it is left as it was.\n"
    "The store is VELLUMO_STORE_HOST (or the store's own host); --store URL overrides it\n"
    "and must be an http:// address.\n"
    "Exit status: 0 when at least one page arrived, however the run ended; 1 when the first\n"
    "request failed or the run was cancelled before any page arrived (nothing is written),\n"
    "or when FILE cannot be written; 2 for wrong arguments.\n",
    RunFetch};

} // namespace vellumo::cli
