/*
 * Resets the shared parameter record and answers lookups against it: seat positions, bets, fish
 * values and perform-score shares. The functions are static and work on one record, partly through
 * reference aliases bound to its members, so a write through an alias shows up in later lookups. A
 * lookup that misses returns a fallback value instead of failing. The screen size has to be taken
 * before screenRatio gives a usable result.
 */
#include "Game_Logic/QARV/Game/QARV_FishParam.h"

#include "PexaBase5/LogManager.h"
#include "engine/core/Transform.h"
#include "engine/platform/Platform.h"

void QARV_FishParam::Reset() {
    // Assigning into the existing record keeps the reference aliases valid, but it installs a new
    // m_globalParam object, and holders of the old pointer keep the old one. The screen sizes drop
    // to 0 here, so TakeScreenSize has to come afterwards.
    values = QARV_FishParamValues{};
    m_fLockFishTimeout = 3.0f;
    TakeScreenSize();
}

void QARV_FishParam::TakeScreenSize() {
    w_Screen = engine::Platform::current().screen.width();
    h_Screen = engine::Platform::current().screen.height();
}

std::array<engine::Vector3, 4> QARV_FishParam::g_vGunPos() {
    std::array<engine::Vector3, 4> pos;
    for (size_t seat = 0; seat < 4; ++seat) {
        if (engine::Transform* anchor = g_tsGunPos[seat].get()) {
            const engine::Vector3 p = anchor->position();
            pos[seat] = engine::Vector3(p.x, p.y, 0);
        } else {
            pos[seat] = values.gun_static_pos[seat];
        }
    }
    return pos;
}

engine::Vector2 QARV_FishParam::screenRatio() {
    // The casts avoid integer division: a 1920 by 1080 screen gives 1.6 and 1.5.
    return engine::Vector2(float(w_Screen) / 1200.0f, float(h_Screen) / 720.0f);
}

int64_t QARV_FishParam::GetBetValue(int32_t betIndex) {
    // With the default 60 entries, indexes 0 to 59 are read and index 60 gives 1.
    if (betIndex < 0 || size_t(betIndex) >= m_lBetValue.size()) return 1;
    return m_lBetValue[size_t(betIndex)];
}

int32_t QARV_FishParam::GetBetIndex(int64_t betValue) {
    for (size_t i = 0; i < m_lBetValue.size(); ++i) {
        if (m_lBetValue[i] == betValue) return static_cast<int32_t>(i);
    }
    // 0 is also the index of the first entry, so a caller cannot tell a miss from a match there.
    return 0;
}

int32_t QARV_FishParam::getSkillIdByGunStatus(int32_t gunStatus) {
    static constexpr int32_t kSkill[10] = {100, 100, 0, 100, 0, 100, 102, 0, 100, 106};
    return gunStatus >= 0 && gunStatus < 10 ? kSkill[gunStatus] : 0;
}

bool QARV_FishParam::AddFishMaxValue(int32_t fishId, int32_t maxValue) {
    if (!values.m_dictFishMaxValue.emplace(fishId, maxValue).second) {
        LogManager::getInst()->LogError("AddFishMaxValue: fish id " + std::to_string(fishId) + " is already present");
        return false;
    }
    return true;
}

int32_t QARV_FishParam::GetFishMaxValue(int32_t fishId) {
    auto it = values.m_dictFishMaxValueNew.find(fishId);
    return it == values.m_dictFishMaxValueNew.end() ? 0 : it->second.iFishValue;
}

void QARV_FishParam::AddFishMaxValueNew(int32_t fishId, int32_t fishType, int32_t maxValue, const std::string& fishName) {
    FishInfoData info;
    info.iFishId = fishId;
    info.iFishType = fishType;
    info.iFishValue = maxValue;
    info.strFishName = fishName;
    values.m_dictFishMaxValueNew.emplace(fishId, std::move(info));
}

FishInfoData QARV_FishParam::GetFishMaxValueNew(int32_t fishId) {
    auto it = values.m_dictFishMaxValueNew.find(fishId);
    return it == values.m_dictFishMaxValueNew.end() ? FishInfoData{} : it->second;
}

void QARV_FishParam::AddFishPerformScore(int32_t iCountType, int32_t iIndex, engine::Array<int32_t> scores) {
    FishPerformScoreData entry(iCountType, iIndex);
    entry.data = std::move(scores);
    // Duplicates are appended, not replaced, and the lookup stops at the earlier one.
    values.m_dictFishPerformScore[iCountType].push_back(std::move(entry));
}

engine::Array<int32_t> QARV_FishParam::GetFishPerformScoreList(int32_t iCountType, int32_t iIndex) {
    if (auto it = values.m_dictFishPerformScore.find(iCountType); it != values.m_dictFishPerformScore.end()) {
        for (const auto& entry : it->second) {
            if (entry.index == iIndex) return entry.data;
        }
    }
    LogManager::getInst()->LogError("GetFishPerformScoreList Not Found : iCountType:" + std::to_string(iCountType) +
                                    " iIndex:" + std::to_string(iIndex));
    engine::Array<int32_t> shares(std::vector<int32_t>(10, 0));
    // Integer division drops the remainder: a count of 3 gives 33, 33, 33 and seven zeros, 99 in
    // total, while a count of 12 gives ten shares of 8. Zero or less leaves ten zeros.
    if (iCountType > 0) {
        for (int32_t i = 0; i < 10; ++i) {
            if (i < iCountType) shares[size_t(i)] = g_iFishPerformScoreBase / iCountType;
        }
    }
    return shares;
}
