/*
 * Carries a fish from its spawn record to the return of its pooled body. SetFishInfo resets the
 * state and borrows the body, and Update then moves the fish one track frame per call unless it is
 * dying, frozen or paused. Dead only sets a status; later Update calls act on it and end in
 * DestroyFish.
 */
#include "Game_Logic/By/Game/FishLogic/Items/By_FishBase.h"

#include <algorithm>

#include "Game_Logic/By/Data/By_FishProfiles.h"
#include "Game_Logic/By/Data/By_FishTrackUtil.h"
#include "Game_Logic/By/Game/FishLogic/By_TableItem.h"
#include "Game_Logic/By/Game/FishLogic/ItemManager/By_FishContain.h"
#include "Game_Logic/By/Game/FishLogic/ItemManager/By_GameContain.h"
#include "PexaBase5/LogManager.h"

namespace {

// Looked up at each use, and may be null, so the callers check it.
By_GameContain* contain() { return By_GameContain::Instance(); }

}  // namespace

bool By_FishBase::SetFishInfo(const By_FishGeneralInfo& info) {
    m_iFishType = info.iFishType;
    m_iMainID = info.iMainID;
    m_iSubID = info.iSubID;
    m_iTrackID = info.iTrackID;
    m_bBigFish = info.bBigFish;
    m_iNowFrameIndex = std::max(info.iNowFrameIndex, 0);
    m_iGold = By_FishProfiles::GetFishGoldNum(m_iFishType);
    m_fishStatus = FishStatus::NORMAL_FISH_STATUS;
    frozenRemainFrames = 0;
    m_iDeadDelay = 0;
    m_lisSpeStatus.clear();
    By_TrackInfo track;
    By_FishTrackUtil::GetTrackInfoByID(m_iTrackID, m_bBigFish, track);
    // The track's point count is the fish's lifetime: with 100 points and a start at frame 97, the
    // third moving update destroys it. Without a track it is 0, and the first moving update does.
    m_iExistFrames = track ? static_cast<int32_t>(track->vTrackPoint.size()) : 0;
    By_GameContain* c = contain();
    engine::SceneObject* body = c ? c->GetGameObject(BodyKey()) : nullptr;
    if (!body) {
        LogManager::getInst()->LogError("By_FishBase.SetFishInfo: no body " + BodyKey());
        return false;
    }
    m_pFishBodyInfo = engine::Ref<engine::SceneObject>(body);
    body->setActive(true);
    iGodLamp = (info.iExtraInfo & kGodLampFlag) ? 1 : 0;
    // Counted only after the body was found, so a fish that failed to spawn does not raise the
    // lamp count.
    if (iGodLamp && m_pFishContain) m_pFishContain->AddGodLampNum(1);
    return true;
}

void By_FishBase::Update() {
    switch (m_fishStatus) {
        case FishStatus::FISH_DESTROY_STATUS: return;
        case FishStatus::DEAD_FISH_STATUS: DestroyFish(); return;
        case FishStatus::SPASTICITY_FISH_STATUS:
            // A delay of 3 runs 2, 1, 0 over three updates, and the fourth destroys the fish.
            if (--m_iDeadDelay <= 0) m_fishStatus = FishStatus::DEAD_FISH_STATUS;
            return;
        default: break;
    }
    if (frozenRemainFrames > 0) {
        // The update that reaches 0 still returns, so Frozen(10) holds the fish for ten updates.
        if (--frozenRemainFrames == 0) RemoveSpeStatus(By_FishSpeStatus::FREEZE_FISH_STATUS);
        return;
    }
    By_GameContain* c = contain();
    if (c && c->tableItem && c->tableItem->m_fishSpeStatusData.GetPause(m_iMainID, m_iSubID)) return;
    if (++m_iNowFrameIndex >= m_iExistFrames) DestroyFish();
}

void By_FishBase::HandleOutBoard() {
    if (m_fishStatus == FishStatus::DEAD_FISH_STATUS || m_fishStatus == FishStatus::FISH_OUT_BOARD_STATUS ||
        m_fishStatus == FishStatus::FISH_DESTROY_STATUS)
        return;
    // Update has no case for this status, so the fish goes on along its track until the end.
    m_fishStatus = FishStatus::FISH_OUT_BOARD_STATUS;
}

void By_FishBase::AddSpeStatus(By_FishSpeStatus status) {
    if (m_fishStatus == FishStatus::FISH_DESTROY_STATUS) return;
    if (std::find(m_lisSpeStatus.begin(), m_lisSpeStatus.end(), status) == m_lisSpeStatus.end())
        m_lisSpeStatus.push_back(status);
}

void By_FishBase::RemoveSpeStatus(By_FishSpeStatus status) {
    if (m_fishStatus == FishStatus::FISH_DESTROY_STATUS) return;
    std::erase(m_lisSpeStatus, status);
}

void By_FishBase::Dead(bool, int64_t, int32_t delayFrames) {
    // Update handles the dying statuses before the freeze countdown, so a freeze left on here
    // would never run out.
    if (frozenRemainFrames > 0) {
        frozenRemainFrames = 0;
        RemoveSpeStatus(By_FishSpeStatus::FREEZE_FISH_STATUS);
    }
    if (delayFrames > 0) {
        m_iDeadDelay = delayFrames;
        m_fishStatus = FishStatus::SPASTICITY_FISH_STATUS;
    } else {
        m_fishStatus = FishStatus::DEAD_FISH_STATUS;
    }
}

void By_FishBase::Frozen(int32_t frames) {
    // A new freeze replaces the frames left and does not add to them.
    frozenRemainFrames = frames;
    AddSpeStatus(By_FishSpeStatus::FREEZE_FISH_STATUS);
}

void By_FishBase::DestroyFish() {
    m_fishStatus = FishStatus::FISH_DESTROY_STATUS;
    if (engine::SceneObject* body = m_pFishBodyInfo.get())
        if (By_GameContain* c = contain()) c->ReturnGameObject(BodyKey(), body, true);
    // Emptying the reference keeps a second call from returning the same body twice.
    m_pFishBodyInfo = {};
}
