/*
 * Shares one ownership scheme among its effect classes: idle and busy vectors hold the infos or
 * object refs, and a raw pointer to an info stays usable while it moves between them. By_Lighting
 * is a component and updates itself, while SpeakUt and LockUt have to be called by the owner each
 * frame for bubbles and marks to follow their fish. Explosions and drops need no update call, as a
 * timer or tween ends them.
 */
#pragma once
// The effect families beside coins: lightning chains, explosions, speech
// bubbles over fish, lock marks and the props and through-shot gun that drop
// from fish and fly to a seat. Each keeps idle and busy lists of its objects.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Game_Logic/By/Fish/By_FishKindHooks.h"
#include "Game_Logic/FishShared/FishTableMsgFwd.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Vector.h"
#include "engine/tween/Tween.h"

namespace engine {
class LineRenderer;
class SceneObject;
class Label;
class Image;
}  // namespace engine
class By_EffectManager;
class By_FishBase;
class By_PlayerNode;
using By_DeadFishExtraInfoDef = fish_msg::DeadFishExtraInfoDef<"By_">;

// Bolts grow one after another from a common source; fish code reaches it through the
// IBy_FishLighting interface.
class By_Lighting : public engine::Component, public IBy_FishLighting {
public:
    static constexpr const char* kBolt = "by/game/effect/electric/shandianlian";
    static constexpr const char* kImpact = "by/game/effect/electric/net_wei";
    static constexpr const char* kSource = "by/game/effect/electric/net_tou";
    static constexpr const char* kLoopSound = "by/music/fish/sounds@lightning_1";
    static constexpr const char* kImpactSound = "by/music/fish/sounds@lightning_2";
    // Calls of onUpdate skipped between two growth steps, shared by all instances; 0 would step on
    // each call.
    static inline int32_t iShowLightLineDFrame = 2;

    struct LightingInfo {
        engine::Ref<engine::SceneObject> objLine, objEndPoint;
        engine::Ref<engine::LineRenderer> lineRender;
        engine::Vector3 src_dst[2];
        // dir has length 1, or 0 when source and target coincide; pos is the growing tip.
        engine::Vector3 dir, pos;
        float distanceSrc_Dst = 0;
        bool End = false;
        void SetSrc_Dst(engine::Vector3 src, engine::Vector3 dst);
        // One step of `dt` seconds; true on the step that reaches the target.
        bool Update(float dt);
        void Hide();
        void draw();
    };

    By_EffectManager* manager = nullptr;
    engine::Ref<engine::SceneObject> lightingParent;
    engine::Vector3 m_pStartPos;
    // Targets still without a bolt, next one first.
    std::vector<engine::Vector3> m_listLightingPos;
    engine::Ref<engine::SceneObject> lightingSrc;
    // Points into m_listBusyLighting and owns nothing. Null means no bolt was started since the
    // last clear.
    LightingInfo* currentLighting = nullptr;
    std::vector<std::unique_ptr<LightingInfo>> m_listBusyLighting, m_listFreeLighting;
    int32_t m_iCurrentFrame = 0;

    By_Lighting() = default;
    // Copies the component base alone. The lists hold unique_ptrs and currentLighting points into
    // them, so a copy starts empty and needs its own Init.
    By_Lighting(const By_Lighting& o) : engine::Component(o) {}
    void Init(By_EffectManager* effManager);
    void ShowLighting(const std::vector<engine::Vector3>& vPos) override;
    void ClearLighting() override;
    void AddLighting(engine::Vector3 src, engine::Vector3 dst);
    std::unique_ptr<LightingInfo> GetFreeLighting();
    void LightingUt();
    void onUpdate() override;
};

class By_Bomb {
public:
    static constexpr const char* kExplosion = "by/game/effect/fish/prefab/eff_dead_29";
    By_EffectManager* manager = nullptr;
    engine::Ref<engine::SceneObject> bombParent;
    // A running explosion sits in the busy list until its timer moves it to the free one.
    std::vector<engine::Ref<engine::SceneObject>> m_listFreeBomb, m_listBusyBomb;
    void Init(By_EffectManager* effManager);
    void ShowExplosion(engine::Vector3 vPos);
    engine::SceneObject* GetFreeBomb();
    void FreeBomb(engine::SceneObject* bomb);
    void ClearBomb();
};

