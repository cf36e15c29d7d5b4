#pragma once
// Fish that stand at fixed spots or hide in a shell: the bucket kind (types
// 1000 bucket and 1001 drum) and the mussel (1002) stand 200 logic frames at
// one of four spots, fade in and out and burst into a death effect; the
// hermit crab walks at a fixed height; the helmet fish swims. The shell kinds
// close up under the defence status. Each kind stores once per user that the
// user has met it.
#include <array>
#include <cstdint>
#include <string>

#include "Game_Logic/By/Fish/By_FishBase.h"

namespace engine {
class ClipPlayer;
}

// The first-meeting flag of a kind: -1 until its first set-up in the
// process, then 1 when the stored key (key + user id) was there, else 0 and
// the key is stored with 1 and saved at once.
struct By_FirstMeeting {
    const char* key;
    int32_t flag = -1;
    void Meet();
};

class By_Bucket : public By_FishBase {
public:
    static constexpr const char* KEY_NEW_SPEAK = "By_BuckerNewSpeak";
    static constexpr const char* BUCKET_DEAD_EFF_PATH = "by/game/effect/fish/prefab/eff_dead_";
    static constexpr int32_t kLifeFrames = 200;
    static constexpr int32_t kDeadFrames = 40;
    static inline const std::array<engine::Vector3, 5> m_position{
        engine::Vector3{0, 0, 0}, {-5.5f, -101, 0}, {-1.5f, -101, 0}, {1.3f, -101, 0}, {5.5f, -101, 0}};
    static inline By_FirstMeeting m_newPlayerSpeak{KEY_NEW_SPEAK};

    using By_FishBase::By_FishBase;

    engine::Ref<engine::ClipPlayer> m_animation;
    engine::Ref<engine::SceneObject> m_deadEffect;
    engine::Ref<engine::SceneObject> m_effect;
    std::string m_dead_effect_key;
    engine::Ref<engine::SceneObject> m_appearEffect;
    int32_t m_iPos = 0;

    bool SetFishInfo(const By_FishGeneralInfo& info) override;
    std::string GetKey() override;
    void InitAnim() override;
    void Hit() override;
    void HandleHit() override;
    void HitUt() override;
    void NormalUt() override;
    void HandleDead(bool bMan, int64_t iExtraMy) override;
    void FishOutBoardUt() override;
    void Destory(bool isHide) override;
    void AddSpeStatus(By_FishSpeStatus) override {}
    void RemoveSpeStatus(By_FishSpeStatus) override {}
};

class By_Mejillon : public By_FishBase {
public:
    static constexpr const char* KEY_NEW_SPEAK = "MejillonNewSpeak";
    static constexpr const char* kDeadEffectKey = "by/game/effect/fish/prefab/eff_dead_1002";
    // By spot - 1.
    static inline const std::array<engine::Vector3, 4> m_position{
        engine::Vector3{0, 0, 0}, {-1.7f, -101, 0.95f}, {0.6f, -101, 2.35f}, {3.05f, -101, 1.9f}};
    static inline By_FirstMeeting m_newPlayerSpeak{KEY_NEW_SPEAK};

    using By_FishBase::By_FishBase;

    engine::Ref<engine::SceneObject> m_effect;
    engine::Ref<engine::SceneObject> m_deadEffect;
    engine::Ref<engine::SceneObject> m_appearEffect;
    engine::Ref<engine::SceneObject> m_defenseEffect;
    std::string m_dead_effect_key = kDeadEffectKey;
    int32_t m_iPos = 0;

    bool SetFishInfo(const By_FishGeneralInfo& info) override;
    void NormalUt() override;
    void HandleDead(bool bMan, int64_t iExtraMy) override;
    void DeadUt() override;
    void HandleAddDefenseStatus() override;
    void HandleRemoveDefenseStatus() override;
    void FishOutBoardUt() override;
    void Destory(bool isHide) override;
};

class By_HermitCrab : public By_FishBase {
public:
    static constexpr const char* KEY_NEW_SPEAK = "HermitCrabNewSpeak";
    static inline By_FirstMeeting m_newPlayerSpeak{KEY_NEW_SPEAK};

    using By_FishBase::By_FishBase;

    engine::Ref<engine::SceneObject> m_effect;
    engine::Ref<engine::SceneObject> m_yiying;  // the shadow
    engine::Ref<engine::SceneObject> m_appearEffect;
    engine::Ref<engine::SceneObject> m_defenseEffect;

    bool SetFishInfo(const By_FishGeneralInfo& info) override;
    void NormalUt() override;
    void HandleDead(bool bMan, int64_t iExtraMy) override;
    void DeadUt() override;
    void HandleAddDefenseStatus() override;
    void HandleRemoveDefenseStatus() override;
    void FishOutBoardUt() override;
};

class By_Helmet : public By_FishBase {
public:
    static constexpr const char* KEY_NEW_SPEAK = "HelmetNewSpeak";
    static inline By_FirstMeeting m_newPlayerSpeak{KEY_NEW_SPEAK};

    using By_FishBase::By_FishBase;

    bool SetFishInfo(const By_FishGeneralInfo& info) override;
    void HandleAddDefenseStatus() override;
    void HandleRemoveDefenseStatus() override;
};
