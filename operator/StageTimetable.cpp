/*
 * Turns two bracketed source texts into one line-up and one swatch, then plays them frame by frame
 * into a list of spawns. read() loads the files and hands them to parse(), which walks each text
 * once with a Cursor, gathers sections by id and keeps the two asked for. run() replays the kept
 * tables from frame 1 at each call and holds no state between calls; livingAt() filters its
 * result. format() and firstDifference() work on finished lists.
 */
#include "operator/StageTimetable.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>

namespace localop {

namespace {

// A cursor over a source text; numbers are bounded so that a damaged file
// cannot overflow them.
struct Cursor {
    std::string_view text;
    size_t at = 0;

    bool done() const { return at >= text.size(); }
    // The zero at the end of the text makes expect() and number() fail there without reading past
    // it.
    char peek() const { return done() ? '\0' : text[at]; }
    void skipSpaces() {
        while (!done() && (text[at] == ' ' || text[at] == '\t' || text[at] == '\r' || text[at] == '\n')) ++at;
    }
    // Takes an optional minus and one to nine digits: 999999999 still fits int32_t, and a tenth
    // digit fails even after leading zeros. On failure `out` is left alone, but the cursor stays
    // where the reading broke off, which is the byte where() reports.
    bool number(int32_t& out) {
        skipSpaces();
        bool negative = false;
        if (peek() == '-') {
            negative = true;
            ++at;
        }
        int64_t v = 0;
        size_t digits = 0;
        while (!done() && text[at] >= '0' && text[at] <= '9') {
            if (++digits > 9) return false;
            v = v * 10 + (text[at++] - '0');
        }
        if (digits == 0) return false;
        out = int32_t(negative ? -v : v);
        return true;
    }
    bool expect(char c) {
        skipSpaces();
        if (peek() != c) return false;
        ++at;
        return true;
    }
    // "a,b,...)" after an opening "(".
    bool tuple(int32_t* values, int n) {
        // For n = 2 the text "7,30)" gives 7 and 30. The last value needs the bracket and the
        // others a comma, so too few or too many values both fail.
        for (int i = 0; i < n; ++i)
            if (!number(values[i]) || !expect(i + 1 == n ? ')' : ',')) return false;
        return true;
    }
};

// Returns false so that a caller can write `return fail(...), std::nullopt` and leave in one
// statement; a null `error` drops the reason.
bool fail(std::string* error, const std::string& why) {
    if (error) *error = why;
    return false;
}

std::string where(const char* what, const Cursor& c) { return std::string(what) + " at byte " + std::to_string(c.at); }

}  // namespace

std::optional<StageTimetable> StageTimetable::parse(std::string_view lineupText, std::string_view swatchText,
                                                    int32_t lineupId, int32_t swatchId, bool lineupRuns,
                                                    std::string* error) {
    StageTimetable t;
    t.lineupId_ = lineupId;
    t.swatchId_ = swatchId;

    // Line-ups: a phase counts once closed by "@" or by the next "{"; one
    // still open at "[" or at the end is dropped.
    std::map<int32_t, std::vector<Phase>> lineups;
    {
        Cursor c{lineupText};
        int32_t id = 0, counter = kFirstLineupId;
        std::vector<Phase> list;
        Phase phase;
        // 0 stored, 1 nothing to store (the reading stops), 2 an id given twice.
        auto store = [&] {
            // Checked before the repeated id, so an id given again without phases ends the reading
            // and is no error.
            if (id < 1 || list.empty()) return 1;
            if (lineups.count(id)) return 2;
            lineups[id] = std::move(list);
            list.clear();
            return 0;
        };
        bool stopped = false;
        while (!c.done() && !stopped) {
            const char ch = c.text[c.at++];
            if (ch == '[') {
                // `at` is already past the bracket, so 1 means the first byte of the text, with no
                // section before it. At a later bracket the section before must have stored
                // phases, or the reading ends with what was gathered so far.
                if (c.at > 1) {
                    const int stored = store();
                    if (stored == 2) return fail(error, "line-up " + std::to_string(id) + " given twice"), std::nullopt;
                    if (stored == 1) {
                        stopped = true;
                        break;
                    }
                }
                list.clear();
                phase = Phase{};
                counter = kFirstLineupId;
                if (!c.number(id) || !c.expect(']')) return fail(error, where("line-up: bad id", c)), std::nullopt;
            } else if (ch == '{') {
                // A phase closed by "@" was reset to an invalid one, so it is not listed a second
                // time here.
                if (phase.valid()) list.push_back(phase);
                phase = Phase{};
                if (!c.number(phase.start) || !c.expect('-') || !c.number(phase.end) || !c.expect('}'))
                    return fail(error, where("line-up: bad phase", c)), std::nullopt;
            } else if (ch == '(') {
                int32_t v[2];
                if (!c.tuple(v, 2)) return fail(error, where("line-up: bad group", c)), std::nullopt;
                // Ids run on through the phases of a line-up: after two groups in the first phase,
                // the second phase starts at 50003. A group outside a valid phase is read but
                // takes no id.
                if (phase.valid()) phase.groups.push_back({v[0], v[1], counter++});
                // The "@" must touch the bracket, since no spaces are skipped here; one further on
                // is ignored and leaves the phase open.
                if (c.peek() == '@' && phase.valid()) {
                    ++c.at;
                    list.push_back(phase);
                    phase = Phase{};
                }
            }
        }
        // The last section has no bracket after it to store it; having nothing to store is no
        // error here.
        if (!stopped && store() == 2)
            return fail(error, "line-up " + std::to_string(id) + " given twice"), std::nullopt;
    }

    // Swatches: main ids count from 1 within each; a single fish without a
    // track is no entry and takes no id.
    std::map<int32_t, std::vector<Entry>> swatches;
    {
        Cursor c{swatchText};
        int32_t id = 0, counter = 1;
        std::vector<Entry> list;
        bool stopped = false;
        auto store = [&] {
            if (id < 1 || list.empty()) return false;
            // Unlike a line-up, a swatch id given twice is no error: the first one stands.
            if (!swatches.count(id)) swatches[id] = list;
            list.clear();
            return true;
        };
        while (!c.done() && !stopped) {
            const char ch = c.text[c.at++];
            if (ch == '[') {
                if (c.at > 1 && !store()) {
                    stopped = true;
                    break;
                }
                counter = 1;
                if (!c.number(id) || !c.expect(']')) return fail(error, where("swatch: bad id", c)), std::nullopt;
            } else if (ch == '(') {
                int32_t v[4];
                if (!c.tuple(v, 4)) return fail(error, where("swatch: bad entry", c)), std::nullopt;
                // Skipped before `counter` moves, so of (3,10,0,5)(3,20,8,5) the second entry gets
                // id 1.
                if (v[0] != kGroupType && v[2] == 0) continue;
                // The packed table keeps 16 bits a field.
                Entry e{counter++ & 0xFFFF, v[0] & 0xFFFF, v[1] & 0xFFFF, v[2] & 0xFFFF, v[3] & 0xFFFF};
                list.push_back(e);
            }
        }
        if (!stopped) store();
    }

    // An id that its text does not hold is no error: that table stays empty and run() makes
    // nothing from it. With `lineupRuns` false the text was still parsed, so damage in it still
    // fails.
    if (auto it = lineups.find(lineupId); lineupRuns && it != lineups.end()) t.phases_ = it->second;
    if (auto it = swatches.find(swatchId); it != swatches.end()) t.entries_ = it->second;
    return t;
}

std::optional<StageTimetable> StageTimetable::read(const std::string& lineupPath, const std::string& swatchPath,
                                                   int32_t lineupId, int32_t swatchId, bool lineupRuns,
                                                   std::string* error) {
    // Binary mode keeps the byte positions in error messages true to the file. An empty file
    // counts as read.
    auto slurp = [](const std::string& path, std::string& out) {
        std::ifstream in(path, std::ios::binary);
        if (!in) return false;
        std::ostringstream s;
        s << in.rdbuf();
        out = s.str();
        return true;
    };
    std::string lineup, swatch;
    if (!slurp(lineupPath, lineup)) return fail(error, lineupPath + ": cannot be read"), std::nullopt;
    if (!slurp(swatchPath, swatch)) return fail(error, swatchPath + ": cannot be read"), std::nullopt;
    return parse(lineup, swatch, lineupId, swatchId, lineupRuns, error);
}

std::vector<StageSpawn> StageTimetable::run(int32_t lastFrame) const {
    std::vector<StageSpawn> out;
    // It moves forward alone, so entries must stand in order of act frame: after one for frame 30,
    // one for frame 20 is passed over unmade.
    size_t next = 0;  // first swatch entry not yet passed
    for (int32_t frame = 1; frame <= lastFrame; ++frame) {
        bool inPhase = false;
        for (const Phase& p : phases_) {
            // Both ends belong to the phase. Overlapping phases each make their groups, in the
            // order of the text.
            if (frame < p.start || frame > p.end) continue;
            // Set for a phase without groups too, which then is a plain pause for the swatch.
            inPhase = true;
            // A group's act frame counts from the start of its phase: act 5 in {100-200} comes at
            // frame 105, and an act above 100 does not come at all.
            for (const Group& g : p.groups)
                if (g.act == frame - p.start) out.push_back({frame, g.mainId, kGroupType});
        }
        if (inPhase) continue;
        // After {10-20} the first free frame is 21: an entry for 15 is stepped over there without
        // a spawn, one for 21 is made.
        for (; next < entries_.size() && entries_[next].act <= frame; ++next)
            if (entries_[next].act == frame) out.push_back({frame, entries_[next].mainId, entries_[next].type});
    }
    return out;
}

std::vector<StageSpawn> StageTimetable::livingAt(int32_t frame, int32_t window) const {
    std::vector<StageSpawn> out;
    // For frame 100 and window 30 the spawns of frames 71 to 100 remain. The replay begins at
    // frame 1, so its cost grows with `frame`.
    for (const StageSpawn& s : run(frame))
        if (s.frame > frame - window) out.push_back(s);
    return out;
}

std::string StageTimetable::format(const std::vector<StageSpawn>& spawns) {
    std::string out;
    for (const StageSpawn& s : spawns)
        out += std::to_string(s.frame) + " " + std::to_string(s.mainId) + " " + std::to_string(s.type) + "\n";
    return out;
}

std::optional<std::string> StageTimetable::firstDifference(const std::vector<StageSpawn>& operatorSide,
                                                           const std::vector<StageSpawn>& clientSide) {
    auto said = [](const StageSpawn& s) {
        return "main id " + std::to_string(s.mainId) + " of type " + std::to_string(s.type) + " at frame " +
               std::to_string(s.frame);
    };
    const size_t n = std::min(operatorSide.size(), clientSide.size());
    // Order counts: the same spawns in another order within one frame are a difference.
    for (size_t i = 0; i < n; ++i)
        if (!(operatorSide[i] == clientSide[i]))
            return "spawn " + std::to_string(i + 1) + ": the operator made " + said(operatorSide[i]) +
                   ", the client " + said(clientSide[i]);
    // The shared part is equal by now, so entry `n` is the first one the shorter side lacks.
    if (operatorSide.size() > n) return "the client did not make " + said(operatorSide[n]);
    if (clientSide.size() > n) return "the operator did not make " + said(clientSide[n]);
    return std::nullopt;
}

}  // namespace localop
