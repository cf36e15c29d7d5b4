#pragma once
// The nine-ring blade (type 1506): a death-effect fish whose show is one
// pooled effect shown on the left at frame 62 and on the right at 200, gold
// bursts at 92, 142, 230 and 280 up to its waves, and an end 70 frames after
// the last wave's burst (350 from five waves on). Spectators may skip it.
#include <string>

#include "Game_Logic/QARV/NewAdd/Main/Game/View/Panel/GamePanel/Fish/Base/QARV_DeathEffectFish.h"

class QARV_JiuHuanDao : public QARV_DeathEffectFish {
public:
    static constexpr int32_t JiuHuanBossComeCutFrames = 40;
    static constexpr const char* kEffectSound = "fish/1506/sounds@1506_1";

    engine::Ref<engine::SceneObject> m_deadEff;
    engine::Ref<engine::SceneObject> eff_swim0;

    bool EnableDeathEffectPerformSkip() const override { return true; }
    void SetTimeFrame() override;
    void PlayFirstEff() override;
    void PlayDead() override;
    void PlayLoopEff(int32_t index) override;
    void OnDeathEffectPerformSkipCleanup() override;
    bool SetFishInfo(QARV_FishGeneralInfo& fishGeneralInfo, engine::SceneObject* parentObj) override;
    void Destory() override;

private:
    std::string EffectKey() const;
    void Restart();
};
