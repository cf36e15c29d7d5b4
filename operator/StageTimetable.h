#pragma once
// The operator's own reading of a fishing stage's two timetables, from their
// plain source texts: a fixed line-up (phases of fish groups) and a random
// swatch (single fish and groups by frame). The table stand-ins run it to know
// which fish live, and it writes the trace the client's spawns must match.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace localop {

// One fish (or group, type 100) the stage makes at a frame.
struct StageSpawn {
    int32_t frame = 0, mainId = 0, type = 0;
    bool operator==(const StageSpawn&) const = default;
};

class StageTimetable {
public:
    static constexpr int32_t kGroupType = 100;
    static constexpr int32_t kFirstLineupId = 50001;

    // Line-up text: "[id]", "{start-end}" opens a phase, "(script,act frame)"
    // a group start, "@" after ")" closes the phase. Swatch text: "[id]", then
    // "(type,act frame,track or script,exist frames or track)". Other bytes
    // are ignored. None (with the reason) for a damaged text. Without
    // `lineupRuns` the line-up is read and named but makes nothing and holds
    // no swatch fish back (the second game's stage).
    static std::optional<StageTimetable> parse(std::string_view lineupText, std::string_view swatchText,
                                               int32_t lineupId, int32_t swatchId, bool lineupRuns = true,
                                               std::string* error = nullptr);
    static std::optional<StageTimetable> read(const std::string& lineupPath, const std::string& swatchPath,
                                              int32_t lineupId, int32_t swatchId, bool lineupRuns = true,
                                              std::string* error = nullptr);

    int32_t lineupId() const { return lineupId_; }
    int32_t swatchId() const { return swatchId_; }

    // Every spawn of frames 1 to `lastFrame` of a stage started at frame 0, in
    // the order made: a frame's line-up groups, then its swatch fish. While a
    // line-up phase runs the swatch makes nothing, and the entries dated then
    // are passed over, never made late.
    std::vector<StageSpawn> run(int32_t lastFrame) const;
    // The spawns of the last `window` frames up to `frame`: the fish a client
    // joining then is told of.
    std::vector<StageSpawn> livingAt(int32_t frame, int32_t window) const;

    // "frame main-id type" a line.
    static std::string format(const std::vector<StageSpawn>& spawns);
    // Where a client's spawns first part from the operator's, said for the
    // run's report; none when they are the same.
    static std::optional<std::string> firstDifference(const std::vector<StageSpawn>& operatorSide,
                                                      const std::vector<StageSpawn>& clientSide);

private:
    struct Group {
        int32_t script = 0, act = 0, mainId = 0;
    };
    struct Phase {
        int32_t start = 0, end = -1;
        std::vector<Group> groups;
        bool valid() const { return start > 0 && end >= start; }
    };
    struct Entry {
        int32_t mainId = 0, type = 0, act = 0, trackOrScript = 0, exist = 0;
    };

    int32_t lineupId_ = 0, swatchId_ = 0;
    std::vector<Phase> phases_;
    std::vector<Entry> entries_;
};

}  // namespace localop
