#pragma once
// One fish of the second fishing game: a plain object whose body is a pooled
// scene object. The fish container sets it up from a creation record, calls
// Update once per 50 ms logic frame and UtTrack once per fixed step, and
// recycles it by type once it reaches FISH_DESTROY_STATUS; one object serves
// many fish in turn. Every fish kind derives from it. Counters count logic
// frames.
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <queue>
#include <string>
#include <vector>

#include "Game_Logic/RIZoda1/Game/FishLogic/Collision/RiZoda1_CollisionPoint.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/FishAnimation/RiZoda1_FishAnimManage.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/FishTrack/RiZoda1_FishTrack.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/FishTrack/RiZoda1_TrackControler.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/ItemManager/RiZoda1_GameFishData.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/PersistProfiles/RiZoda1_ProfileRecords.h"
#include "Game_Logic/FishShared/FishPortalLook.h"
#include "Game_Logic/Utils/FishMainStatus.h"
#include "Game_Logic/Utils/ScreenProjection.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Vector.h"
#include "engine/core/Hook.h"

namespace engine {
class Camera;
class ClipPlayer;
class Material;
class Renderer;
class Transform;
}  // namespace engine

class RiZoda1_FishContain;
class RiZoda1_GameContain;
class RiZoda1_TableItem;
class RiZoda1_FishConfig;
class IRiZoda1_FishTollGate;
struct RiZoda1_FishGeneralInfo;
struct RiZoda1_FishShotGeneralInfo;

