#pragma once
// The main run's progress log and summary: one line per step with the time
// since start, then the totals. A failed step ends the run.
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

// This process's CPU seconds by whose threads spent them. A thread takes the
// name of the thread that starts it, so the embedded operator's threads are
// the ones started inside an OperatorThreads scope and those they start.
struct CpuUse {
    double client = 0;    // live client threads; the main thread less its operator scopes
    double server = 0;    // live operator threads and the main thread's operator scopes
    double ended = 0;     // threads that have ended: whose they were is not known
};
CpuUse cpuUse();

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
    struct Milestone {
        std::string name;
        double wall;
        CpuUse cpu;
    };
    std::vector<Milestone> milestones_;
    std::vector<std::pair<std::string, std::string>> games_;
};

// Peak resident memory of this process in bytes.
uint64_t peakResidentBytes();
// CPU seconds this process has used so far, all its threads.
double processCpuSeconds();


// On the main thread around starting the embedded operator: the threads
// started meanwhile, and the CPU the main thread spends, count as the operator's.
class OperatorThreads {
public:
    OperatorThreads();
    ~OperatorThreads();
    OperatorThreads(const OperatorThreads&) = delete;
    OperatorThreads& operator=(const OperatorThreads&) = delete;

private:
    char name_[16] = {};
    double startCpu_;
};
