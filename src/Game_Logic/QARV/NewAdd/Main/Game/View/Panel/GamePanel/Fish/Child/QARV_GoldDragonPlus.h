#pragma once
// The gold dragon, boss fish of type 186: swims whole laps of its swim clip,
// turning back between laps; its death show, scheduled on the logic frames of
// the death-effect fish, calls a dragon head to the screen's middle that
// charges and performs once per gold burst, then a gold shower.
#include <cstdint>
#include <string>

#include "Game_Logic/QARV/NewAdd/Main/Game/View/Panel/GamePanel/Fish/Child/QARV_BossFishSupport.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Panel/GamePanel/Fish/Child/QARV_BossPerformBases.h"
#include "engine/core/Object.h"
#include "engine/core/Vector.h"

namespace engine {
class ClipPlayer;
}

namespace Vellu_Qorb::Game {

class QARV_GoldDragonPlus : public QARV_GoldDragonBase {
public:
    static constexpr int32_t kFishType = 186;
    static constexpr int32_t GoldDragonBossComeCutFrames = 40;
    static constexpr int32_t AUTO_FIRE_COUNT = 6;
    static constexpr int32_t kMaxBursts = 100;  // bursts beyond this come from a bad record
    static constexpr const char* kHeadKey = "eff_longtou";
    static constexpr const char* kUiEffName = "BY_ui_jinlong";

    engine::Vector3 pos;
    engine::Ref<engine::SceneObject> UIEff;
    engine::Ref<engine::SceneObject> longtou;
    float loopTime = 14.334f;
    float loopFrame = 14.334f * 1000 / 50;
    int32_t loopCount = 0;
    engine::Ref<engine::ClipPlayer> longtou_ani;
    engine::Ref<engine::SceneObject> eff_jinlong_kong;
    engine::Ref<engine::SceneObject> SecondEff;
    engine::Ref<engine::SceneObject> eff_final_extra;
    engine::Ref<engine::SceneObject> eff_jinlong_cx;
    engine::Ref<engine::SceneObject> eff_appear;
    engine::Ref<engine::SceneObject> m_pEffXuliS;
    engine::Ref<engine::SceneObject> m_pEffXuliL;
    bool m_jinLongPerformCancelled = false;
    // Pending one-shot events of the game's timer manager; 0 means none.
    int64_t m_playBiaoYan1TimerId = 0, m_playBiaoYan2TimerId = 0, m_hideJinLongKuangTimerId = 0, m_iXuliSTimerId = 0,
            m_iXuliLTimerId = 0;
    int32_t lastAutoPos = 0;
    bool bPause = false;
    int32_t SpeedRate = 1;

    bool SetFishInfo(QARV_FishGeneralInfo& info, engine::SceneObject* parentObj) override;
    engine::Vector3 GetAutoFirePosition() override;
    void HandleAddIceStatus() override;
    void PauseAnim() override;
    void HandleRemoveIceStatus() override;
    void ContinueAni() override;
    void FastAni(float speedRate) override;
    void NormalUpdate() override;
    void SetFishTransform() override;
    void Destory() override;
    void InitAutoFire() override;
    bool SetAutoPosAsParent() override { return true; }
    void InitCollsion3dPoint() override;
    bool NeedRound() override { return false; }
    void GenDeadPos() override;
    void PlayGoldEff() override;
    bool EnableDeathEffectPerformSkip() const override { return true; }
    void SetTimeFrame() override;
    void FinishEff() override;
    void PlayFirstEff() override { PlayLoopEff(0); }
    void ToCenter() override;
    void PlayLoopEff(int32_t index) override;
    void PlayFinalEff() override;
    void OnDeathEffectPerformSkipCleanup() override;
    void HideFishPanel() override;
    bool ShowSpecialUI() override { return true; }

    void SetTime(float seconds);
    void SetSide();
    void PlayEff1();
    void PlayEff2();
    void PlayEff3();
    void ShowXuliS();
    void ShowXuliL();
    void PlayBiaoYan1();
    void PlayBiaoYan2();
    void HideLongtouWithXsAnim();
    void HideJinLongKuang();
    void InitUIEff() {}
    void PlayAni(engine::SceneObject* obj, bool play);

private:
    engine::SceneObject* UiChild(const char* path) const;
    void SetSwimSpeed(float speed);
    // Cancels the pending event in `id` and schedules `step` in its place.
    void Replace(int64_t& id, float seconds, void (QARV_GoldDragonPlus::*step)());
    void PlayVoiceLater(const char* name);
    std::string SoundOf(const char* name) const;
};

}  // namespace Vellu_Qorb::Game
