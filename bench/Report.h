#pragma once
// The console report of a benchmark program plus the lines its targets are
// stated in: each run's real and CPU time is kept by its full name
// ("BM_X/1024", without options such as iterations; the median when
// repetitions are asked for), and after all runs
// `finish` prints the figures, its targets last as RESULT lines (`result`),
// which bench/results.py gathers into one table.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace bench {

class Report : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs) {
            if (r.run_type == Run::RT_Aggregate && r.aggregate_name != "median") continue;
            if (r.error_occurred) continue;  // its figures are missing, not zero
            // "BM_X/1024": the function and its arguments, without run options.
            std::string name = r.run_name.function_name;
            if (!r.run_name.args.empty()) name += "/" + r.run_name.args;
            real_[name] = r.GetAdjustedRealTime();
            cpu_[name] = r.GetAdjustedCPUTime();
            for (const auto& [key, c] : r.counters) counters_[name + ":" + key] = c.value;
        }
    }
    // NaN when the run is missing (filtered out or failed), so that a figure
    // made from it reads "nan" and counts as a missed target, never as met.
    double real(const std::string& name) const { return get(real_, name); }
    double cpu(const std::string& name) const { return get(cpu_, name); }
    double counter(const std::string& name, const std::string& key) const { return get(counters_, name + ":" + key); }
    // a's time over b's, or NaN when either is missing.
    double ratio(const std::string& a, const std::string& b) const { return quotient(real(a), real(b)); }
    // The same in CPU time: for loops on one thread that never wait, where a
    // busy machine's preemptions would only add noise to the wall time.
    double cpuRatio(const std::string& a, const std::string& b) const { return quotient(cpu(a), cpu(b)); }

private:
    static double quotient(double x, double y) { return x > 0 && y > 0 ? x / y : std::nan(""); }
    static double get(const std::map<std::string, double>& m, const std::string& k) {
        auto it = m.find(k);
        return it == m.end() ? std::nan("") : it->second;
    }
    std::map<std::string, double> real_, cpu_, counters_;
};

// "RESULT <name>: <value><unit> (target <op> <target><unit>)": the figure and
// its target in one unit, so a script can tell whether it was met. `op` is
// one of <=, <, >=, >. A figure without a target passes op = nullptr and reads
// "(no target)"; it is listed, never counted as missed.
inline void result(const char* name, double value, const char* unit, const char* op = nullptr, double target = 0) {
    if (std::isnan(value)) value = std::nan("");  // "nan", never "-nan"
    if (op)
        std::printf("RESULT %s: %.4g%s (target %s %g%s)\n", name, value, unit, op, target, unit);
    else
        std::printf("RESULT %s: %.4g%s (no target)\n", name, value, unit);
}

// Times of single frames or calls, in seconds, for a tail beside the mean.
class Samples {
public:
    void add(double seconds) { seconds_.push_back(seconds); }
    void clear() { seconds_.clear(); }
    size_t size() const { return seconds_.size(); }
    double meanMs() const {
        double total = 0;
        for (double s : seconds_) total += s;
        return seconds_.empty() ? 0 : total / double(seconds_.size()) * 1000.0;
    }
    // The sample at fraction q of the sorted times, nearest rank (q = 1: the worst).
    double quantileMs(double q) const {
        if (seconds_.empty()) return 0;
        std::vector<double> sorted = seconds_;
        const size_t at = std::min(sorted.size() - 1, size_t(q * double(sorted.size() - 1) + 0.5));
        std::nth_element(sorted.begin(), sorted.begin() + std::ptrdiff_t(at), sorted.end());
        return sorted[at] * 1000.0;
    }
    // The mean, p99 and worst as counters of a run ("<prefix>_mean_ms", ...).
    void count(benchmark::State& state, const std::string& prefix = "") const {
        const std::string p = prefix.empty() ? "" : prefix + "_";
        state.counters[p + "mean_ms"] = meanMs();
        state.counters[p + "p99_ms"] = quantileMs(0.99);
        state.counters[p + "worst_ms"] = quantileMs(1.0);
    }

private:
    std::vector<double> seconds_;
};

// Runs every benchmark through a Report, then `finish` with it.
inline int run(int argc, char** argv, const std::function<void(const Report&)>& finish) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    Report report;
    benchmark::RunSpecifiedBenchmarks(&report);
    std::fflush(stdout);
    finish(report);
    std::fflush(stdout);
    benchmark::Shutdown();
    return 0;
}

}  // namespace bench
