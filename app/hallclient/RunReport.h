#pragma once
// The main run's progress log and summary: one line per step with the time
// since start, then the totals. A failed step ends the run.
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

class RunReport {
public:
    explicit RunReport(std::FILE* out = stdout);

    // Logs "[  0.123 s] <step>: ok" (or the failure text) and counts the step.
    void passed(const std::string& step, const std::string& detail = {});
    void failed(const std::string& step, const std::string& why);
    bool ok() const { return failedStep_.empty(); }
    const std::string& failedStep() const { return failedStep_; }

    // Seconds since the report was made.
    double elapsed() const;
    // Notes the wall and CPU time of a milestone the summary names ("to the lobby").
    void reached(const std::string& milestone);
    // One line of the summary for a game that was played ("game 901", "demo table: 12 pongs").
    void gameLine(const std::string& game, const std::string& text);
    // The summary block; `frames` is what the frame loop ran.
    void summary(uint64_t frames);
    int exitCode() const { return ok() ? 0 : 1; }

private:
    void line(const std::string& text);

    std::FILE* out_;
    std::chrono::steady_clock::time_point start_;
    int passed_ = 0;
    std::string failedStep_;
    std::string failure_;
    std::vector<std::tuple<std::string, double, double>> milestones_;  // name, wall s, process CPU s
    std::vector<std::pair<std::string, std::string>> games_;
};

// Peak resident memory of this process in bytes.
uint64_t peakResidentBytes();
// CPU seconds this process has used so far, all its threads.
double processCpuSeconds();
