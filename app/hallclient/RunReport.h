#pragma once
// The main run's progress log and summary: one line per step with the time
// since start, then the totals. A failed step ends the run.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <optional>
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
// started inside an OperatorThreads scope and those they start. A thread that
// has ended keeps, on its side, what an earlier reading saw it use.
struct CpuUse {
    CpuShare clientShare;  // client threads; the main thread less its operator scopes
    CpuShare serverShare;  // operator threads and the main thread's operator scopes
    CpuShare endedShare;   // threads no reading saw (and their use after the last one)
    double client = 0;     // the shares' seconds
    double server = 0;
    double ended = 0;
    // What was spent since `before`.
    CpuUse since(const CpuUse& before) const;
};
CpuUse cpuUse();

// What a game's road counted and checked at its table, in the order first
// met, for its step and summary lines, so that every game's line reads alike:
// "12 fish, 11 shots, 7 of 9 nets matched, 3 of 3 coins matched". Header
// only, so that the roads and their tests share it without the app.
class CheckCounts {
public:
    // `n` more of a plain count ("fish", "shots").
    void count(const std::string& what, int64_t n = 1) {
        Entry& e = entry(what, false);
        e.total += n;
        if (e.checked) e.matched += n;
    }
    // One more case of a check against the operator, and whether it matched.
    void check(const std::string& what, bool matched) { check(what, matched ? 1 : 0, 1); }
    // `matched` of `of` more cases at once.
    void check(const std::string& what, int64_t matched, int64_t of) {
        Entry& e = entry(what, true);
        of = std::max<int64_t>(of, 0);
        e.matched += std::clamp<int64_t>(matched, 0, of);
        e.total += of;
    }

    // The count of a plain one, or all cases of a check; 0 for a name never met.
    int64_t countOf(const std::string& what) const {
        const Entry* e = find(what);
        return e ? e->total : 0;
    }
    int64_t matchedOf(const std::string& what) const {
        const Entry* e = find(what);
        return e ? e->matched : 0;
    }

    // "12 fish, 7 of 9 nets matched"; "nothing counted" when empty.
    std::string line() const {
        std::string out;
        for (const Entry& e : entries_) {
            if (!out.empty()) out += ", ";
            out += e.checked ? std::to_string(e.matched) + " of " + std::to_string(e.total) + " " + e.what + " matched"
                             : std::to_string(e.total) + " " + e.what;
        }
        return out.empty() ? "nothing counted" : out;
    }
    // The first check with a case that did not match ("2 of 9 nets did not
    // match"), or else the first that `required` names with none ("no kills").
    std::optional<std::string> failure(const std::vector<std::string>& required = {}) const {
        for (const Entry& e : entries_)
            if (e.checked && e.matched < e.total)
                return std::to_string(e.total - e.matched) + " of " + std::to_string(e.total) + " " + e.what +
                       " did not match";
        for (const std::string& what : required)
            if (countOf(what) == 0) return "no " + what;
        return std::nullopt;
    }

private:
    struct Entry {
        std::string what;
        bool checked = false;
        int64_t matched = 0;
        int64_t total = 0;
    };
    size_t indexOf(const std::string& what) const {
        return size_t(std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.what == what; }) -
                      entries_.begin());
    }
    const Entry* find(const std::string& what) const {
        const size_t at = indexOf(what);
        return at < entries_.size() ? &entries_[at] : nullptr;
    }
    Entry& entry(const std::string& what, bool checked) {
        const size_t at = indexOf(what);
        Entry& e = at < entries_.size() ? entries_[at] : entries_.emplace_back(Entry{what, checked, 0, 0});
        // Counted first, checked later: the cases counted so far matched.
        if (checked && !e.checked) {
            e.checked = true;
            e.matched = e.total;
        }
        return e;
    }
    std::vector<Entry> entries_;
};

class RunReport {
public:
    explicit RunReport(std::FILE* out = stdout);

    // Logs "[  0.123 s] <step>: ok" (or the failure text) and counts the step.
    void passed(const std::string& step, const std::string& detail = {});
    void failed(const std::string& step, const std::string& why);
    // The operator fault the run injects (`what` it gets wrong, in `where`):
    // a failed step names it, and the summary has its line.
    void injected(const std::string& fault, const std::string& what, const std::string& where);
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
    std::string fault_;      // "net-overcount (a net result ...)"
    std::string faultWhere_; // "in game 56"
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