class RiZoda1_FishBase : public engine::Component,
                         public RiZoda1_IBumped,
                         public RiZoda1_FishAnimSlots,
                         public FishPortalLook {
public:
    using FishStatus = FishMainStatus;
    enum class FishSpeakType : int32_t { NONE = 0, NOT_HIT = 1, HIT = 2, NORMAL = 3, DEAD = 4 };

    static constexpr const char* TAG = "RiZoda1_FishBase ";
    static constexpr const char* FISH_OUT_BOARD = "fishOutBoard";
    static constexpr const char* FISH_SPEAK = "fishSpeak";
    static constexpr const char* FISH_POSITION_CHANGE = "fishPositionChange";
    static constexpr const char* FISH_SPEAK_FINALY = "fishSpeakFinal";
    static constexpr const char* FISH_ATTACK = "FishAttack";
    static constexpr int32_t BY_FPS = 20;
    static constexpr int32_t BY_TIMEPS = 50;
    static constexpr int32_t HIT_TIME = 5;
    // Extra-info bits: a boss carries both of kBossBits, a god-lamp fish kGodLampBit.
    static constexpr int32_t kBossBits = 0x0A;
    static constexpr int32_t kGodLampBit = 0x40;
    static constexpr int32_t kMaxCollisionBones = 10;
    static constexpr int32_t kNormalSpeakTime = 160;
    static constexpr int32_t kOtherSpeakTime = 60;
    static constexpr int32_t kLongLife = 600000;  // stone bosses and spirits never run out of track

    // Per-type lengths shared by every fish of a type; they outlive a table,
    // so a new game (and a test) starts them over with ResetTypeTables.
    static inline std::map<int32_t, int32_t> m_iTotalDeadTimes;
    static inline std::map<int32_t, int32_t> m_iTotalHitTimes;
    static void ResetTypeTables();

    explicit RiZoda1_FishBase(RiZoda1_FishContain* contain);
    ~RiZoda1_FishBase() override;
    RiZoda1_FishBase(const RiZoda1_FishBase&) = delete;
    RiZoda1_FishBase& operator=(const RiZoda1_FishBase&) = delete;

    // ---- data ----
    // What the fixed step and the logic frame read of every fish, side by side:
    // a frame runs through a thousand fish, and each line they share is one
    // memory wait fewer.
    FishStatus m_fishStatus = FishStatus::NORMAL_FISH_STATUS;
    int32_t m_iFishType = -1;
    int32_t m_iMainID = 0;
    int32_t m_iSubID = 0;
    int32_t m_iExistFrames = 0;
    float m_fNormalUtCountNum = 0;
    bool m_bCycle = false;
    int32_t frozenRemainFrames = 0;
    int32_t showRemainFrames = 0;
    int32_t iHitColorTime = -1;
    int32_t m_iLastHitTime = 0;
    const int32_t m_iHitEffTime = 0;
    int32_t m_iLastHitFlashTime = 10;
    const int32_t m_iHitFlashTime = 10;
    FishSpeakType m_curSpeakType = FishSpeakType::NONE;
    int32_t m_iSpeakTime = 0;
    bool m_bGroupSubFish = false;
    RiZoda1_TableItem* tableItem = nullptr;
    RiZoda1_FishContain* fishContain = nullptr;
    engine::Vector3 trackPosition{0, 0, 0};
    engine::Vector3 lastPosition{0, 0, 0};
    engine::Ref<engine::SceneObject> m_pFishBodyInfo;
    RiZoda1_Outline m_lisCollisionPoint;  // screen pixels
    std::vector<engine::Ref<engine::Transform>> m_lisCollsion3dPoint;
    RiZoda1_TrackControler m_fishTrackControler;

    int32_t m_iAppearTimes = 0;
    int32_t m_iTrackID = 0;
    float m_iXMov = 0;
    float m_iYMov = 0;
    float m_iX = 0;
    float m_iY = 0;
    int32_t m_iLastX = 0;
    int32_t m_iLastY = 0;
    float m_fFishDepth = -98;
    int32_t m_iDeadPos = -1;
    uint32_t m_iDeadWithProInfo = 0;
    uint32_t m_iDeadWithProWeapon = 0;
    double m_dDeadReviseGapX = 0;
    double m_dDeadReviseGapY = 0;
    float m_dAngleValue = 0;
    int32_t m_iGold = 0;
    bool m_bGoldFountain = false;
    int32_t m_iTotalOutBoardTime = 30;
    int32_t m_iCurOutBoardTime = 0;
    bool m_IsStoneBoss = false;
    bool m_IsSoul = false;
    int32_t iGodLamp = 0;
    int32_t m_iExtraInfo = 0;
    bool m_bBigFish = false;
    RiZoda1_FishTrack m_trackFish;
    std::queue<std::shared_ptr<RiZoda1_FishShotGeneralInfo>> m_queFishShotGenerals;
    std::map<RiZoda1_FishSpeStatus, engine::Ref<engine::SceneObject>> m_dicSpeStatus;
    std::string m_key;
    engine::Ref<engine::SceneObject> m_pAutoFirePos;
    engine::Ref<engine::SceneObject> m_pRealyAutoFirePos;
    engine::Ref<engine::Transform> m_pFishBodyChild;
    engine::Ref<engine::Transform> m_pFishBodyDieScale;
    bool m_bGlobalStop = false;
    int32_t m_iCurDeadTime = 0;
    int32_t m_iCurHitTime = 0;
    int32_t m_iCurAppearTime = 0;
    engine::Ref<engine::Renderer> m_fishRender;
    std::shared_ptr<engine::Material> m_orginMaterial;
    std::string m_orginShader;
    std::string m_freezeBeforeAnimName;
    engine::Ref<engine::SceneObject> eff_jiansu;
    int32_t m_iDeadDelay = 0;
    bool m_bMan = true;
    int64_t m_iExtraMy = 0;
    int32_t m_iLastPos = -1;
    int64_t m_iLastBetValue = -1;
    int32_t m_iShotID = 0;
    bool m_bLastMatchShot = false;
    engine::Ref<engine::Transform> tm_FishType_2Lv;
    engine::Ref<engine::Transform> tm_eff_show_0, tm_eff_show_1, tm_eff_show_2, tm_eff_show_3, tm_eff_show_4,
        tm_eff_show_5, tm_eff_show_6;
    int32_t m_iRandomActCounter = 0;
    engine::Ref<engine::SceneObject> eff_coins;
    std::shared_ptr<RiZoda1_FishAttribute> attribute;
    RiZoda1_FishConfig* globalParam = nullptr;
    engine::Vector3 m_vecDiffPos{0, 0, 0};
    engine::Vector3 m_vecCameraPos{0, 0, 0};
    bool m_bLeave = false;
    engine::Ref<engine::ClipPlayer> m_pAnimActEffect;

    RiZoda1_FishContain* fishContainer() const { return fishContain; }
    virtual bool IsBoss() const { return (m_iExtraInfo & kBossBits) == kBossBits; }
    bool IsGodLamp() const { return (m_iExtraInfo & kGodLampBit) != 0; }

    // ---- collision interface ----
    const RiZoda1_Outline& GetCollision() override { return m_lisCollisionPoint; }

    // ---- virtual operations ----
    virtual bool SetFishInfo(const RiZoda1_FishGeneralInfo& info);
    virtual std::string GetKey();
    virtual void InitShader();
    virtual void InitAnim();
    virtual void Dead(bool bMan, int64_t iExtraMy, int32_t iDeadDelay);
    virtual bool AttackTargetCheck(int32_t iTarget);
    virtual void Hit();
    virtual void AddSpeStatus(RiZoda1_FishSpeStatus status);
    virtual void RemoveSpeStatus(RiZoda1_FishSpeStatus status);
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
    virtual void HandleAddFishAttackStatus();
    virtual void HandleAddDefenseStatus();
    virtual void HandleAddFreezeStatus();
    virtual void HandleAddShowStatus();
    void Do_ShowActEnd() override;
    virtual void HandleRemoveIceStatus();
    virtual void HandleRemoveElectricStatus();
    virtual void HandleRemoveDefenseStatus();
    virtual void HandleRemoveFreezeStatus();
    virtual void HandleRemoveShowStatus();
    virtual bool ChangeFishStatus(FishStatus next);
    virtual void SpasticityUt();
    virtual void UtTrack();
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

    // ---- other operations ----
    virtual void Update();
    virtual void BossDisappear(bool bMan, int64_t iExtraMy, int32_t iDeadDelay);
    virtual void Frozen(int32_t remainFrames);
    void PlayShow(int32_t remainFrames);
    void ResetShow();
    void SkipBossAppear() { m_iCurAppearTime = 500; }
    bool IsNormalStatus() const {
        return m_fishStatus != FishStatus::DEAD_FISH_STATUS && m_fishStatus != FishStatus::FISH_DESTROY_STATUS;
    }
    void Attack(int32_t iTarget, int32_t iShotId, int32_t iShotType);
    void Call();
    void HandleUt();
    void ShowUt();
    void CheckFishTrackEnd();
    void HandleDisappear(bool bMan, int64_t iExtraMy);
    void SetAnimSpeed(int32_t percent);
    void ChangeSpeed(int32_t iNum);
    void SetByWheelEffect(bool bState);
    static void SetFishRotation(engine::Transform* transform, float yaw);
    engine::Vector3 GetFish2DPosition();
    static bool IsFishVisible(const engine::Camera* camera, const engine::SceneObject* body);
    float GetDiffDepth();
    float GetDiffDepth1();
    bool IsFourCameraLook() const { return false; }
    void AnimPause(bool) {}
    void DelayDestroy();
    // Where the god-lamp portal opens: the track point 17 points ahead.
    virtual engine::Vector3 getChuansongNext40FrameTrack() const;
    // The outline in screen pixels as (x, y, 0), in outline order.
    virtual std::vector<engine::Vector3> getCollisionPoint();
    // Asks the memory for what the outline reads, for a container to call a
    // fish ahead of the one it runs: the bones lie apart, and waiting for them
    // fish by fish costs more than the outline's sums. Changes nothing.
    void PrefetchOutline() const;
    // The same a step further ahead: the bone list itself, each of its lines
    // (a handle is three words: eight bones span three or four).
    void PrefetchOutlineList() const {
        const char* from = reinterpret_cast<const char*>(m_lisCollsion3dPoint.data());
        const char* end = from + m_lisCollsion3dPoint.size() * sizeof(m_lisCollsion3dPoint[0]);
        for (const char* at = from; at < end; at += 64) __builtin_prefetch(at);
        if (from != end) __builtin_prefetch(end - 1);
    }
    // And a step before that: where the fish keeps the list and what the
    // outline was last worked out from.
    void PrefetchOutlineHolder() const;

    // ---- what the fish reaches ----
    RiZoda1_GameContain* gameContainer() const;
    RiZoda1_FishAnimManage* animManage() const;
    IRiZoda1_FishTollGate* tollGate() const;
    engine::Camera* mainCamera() const;
    // Whether the server's status book holds the fish still.
    bool IsHeld() const;
    bool HasSpeStatus(RiZoda1_FishSpeStatus status) const;
    // Seconds as whole logic frames, truncated.
    static int32_t SecondsToFrames(float seconds);
    // The pool key of the type's body.
    static std::string ModelKey(int32_t fishType);
    // An action name of the manager's table by its position.
    static const std::string& ActName(int32_t index);
    uint32_t lifeId() const { return m_iLifeId; }

    // Draws of RandomBelow come from here when set, else from the engine's
    // random state: only tests fill it (to script the draws).
    static inline engine::Hook<int32_t(int32_t)> s_randomSource{"RiZoda1_FishBase::s_randomSource", "RIZoda1", engine::HookUse::Watch};

protected:
    // The fish's actions, through the animation manager.
    virtual void PlayAct(const std::string& actName);
    virtual std::string CurAnimName() const;
    virtual bool HasAct(const std::string& actName) const;
    virtual float AnimTime(const std::string& actName) const;
    void ClearCollision();
    // The track point at the swim count into m_iX, m_iY and the heading (a
    // group member adds its offset); kinds that stand still read it so.
    void ReadTrackPoint();
    // A death (or, with `leave`, a leaving) now or after `iDeadDelay` frames.
    void EndLife(int32_t iDeadDelay, bool leave);
    void SetOverlay(float r, float g, float b, float a);
    void SetHitFloat(float v);
    void ClearSpeech();
    void AddFadeOut(float period);
    static void SetActive(engine::Transform* t, bool on);
    RiZoda1_TableItem* currentTable() const;
    // A draw from 0 to n - 1 of the engine's seeded source.
    static int32_t RandomBelow(int32_t n);

    bool m_bJellyKind = false;  // jellyfish kinds keep their body's rotation

private:
    // The steps of SetFishInfo, in their order.
    void ResetLifeState();
    void TakeGeneralInfo(const RiZoda1_FishGeneralInfo& info);
    int32_t PlaceOnTrack(const RiZoda1_FishGeneralInfo& info, engine::Transform* tm);
    void PoseBody(engine::SceneObject* body, engine::Transform* tm);
    void FindStatusEffects(engine::Transform* tm);
    void CollectCollisionPoints(engine::Transform* tm);
    void StartLife(const RiZoda1_FishGeneralInfo& info, int32_t startFrame);
    void StartSpeaking();

    // What the outline was last worked out from: the fixed step and the logic
    // frame both ask for it, and where nothing was written below the bones'
    // topmost transform between them (its tree stamp) nor the camera moved,
    // the pixels would come out the same, so the second keeps them.
    struct OutlineSource {
        bool valid = false;
        bool swam = false;  // the track moved the body since: what the prefetches expect to be read
        uint8_t count = 0;
        uint16_t present = 0;  // one bit per bone that was alive
        uint32_t stamp = 0;
        engine::Ref<engine::Transform> top;  // the root above the one parent all its bones share
        std::array<const engine::Transform*, kMaxCollisionBones> bones{};
        std::array<RiZoda1_CollisionPoint, kMaxCollisionBones> pixels{};  // what it wrote: kept only while untouched
        std::array<unsigned char, sizeof(ScreenProjection)> camera{};
    };
    bool OutlineUnchanged(const ScreenProjection& projection) const;
    void KeepOutlineSource(const ScreenProjection& projection, const engine::Transform* parent, bool oneParent);

    OutlineSource m_outlineSource;
    std::shared_ptr<int> m_aliveToken = std::make_shared<int>(0);
    uint32_t m_iLifeId = 0;
    bool m_bRegistered = false;
};
