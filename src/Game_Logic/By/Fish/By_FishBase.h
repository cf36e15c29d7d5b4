#pragma once
// One fish of the first fishing game: a plain object whose body is a pooled
// scene object. The fish container sets it up from a creation record, calls
// Update once per 50 ms logic frame and recycles it by type once it reaches
// FISH_DESTROY_STATUS; one object serves many fish in turn, so fields that only
// the constructor sets carry over between uses. Every fish kind derives from
// it. Counters count logic frames.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Game_Logic/By/Data/By_FishTrack.h"
#include "Game_Logic/By/Data/By_ProfileRecords.h"
#include "Game_Logic/By/Fish/By_FishTableShared.h"
#include "Game_Logic/By/Fish/By_IBumped.h"
#include "Game_Logic/By/Game/FishLogic/ItemManager/By_GeneralInfo.h"
#include "Game_Logic/By/Game/FishLogic/ItemManager/By_LogicRecords.h"
#include "Game_Logic/FishShared/FishPortalLook.h"
#include "Game_Logic/Utils/FishMainStatus.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Vector.h"

namespace engine {
class Camera;
class ClipPlayer;
class Component;
class Material;
class Renderer;
class Transform;
}  // namespace engine

class By_FishContain;
class By_GameContain;
class By_TableItem;
class By_FishConfig;
class IBy_FishAnimManage;
class IBy_EffectManager;
struct By_FishAnimInfo;

class By_FishBase : public By_IBumped, public FishPortalLook {
public:
    using FishStatus = FishMainStatus;
    enum class FishSpeakType : int32_t { NONE = 0, NOT_HIT = 1, HIT = 2, NORMAL = 3, DEAD = 4 };

    static constexpr int32_t HIT_TIME = 5;
    static constexpr const char* kBodyFolder = "by/game/fish/prefab/";
    static constexpr int32_t kGodLampFlag = 0x40;
    static constexpr int32_t kBossFlags = 0x0A;
    static constexpr int32_t kNormalSpeakTime = 160;
    static constexpr int32_t kOtherSpeakTime = 60;
    static constexpr int32_t kMaxCollisionBones = 10;
    static constexpr int32_t kLookAheadFrames = 40;

    explicit By_FishBase(By_FishContain* contain);
    ~By_FishBase() override;
    By_FishBase(const By_FishBase&) = delete;
    By_FishBase& operator=(const By_FishBase&) = delete;

    // ---- data, in the order that carries behaviour ----
    int32_t m_iAppearTimes = 0;
    int32_t m_iTrackID = 0;
    int32_t m_iMainID = 0;
    int32_t m_iSubID = 0;
    float m_iXMov = 0;
    float m_iYMov = 0;
    int32_t m_iFishType = -1;
    float m_iX = 0;
    float m_iY = 0;
    float m_fFishDepth = -98;
    int32_t m_iExistFrames = 0;
    float m_fNormalUtCountNum = 0;  // track cursor, fractional
    int32_t m_iDeadPos = -1;
    float m_dAngleValue = 0;
    int32_t m_iGold = 0;
    bool m_bGoldFountain = false;
    By_FishTrack m_trackFish;
    FishStatus m_fishStatus = FishStatus::NORMAL_FISH_STATUS;
    std::map<By_FishSpeStatus, engine::Ref<engine::SceneObject>> m_dicSpeStatus;
    std::string m_key;
    engine::Ref<engine::SceneObject> m_pFishBodyInfo;
    engine::Ref<engine::SceneObject> m_pAutoFirePos;
    engine::Ref<engine::SceneObject> m_pRealyAutoFirePos;
    std::shared_ptr<By_FishAnimInfo> m_pAnimationInfo;  // kept by the animation manager
    engine::Ref<engine::ClipPlayer> m_pAnimation;
    std::vector<By_CollisionPoint> m_lisCollisionPoint;  // screen pixels
    std::vector<engine::Ref<engine::Transform>> m_lisCollsion3dPoint;
    int32_t m_iCurDeadTime = 0;
    int32_t m_iCurHitTime = 0;
    int32_t m_iCurAppearTime = 0;
    bool m_bCycle = false;
    std::shared_ptr<engine::Material> m_orginMaterial;
    std::string m_orginShader;
    engine::Ref<engine::Component> m_orginMeshFilter;
    engine::Ref<engine::Renderer> m_fishRender;
    bool m_bGroupSubFish = false;
    FishSpeakType m_curSpeakType = FishSpeakType::NONE;
    int32_t m_iSpeakTime = 0;
    std::string m_freezeBeforeAnimName;
    engine::Ref<engine::SceneObject> eff_jiansu;
    int32_t m_iLastHitTime = 0;
    int32_t m_iHitEffTime = 0;  // nothing sets it: every hit flashes
    int32_t m_iDeadDelay = 0;
    bool m_bMan = true;
    int64_t m_iExtraMy = 0;
    int32_t m_iLastPos = -1;
    int64_t m_iLastBetValue = -1;
    int32_t m_iShotID = 0;
    engine::Ref<engine::Transform> tm_FishType_2Lv;
    engine::Ref<engine::Transform> tm_eff_show_0;
    engine::Ref<engine::Transform> tm_eff_show_1;
    std::shared_ptr<By_FishAttribute> attribute;
    By_TableItem* tableItem = nullptr;
    By_FishConfig* globalParam = nullptr;
    engine::Ref<engine::ClipPlayer> eff_special_56_Fish_light;
    engine::Ref<engine::ClipPlayer> m_pAnimActEffect;
    int32_t frozenRemainFrames = 0;
    int32_t iGodLamp = 0;

    bool IsBoss() const { return m_bIsBoss; }
    By_FishContain* fishContainer() const { return m_pFishContain; }

