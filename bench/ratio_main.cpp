#include "ratio.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <vector>

namespace vellumo::bench {

namespace {

struct Comparison {
    std::string candidate;
    std::string baseline;
    double goal;
};

std::vector<Comparison>& Comparisons() {
    static std::vector<Comparison> comparisons;
    return comparisons;
}

// Prints as the console reporter does and keeps each benchmark's real time per iteration.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Iteration && !run.error_occurred) {
                times_[run.benchmark_name()] = run.GetAdjustedRealTime();
            }
        }
    }

    void PrintRatios() const {
        for (const Comparison& c : Comparisons()) {
            const auto candidate = times_.find(c.candidate);
            const auto baseline = times_.find(c.baseline);
            if (candidate == times_.end() || baseline == times_.end() || baseline->second <= 0) {
                continue;
            }
            const double ratio = candidate->second / baseline->second;
            std::printf("ratio %s / %s = %.3f (goal: at most %.2f) %s\n", c.candidate.c_str(),
                        c.baseline.c_str(), ratio, c.goal, ratio <= c.goal ? "met" : "MISSED");
        }
    }

private:
    std::map<std::string, double> times_;
};

} // namespace

bool CompareAgainst(const std::string& candidate, const std::string& baseline, double goal) {
    Comparisons().push_back({candidate, baseline, goal});
    return true;
}

} // namespace vellumo::bench

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    vellumo::bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios();
    benchmark::Shutdown();
    return 0;
}
