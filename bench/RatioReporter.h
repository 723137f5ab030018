#pragma once

#include <map>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

// Console output as usual, and the mean wall-clock time and counters of each
// benchmark kept by its name, for the ratios a comparison prints at the end.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const auto& run : runs) {
            if (run.run_type != Run::RT_Iteration || run.error_occurred) continue;
            auto& kept = runs_[run.run_name.function_name];
            kept.time = run.GetAdjustedRealTime();
            for (const auto& [name, counter] : run.counters) kept.counters[name] = counter.value;
        }
    }

    // 0 when the benchmark did not run (or failed).
    double Time(const std::string& name) const {
        const auto found = runs_.find(name);
        return found == runs_.end() ? 0.0 : found->second.time;
    }
    double Counter(const std::string& name, const std::string& counter) const {
        const auto found = runs_.find(name);
        if (found == runs_.end()) return 0.0;
        const auto value = found->second.counters.find(counter);
        return value == found->second.counters.end() ? 0.0 : value->second;
    }

private:
    struct Kept {
        double time = 0;
        std::map<std::string, double> counters;
    };
    std::map<std::string, Kept> runs_;
};
