#pragma once

#include <string>

namespace vellumo::bench {

// Declares that the benchmark named `candidate` is measured against the benchmark named
// `baseline` of the same run: after the run, the ratio of their real times per iteration
// (candidate / baseline) is printed, with the goal for comparison. Returns a value so it
// can initialise a static at namespace scope.
bool CompareAgainst(const std::string& candidate, const std::string& baseline, double goal);

// The same for a user counter that both benchmarks set (a size, say) instead of their times:
// the ratio of the counter's values, candidate / baseline.
bool CompareCounterAgainst(const std::string& candidate, const std::string& baseline,
                           const std::string& counter, double goal);

} // namespace vellumo::bench

#define VELLUMO_BENCH_CONCAT_INNER(a, b) a##b
#define VELLUMO_BENCH_CONCAT(a, b) VELLUMO_BENCH_CONCAT_INNER(a, b)
#define VELLUMO_RATIO(candidate, baseline, goal)                                                   \
    static const bool VELLUMO_BENCH_CONCAT(ratio_registered_, __LINE__) =                          \
        ::vellumo::bench::CompareAgainst(candidate, baseline, goal)
#define VELLUMO_COUNTER_RATIO(candidate, baseline, counter, goal)                                  \
    static const bool VELLUMO_BENCH_CONCAT(ratio_registered_, __LINE__) =                          \
        ::vellumo::bench::CompareCounterAgainst(candidate, baseline, counter, goal)
