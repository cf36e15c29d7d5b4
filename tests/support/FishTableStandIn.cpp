/*
 * Serves a fishing table on loopback from a recorded spawning trace. FishSpawnTrace::read() turns
 * the text file into records ordered by frame, and livingAt() and loginAt() derive from them what
 * a joining client is told. FishTableStandIn answers type 1 messages with that login, taken at the
 * frame its clock shows. fishTableStandIn() ties it to a room: read the trace, build the table,
 * announce its port, then hand it over to the room.
 */
#include "support/FishTableStandIn.h"

#include <cstdio>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>

#include "support/LocalCentre.h"

namespace testsupport {

namespace {

// "... toll gate 1, swatch 1, line-up 1 ..." of the header comment.
bool headerValue(const std::string& line, const std::string& name, uint8_t& out) {
    // For "swatch 1, line-up 1" and the name "swatch", the number is read just past "swatch " and
    // stops at the comma, giving 1.
    const size_t at = line.find(name + " ");
    if (at == std::string::npos) return false;
    int v = -1;
    if (std::sscanf(line.c_str() + at + name.size() + 1, "%d", &v) != 1 || v < 0 || v > 255) return false;
    out = uint8_t(v);
    return true;
}

}  // namespace

std::string FishSpawnTrace::demoPath(const std::string& contentRoot) {
    return contentRoot + "/fishspawn/trace_tg1_swatch1_lineup1.txt";
}

std::optional<FishSpawnTrace> FishSpawnTrace::read(const std::string& path, std::string* error) {
    // Callers may pass a null error pointer; they then get only the empty result.
    auto fail = [&](const std::string& why) -> std::optional<FishSpawnTrace> {
        if (error) *error = path + ": " + why;
        return std::nullopt;
    };
    std::ifstream in(path);
    if (!in) return fail("cannot be read");
    FishSpawnTrace t;
    std::string line;
    if (!std::getline(in, line) || line.rfind("#", 0) != 0 || !headerValue(line, "toll gate", t.tollGate) ||
        !headerValue(line, "swatch", t.swatch) || !headerValue(line, "line-up", t.lineup))
        return fail("no header naming the toll gate, swatch and line-up");
    int number = 1;
    while (std::getline(in, line)) {
        ++number;
        if (line.empty()) continue;
        std::istringstream fields(line);
        SpawnRecord r;
        std::string rest;
        // Exactly seven integers make a record: an eighth field lets the read into `rest` succeed,
        // which rejects the line.
        if (!(fields >> r.frame >> r.kind >> r.type >> r.mainId >> r.subId >> r.track >> r.start) || (fields >> rest))
            return fail("line " + std::to_string(number) + " is not a record");
        // Equal frames are accepted. The order matters because lastFrame() takes the last record's
        // frame as the highest.
        if (!t.records.empty() && r.frame < t.records.back().frame)
            return fail("line " + std::to_string(number) + " goes back in time");
        t.records.push_back(r);
    }
    return t;
}

// The window is open at its old end: at frame 500 records from 261 to 500 count, and 260 is out.
// When a main id repeats inside the window, the earliest record there wins, since insert() fails
// for later ones.
std::vector<std::pair<int32_t, int32_t>> FishSpawnTrace::livingAt(int32_t frame) const {
    std::vector<std::pair<int32_t, int32_t>> out;
    std::set<int32_t> seen;
    for (const SpawnRecord& r : records)
        if (r.frame <= frame && r.frame > frame - kLivingWindow && seen.insert(r.mainId).second)
            out.emplace_back(r.mainId, r.frame);
    return out;
}

TableLogin FishSpawnTrace::loginAt(int32_t frame, int32_t userId) const {
    TableLogin l;
    l.tollGate = tollGate;
    l.swatch = swatch;
    l.lineup = lineup;
    l.frame = uint16_t(frame);
    l.userId = userId;
    l.coins = 100000;
    for (const auto& [mainId, made] : livingAt(frame)) l.fish.push_back({mainId, 0, made});
    return l;
}

FishTableStandIn::FishTableStandIn(FishSpawnTrace trace) : trace_(std::move(trace)) {
    // The script captures `this`, so the table must stay at one address while its server runs.
    server_.on(1, [this](const ReceivedFrame& f) {
        // The user id stands at 4 of the table login.
        int32_t userId = 0;
        // Little-endian, counted from the payload's start: bytes 39 30 00 00 (hex) give 12345.
        // Bytes missing from a short payload count as zero.
        for (size_t i = 0; i < 4 && 4 + i < f.payload.size(); ++i) userId |= int32_t(f.payload[4 + i]) << (8 * i);
        return PeerActions{server_.tableMessage(tableLoginRes(trace_.loginAt(frameNow(), userId)))};
    });
}

int32_t FishTableStandIn::frameNow() const {
    if (fixed_) return *fixed_;
    const auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - opened_).count();
    // The added 1 makes the last frame part of the loop and keeps the divisor at 1 for an empty
    // trace. With a last frame of 999, 60,000 ms is 1200 steps, which shows frame 200.
    const int64_t span = int64_t(trace_.lastFrame()) + 1;
    return int32_t((ms / 50) % span);
}

void FishTableStandIn::announceIn(LocalCentre& room, int32_t userId) {
    // Tables from 100 are served 10 a port from the main port, two ports up:
    // table 125 sits on the main port + 2 + 2.
    const uint32_t mainPort = uint32_t(server_.port()) - 4;
    room.afterLogin(33, LeRecord(12).u32(0, mainPort).u32(4, kTablesPerPort).u32(8, kStartTable).b);
    room.afterLogin(79, LeRecord(12).u32(4, uint32_t(userId)).u8(8, 15).b);
    room.seatAs(kSeat, kTable);
}

LoopbackOperator::StandIn fishTableStandIn(std::string tracePath) {
    // The path is captured by value, and the file is read anew for each room. A failed read
    // returns before the room is touched.
    return [tracePath](LocalCentre& room) {
        std::string error;
        std::optional<FishSpawnTrace> trace = FishSpawnTrace::read(tracePath, &error);
        if (!trace) {
            std::fprintf(stderr, "fish table stand-in: %s\n", error.c_str());
            return;
        }
        auto table = std::make_shared<FishTableStandIn>(std::move(*trace));
        table->announceIn(room, 0);
        // The local pointer ends with this call, so the room is given a share of the table.
        room.keep(table);
    };
}

}  // namespace testsupport
