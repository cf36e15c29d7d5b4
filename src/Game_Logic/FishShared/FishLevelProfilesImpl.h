/*
 * Builds a game's static level table from stored profiles or from "level.conf", then turns
 * experience into levels and percentages. Both ways of filling the table end by installing the
 * game's hooks. Queries go through fishlevel::entry, which checks the index, and are bounded by
 * fishLevelConfigCount, which can differ from the table's size. Entry i holds level i + 1, so
 * indexing with a level number gives the record of the next level.
 */
#pragma once
// The members of FishLevelProfiles; included by the one file of each game that
// instantiates it (the game's traits must be complete there).
#include <algorithm>
#include <string>
#include <string_view>

#include "Game_Logic/FishShared/FishLevelProfiles.h"
#include "PexaBase5/LogManager.h"
#include "engine/text/NumberFormat.h"

namespace fishlevel {

// Entry i, or null (logged) when the list is shorter: a level count larger
// than the levels given lies outside the data.
template <class Game>
const typename Game::Attribute* entry(int32_t i, const char* who) {
    const auto& list = FishLevelProfiles<Game>::s_listLevelInfo;
    if (i >= 0 && static_cast<size_t>(i) < list.size()) return list[static_cast<size_t>(i)].get();
    LogManager::getInst()->LogError(std::string(who) + ": no level entry " + std::to_string(i));
    return nullptr;
}

// 64-bit arithmetic that wraps: a level table with huge values must never trap the game.
inline int64_t sub64(int64_t a, int64_t b) {
    return static_cast<int64_t>(static_cast<uint64_t>(a) - static_cast<uint64_t>(b));
}
inline int64_t mul64(int64_t a, int64_t b) {
    return static_cast<int64_t>(static_cast<uint64_t>(a) * static_cast<uint64_t>(b));
}
// Dividing the smallest 64-bit value by -1 overflows, so that divisor becomes a wrapping negation.
// Callers must rule out b == 0 themselves.
inline int64_t div64(int64_t a, int64_t b) { return b == -1 ? sub64(0, a) : a / b; }
// Keeps the low 32 bits, so a result outside the 32-bit range wraps instead of being clamped.
inline int32_t low32(int64_t v) { return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(v))); }

inline std::string trimmed(std::string_view s) {
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; };
    size_t b = 0, e = s.size();
    while (b < e && blank(s[b])) ++b;
    while (e > b && blank(s[e - 1])) --e;
    return std::string(s.substr(b, e - b));
}

}  // namespace fishlevel

template <class Game>
engine::Result<void> FishLevelProfiles<Game>::ParseConfig(const PersistData& data) {
    s_listLevelInfo = data.m_listLevelInfo;
    InstallHooks();
    return {};
}

template <class Game>
engine::Result<void> FishLevelProfiles<Game>::LoadConfig(ConfFileReader&, PersistData& data) {
    auto read = Game::ProfileText::Read("level.conf");
    if (!read) return engine::makeError(read.error());
    std::string text = std::move(*read);
    // Searching backwards from position 0 can match only at the very start, which makes this a
    // prefix test.
    if (text.rfind(ConfFileReader::sMirror, 0) == 0) {
        // A game that does not read the scrambled form would see its lines as
        // experience 0 each: refused whole, the table kept.
        if constexpr (!Game::kReadsScrambled)
            return engine::makeError("profile level.conf: the scrambled form is not read, only plain lines");
        try {
            text = ConfFileReader::Descramble(text);
        } catch (const ConfFormatError& e) {
            return engine::makeError(std::string("profile level.conf: ") + e.what());
        }
    }
    // The count is script-writable: filling to a huge one would exhaust memory.
    if (fishLevelConfigCount > kMaxLevelCount)
        return engine::makeError("level.conf: fishLevelConfigCount " + std::to_string(fishLevelConfigCount) +
                                 " is above " + std::to_string(kMaxLevelCount));
    // The checks that can refuse the file are all above, so a refused build leaves the old table
    // in place.
    auto& list = s_listLevelInfo.vec();
    list.clear();
    int64_t total = 0;
    size_t start = 0;
    // With <=, a text ending in a newline yields one last empty line, which is skipped; start then
    // passes size() and the loop ends.
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        const std::string_view line(text.data() + start, end - start);
        start = end + 1;
        if (line.empty() || line.front() == '#') continue;
        std::string value = fishlevel::trimmed(line);
        // Drops thousands separators: "1,200" is read as 1200.
        std::erase(value, ',');
        if (value.empty()) continue;
        // Text that is no number counts as 0 but still takes a level, so the lines after it keep
        // their level numbers.
        const int32_t exp = engine::parseInt32(value).value_or(0);
        total += exp;
        auto level = std::make_shared<Attribute>();
        level->level = static_cast<int32_t>(list.size()) + 1;
        level->exp = exp;
        level->totalExp = total;
        list.push_back(std::move(level));
    }
    if (!list.empty()) {
        // Copies the record itself, so each filler gets its own level number while exp and
        // totalExp repeat. With totals 0, 100, 300 and a count of 30, levels 4 to 30 also have
        // 300, so 299 experience is level 2 and 300 is level 30.
        const Attribute last = *list.back();
        // A negative count would turn into a huge size_t, hence the floor of 0.
        while (list.size() < static_cast<size_t>(std::max(fishLevelConfigCount, 0))) {
            auto copy = std::make_shared<Attribute>(last);
            copy->level = static_cast<int32_t>(list.size()) + 1;
            list.push_back(std::move(copy));
        }
    }
    data.m_listLevelInfo = s_listLevelInfo;
    InstallHooks();
    return {};
}

