#pragma once
// A stand-by fish: now and then (a 51 % roll after each swim phase) it plays
// its next stand-by clip ("standby0", "standby1", ...) instead of swimming.
#include <string>
#include <vector>

#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/QARV_FishBase.h"

class QARV_StandbyFish : public QARV_FishBase {
public:
    int32_t m_iChangeTime = 0;
    int32_t m_iChangeNormalTime = 0;
    int32_t m_iCurAnimTime = 0;
    bool m_bSwim = true;
    int32_t m_iCurAnimNum = 0;
    int32_t m_iShowStandbyRate = 50;
    std::vector<std::string> m_lisStandByAniName;
    std::vector<int32_t> m_lisStandByAniTime;

    bool SetFishInfo(QARV_FishGeneralInfo& fishGeneralInfo, engine::SceneObject* parentObj) override;
    void HandleHit() override { QARV_FishBase::HandleHit(); }
    void NormalUpdate() override;
    virtual void animationUpdate();
    virtual void OnPlaySwimAnim() {}
    virtual void OnPlayStandbyAnim();
    void PlayAttackMusic() {}

protected:
    bool ClipsPlaying() const;
    // Seconds in the stand-by scale: 50 counts a second, truncated.
    static int32_t StandbyCount(double seconds, double times = 1);
};
