/*
 * Declares a fish that swaps the base's key, animation set-up, hit, death, leaving and teardown
 * steps for its own. The base keeps the dispatch: its Update picks a step by status and reaches
 * these overrides through virtual calls.
 */
#pragma once
// A bucket: stands at one of five fixed places for 200 updates, fading in and
// out; ignores special statuses; its track does not move it.
#include <array>
#include <string>

#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/QARV_FishBase.h"

class QARV_Bucket : public QARV_FishBase {
public:
    // The last four places share y -101 and differ in x alone, from -5.5 to 5.5.
    static inline const std::array<engine::Vector3, 5> m_position{
        engine::Vector3{0, 0, 0}, {-5.5f, -101, 0}, {-1.5f, -101, 0}, {1.3f, -101, 0}, {5.5f, -101, 0}};
    static inline int32_t m_newPlayerSpeak = -1;
    static inline const std::string BUCKET_DEAD_EFF_PATH = "Game/effect/fish/prefab/eff_dead_";
    static inline const std::string KEY_NEW_SPEAK = "QARV_BuckerNewSpeak";

    engine::Ref<engine::ClipPlayer> m_animation;
    engine::Ref<engine::SceneObject> m_deadEffect;
    engine::Ref<engine::SceneObject> m_effect;
    std::string m_dead_effect_key;
    engine::Ref<engine::SceneObject> m_appearEffect;
    int32_t m_iPos = 0;

    bool SetFishInfo(QARV_FishGeneralInfo& fishGeneralInfo, engine::SceneObject* parentObj) override;
    void Hit() override;
    std::string GetKey() override;
    void InitAnim() override;
    void AddSpeStatus(QARV_FishSpeStatus) override {}
    // The base Update still counts frozenRemainFrames down, and its closing call lands here
    // without effect.
    void RemoveSpeStatus(QARV_FishSpeStatus) override {}
    void HandleDead(bool bMan, int64_t iExtraMoney) override;
    void HandleHit() override;
    void NormalUpdate() override;
    void FishOutBoardUpdate() override;
    void HitUpdate() override;
    void Destory() override;

private:
    float Alpha() const;
    void SetAlpha(float a);
};
