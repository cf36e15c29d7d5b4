#pragma once
// The largest fishing game's table on loopback, serving fish from the spawning
// trace kept in content/fishspawn/: the client rebuilds the same fish from the
// same data, so the server only tells where the table stands (toll gate,
// swatch, line-up, frame) and which fish are living. The tests' table peer and
// the main run's local operator both serve from here.
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "support/LoopbackOperator.h"
#include "support/TableLayouts.h"
#include "support/TableServer.h"

namespace testsupport {

// One creation record: the toll gate's frame, spawn kind, fish type, main and
// sub id, track and start frame.
struct SpawnRecord {
    int32_t frame = 0, kind = 0, type = 0, mainId = 0, subId = 0, track = 0, start = 0;
};

class FishSpawnTrace {
public:
    // A fish of the demo data lives at most this many frames.
    static constexpr int32_t kLivingWindow = 240;

    // The header comment names the toll gate, swatch and line-up; then a
    // record a line. None (with the reason) for a missing or malformed file.
    static std::optional<FishSpawnTrace> read(const std::string& path, std::string* error = nullptr);
    // The demo trace below a content root ("<content>/fishspawn/...").
    static std::string demoPath(const std::string& contentRoot);

    uint8_t tollGate = 0, swatch = 0, lineup = 0;
    std::vector<SpawnRecord> records;

    int32_t lastFrame() const { return records.empty() ? 0 : records.back().frame; }
    // Fish made in the window up to `frame`: each main id once, with the
    // frame it was first made.
    std::vector<std::pair<int32_t, int32_t>> livingAt(int32_t frame) const;
    // The table login answer (2) of a client joining at `frame`.
    TableLogin loginAt(int32_t frame, int32_t userId) const;
};

class FishTableStandIn {
public:
    static constexpr int32_t kStartTable = 100, kTablesPerPort = 10, kTable = 125;
    static constexpr uint8_t kSeat = 2;

    explicit FishTableStandIn(FishSpawnTrace trace);
    TableServer& server() { return server_; }
    const FishSpawnTrace& trace() const { return trace_; }

    // The frame the table stands at: 50 ms a frame since it opened, over the
    // trace's frames again and again; fixed when set.
    int32_t frameNow() const;
    void fixFrame(std::optional<int32_t> frame) { fixed_ = frame; }
    // The table logins answered so far.
    size_t logins() const { return server_.framesOfType(1).size(); }

    // The room's play server leads to this table: the table ports (33) put it
    // on this server's port, the user's extra info (79) asks for the sit-down,
    // and the sit-down seats the user at table 125.
    void announceIn(LocalCentre& room, int32_t userId);

private:
    FishSpawnTrace trace_;
    TableServer server_;
    std::chrono::steady_clock::time_point opened_ = std::chrono::steady_clock::now();
    std::optional<int32_t> fixed_;
};

// The stand-in of game 57 for LoopbackOperator::registerGame: each room opened
// gets its own table serving the trace at `tracePath` (logged and left out
// when it cannot be read).
LoopbackOperator::StandIn fishTableStandIn(std::string tracePath);

}  // namespace testsupport
