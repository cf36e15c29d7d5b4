#pragma once
// The main run's progress log and summary: one line per step with the time
// since start, then the totals. A failed step ends the run.
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

// CPU one side of the process spent: seconds on a processor, split into user
// and system time, and how often its threads gave the processor up (a wait)
// or had it taken (preempted).
struct CpuShare {
    double user = 0;
    double system = 0;
    uint64_t voluntarySwitches = 0;
    uint64_t involuntarySwitches = 0;
    double seconds() const { return user + system; }
    uint64_t switches() const { return voluntarySwitches + involuntarySwitches; }
    CpuShare& operator+=(const CpuShare& o);
    CpuShare& operator-=(const CpuShare& o);
};

// This process's CPU by whose threads spent it. A thread takes the name of
// the thread that starts it, so the embedded operator's threads are the ones
// started inside an OperatorThreads scope and those they start.
struct CpuUse {
    CpuShare clientShare;  // live client threads; the main thread less its operator scopes
    CpuShare serverShare;  // live operator threads and the main thread's operator scopes
    CpuShare endedShare;   // threads that have ended: whose they were is not known
    double client = 0;     // the shares' seconds
    double server = 0;
    double ended = 0;
    // What was spent since `before` (threads that ended meanwhile move their
    // CPU from their side to the ended threads').
    CpuUse since(const CpuUse& before) const;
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
    // Notes what a table idling took from `before` (cpuUse() then) to now, over `frames` frames and `wall` seconds.
    void idled(const std::string& table, const CpuUse& before, uint64_t frames, double wall);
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
    std::vector<std::string> idles_;  // summary lines
};

// Peak resident memory of this process in bytes.
uint64_t peakResidentBytes();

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
    CpuShare start_;
};