class By_Speaker {
public:
    struct SpeakInfo {
        engine::Ref<engine::SceneObject> objSpeak;
        // Not owned, and read on each SpeakUt, so RemoveSpeak has to be called before the fish is
        // destroyed.
        By_FishBase* fish = nullptr;
        engine::Ref<engine::Label> label;
        engine::Ref<engine::Image> background;
        void setContent(const std::string& text);
    };
    By_EffectManager* manager = nullptr;
    // speakClone is the template new bubbles are copied from.
    engine::Ref<engine::SceneObject> speakParent, speakClone;
    std::vector<std::unique_ptr<SpeakInfo>> m_listSpeakFree, m_listSpeakBusy;
    void Init(By_EffectManager* effManager);
    void ShowSpeak(By_FishBase* speakFish, const std::string& szSpeak);
    void RemoveSpeak(By_FishBase* fish);
    void SpeakUt();
    std::unique_ptr<SpeakInfo> GetFreeSpeakInfo();
};

class By_Locker {
public:
    static constexpr const char* kMark = "by/game/uieffect/prefab/baiozhi_suoding";
    // fish and player are not owned. Player and gunPos form the key ShowLock searches by; values
    // left in an idle entry are overwritten on reuse.
    struct LockInfo {
        engine::Ref<engine::SceneObject> objLock;
        By_FishBase* fish = nullptr;
        By_PlayerNode* player = nullptr;
        int32_t gunPos = 0;
    };
    By_EffectManager* manager = nullptr;
    engine::Ref<engine::SceneObject> lockParent;
    std::vector<std::unique_ptr<LockInfo>> m_listFreeLocks, m_listBusyLocks;
    void Init(By_EffectManager* effManager);
    void ShowLock(By_PlayerNode* playerNode, By_FishBase* lockedFish, int32_t gunPos);
    void LockUt();
    void RemoveEffect(By_PlayerNode* pNode);
    void NotifyFishOutBoard(By_FishBase* fish);
    void FreeLock(LockInfo* lockInfo);
};

// Props and the through-shot gun: drop, bounce, wait, fly to the seat's gun.
class By_PropDrop {
public:
    // Lengths of the four tween parts, played in this order.
    static constexpr float kRise = 0.25f, kFall = 0.4f, kWait = 0.6f, kFly = 0.8f;
    struct DropInfo {
        engine::Ref<engine::SceneObject> objInfo;
        // Server seat of the receiver, not the display position.
        int32_t pos = 0;
        int32_t propId = 0;
        int32_t propNum = 0;
        // Pool the info returns to on landing.
        std::string keyName;
        engine::TweenPtr tween;
    };
    By_EffectManager* manager = nullptr;
    engine::Ref<engine::SceneObject> dropParent;
    std::map<std::string, std::vector<std::unique_ptr<DropInfo>>> m_dicFreeDrop;
    // Owns the drops in flight; the tween callback holds a raw pointer to its entry, so an entry
    // must stay here until it lands.
    std::vector<std::unique_ptr<DropInfo>> busy;
    virtual ~By_PropDrop() = default;
    void Init(By_EffectManager* effManager);
    void AddDropProp(By_PlayerNode* pNode, By_FishBase* dropFish, const By_DeadFishExtraInfoDef& dropInfo);
    void AddFlyProp(By_PlayerNode* pNode, engine::Vector3 dropPos, int32_t propId, int32_t propNum);
    // Runs on landing. An override has to call release itself, or the drop stays busy and visible.
    virtual void OnDropMoveComplete(DropInfo* info);

protected:
    void fly(const std::string& poolKey, const std::string& asset, By_PlayerNode* pNode, engine::Vector3 dropPos,
             int32_t propId, int32_t propNum);
    void release(DropInfo* info, const std::string& poolKey);
};

// Reuses the flight and pools of the base and changes just what happens on landing.
class By_ThroughGunDrop : public By_PropDrop {
public:
    void AddDropThroughGun(By_PlayerNode* pNode, By_FishBase* dropFish, const std::string& keyName);
    void OnDropMoveComplete(DropInfo* info) override;
};
