/*
 * Keeps the special states of each fish, known by main id and sub id together, and answers from
 * them how fast it moves and whether it stands still. Notices add and remove states, Update counts
 * their time down, and speed and pause are worked out anew at each question. The frozen-sea
 * overlay is shared by all instances: a first freeze brings it in, and each removal checks whether
 * the last freeze is gone and the overlay has to go.
 */
#include "Game_Logic/By/Game/FishLogic/ItemManager/By_GameFishData.h"

#include <algorithm>

#include "Game_Logic/By/Game/FishLogic/ItemManager/By_GameContain.h"
#include "Game_Logic/By/Tools/By_Tools.h"
#include "PexaBase5/LogManager.h"
#include "engine/core/Numeric.h"
#include "engine/core/Transform.h"

std::string ToString(By_FishSpeStatus status) {
    switch (status) {
        case By_FishSpeStatus::FISH_STATUS_NORMAL: return "FISH_STATUS_NORMAL";
        case By_FishSpeStatus::ICE_FISH_STATUS: return "ICE_FISH_STATUS";
        case By_FishSpeStatus::ELECTRIC_FISH_STATUS: return "ELECTRIC_FISH_STATUS";
        case By_FishSpeStatus::DEFENSE_FISH_STATUS: return "DEFENSE_FISH_STATUS";
        case By_FishSpeStatus::VIOLENT_FISH_STATUS: return "VIOLENT_FISH_STATUS";
        case By_FishSpeStatus::FREEZE_FISH_STATUS: return "FREEZE_FISH_STATUS";
        case By_FishSpeStatus::Show_Fish_STATUS: return "Show_Fish_STATUS";
    }
    // Reached for values outside the enum, which can occur because ResolveLogicStatus casts raw
    // bits to it.
    return std::to_string(static_cast<int32_t>(status));
}

bool By_FishInfo::Add(const By_FishSpeStatusInfo& status) {
    for (auto& s : m_lisLogicFishStatus)
        if (s.speStatus == status.speStatus) {
            // A repeated state only gets the new time; its stop flag and speed steps stay those of
            // the first notice. The false result tells the caller that nothing was added.
            s.iContinueTime = status.iContinueTime;
            return false;
        }
    m_lisLogicFishStatus.push_back(status);
    return true;
}

By_FishSpeStatusInfo By_GameFishData::ResolveLogicStatus(const By_FishStatusAppearNoticeDef& notice) {
    By_FishSpeStatusInfo s;
    s.iMainID = static_cast<int32_t>(notice.iMainID);
    s.iSubID = notice.cSubID;
    // The low seven bits are the amount and the top bit picks the unit. 0x05 gives 5 * 20 = 100
    // frames and 0x85 gives 5 * 1200 = 6000, which at 50 ms a frame are 5 seconds and 5 minutes.
    const int32_t amount = notice.cContinuedTime & 0x7F;
    s.iContinueTime = amount * ((notice.cContinuedTime & 0x80) ? 1200 : 20);
    // Fields are packed from the top bit down. 0x05440000, for example, gives state 2, stopped, 2
    // slow steps, 1 fast step and no bullet immunity.
    const uint32_t x = notice.iExtraData;
    s.speStatus = static_cast<By_FishSpeStatus>(engine::shr32(x, 25));
    s.bStop = (engine::shr32(x, 24) & 1) != 0;
    s.iSlowTimes = static_cast<int32_t>(engine::shr32(x, 21) & 7);
    s.iFastTimes = static_cast<int32_t>(engine::shr32(x, 18) & 7);
    s.bImmuneBullet = (engine::shr32(x, 17) & 1) != 0;
    return s;
}

const By_FishInfo* By_GameFishData::find(int32_t iMainID, int32_t iSubID) const {
    for (const auto& f : m_lisLogicFishs)
        if (f.iMainID == iMainID && f.iSubID == iSubID) return &f;
    return nullptr;
}

By_FishInfo* By_GameFishData::find(int32_t iMainID, int32_t iSubID) {
    // Reuses the const search; casting const away is allowed because this object is not const
    // here. The result points into the list, so it must not be kept once the fish is removed.
    return const_cast<By_FishInfo*>(std::as_const(*this).find(iMainID, iSubID));
}

