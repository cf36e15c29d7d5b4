/*
 * Files status notices under a fish's main and sub id and folds the statuses of one fish into a
 * speed factor and a pause flag. AddFishSpeStatus decodes and stores, Update counts down in logic
 * frames, and the Remove methods take statuses out early. The frozen backdrop is static state
 * beside the list: a new freeze raises its flag, and IsHideBingDongBg lowers it once no fish is
 * frozen. A fish whose last status ran out keeps an empty entry, which reads as speed 1 and no
 * pause.
 */
#include "Game_Logic/QARV/Game/FishLogic/QARV_GameFishData.h"

#include <algorithm>

#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/QARV_FishBase.h"
#include "Game_Logic/QARV/Game/UdpSocketMsg/QARV_UdpPacked.h"
#include "Game_Logic/QARV/Global/ConstData/QARV_GlobalData.h"
#include "engine/anim/StateAnimator.h"
#include "engine/core/SceneObject.h"

using P = QARV_UdpPacked;

bool QARV_FishInfo::Add(const QARV_FishSpeStatusInfo& status) {
    for (QARV_FishSpeStatusInfo& s : m_lisLogicFishStatus) {
        if (s.speStatus != status.speStatus) continue;
        // One entry per status kind, so a repeated notice cannot add its speed steps twice. Only
        // the time is replaced, and it may get shorter: 100 frames left and a notice of 40 leave
        // 40.
        s.iContinueTime = status.iContinueTime;
        return false;
    }
    m_lisLogicFishStatus.push_back(status);
    return true;
}

// The asset folder is "/game" (one letter was missing in the old key).
QARV_GameFishData::QARV_GameFishData()
    : path_BingDongBg(QARV_GlobalData::strGamePath + "/game/bg/prefab/eff_bg_bingdong") {}

// The pointer leads into the vector, so it holds only until an entry is added or erased.
QARV_FishInfo* QARV_GameFishData::find(int32_t mainId, int32_t subId) {
    for (QARV_FishInfo& f : m_lisLogicFishs)
        if (f.iMainID == mainId && f.iSubID == subId) return &f;
    return nullptr;
}

QARV_FishSpeStatusInfo QARV_GameFishData::ResolveLogicStatus(const QARV_FishStatusAppearNoticeDef& notice) {
    QARV_FishSpeStatusInfo s;
    s.iMainID = int32_t(notice.iMainID);
    s.iSubID = notice.cSubID;
    // Kept in frames, because Update takes off one per call.
    s.iContinueTime = P::ContinueFramesOf(notice.cContinuedTime);
    s.speStatus = QARV_FishSpeStatus(P::SpeStatusOf(notice.iExtraData));
    s.bStop = P::StopOf(notice.iExtraData);
    s.iFastTimes = int32_t(P::FastTimesOf(notice.iExtraData));
    s.iSlowTimes = int32_t(P::SlowTimesOf(notice.iExtraData));
    s.bImmuneBullet = P::ImmuneBulletOf(notice.iExtraData);
    return s;
}

void QARV_GameFishData::AddFishSpeStatus(const QARV_FishStatusAppearNoticeDef& fishStatus, QARV_GameContain*) {
    const QARV_FishSpeStatusInfo s = ResolveLogicStatus(fishStatus);
    // These kinds return before an entry is made, so they never count towards speed, pause or the
    // state queries.
    if (s.speStatus == QARV_FishSpeStatus::ELECTRIC_FISH_STATUS || s.speStatus == QARV_FishSpeStatus::DEFENSE_FISH_STATUS ||
        s.speStatus == QARV_FishSpeStatus::VIOLENT_FISH_STATUS)
        return;
    QARV_FishInfo* fish = find(s.iMainID, s.iSubID);
    if (!fish) {
        m_lisLogicFishs.push_back({s.iMainID, s.iSubID, {}});
        fish = &m_lisLogicFishs.back();
    }
    // Add must stand first: behind the freeze test, other statuses would not be stored. A renewed
    // freeze returns false and leaves the flag alone.
    if (fish->Add(s) && s.speStatus == QARV_FishSpeStatus::FREEZE_FISH_STATUS) isShowBingDongBg = true;
}

void QARV_GameFishData::RemoveFishSpeStatus(const QARV_FishStatusDisappearNoticeDef& notice) {
    QARV_FishInfo* fish = find(int32_t(notice.iMainID), notice.cSubID);
    if (!fish) return;
    auto& list = fish->m_lisLogicFishStatus;
    auto it = std::find_if(list.begin(), list.end(), [&](const QARV_FishSpeStatusInfo& s) {
        return int32_t(s.speStatus) == notice.cRemoveFishSpeStatus;
    });
    if (it == list.end()) return;
    list.erase(it);
    // Runs after the erase, since it scans the remaining statuses and would still find the erased
    // one.
    IsHideBingDongBg();
}

