/*
 * Declares a fish whose death is played on its model, by overriding clip set-up, the fade-in, the
 * death steps and leaving the board. Scale, rotation and frame counter are kept per fish, so
 * several can die at once without disturbing each other.
 */
#pragma once
// A model fish: dies by swelling, then shrinking and spinning its model while
// it fades out (40 updates).
#include <vector>

#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/QARV_FishBase.h"

class QARV_ModelFish : public QARV_FishBase {
public:
    engine::Vector3 m_fishScale;
    engine::Quaternion m_fishRotation;
    engine::Ref<engine::ClipPlayer> m_fishAnimation;
    static constexpr int32_t DEAD_TIME = 40;
    engine::Ref<engine::Transform> m_fishAnimTrans;
    std::vector<engine::Ref<engine::SceneObject>> m_effObjs;
    bool tetsss = true;
    int32_t mOutBoardFrameCounter = 0;
    bool mHavePlayOutBoard = false;

    bool SetFishInfo(QARV_FishGeneralInfo& fishGeneralInfo, engine::SceneObject* parentObj) override;
    void InitAnim() override;
    void HandleOutBoard() override;
    void PlayDeadAni() override;
    void FadingIn() override;
    void DeadUpdate() override;
    void Destory() override;

private:
    // One switch for both directions, so showing and hiding go through the same place.
    void ShowSwimEffects(bool on);
};