void By_GameFishData::AddFishSpeStatus(const By_FishStatusAppearNoticeDef& notice, By_GameContain* contain) {
    const By_FishSpeStatusInfo status = ResolveLogicStatus(notice);
    // These three states are not recorded, so they have no part in speed, pause or the state
    // queries below.
    if (status.speStatus == By_FishSpeStatus::ELECTRIC_FISH_STATUS ||
        status.speStatus == By_FishSpeStatus::DEFENSE_FISH_STATUS ||
        status.speStatus == By_FishSpeStatus::VIOLENT_FISH_STATUS)
        return;
    bool added = true;
    if (By_FishInfo* fish = find(status.iMainID, status.iSubID)) {
        added = fish->Add(status);
    } else {
        By_FishInfo info;
        info.iMainID = status.iMainID;
        info.iSubID = status.iSubID;
        info.Add(status);
        m_lisLogicFishs.push_back(std::move(info));
    }
    // A freeze that only renews its time does not call for the overlay, and neither does a second
    // frozen fish. The flag is set even if no overlay can be found, so the search is not repeated
    // until the freeze has ended.
    if (added && status.speStatus == By_FishSpeStatus::FREEZE_FISH_STATUS && !isShowBingDongBg) {
        isShowBingDongBg = true;
        ShowOverlay(contain);
    }
}

void By_GameFishData::ShowOverlay(By_GameContain* contain) {
    engine::StateAnimator* animator = animator_BingDongBg.get();
    if (go_BingDongBg) {
        // A speed of -1 means the overlay is on its way out from an earlier freeze, so it is
        // turned round and played forward from the start. One already running forward is left
        // alone.
        if (animator && animator->speed == -1) {
            animator->speed = 1;
            animator->play(kMeltState, 0, 0.0f);
        }
        return;
    }
    if (!contain) return;
    engine::SceneObject* go = contain->GetGameObject(path_BingDongBg);
    // The second path is tried only when the first gives no body.
    if (!go) go = contain->GetGameObject(path_BingDongBgGame);
    if (!go) {
        LogManager::getInst()->LogWarning(std::string(TAG) + "no frozen-sea overlay, shown without it");
        return;
    }
    go_BingDongBg = engine::Ref<engine::SceneObject>(go);
    animator_BingDongBg = engine::Ref<engine::StateAnimator>(go->get<engine::StateAnimator>());
    engine::SceneObject* parent = contain->m_supportContain ? contain->m_supportContain->SupportObject() : nullptr;
    // Without a support object the overlay has no parent and stands at the root of the scene.
    go->transform()->setParent(parent ? parent->transform() : nullptr, false);
    By_Tools::SetLayer(go->transform(), kOverlayLayer);
    go->transform()->setLocalPosition({0.03f, -100.0f, 0.38f});
    go->setActive(true);
}

void By_GameFishData::RemoveFishSpeStatus(const By_FishStatusDisappearNoticeDef& notice) {
    By_FishInfo* fish = find(static_cast<int32_t>(notice.iMainID), notice.cSubID);
    if (!fish) return;
    auto& list = fish->m_lisLogicFishStatus;
    auto it = std::find_if(list.begin(), list.end(), [&](const By_FishSpeStatusInfo& s) {
        return static_cast<int32_t>(s.speStatus) == notice.cRemoveFishSpeStatus;
    });
    if (it == list.end()) return;
    // The fish stays listed even when this was its last state; an empty list gives speed 1 and no
    // pause.
    list.erase(it);
    IsHideBingDongBg();
}

void By_GameFishData::RemoveFishAllSpeStatus(int32_t iMainID, int32_t iSubID) {
    auto it = std::find_if(m_lisLogicFishs.begin(), m_lisLogicFishs.end(),
                           [&](const By_FishInfo& f) { return f.iMainID == iMainID && f.iSubID == iSubID; });
    if (it == m_lisLogicFishs.end()) return;
    m_lisLogicFishs.erase(it);
    IsHideBingDongBg();
}

void By_GameFishData::RemoveAllFish() {
    m_lisLogicFishs.clear();
    IsHideBingDongBg();
}

