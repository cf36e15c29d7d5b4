#include "Game_Logic/RIZoda1/Game/FishLogic/Items/Fish/RiZoda1_FishBase.h"

#include "Game_Logic/RIZoda1/Game/FishLogic/ItemManager/RiZoda1_CreationRecords.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/ItemManager/RiZoda1_FishContain.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/ItemManager/RiZoda1_GameContain.h"
#include "Game_Logic/RIZoda1/Global/RiZoda1_EditorPath.h"
#include "PexaBase5/LogManager.h"

std::string RiZoda1_FishBase::ModelKey(int32_t fishType) {
    return RiZoda1_EditorPath::FISH_MODEL_LOAD + std::to_string(fishType);
}

bool RiZoda1_FishBase::SetFishInfo(const RiZoda1_FishGeneralInfo& info) {
    m_iFishType = info.iFishType;
    m_iMainID = info.iMainID;
    m_iSubID = info.iSubID;
    m_iTrackID = info.iTrackID;
    m_bBigFish = info.bBigFish;
    m_iExtraInfo = info.iExtraInfo;
    frozenRemainFrames = 0;
    m_fishStatus = FishStatus::NORMAL_FISH_STATUS;
    RiZoda1_GameContain* game = fishContain ? fishContain->gameContainer : nullptr;
    engine::SceneObject* body = game ? game->GetGameObject(ModelKey(m_iFishType)) : nullptr;
    if (!body) {
        LogManager::getInst()->LogError("RiZoda1_FishBase.SetFishInfo: no body for fish type " +
                                        std::to_string(m_iFishType));
        return false;
    }
    m_pFishBodyInfo = body;
    body->setActive(true);
    if (fishContain && IsGodLamp()) fishContain->AddGodLampNum(1);
    return true;
}

void RiZoda1_FishBase::Dead(bool, int32_t, int32_t) {
    if (m_fishStatus == FishStatus::FISH_DESTROY_STATUS) return;
    frozenRemainFrames = 0;
    m_fishStatus = FishStatus::DEAD_FISH_STATUS;
}

void RiZoda1_FishBase::BossDisappear(bool, int32_t, int32_t) { HandleOutBoard(); }

void RiZoda1_FishBase::HandleOutBoard() {
    if (m_fishStatus == FishStatus::DEAD_FISH_STATUS || m_fishStatus == FishStatus::FISH_OUT_BOARD_STATUS ||
        m_fishStatus == FishStatus::FISH_DESTROY_STATUS)
        return;
    m_fishStatus = FishStatus::FISH_OUT_BOARD_STATUS;
}
