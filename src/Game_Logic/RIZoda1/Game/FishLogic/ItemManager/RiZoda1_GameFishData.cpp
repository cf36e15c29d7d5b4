/*
 * Turns the server's packed status notices into per-fish lists of statuses and derives each fish's
 * speed and pause from everything on its list. Adding a status may start the frozen-water overlay;
 * removing one rechecks the whole book before the overlay is run backwards. The overlay's object,
 * animator and shown flag are static, so every instance shares them, while the status lists belong
 * to one instance. Speed and pause are worked out afresh on each call, so a change to a list shows
 * at the next query.
 */
#include "Game_Logic/RIZoda1/Game/FishLogic/ItemManager/RiZoda1_GameFishData.h"

#include <algorithm>

#include "Game_Logic/RIZoda1/Game/FishLogic/ItemManager/RiZoda1_GameContain.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/Items/Fish/RiZoda1_FishBase.h"
#include "Game_Logic/RIZoda1/Global/RiZoda1_GlobalData.h"
#include "Game_Logic/RIZoda1/Tools/RiZoda1_Tools.h"
#include "PexaBase5/LogManager.h"
#include "engine/anim/StateAnimator.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

using Kind = RiZoda1_FishSpeStatus;

// A repeated kind takes only the new duration; its stop flag and speed steps stay as first
// received. The false result lets the caller skip the work meant for a new status.
bool RiZoda1_FishInfo::Add(const RiZoda1_FishSpeStatusInfo& info) {
    for (auto& s : m_lisLogicFishStatus)
        if (s.speStatus == info.speStatus) {
            s.iContinueTime = info.iContinueTime;
            return false;
        }
    m_lisLogicFishStatus.push_back(info);
    return true;
}

RiZoda1_FishSpeStatusInfo RiZoda1_GameFishData::ResolveLogicStatus(const RiZoda1_FishStatusAppearNoticeDef& n) {
    RiZoda1_FishSpeStatusInfo s;
    s.iMainID = static_cast<int32_t>(n.iMainID);
    s.iSubID = n.cSubID;
    const int32_t t = n.cContinuedTime & 0x7F;
    // The high bit picks the unit, the low seven bits the count: 0x03 gives 3 * 20 = 60 logic
    // frames (3 seconds at 50 ms each), 0x83 gives 3 * 1200 = 3600 (3 minutes).
    s.iContinueTime = (n.cContinuedTime & 0x80) ? t * 1200 : t * 20;
    const uint32_t x = n.iExtraData;
    // Fields are packed from the top bit down: 7 bits kind, 1 stop, 3 slow, 3 fast, 1 immune. For
    // example 0x0B400000 reads as kind 5 (freeze), stopped, slow 2, fast 0.
    s.speStatus = static_cast<Kind>(x >> 25);
    s.bStop = ((x >> 24) & 1u) != 0;
    s.iSlowTimes = static_cast<int32_t>((x >> 21) & 7u);
    s.iFastTimes = static_cast<int32_t>((x >> 18) & 7u);
    s.bImmuneBullet = ((x >> 17) & 1u) != 0;
    return s;
}

void RiZoda1_GameFishData::AddFishSpeStatus(const RiZoda1_FishStatusAppearNoticeDef& notice, RiZoda1_GameContain* game) {
    const RiZoda1_FishSpeStatusInfo s = ResolveLogicStatus(notice);
    // These three kinds are dropped before anything is stored, so they have no effect on speed or
    // pause here.
    if (s.speStatus == Kind::ELECTRIC_FISH_STATUS || s.speStatus == Kind::DEFENSE_FISH_STATUS ||
        s.speStatus == Kind::VIOLENT_FISH_STATUS)
        return;
    auto it = std::find_if(m_lisLogicFishs.begin(), m_lisLogicFishs.end(),
                           [&](const RiZoda1_FishInfo& f) { return f.iMainID == s.iMainID && f.iSubID == s.iSubID; });
    if (it == m_lisLogicFishs.end()) {
        m_lisLogicFishs.push_back({s.iMainID, s.iSubID, {}});
        // The push may reallocate the vector, so the iterator is taken again.
        it = std::prev(m_lisLogicFishs.end());
    }
    if (!it->Add(s)) return;
    if (s.speStatus == Kind::FREEZE_FISH_STATUS && !isShowBingDongBg) {
        // Set before the overlay is looked up and kept even if none is found, so further frozen
        // fish don't repeat the search.
        isShowBingDongBg = true;
        showOverlay(game);
    }
    LogManager::getInst()->LogError("add fish spe status not implement");
}