// A state may run past its end by graceFrames, which leaves time for the notice that removes it.
// With 20 frames left, it goes at the 20th call without grace and at the 30th with a grace of 10;
// a negative grace counts as 0.
void By_GameFishData::Update(int32_t graceFrames) {
    bool removed = false;
    for (auto& fish : m_lisLogicFishs) {
        auto& list = fish.m_lisLogicFishStatus;
        for (auto it = list.begin(); it != list.end();) {
            // This state has no time limit and stays until a notice removes it or its fish goes.
            if (it->speStatus == By_FishSpeStatus::Show_Fish_STATUS) {
                ++it;
                continue;
            }
            // Removed at -grace at the latest, so the count never runs down far.
            if (--it->iContinueTime <= -std::max(graceFrames, 0)) {
                it = list.erase(it);
                removed = true;
            } else {
                ++it;
            }
        }
    }
    // Checked once after the loop, when the lists are final.
    if (removed) IsHideBingDongBg();
}

// Fast and slow steps cancel each other over all states. Fast 3 against slow 1 gives 3 times the
// speed, slow 3 against fast 1 gives a third, and equal sums give normal speed. The result is
// never zero; standing still is told by CompetePause.
float By_GameFishData::CompeteSpeed(const std::vector<By_FishSpeStatusInfo>& statuses) {
    int32_t fast = 0;
    int32_t slow = 0;
    for (const auto& s : statuses) {
        fast += s.iFastTimes;
        slow += s.iSlowTimes;
    }
    if (fast > slow) return static_cast<float>(fast - slow + 1);
    if (slow > fast) return 1.0f / static_cast<float>(slow - fast + 1);
    return 1.0f;
}

bool By_GameFishData::CompetePause(const std::vector<By_FishSpeStatusInfo>& statuses) {
    return std::any_of(statuses.begin(), statuses.end(), [](const By_FishSpeStatusInfo& s) { return s.bStop; });
}

float By_GameFishData::GetSpeed(int32_t iMainID, int32_t iSubID) const {
    const By_FishInfo* fish = find(iMainID, iSubID);
    return fish ? CompeteSpeed(fish->m_lisLogicFishStatus) : 1.0f;
}

std::map<int32_t, float> By_GameFishData::GetSpeed(int32_t iMainID) const {
    std::map<int32_t, float> out;
    for (const auto& f : m_lisLogicFishs)
        if (f.iMainID == iMainID) out.try_emplace(f.iSubID, CompeteSpeed(f.m_lisLogicFishStatus));
    return out;
}

bool By_GameFishData::GetPause(int32_t iMainID, int32_t iSubID) const {
    const By_FishInfo* fish = find(iMainID, iSubID);
    return fish && CompetePause(fish->m_lisLogicFishStatus);
}

std::map<int32_t, bool> By_GameFishData::GetPause(int32_t iMainID) const {
    std::map<int32_t, bool> out;
    for (const auto& f : m_lisLogicFishs)
        if (f.iMainID == iMainID) out.try_emplace(f.iSubID, CompetePause(f.m_lisLogicFishStatus));
    return out;
}

bool By_GameFishData::FishIsHaveSpeState(int32_t iMainID, int32_t iSubID, By_FishSpeStatus status) const {
    for (const auto& f : m_lisLogicFishs)
        if (f.iMainID == iMainID && f.iSubID == iSubID)
            for (const auto& s : f.m_lisLogicFishStatus)
                if (s.speStatus == status) return true;
    return false;
}

bool By_GameFishData::IsHaveFishSpeState(By_FishSpeStatus status) const {
    for (const auto& f : m_lisLogicFishs)
        for (const auto& s : f.m_lisLogicFishStatus)
            if (s.speStatus == status) return true;
    return false;
}

// Nothing happens while another fish is still frozen. After the last freeze the clip runs
// backwards from its end, and the object is kept so that ShowOverlay can turn it round. The test
// for speed 1 keeps a clip that is already running backwards from starting over.
void By_GameFishData::IsHideBingDongBg() {
    if (IsHaveFishSpeState(By_FishSpeStatus::FREEZE_FISH_STATUS)) return;
    engine::StateAnimator* animator = animator_BingDongBg.get();
    if (go_BingDongBg && animator && animator->speed == 1) {
        animator->speed = -1;
        animator->play(kMeltState, 0, 1.0f);
    }
    // Clearing the flag lets the next freeze call ShowOverlay again.
    isShowBingDongBg = false;
}

// Only lets go of the overlay and does not destroy it. Clear calls this so that the next table
// does not take the old overlay for its own.
void By_GameFishData::ResetOverlay() {
    go_BingDongBg = {};
    animator_BingDongBg = {};
    isShowBingDongBg = false;
}
