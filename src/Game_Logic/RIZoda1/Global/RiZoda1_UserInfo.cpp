#include "Game_Logic/RIZoda1/Global/RiZoda1_UserInfo.h"

#include <cstdint>
#include <exception>
#include <optional>
#include <string>

#include "Game_Logic/Base/Bs_GlobalData.h"
#include "PexaBase5/LogManager.h"
#include "engine/core/Numeric.h"
#include "engine/text/Json.h"
#include "engine/text/NumberFormat.h"

void RiZoda1_UserInfo::set_iExp(int64_t value) {
    _iExp = value;
    int32_t version = 0;
    try {
        version = Bs_GlobalData::current()->getAppVerNum();
    } catch (const std::exception& e) {
        LogManager::getInst()->LogError(std::string("iExp: ") + e.what());  // read as an old version
    }
    if (version > 101) return;
    iNowLv = levelTable.GetUserLevel ? levelTable.GetUserLevel(value) : 0;
    iNowLvPercent = levelTable.GetLevelPercent ? levelTable.GetLevelPercent(value) : 0;
}

void RiZoda1_UserInfo::SetNowLevelAndExp(int32_t nowLevel, int64_t nowExp) {
    iNowLv = nowLevel;
    iNowExp = nowExp;
    iNowLvPercent = levelTable.GetLevelPercent1 ? levelTable.GetLevelPercent1(nowLevel, nowExp) : 0;
}

std::shared_ptr<RiZoda1_UserInfo::PropInfoMDef> RiZoda1_UserInfo::GetPropInfo(int32_t iPropId) {
    auto it = s_mapProps.find(iPropId);
    return it == s_mapProps.end() ? nullptr : it->second;
}

int32_t RiZoda1_UserInfo::GetPropNum(int32_t iPropId) {
    auto prop = GetPropInfo(iPropId);
    return prop ? engine::wrapSub32(prop->iPropNum, prop->iPropUsed) : 0;
}

void RiZoda1_UserInfo::AddProp(int32_t iPropId, int32_t iPropNum) {
    auto prop = GetPropInfo(iPropId);
    if (!prop) {
        if (iPropNum < 0) return;
        auto made = std::make_shared<PropInfoMDef>();
        made->iPropID = iPropId;
        made->iPropNum = iPropNum;
        s_mapProps[iPropId] = made;
    } else if (iPropNum < 0) {
        prop->iPropUsed = engine::wrapSub32(prop->iPropUsed, iPropNum);
    } else {
        prop->iPropNum = engine::wrapAdd32(prop->iPropNum, iPropNum);
    }
}

void RiZoda1_UserInfo::AddProp(const PropInfoMDef& prop) {
    auto held = GetPropInfo(prop.iPropID);
    if (!held) {
        s_mapProps[prop.iPropID] = std::make_shared<PropInfoMDef>(prop);
        return;
    }
    held->iPropNum = prop.iPropNum;
    held->iPropUsed = prop.iPropUsed;
}

namespace {

// A decimal 32-bit number, written as a JSON integer or as text.
std::optional<int32_t> readInt(const engine::Json& obj, const char* key) {
    auto it = obj.find(key);
    if (it == obj.end()) return std::nullopt;
    if (it->is_number_integer() && !it->is_number_unsigned()) {
        const auto v = it->get<int64_t>();
        if (v < INT32_MIN || v > INT32_MAX) return std::nullopt;
        return static_cast<int32_t>(v);
    }
    if (it->is_number_unsigned()) {
        const auto v = it->get<uint64_t>();
        if (v > static_cast<uint64_t>(INT32_MAX)) return std::nullopt;
        return static_cast<int32_t>(v);
    }
    if (it->is_string()) return engine::parseInt32(it->get<std::string>());
    return std::nullopt;
}

}  // namespace

engine::Result<void> RiZoda1_UserInfo::AddPropFromJson(std::string_view json) {
    auto noProps = [] {
        LogManager::getInst()->Log("no prop found!!!");
        return engine::Result<void>{};
    };
    if (json.empty()) return noProps();
    auto parsed = engine::parseJson(json);
    if (!parsed) return engine::makeError("AddPropFromJson: " + parsed.error());
    const engine::Json& doc = parsed.value();
    if (!doc.is_object()) return engine::makeError("AddPropFromJson: not a JSON object");
    if (doc.empty()) return noProps();
    for (const auto& [name, member] : doc.items()) {
        if (!member.is_object()) return engine::makeError("AddPropFromJson: member " + name + " is not an object");
        auto id = readInt(member, "id");
        auto num = readInt(member, "num");
        auto time = readInt(member, "time");
        auto used = readInt(member, "used");
        if (!id || !num || !time || !used)
            return engine::makeError("AddPropFromJson: member " + name + " lacks a 32-bit id, num, time or used");
        PropInfoMDef prop;
        prop.iPropID = *id;
        prop.iPropNum = *num;
        prop.iLastTime = *time;
        prop.iPropUsed = *used;
        AddProp(prop);
    }
    return {};
}

void RiZoda1_UserInfo::Reset() {
    iNowLv = 0;
    iNowExp = 0;
    iNowLvPercent = 0;
    iMaxBetValue = 0;
    _iExp = 0;
    s_mapProps.clear();
}