void QARV_GameFishData::RemoveFishAllSpeStatus(int32_t iMainID, int32_t iSubID) {
    auto it = std::find_if(m_lisLogicFishs.begin(), m_lisLogicFishs.end(),
                           [&](const QARV_FishInfo& f) { return f.iMainID == iMainID && f.iSubID == iSubID; });
    if (it == m_lisLogicFishs.end()) return;
    m_lisLogicFishs.erase(it);
    IsHideBingDongBg();
}

void QARV_GameFishData::RemoveAllFish() {
    m_lisLogicFishs.clear();
    IsHideBingDongBg();
}

void QARV_GameFishData::Update() {
    bool removed = false;
    for (QARV_FishInfo& fish : m_lisLogicFishs) {
        auto& list = fish.m_lisLogicFishStatus;
        for (auto it = list.begin(); it != list.end();) {
            // The show status is tested first and so is never decremented; it stays until it is
            // removed. The others go in the call that reaches 0: a time of 2 survives one call and
            // is erased in the second.
            if (it->speStatus != QARV_FishSpeStatus::SHOW_FISH_STATUS && --it->iContinueTime <= 0) {
                it = list.erase(it);
                removed = true;
            } else {
                ++it;
            }
        }
    }
    if (removed) IsHideBingDongBg();
}

// The steps of all statuses add up and cancel: fast 3 and slow 1 give 3 - 1 + 1 = 3, fast 1 and
// slow 3 give 1/3, equal sums give 1.
float QARV_GameFishData::CompeteSpeed(const std::vector<QARV_FishSpeStatusInfo>* statuses) {
    if (!statuses || statuses->empty()) return 1.0f;
    int32_t fast = 0, slow = 0;
    for (const auto& s : *statuses) {
        fast += s.iFastTimes;
        slow += s.iSlowTimes;
    }
    if (fast > slow) return float(fast - slow + 1);
    if (slow > fast) return 1.0f / float(slow - fast + 1);
    return 1.0f;
}

// One stopping status is enough, whatever the speed steps say.
bool QARV_GameFishData::CompetePause(const std::vector<QARV_FishSpeStatusInfo>* statuses) {
    if (!statuses) return false;
    return std::any_of(statuses->begin(), statuses->end(), [](const auto& s) { return s.bStop; });
}

float QARV_GameFishData::GetSpeed(int32_t iMainID, int32_t iSubID) {
    QARV_FishInfo* f = find(iMainID, iSubID);
    return CompeteSpeed(f ? &f->m_lisLogicFishStatus : nullptr);
}

// Holds just the sub ids that have an entry; a missing one stands for normal speed, not for 0.
std::map<int32_t, float> QARV_GameFishData::GetSpeed(int32_t iMainID) {
    std::map<int32_t, float> out;
    for (const QARV_FishInfo& f : m_lisLogicFishs)
        if (f.iMainID == iMainID) out.emplace(f.iSubID, CompeteSpeed(&f.m_lisLogicFishStatus));
    return out;
}

bool QARV_GameFishData::GetPause(int32_t iMainID, int32_t iSubID) {
    QARV_FishInfo* f = find(iMainID, iSubID);
    return CompetePause(f ? &f->m_lisLogicFishStatus : nullptr);
}

std::map<int32_t, bool> QARV_GameFishData::GetPause(int32_t iMainID) {
    std::map<int32_t, bool> out;
    for (const QARV_FishInfo& f : m_lisLogicFishs)
        if (f.iMainID == iMainID) out.emplace(f.iSubID, CompetePause(&f.m_lisLogicFishStatus));
    return out;
}

bool QARV_GameFishData::FishIsHaveSpeState(QARV_FishBase* fish, QARV_FishSpeStatus speStatus) {
    if (!fish) return false;
    QARV_FishInfo* f = find(fish->m_iMainID, fish->m_iSubID);
    if (!f) return false;
    return std::any_of(f->m_lisLogicFishStatus.begin(), f->m_lisLogicFishStatus.end(),
                       [&](const auto& s) { return s.speStatus == speStatus; });
}

bool QARV_GameFishData::IsHaveFishSpeState(QARV_FishSpeStatus speStatus) const {
    for (const QARV_FishInfo& f : m_lisLogicFishs)
        for (const auto& s : f.m_lisLogicFishStatus)
            if (s.speStatus == speStatus) return true;
    return false;
}

void QARV_GameFishData::IsHideBingDongBg() {
    if (IsHaveFishSpeState(QARV_FishSpeStatus::FREEZE_FISH_STATUS)) return;
    // Speed 1 marks a backdrop not yet sent back; once it is -1, further calls do not restart the
    // clip.
    if (go_BingDongBg && animator_BingDongBg && animator_BingDongBg->speed == 1.0f) {
        animator_BingDongBg->play("eff_bingdong_1", 0, 1.0f);
        animator_BingDongBg->speed = -1.0f;
    }
    isShowBingDongBg = false;
}
