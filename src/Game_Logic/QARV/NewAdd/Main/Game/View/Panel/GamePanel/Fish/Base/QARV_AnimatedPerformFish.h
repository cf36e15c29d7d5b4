#pragma once
// A performance fish that, while it swims, now and then plays one of its
// stand-by clips in turn and shows the matching effect; dying hides them, and
// it drops nothing itself (the settlement pays its win).
#include <string>
#include <vector>

#include "Game_Logic/QARV/NewAdd/Main/Game/View/Panel/GamePanel/Fish/Base/QARV_PerformFishBase.h"

class BY_FishEffControl;

class QARV_SpecialAnimatedFish : public QARV_PerformFishBase {
public:
    static constexpr int32_t kNoRowChangeTime = 200;

    int32_t m_iChangeTime = 0;        // swim frames between stand-by attempts
    int32_t m_iChangeNormalTime = 0;  // frames of the stand-by clip playing
    int32_t m_iCurAnimTimer = 0;
    int32_t m_iCurAnimIndex = 0;      // the next stand-by clip
    int32_t m_iShowStandbyRate = 75;
    engine::Ref<engine::SceneObject> m_effAppear, m_effStandby, m_effDead, m_effSwim;
    engine::Ref<BY_FishEffControl> m_effControl;
    std::vector<std::string> m_lisStandByAniName;
    std::vector<int32_t> m_lisStandByAniTime;
    int64_t iExtraMoney = 0;
    bool bNeedHideAimIcon = false;
    bool _hasSave = false;
    bool m_bSwimming = true;

    virtual engine::SceneObject* GetAppearEff();
    virtual engine::SceneObject* GetStandbyEff();
    virtual engine::SceneObject* GetDeadEff();
    virtual engine::SceneObject* GetSwimEff();
    virtual void SetAppearEffShow(bool show);
    virtual void SetSwimEffShow(bool show);
    virtual void SetStandbyEffShow(bool show);
    virtual void SetDeadEffShow(bool show);
    virtual void OnPlaySwimAnim() { SetStandbyEffShow(false); }
    virtual void OnPlayStandbyAnim() { SetStandbyEffShow(true); }

    bool SetFishInfo(QARV_FishGeneralInfo& fishGeneralInfo, engine::SceneObject* parentObj) override;
    void HandleDead(bool bMan, int64_t iExtraMoney) override;
    void HandleDrop(int64_t) override {}
    void NormalUpdate() override;
    void HandleRealDead() override;

    void SetChangeAnimTime();
    bool SaveStandByAnim(const QARV_FishGeneralInfo& info);
    void AddAnimation(const std::string& name);
    void FindEffect();
    void ResetState();
    void StandByAnimationCheck();
    std::string GetLastAniName() const;
    void GetAccurateDeadAnimeTime();

protected:
    // The stand-by draw, uniform in [0, 100).
    virtual int32_t DrawStandby();
    bool IsClipPlaying(const std::string& clip);
    void PlayClip(const std::string& clip);
    float ClipLength(const std::string& clip);
    // The body's child of that name, none with an effect-list component.
    engine::SceneObject* EffChild(const char* name);
};
