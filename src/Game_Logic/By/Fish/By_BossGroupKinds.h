#pragma once
// Fish whose body or presentation differs from one swimming fish: the boss
// with its entrance, story speech and call; the group fish, one body that
// carries member fish of their own; the performing egg and mermaid that
// alternate swimming with stand-by actions; and three small kinds.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "Game_Logic/By/Fish/By_FishBase.h"

class By_BossFish : public By_FishBase {
public:
    enum class EnterScreenStatus : int32_t { ENTER = 0, SPEAK = 1, CHANGE = 2 };
    static constexpr const char* SPEAK_START = "speakStart";

    // Per fish type, in logic frames, fixed by the first boss of the type.
    static inline std::map<int32_t, int32_t> m_iEnterScreenTimeMax;
    static inline std::map<int32_t, int32_t> m_iSpeakTimeMax;
    static inline std::map<int32_t, int32_t> m_iCallTimeMax;
    static inline std::map<int32_t, int32_t> m_iAttackTimeMax;
    static void ResetLengths();

    using By_FishBase::By_FishBase;

    int32_t m_iEnterTime = 0;
    int32_t m_iAttackTime = 0;
    int32_t m_iCallTime = 0;
    int32_t m_iStoryId = 0;
    engine::Vector3 m_fishRotation{0, 180, 0};
    EnterScreenStatus m_enterScreenStatus = EnterScreenStatus::ENTER;

    bool SetFishInfo(const By_FishGeneralInfo& info) override;
    engine::SceneObject* GetFishBody() override;
    void DisplayPassEffect() override {}
    void NormalUt() override;
    void EnterScreenUt() override;
    virtual void UtEnter();
    virtual void UtChange() {}
    virtual void HandleBossStory();
    virtual void HandleBossNoStroy();
    void HandleBossSpeakFinal() override;
    void HandleCall() override;
    void CallFishUt() override;
    void Destory(bool isHide) override;
};

class By_GroupFish : public By_FishBase {
public:
    using By_FishBase::By_FishBase;

    std::vector<By_FishBase*> m_lisFish;  // made by the container, driven here
    std::vector<engine::Ref<engine::SceneObject>> m_lisReadyDeleteGo;
    int32_t m_iLeaderFish = -1;

    bool SetFishInfo(const By_FishGeneralInfo& info) override;
    void InitShader() override {}
    void InitAnim() override {}
    void HandleSpeak(FishSpeakType) override {}
    void HandleDrop(int64_t) override {}
    void HandleHit() override;
    void HitUt() override;
    void HandlePauseUt() override;
    void HandleAddFreezeStatus() override;
    void HandleRemoveFreezeStatus() override;
    void HandleDead(bool bMan, int64_t iExtraMy) override;
    void DeadUt() override;
    void FishOutBoardUt() override;
    void Destory(bool isHide) override;

private:
    // The member that shows the gold: the first of the highest multiple
    // before tax, or with all equal the one nearest the body's origin.
    static int32_t ChooseLeader(const std::vector<By_FishBase*>& members);
};

class By_Egg : public By_FishBase {
public:
    explicit By_Egg(By_FishContain* contain) : By_FishBase(contain) {}

    engine::Vector3 lastMove;
    int32_t m_iChangeTime = 0;
    int32_t m_iChangeNormalTime = 0;
    int32_t m_iCurAnimTime = 0;
    bool m_bSwim = true;
    std::vector<std::string> m_lisStandByAniName;
    std::vector<int32_t> m_lisStandByAniTime;

    bool SetFishInfo(const By_FishGeneralInfo& info) override;
    void NormalUt() override;
    engine::Vector3 GetSpeakPos() override;

private:
    bool ActionDone();
    float ClipLength(const std::string& name) const;
};

class By_Mermaid : public By_Egg {
public:
    using By_Egg::By_Egg;
    engine::Ref<engine::SceneObject> m_fishRender_1;
    void InitShader() override;
};

class By_CrownPufferKing : public By_FishBase {
public:
    using By_FishBase::By_FishBase;
    bool SetFishInfo(const By_FishGeneralInfo& info) override;
    void DisplayPassEffect() override {}
};

class By_CrabKing : public By_FishBase {
public:
    using By_FishBase::By_FishBase;
    void NormalUt() override;
};

// Type 63: the plain fish's behaviour under a kind of its own.
class By_NormalSeaHorse : public By_FishBase {
public:
    using By_FishBase::By_FishBase;
};
