/*
 * Runs the Google Benchmark suite with a reporter that prints the usual console output and, for
 * each successful iteration run, stores its adjusted real time and user counters by benchmark
 * name. The VELLUMO_RATIO macros add to Comparisons during static initialisation, before main
 * runs. Once every benchmark has finished, PrintRatios looks up each pair and prints candidate /
 * baseline, marked met or MISSED against the goal. A pair missing either value, or whose baseline
 * is zero or negative, prints nothing.
 */
#include "ratio.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <optional>
#include <vector>

namespace vellumo::bench {

namespace {

struct Comparison {
    std::string candidate;
    std::string baseline;
    // Empty: the real times per iteration are compared.
    std::string counter;
    double goal;
};

// A function-local static, so registrations made from other files' static initialisers find it
// constructed whatever their order.
std::vector<Comparison>& Comparisons() {
    static std::vector<Comparison> comparisons;
    return comparisons;
}

// Prints as the console reporter does and keeps each benchmark's real time per iteration
// and its user counters.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            // Aggregate rows and errored runs are left out. A later run with the same name
            // overwrites the earlier one's values.
            if (run.run_type == Run::RT_Iteration && !run.error_occurred) {
                Values& values = values_[run.benchmark_name()];
                // The empty key holds the time, matching an empty Comparison::counter.
                values[""] = run.GetAdjustedRealTime();
                for (const auto& [name, counter] : run.counters) {
                    values[name] = counter.value;
                }
            }
        }
    }

    void PrintRatios() const {
        for (const Comparison& c : Comparisons()) {
            const std::optional<double> candidate = Value(c.candidate, c.counter);
            const std::optional<double> baseline = Value(c.baseline, c.counter);
            if (!candidate || !baseline || *baseline <= 0) {
                continue;
            }
            // For example, a candidate of 3.0 over a baseline of 2.0 gives 1.500, which is met
            // against a goal of 2.0.
            const double ratio = *candidate / *baseline;
            const std::string of = c.counter.empty() ? "" : " of " + c.counter;
            std::printf("ratio%s %s / %s = %.3f (goal: at most %.2f) %s\n", of.c_str(),
                        c.candidate.c_str(), c.baseline.c_str(), ratio, c.goal,
                        ratio <= c.goal ? "met" : "MISSED");
        }
    }

private:
    // By counter name; the empty name is the real time.
    using Values = std::map<std::string, double>;

    std::optional<double> Value(const std::string& benchmark, const std::string& counter) const {
        const auto values = values_.find(benchmark);
        if (values == values_.end()) {
            return std::nullopt;
        }
        const auto value = values->second.find(counter);
        if (value == values->second.end()) {
            return std::nullopt;
        }
        return value->second;
    }

    std::map<std::string, Values> values_;
};

} // namespace

// Always returns true, so the macro can keep the result in a namespace-scope static.
bool CompareAgainst(const std::string& candidate, const std::string& baseline, double goal) {
    Comparisons().push_back({candidate, baseline, "", goal});
    return true;
}

bool CompareCounterAgainst(const std::string& candidate, const std::string& baseline,
                           const std::string& counter, double goal) {
    Comparisons().push_back({candidate, baseline, counter, goal});
    return true;
}

} // namespace vellumo::bench

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    // Exits with status 1 when a flag on the command line was not taken by the library.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    vellumo::bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // Runs after every benchmark has reported, so every value it looks up is already in place.
    reporter.PrintRatios();
    benchmark::Shutdown();
    return 0;
}
