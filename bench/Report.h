#pragma once
// The console report of a benchmark program plus the lines its targets are
// stated in: each run's real and CPU time is kept by its full name
// ("BM_X/1024", without options such as iterations; the median when
// repetitions are asked for), and after all runs
// `finish` prints the figures, its targets last as RESULT lines (`result`),
// which bench/results.py gathers into one table.
#include <benchmark/benchmark.h>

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
            // "BM_X/1024": the function and its arguments, without run options.
            std::string name = r.run_name.function_name;
            if (!r.run_name.args.empty()) name += "/" + r.run_name.args;
            real_[name] = r.GetAdjustedRealTime();
            cpu_[name] = r.GetAdjustedCPUTime();
            for (const auto& [key, c] : r.counters) counters_[name + ":" + key] = c.value;
        }
    }
    // 0 when the run is missing (filtered out or failed).
    double real(const std::string& name) const { return get(real_, name); }
    double cpu(const std::string& name) const { return get(cpu_, name); }
    double counter(const std::string& name, const std::string& key) const { return get(counters_, name + ":" + key); }
    // a's time over b's, or 0 when either is missing.
    double ratio(const std::string& a, const std::string& b) const {
        const double x = real(a), y = real(b);
        return x > 0 && y > 0 ? x / y : 0;
    }

private:
    static double get(const std::map<std::string, double>& m, const std::string& k) {
        auto it = m.find(k);
        return it == m.end() ? 0 : it->second;
    }
    std::map<std::string, double> real_, cpu_, counters_;
};

// "RESULT <name>: <value><unit> (target <op> <target><unit>)": the figure and
// its target in one unit, so a script can tell whether it was met. `op` is
// one of <=, <, >=, >. A figure without a target passes op = nullptr and reads
// "(no target)"; it is listed, never counted as missed.
inline void result(const char* name, double value, const char* unit, const char* op = nullptr, double target = 0) {
    if (op)
        std::printf("RESULT %s: %.4g%s (target %s %g%s)\n", name, value, unit, op, target, unit);
    else
        std::printf("RESULT %s: %.4g%s (no target)\n", name, value, unit);
}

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