template <class Game>
int32_t FishLevelProfiles<Game>::GetUserLevel(int64_t totalExp) {
    int32_t level = 1;
    while (level < fishLevelConfigCount) {
        // Entry [level] belongs to level + 1, so this compares with the total needed for the next
        // step. A table shorter than the count ends the climb at its last level.
        const auto* next = fishlevel::entry<Game>(level, "GetUserLevel");
        if (!next || totalExp < next->totalExp) break;
        ++level;
    }
    return level;
}

template <class Game>
int32_t FishLevelProfiles<Game>::GetLevelPercent(int64_t totalExp) {
    const int32_t level = GetUserLevel(totalExp);
    // The top level has no next total to measure against and reports 0, where GetLevelPercent1
    // reports 100.
    if (level >= fishLevelConfigCount) return 0;
    const auto* low = fishlevel::entry<Game>(level - 1, "GetLevelPercent");
    const auto* high = fishlevel::entry<Game>(level, "GetLevelPercent");
    if (!low || !high || high->totalExp == low->totalExp) return 0;
    using namespace fishlevel;
    // With totals 100 and 300 around the level, 150 experience gives 50 * 100 / 200 = 25.
    return low32(div64(mul64(sub64(totalExp, low->totalExp), 100), sub64(high->totalExp, low->totalExp)));
}

template <class Game>
int64_t FishLevelProfiles<Game>::GetNowExpByLevel(int32_t iLevel) {
    if (iLevel >= fishLevelConfigCount) return 0;
    // For level 1 this reads entry 1, the experience listed for level 2.
    const auto* e = fishlevel::entry<Game>(iLevel, "GetNowExpByLevel");
    return e ? e->exp : 0;
}

template <class Game>
int64_t FishLevelProfiles<Game>::GetTotalExpByLevel(int32_t iLevel) {
    if (iLevel >= fishLevelConfigCount) return 0;
    const auto* e = fishlevel::entry<Game>(iLevel, "GetTotalExpByLevel");
    return e ? e->totalExp : 0;
}

template <class Game>
int32_t FishLevelProfiles<Game>::GetLevelPercent1(int32_t iNowLevel, int64_t iNowExp) {
    if (iNowLevel >= fishLevelConfigCount) return 100;
    if (iNowLevel == 0) return 0;
    const auto* e = fishlevel::entry<Game>(iNowLevel, "GetLevelPercent1");
    if (!e || e->exp == 0) return 0;
    // iNowExp counts from the start of the level: 50 of 200 gives 25, and 250 of 200 gives 125,
    // cut to 100. Negative results are not raised to 0.
    return std::min(fishlevel::low32(fishlevel::div64(fishlevel::mul64(iNowExp, 100), e->exp)), 100);
}

template <class Game>
void FishLevelProfiles<Game>::Reset() {
    // Scripts can change the count, so it goes back to its initial value along with the table;
    // installed hooks are left as they are.
    fishLevelConfigCount = 30;
    s_listLevelInfo = {};
}
