#include "Game_Logic/By/Data/By_LevelProfiles.h"

#include <algorithm>

#include "Game_Logic/By/Data/By_ProfileText.h"
#include "Game_Logic/By/Global/By_UserInfo.h"
#include "PexaBase5/LogManager.h"
#include "engine/text/NumberFormat.h"

namespace {

using Level = std::shared_ptr<By_LevelAttribute>;

// Entry i, or null (logged) when the list is shorter: a level count larger
// than the levels given lies outside the data.
const By_LevelAttribute* entry(int32_t i, const char* who) {
    const auto& list = By_LevelProfiles::s_listLevelInfo;
    if (i >= 0 && static_cast<size_t>(i) < list.size()) return list[static_cast<size_t>(i)].get();
    LogManager::getInst()->LogError(std::string(who) + ": no level entry " + std::to_string(i));
    return nullptr;
}

// 64-bit arithmetic that wraps: a level table with huge values must never trap the game.
int64_t sub64(int64_t a, int64_t b) { return static_cast<int64_t>(static_cast<uint64_t>(a) - static_cast<uint64_t>(b)); }
int64_t mul64(int64_t a, int64_t b) { return static_cast<int64_t>(static_cast<uint64_t>(a) * static_cast<uint64_t>(b)); }
int64_t div64(int64_t a, int64_t b) { return b == -1 ? sub64(0, a) : a / b; }
int32_t low32(int64_t v) { return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(v))); }

std::string trimmed(std::string_view s) {
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; };
    size_t b = 0, e = s.size();
    while (b < e && blank(s[b])) ++b;
    while (e > b && blank(s[e - 1])) --e;
    return std::string(s.substr(b, e - b));
}

}  // namespace

engine::Result<void> By_LevelProfiles::ParseConfig(const By_PersistData& data) {
    s_listLevelInfo = data.m_listLevelInfo;
    InstallHooks();
    return {};
}

engine::Result<void> By_LevelProfiles::LoadConfig(ConfFileReader&, By_PersistData& data) {
    auto read = By_ProfileText::Read("level.conf");
    if (!read) return engine::makeError(read.error());
    std::string text = std::move(*read);
    if (text.rfind(ConfFileReader::sMirror, 0) == 0) {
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
    auto& list = s_listLevelInfo.vec();
    list.clear();
    int64_t total = 0;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        const std::string_view line(text.data() + start, end - start);
        start = end + 1;
        if (line.empty() || line.front() == '#') continue;
        std::string value = trimmed(line);
        std::erase(value, ',');
        if (value.empty()) continue;
        const int32_t exp = engine::parseInt32(value).value_or(0);
        total += exp;
        auto level = std::make_shared<By_LevelAttribute>();
        level->level = static_cast<int32_t>(list.size()) + 1;
        level->exp = exp;
        level->totalExp = total;
        list.push_back(std::move(level));
    }
    if (!list.empty()) {
        const By_LevelAttribute last = *list.back();
        while (list.size() < static_cast<size_t>(std::max(fishLevelConfigCount, 0))) {
            auto copy = std::make_shared<By_LevelAttribute>(last);
            copy->level = static_cast<int32_t>(list.size()) + 1;
            list.push_back(std::move(copy));
        }
    }
    data.m_listLevelInfo = s_listLevelInfo;
    InstallHooks();
    return {};
}

int32_t By_LevelProfiles::GetUserLevel(int64_t totalExp) {
    int32_t level = 1;
    while (level < fishLevelConfigCount) {
        const auto* next = entry(level, "GetUserLevel");
        if (!next || totalExp < next->totalExp) break;
        ++level;
    }
    return level;
}

int32_t By_LevelProfiles::GetLevelPercent(int64_t totalExp) {
    const int32_t level = GetUserLevel(totalExp);
    if (level >= fishLevelConfigCount) return 0;
    const auto* low = entry(level - 1, "GetLevelPercent");
    const auto* high = entry(level, "GetLevelPercent");
    if (!low || !high || high->totalExp == low->totalExp) return 0;
    return low32(div64(mul64(sub64(totalExp, low->totalExp), 100), sub64(high->totalExp, low->totalExp)));
}

int64_t By_LevelProfiles::GetNowExpByLevel(int32_t iLevel) {
    if (iLevel >= fishLevelConfigCount) return 0;
    const auto* e = entry(iLevel, "GetNowExpByLevel");
    return e ? e->exp : 0;
}

int64_t By_LevelProfiles::GetTotalExpByLevel(int32_t iLevel) {
    if (iLevel >= fishLevelConfigCount) return 0;
    const auto* e = entry(iLevel, "GetTotalExpByLevel");
    return e ? e->totalExp : 0;
}

int32_t By_LevelProfiles::GetLevelPercent1(int32_t iNowLevel, int64_t iNowExp) {
    if (iNowLevel >= fishLevelConfigCount) return 100;
    if (iNowLevel == 0) return 0;
    const auto* e = entry(iNowLevel, "GetLevelPercent1");
    if (!e || e->exp == 0) return 0;
    return std::min(low32(div64(mul64(iNowExp, 100), e->exp)), 100);
}

void By_LevelProfiles::InstallHooks() {
    By_UserInfo::levelRules.GetUserLevel = [](int64_t exp) { return GetUserLevel(exp); };
    By_UserInfo::levelRules.GetLevelPercent = [](int64_t exp) { return GetLevelPercent(exp); };
    By_UserInfo::levelRules.GetLevelPercent1 = [](int32_t level, int64_t exp) { return GetLevelPercent1(level, exp); };
}

void By_LevelProfiles::Reset() {
    fishLevelConfigCount = 30;
    s_listLevelInfo = {};
}
