#include "Game_Logic/QARV/Global/PersistData/QARV_UserInfo.h"

#include <exception>

#include "Game_Logic/Base/Bs_GlobalData.h"
#include "Game_Logic/QARV/Game/FishLogic/QARV_PlayerNode.h"
#include "Game_Logic/QARV/Global/Tools/QARV_GameHooks.h"
#include "PexaBase5/LogManager.h"
#include "engine/core/Numeric.h"
#include "engine/platform/Platform.h"
#include "engine/text/Json.h"
#include "engine/text/NumberFormat.h"

void QARV_UserInfo::AddCoin(QARV_PlayerNode* pNode, int64_t iAddCoin, bool bRefresh, QARV_AddCoinType) {
    if (pNode) {
        if (engine::Platform::current().app.isEditor) {
            iAllGet = engine::wrapAdd64(iAllGet, iAddCoin);
            iAddCoinLogSum = engine::wrapAdd64(iAddCoinLogSum, iAddCoin);
            ++iAddCoinLogCount;
            if (!sbAddCoinLog.empty()) sbAddCoinLog += ",";
            sbAddCoinLog += std::to_string(iAddCoin);
            if (iAddCoinLogCount >= ADD_COIN_LOG_BATCH) {
                LogManager::getInst()->LogWarning("=AddCoin=u" + std::to_string(pNode->iUserID) + ",coin" +
                                                  std::to_string(pNode->iMy) + ",batch" + std::to_string(iAddCoinLogSum) +
                                                  ",all" + std::to_string(iAllGet) + ",detail[" + sbAddCoinLog + "]");
                iAddCoinLogCount = 0;
                iAddCoinLogSum = 0;
                sbAddCoinLog.clear();
            }
        }
        if (iAddCoin < 0) {
            pNode->ReduceGold(engine::wrapMul64(iAddCoin, -1));
        } else {
            pNode->AddGold(iAddCoin);
        }
    }
    if (bRefresh && QARV_GameHooks::callGameUI) QARV_GameHooks::callGameUI("UtMy", pNode);
}

void QARV_UserInfo::set_iExp(int64_t value) {
    _iExp = value;
    int32_t version = 0;
    try {
        version = Bs_GlobalData::current()->getAppVerNum();
    } catch (const std::exception& e) {
        LogManager::getInst()->LogError(std::string("iExp: ") + e.what());  // taken as an old version
    }
    if (version > 101) return;
    if (QARV_GameHooks::userLevel) iNowLv = QARV_GameHooks::userLevel(value);
    if (QARV_GameHooks::levelPercent) iNowLvPercent = QARV_GameHooks::levelPercent(value);
}

void QARV_UserInfo::SetNowLevelAndExp(int32_t nowLevel, int64_t nowExp) {
    iNowLv = nowLevel;
    iNowExp = nowExp;
    iNowLvPercent = QARV_GameHooks::levelPercent1 ? QARV_GameHooks::levelPercent1(nowLevel, nowExp) : 0;
}

std::shared_ptr<QARV_UserInfo::PropInfoMDef> QARV_UserInfo::GetPropInfo(int32_t iPropId) {
    auto it = s_mapProps.find(iPropId);
    return it == s_mapProps.end() ? nullptr : it->second;
}

int32_t QARV_UserInfo::GetPropNum(int32_t iPropId) {
    auto prop = GetPropInfo(iPropId);
    return prop ? engine::wrapSub32(prop->iPropNum, prop->iPropUsed) : 0;
}

void QARV_UserInfo::AddProp(int32_t iPropId, int32_t iPropNum) {
    auto prop = GetPropInfo(iPropId);
    if (!prop) {
        if (iPropNum < 0) return;
        auto made = std::make_shared<PropInfoMDef>();
        made->iPropID = iPropId;
        made->iPropNum = iPropNum;
        s_mapProps[iPropId] = made;
        return;
    }
    if (iPropNum < 0) {
        prop->iPropUsed = engine::wrapSub32(prop->iPropUsed, iPropNum);
    } else {
        prop->iPropNum = engine::wrapAdd32(prop->iPropNum, iPropNum);
    }
}

void QARV_UserInfo::AddProp(const PropInfoMDef& prop) {
    auto held = GetPropInfo(prop.iPropID);
    if (!held) {
        s_mapProps[prop.iPropID] = std::make_shared<PropInfoMDef>(prop);
        return;
    }
    held->iPropNum = prop.iPropNum;
    held->iPropUsed = prop.iPropUsed;
}

namespace {

// A 32-bit decimal number written as a number or as text.
std::optional<int32_t> readInt(const engine::Json& obj, const char* key) {
    auto it = obj.find(key);
    if (it == obj.end()) return std::nullopt;
    if (it->is_number_integer()) {
        const auto v = it->get<int64_t>();
        if (v < INT32_MIN || v > INT32_MAX) return std::nullopt;
        return static_cast<int32_t>(v);
    }
    if (it->is_number_unsigned()) return std::nullopt;  // above int64 range
    if (it->is_string()) return engine::parseInt32(it->get<std::string>());
    return std::nullopt;
}

}  // namespace

engine::Result<void> QARV_UserInfo::AddPropFromJson(std::string_view json) {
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
        if (!id || !num || !time || !used) {
            return engine::makeError("AddPropFromJson: member " + name + " lacks a 32-bit id, num, time or used");
        }
        PropInfoMDef prop;
        prop.iPropID = *id;
        prop.iPropNum = *num;
        prop.iLastTime = *time;
        prop.iPropUsed = *used;
        AddProp(prop);
    }
    return {};
}

void QARV_UserInfo::Reset() {
    iNowLv = 0;
    iNowExp = 0;
    iNowLvPercent = 0;
    iMaxBetValue = 0;
    _iExp = 0;
    s_mapProps.clear();
    iAllGet = 0;
    iAddCoinErrorCount = 0;
    iAddCoinLogCount = 0;
    iAddCoinLogSum = 0;
    sbAddCoinLog.clear();
}