    // The table's per-type lengths and random source (the fish's own when it
    // has no container).
    By_FishTableShared& shared();
    std::map<int32_t, int32_t>& m_iTotalDeadTimes() { return shared().m_iTotalDeadTimes; }
    std::map<int32_t, int32_t>& m_iTotalHitTimes() { return shared().m_iTotalHitTimes; }

    // ---- collision interface ----
    const std::vector<By_CollisionPoint>& GetCollision() override { return m_lisCollisionPoint; }

    // ---- virtual operations, in their table order ----
    virtual bool SetFishInfo(const By_FishGeneralInfo& info);
    virtual std::string GetKey();
    virtual void InitShader();
    virtual void InitAnim();
    virtual void Dead(bool bMan, int64_t iExtraMy, int32_t iDeadDelay);
    virtual bool AttackTargetCheck(int32_t iTarget);
    virtual void Hit();
    virtual void AddSpeStatus(By_FishSpeStatus status);
    virtual void RemoveSpeStatus(By_FishSpeStatus status);
    virtual void HandleSpeak(FishSpeakType fishSpeakType);
    virtual engine::Vector3 GetSpeakPos();
    virtual void HandleOutBoard();
    virtual void HandleDead(bool bMan, int64_t iExtraMy);
    virtual void HandleDrop(int64_t iExtraMy);
    virtual void HandleHit();
    virtual void LessenShaderChange(bool isRestoreMat);
    virtual void HandleAttack(int32_t iTarget, int32_t iShotId, int32_t iShotType);
    virtual void HandleCall();
    virtual void HandleAddIceStatus();
    virtual void HandleAddElectricStatus();
    virtual void HandleAddDefenseStatus();
    virtual void HandleAddFreezeStatus();
    virtual void HandleAddShowStatus();
    virtual void HandleRemoveIceStatus();
    virtual void HandleRemoveElectricStatus();
    virtual void HandleRemoveDefenseStatus();
    virtual void HandleRemoveFreezeStatus();
    virtual void HandleRemoveShowStatus();
    virtual bool ChangeFishStatus(FishStatus next);
    virtual void SpasticityUt();
    virtual void NormalUt();
    virtual void DeadUt();
    virtual void EnterScreenUt();
    virtual void FishOutBoardUt();
    virtual void HitUt();
    virtual void VoilentUt();
    virtual void AttackUt();
    virtual void HandlePauseUt();
    virtual void CallFishUt();
    virtual void ProtectedUt();
    virtual void SpeakUt();
    virtual void ComputeCollisionPoint();
    virtual void Destory(bool isHide);
    virtual engine::SceneObject* GetFishBody();
    virtual void DisplayPassEffect();
    virtual void OnPlayedCallBackFishAni(const std::string& actName);
    // The boss kind ends its story speech here.
    virtual void HandleBossSpeakFinal() {}

    // ---- other operations ----
    virtual void Update();
    void Attack(int32_t iTarget, int32_t iShotId, int32_t iShotType);
    void Call();
    bool IsNormalStatus() const {
        return m_fishStatus != FishStatus::DEAD_FISH_STATUS && m_fishStatus != FishStatus::FISH_DESTROY_STATUS;
    }
    void HandleUt();
    void ShowUt();
    void ChangeSpeed(int32_t iNum);
    void Frozen(int32_t remainFrames);
    void Do_ShowActEnd();
    // The rotation from Euler degrees (q.x, fY, q.z), q the transform's current
    // rotation: quaternion components read as angles, as the game does.
    static void SetFishRotation(engine::Transform* transform, float fY);
    // The first index whose running sum of rates exceeds randomRate; -1 when none.
    static int32_t SearchSpeakIndex(const std::vector<int32_t>& rate, int32_t randomRate);
    engine::Vector3 GetFish2DPosition();
    bool IsFourCameraLook() const { return m_iFishType == 56; }
    std::vector<engine::Vector3> getCollisionPoint() const;
    float GetDiffDepth();
    engine::Vector3 getChuansongNext40FrameTrack() const;
    void SetByWheelEffect(bool bState);

    // ---- what the fish reaches ----
    By_GameContain* gameContainer() const;
    IBy_FishAnimManage* animManage() const;
    static IBy_EffectManager* effectManager();
    // The camera that sees the fish: the background's four-camera for type 56,
    // the main camera otherwise; may be null.
    engine::Camera* fishCamera() const;
    // Whether the server's status store holds the fish still.
    bool IsHeld() const;
    // Seconds of an action as whole logic frames, truncated.
    static int32_t SecondsToFrames(float seconds);
    // Counts the lives of this object: a timer set in one life does nothing in the next.
    uint32_t lifeId() const { return m_iLifeId; }
    std::weak_ptr<int> aliveToken() const { return m_aliveToken; }

protected:
    // The body's action component found and the fish registered with the
    // animation manager (the first part of InitAnim).
    void RegisterAnim();
    void PlayAct(const std::string& actName);
    std::string CurAnimName() const;
    bool HasAct(const std::string& actName) const;
    float AnimTime(const std::string& actName) const;
    void ClearCollision();
    void SetOverlay(float r, float g, float b, float a);
    void StartEntranceShow();
    By_TableItem* currentTable() const;

    By_FishContain* m_pFishContain = nullptr;
    bool m_bIsBoss = false;
    // Jellyfish kinds keep their body's rotation at set-up.
    bool m_bJellyKind = false;

private:
    std::unique_ptr<By_FishTableShared> m_ownShared;  // only without a container
    std::shared_ptr<int> m_aliveToken = std::make_shared<int>(0);
    uint32_t m_iLifeId = 0;
    bool m_bRegistered = false;
};
