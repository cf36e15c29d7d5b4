/*
 * Keeps the player's experience, level and props in static state. Props sit in a map by id with a
 * total and a used count, and the number left is always worked out from the two. JSON text, whole
 * records and plain count changes all end in the AddProp overloads, which decide between inserting
 * and updating.
 */
#include "Game_Logic/By/Global/By_UserInfo.h"

#include <charconv>
#include <limits>
#include <optional>

#include "Game_Logic/Base/Bs_GlobalData.h"
#include "PexaBase5/LogManager.h"
#include "engine/text/Json.h"

namespace {

int32_t clampToInt(int64_t v) {
    if (v > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (v < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(v);
}

// Accepts only a string that is entirely one int32: "12" gives 12, while "12a", "+5", an empty
// string, an out-of-range value or a bare JSON number gives nothing.
std::optional<int32_t> textToInt(const engine::Json& value) {
    if (!value.is_string()) return std::nullopt;
    const std::string& s = value.get_ref<const std::string&>();
    int32_t out = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    if (ec != std::errc() || end != s.data() + s.size() || s.empty()) return std::nullopt;
    return out;
}

}  // namespace

void By_UserInfo::setIExp(int64_t value) {
    _iExp = value;
    // Above version 101 only the raw experience is stored, and level and percent keep their
    // values; SetNowLevelAndExp sets them whatever the version.
    if (Bs_GlobalData::current()->getAppVerNum() > 101) return;
    if (levelRules.GetUserLevel) iNowLv = levelRules.GetUserLevel(value);
    if (levelRules.GetLevelPercent) iNowLvPercent = levelRules.GetLevelPercent(value);
}

void By_UserInfo::SetNowLevelAndExp(int32_t level, int64_t exp) {
    iNowLv = level;
    iNowExp = exp;
    if (levelRules.GetLevelPercent1) iNowLvPercent = levelRules.GetLevelPercent1(level, exp);
}

// The pointer leads into the map itself, so it must not be kept past reset, which clears the
// entries.
const PropInfoMDef* By_UserInfo::GetPropInfo(int32_t propId) {
    auto it = s_mapProps.find(propId);
    return it == s_mapProps.end() ? nullptr : &it->second;
}

int32_t By_UserInfo::GetPropNum(int32_t propId) {
    const PropInfoMDef* p = GetPropInfo(propId);
    // The subtraction is done in 64 bits and then clamped. It is not floored at zero: a total of 3
    // with 5 used gives -2.
    return p ? clampToInt(int64_t{p->iPropNum} - p->iPropUsed) : 0;
}

void By_UserInfo::AddProp(const PropInfoMDef& record) {
    auto [it, added] = s_mapProps.try_emplace(record.iPropID, record);
    if (added) return;
    // For a known id the counts are replaced, not added, so reading the same record twice does not
    // double them. Its other fields, iLastTime among them, keep their first values.
    it->second.iPropNum = record.iPropNum;
    it->second.iPropUsed = record.iPropUsed;
}

// Gains raise the total and losses raise the used count, so neither is lowered by a normal change.
// With 10 owned and 2 used, a count of -3 makes 5 used and leaves 5.
void By_UserInfo::AddProp(int32_t propId, int32_t count) {
    auto it = s_mapProps.find(propId);
    if (it == s_mapProps.end()) {
        // A loss for an unknown prop is dropped, while a count of zero still creates an entry.
        if (count < 0) return;
        PropInfoMDef p;
        p.iPropID = propId;
        p.iPropNum = count;
        s_mapProps.emplace(propId, p);
        return;
    }
    // Counts saturate rather than wrap.
    if (count >= 0)
        it->second.iPropNum = clampToInt(int64_t{it->second.iPropNum} + count);
    else
        it->second.iPropUsed = clampToInt(int64_t{it->second.iPropUsed} - int64_t{count});
}

void By_UserInfo::AddPropFromJson(const std::string& text) {
    // Empty text becomes a null JSON value, so it takes the same "no prop found" path as malformed
    // text, a non-object or an empty object.
    auto parsed = text.empty() ? engine::Result<engine::Json>(engine::Json()) : engine::parseJson(text);
    if (!parsed || !parsed->is_object() || parsed->empty()) {
        LogManager::getInst()->Log("no prop found!!!");
        return;
    }
    for (const auto& [name, member] : parsed->items()) {
        auto id = textToInt(engine::jsonGet(member, "id"));
        auto num = textToInt(engine::jsonGet(member, "num"));
        auto time = textToInt(engine::jsonGet(member, "time"));
        auto used = textToInt(engine::jsonGet(member, "used"));
        // One bad field skips just this record; records before and after it are still added.
        if (!id || !num || !time || !used) {
            LogManager::getInst()->LogWarning("AddPropFromJson: prop record \"" + name + "\" skipped, a field is no integer");
            continue;
        }
        PropInfoMDef p;
        p.iPropID = *id;
        p.iPropNum = *num;
        p.iLastTime = *time;
        p.iPropUsed = *used;
        AddProp(p);
    }
}

// The level rule hooks are emptied as well, so until they are set again the setters store
// experience without computing a level or percent.
void By_UserInfo::reset() {
    levelRules = {};
    iNowLv = 0;
    iNowExp = 0;
    iNowLvPercent = 0;
    iMaxBetValue = 0;
    _iExp = 0;
    s_mapProps.clear();
}