void RiZoda1_GameFishData::showOverlay(RiZoda1_GameContain* game) {
    if (!go_BingDongBg) {
        if (!game) return;
        engine::SceneObject* go = nullptr;
        for (const char* key : {kOverlayKey, kOverlayKeyFallback})
            if ((go = game->GetGameObject(RiZoda1_GlobalData::strGamePath + key))) break;
        if (!go) {
            LogManager::getInst()->LogWarning("RiZoda1_GameFishData: no frozen-water overlay; shown without it");
            return;
        }
        go_BingDongBg = go;
        animator_BingDongBg = go->getInChildren<engine::StateAnimator>(true);
        if (engine::SceneObject* parent = engine::SceneObject::find("supportContain"))
            go->transform()->setParent(parent->transform(), false);
        RiZoda1_Tools::SetLayer(go->transform(), 17);
        go->transform()->setLocalPosition({0.03f, -100.0f, 0.38f});
        go->setActive(true);
        return;
    }
    // A speed of -1 means the overlay was last played backwards to hide it, so it is rewound to
    // the start and run forward.
    if (engine::StateAnimator* a = animator_BingDongBg.get(); a && a->speed == -1) {
        a->play(kOverlayState, 0, 0.0f);
        a->speed = 1;
        a->play(kOverlayState);
    }
}

void RiZoda1_GameFishData::RemoveFishSpeStatus(const RiZoda1_FishStatusDisappearNoticeDef& notice) {
    const auto mainId = static_cast<int32_t>(notice.iMainID);
    const int32_t subId = notice.cSubID;
    const auto kind = static_cast<Kind>(notice.cRemoveFishSpeStatus);
    for (auto& f : m_lisLogicFishs) {
        if (f.iMainID != mainId || f.iSubID != subId) continue;
        auto& list = f.m_lisLogicFishStatus;
        auto s = std::find_if(list.begin(), list.end(), [&](const auto& x) { return x.speStatus == kind; });
        if (s == list.end()) return;
        // The fish's own entry stays with a possibly empty list, which reads as normal speed and
        // no pause. The erase must precede the overlay check, which would otherwise still find
        // this status.
        list.erase(s);
        LogManager::getInst()->LogError("remove fish spe status not implement");
        IsHideBingDongBg();
        return;
    }
}

void RiZoda1_GameFishData::IsHideBingDongBg() {
    if (IsHaveFishSpeState(Kind::FREEZE_FISH_STATUS)) return;
    if (go_BingDongBg)
        if (engine::StateAnimator* a = animator_BingDongBg.get(); a && a->speed == 1) {
            // Hiding is the same animation reversed: jump to its end, then play at speed -1.
            a->play(kOverlayState, 0, 1.0f);
            a->speed = -1;
            a->play(kOverlayState);
        }
    isShowBingDongBg = false;
}

// The pointer leads into the vector, so it holds only until an entry is added or removed.
const RiZoda1_FishInfo* RiZoda1_GameFishData::find(int32_t mainId, int32_t subId) const {
    for (const auto& f : m_lisLogicFishs)
        if (f.iMainID == mainId && f.iSubID == subId) return &f;
    return nullptr;
}

float RiZoda1_GameFishData::GetSpeed(int32_t mainId, int32_t subId) const {
    const RiZoda1_FishInfo* f = find(mainId, subId);
    return CompeteSpeed(f ? &f->m_lisLogicFishStatus : nullptr);
}

// Steps from all statuses are summed and the larger side wins by the difference plus one: fast 3
// against slow 1 gives 3, slow 3 against fast 1 gives 1/3, a tie or no list gives 1.
float RiZoda1_GameFishData::CompeteSpeed(const std::vector<RiZoda1_FishSpeStatusInfo>* list) {
    if (!list) return 1;
    int32_t fast = 0, slow = 0;
    for (const auto& s : *list) {
        fast += s.iFastTimes;
        slow += s.iSlowTimes;
    }
    if (fast > slow) return static_cast<float>(fast - slow + 1);
    if (slow > fast) return 1.0f / static_cast<float>(slow - fast + 1);
    return 1;
}

bool RiZoda1_GameFishData::GetPause(int32_t mainId, int32_t subId) const {
    const RiZoda1_FishInfo* f = find(mainId, subId);
    return CompetePause(f ? &f->m_lisLogicFishStatus : nullptr);
}

bool RiZoda1_GameFishData::CompetePause(const std::vector<RiZoda1_FishSpeStatusInfo>* list) {
    return list && std::any_of(list->begin(), list->end(), [](const auto& s) { return s.bStop; });
}

bool RiZoda1_GameFishData::FishIsHaveSpeState(const RiZoda1_FishBase* fish, RiZoda1_FishSpeStatus kind) const {
    if (!fish) return false;
    for (const auto& f : m_lisLogicFishs)
        if (f.iMainID == fish->m_iMainID && f.iSubID == fish->m_iSubID)
            for (const auto& s : f.m_lisLogicFishStatus)
                if (s.speStatus == kind) return true;
    return false;
}

bool RiZoda1_GameFishData::IsHaveFishSpeState(RiZoda1_FishSpeStatus kind) const {
    for (const auto& f : m_lisLogicFishs)
        for (const auto& s : f.m_lisLogicFishStatus)
            if (s.speStatus == kind) return true;
    return false;
}

void RiZoda1_GameFishData::ResetOverlay() {
    go_BingDongBg = nullptr;
    animator_BingDongBg = nullptr;
    // Cleared with the references; left true, it would keep the next freeze from building a new
    // overlay.
    isShowBingDongBg = false;
}
