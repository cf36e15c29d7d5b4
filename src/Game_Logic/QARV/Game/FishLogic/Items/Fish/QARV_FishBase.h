/*
 * Declares the shared state and default behaviour of a table fish, with every step that a kind may
 * change left virtual. SetFishInfo prepares the object through the private steps at the end of the
 * class. From then on a status field selects what each update does, and hits, calls, attacks and
 * kills ask for a status change before running their handlers. A kill ends in insideDead, the
 * death clip is counted out by DeadUpdate, and Destory follows. Fields are public and the statics
 * are shared by all fish, so a write to either can be seen well outside this class.
 */
#pragma once
// One fish on the table: identity, track cursor, status with its timers, aim
// and collision points and a pooled body. The fish container sets it up from a
// creation record, runs Update once per fish update and takes the object back
// when it reaches FISH_DESTROY_STATUS; every fish kind derives from it.
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Game_Logic/QARV/Game/FishLogic/FishConfig/QARV_FishConfig.h"
#include "Game_Logic/QARV/Game/FishLogic/FishTrack/QARV_FishTrack.h"
#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_TableInterfaces.h"
#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/IPerformDataHandler.h"
#include "Game_Logic/QARV/Game/FishLogic/PersistProfiles/QARV_FishProfiles.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Entity/Fish/IFishEntityBase.h"
#include "engine/core/Object.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector.h"

namespace engine {
class Camera;
class ClipPlayer;
class StateAnimator;
class MeshFilter;
class Renderer;
}  // namespace engine
class FishPrefabInfo;
class FishRenderer;
class QARV_FishAnimInfo;
class QARV_FishEff;
class ITrackUpdate;

// One friend fish of a split shot.
struct QARV_FriendFishInfo {
    // The distance is in whole screen pixels when a fish camera exists and in whole world units
    // otherwise, so values from different scans may not be comparable.
    int32_t m_iFishType = 0, m_iMainID = 0, m_iSubID = 0, m_iDistanceAsFriend = 0;
    QARV_FriendFishInfo() = default;
    QARV_FriendFishInfo(int32_t fishType, int32_t mainID, int32_t subID, int32_t distanceAsFriend)
        : m_iFishType(fishType), m_iMainID(mainID), m_iSubID(subID), m_iDistanceAsFriend(distanceAsFriend) {}
};

// AddSpeStatus and RemoveSpeStatus act on ice, electric, defense, freeze and dizziness. The
// normal, violent and show values fall through to their default branch and change nothing. This is
// separate from FishStatus, so a fish can be dizzy while its main status is normal.
enum class QARV_FishSpeStatus : int32_t {
    FISH_STATUS_NORMAL = 0,
    ICE_FISH_STATUS = 1,
    ELECTRIC_FISH_STATUS = 2,
    DEFENSE_FISH_STATUS = 3,
    VIOLENT_FISH_STATUS = 4,
    FREEZE_FISH_STATUS = 5,
    SHOW_FISH_STATUS = 6,
    FISH_STATUS_DIZZINESS = 7,
};

// The current speech: ids, the line, its screen position.
struct QARV_FishSpeech {
    // The ids are written when the record is first made. Later speeches replace only the line and
    // the position.
    int32_t mainId = 0, subId = 0;
    QARV_FishSpeakInfo line;
    engine::Vector3 pos;
};

// Three interfaces meet here and many of their functions are thin adaptors over the same public
// fields, so changing a field also changes what the interface getters report.
class QARV_FishBase : public IFishEntityBase, public IQARV_TableFish, public IPerformDataHandler {
public:
    using FishStatus = ::FishStatus;
    // Only HIT, NORMAL and DEAD have a list of lines. HandleSpeak starts nothing for NONE or
    // NOT_HIT.
    enum class FishSpeakType : int32_t { NONE = 0, NOT_HIT = 1, HIT = 2, NORMAL = 3, DEAD = 4 };
    using FishLayer = QARV_FishProfiles::FishLayer;

    // Lengths are counted in SpeakUpdate calls: a hit line started with 60 is over on the 60th
    // call.
    static constexpr int32_t kHitSpeakTime = 60, kNormalSpeakTime = 160, kDeadSpeakTime = 60;
    // The flight takes 40 fewer updates than this value: 200 moves, after which the next
    // BlackHoleUpdate kills the fish.
    static constexpr int32_t kBlackHoleExplosionTime = 240;  // the black hole kind's m_iExplosionEffTime
    static constexpr int32_t kOutBoardFadeUpdates = 10;
    static constexpr int32_t kFaceOutUpdates = 40;
    static constexpr int32_t kMagicLampAppearTimes = 95;

    QARV_FishBase();
    // The destructor has to be defined where ITrackUpdate is a complete type, because the
    // unique_ptr below deletes one and this header only forward declares it.
    ~QARV_FishBase() override;

    // ---- identity and creation data ----
    int32_t m_iFishType = -1;
    // The two ids together identify a fish. Comparing only one of them can match a different fish,
    // which is why CheckIsLockedFish and the friend scan test both.
    int32_t m_iMainID = 0, m_iSubID = 0;
    int32_t m_iTrackID = 0;
    int32_t m_iGold = 0;
    int32_t m_iGuiderType = 0;
    bool m_bCycle = false;
    bool m_bFishSpe = false;
    bool IsBoss = false;
    int32_t iGodLamp = 0;
    bool bGroupMainFish = false;
    std::string m_key;
    QARV_TableItem* tableItem = nullptr;
    FishEntityData _entityData;
    uint32_t m_iTotalBet = 0;
    int32_t m_ShotBet = 0;
    bool bIsLocalFish = false;
    int64_t m_iLastBetValue = -1;
    int32_t m_iBehaveIndex = 0;

    // ---- track and motion ----
    QARV_FishTrack m_trackFish;
    // Position along the track, kept as a float so that fractional speeds add up. GetLaterPosition
    // cuts it to a whole index only for the track lookup.
    float m_fNormalUtCountNum = 0;
    // Track length in the cursor's units. A cursor is on the track while it is at least 0 and
    // below this value.
    int32_t m_iExistFrames = 0;
    engine::Vector3 mTrackOffset;
    // Owned here. GetTrackUpdateItem and TrackUpdate hand out the bare pointer, which must not be
    // deleted or kept beyond this fish.
    std::unique_ptr<ITrackUpdate> _trackUpdate;
    bool m_isNeedRotate180 = false;
    bool mKeepRotationAngle = false, mRotationWithModelAxis = false;
    bool m_subscribedRenderTrackUpdate = false;
    bool mIsFishPause = false;
    float m_dAngleValue = 0;
    engine::Vector3 rotationV;
    float m_fX = 0, m_fY = 0, m_fZ = 0;
    float m_fMoveX = 0, m_fMoveZ = 0, m_fMoveAngle = 0, m_fSpeed = 0.02f, m_fCutUpdate = 0;
    engine::Vector3 m_StartPos, m_EndPos, m_Rot;
    // Each list starts with one zero vector, so index 0 can be read before any track data is
    // stored.
    std::vector<engine::Vector3> arrStartPos{engine::Vector3{}}, arrEndPos{engine::Vector3{}}, arrRot{engine::Vector3{}};
    int32_t m_iChangeCount = 0;
    float m_fOneTrackFrame = 1000;
    int32_t mOutBoardFrameCounter = 0;
    float mOutBoardLeaveBaseSpeed = 1, mOutBoardLeaveAccel = 0.2f;

    // ---- status and timers ----
    FishStatus m_fishStatus = FishStatus::NORMAL_FISH_STATUS;
    int32_t m_iAppearTimes = 0, m_iCurAppearTime = 0;
    bool m_bFaceOut = false;
    int32_t m_iFaceOutTime = 0;
    // m_iCurHitTime counts updates since the last accepted hit and ends the hit status.
    // m_iLastHitTime limits the hit look: it must reach m_iHitEffTime before the renderer is
    // switched to it again.
    int32_t m_iCurHitTime = 0, m_iLastHitTime = 0, m_iHitEffTime = 5;
    // m_iCurDeadTime counts updates of the death clip. m_iDeadDelay holds the spasm updates still
    // to run before the death itself starts.
    int32_t m_iCurDeadTime = 0, m_iDeadDelay = 0;
    // insideDead passes this flag and m_iExtraMoney to HandleDead, so this field decides whether
    // the drop and the depth shift run.
    bool m_bMan = true;
    int64_t m_iExtraMoney = 0;
    int32_t m_iDeadPos = -1, m_iLastPos = -1;
    // Above 0 marks a fish frozen through Frozen. Dead reads it to thaw the fish before the death
    // clip starts.
    int32_t frozenRemainFrames = 0;
    bool m_bFreeze = false;
    int32_t iOneFrameCallTimes = 0;
    bool bLockOneFrame = false;
    // NONE means silent. HandleSpeak sets the kind once a line is really chosen, and SpeakUpdate
    // puts NONE back when the time runs out.
    FishSpeakType m_curSpeakType = FishSpeakType::NONE;
    int32_t m_iSpeakTime = 60;
    // Last chosen index for each kind of speech. When the configuration's speakType is not 0 the
    // next line is this index plus one, wrapping to 0.
    int32_t m_iHitSpeakIndex = 0, m_iDeadSpeakIndex = 0, m_iNormalSpeakIndex = 0;
    // Empty until HandleSpeak first gets past its status, kind and configuration tests. A value
    // here does not prove that a line has been chosen.
    std::optional<QARV_FishSpeech> speakStrAndPos;
    // The target is copied when the black hole takes the fish, and m_vMoveRender is the fixed step
    // added to the body on each update.
    engine::Vector3 m_vBlackHoleTarget, m_vMoveRender;
    int32_t m_iBlackHoleFrame = 0;
    // Selects the stone death in PlayDeadAni, which also needs a child named after the fish type,
    // such as "21_s". Without that child the usual death clip plays.
    bool m_bStoneDead = false;

    // ---- body and components ----
    engine::Ref<engine::SceneObject> m_pFishBodyInfo;
    engine::Ref<FishPrefabInfo> mPrefabInfo;
    engine::Ref<FishRenderer> fishRenderer;
    FishRendererStates m_rendererState = FishRendererStates::Normal;
    engine::Ref<engine::ClipPlayer> m_pAnimation;
    engine::Ref<engine::StateAnimator> m_pAnimator;
    engine::Ref<engine::ClipPlayer> m_pAnimationeff;
    QARV_FishAnimInfo* m_pAnimationInfo = nullptr;
    // Playback speed, used as a divisor when the death length is worked out: 0.5 doubles the
    // length. It should stay above 0.
    float m_fAniSpeed = 0.5f;
    int32_t m_iGlobalUpdateInteral = -1;
    std::string m_freezeBeforeAnimName;
    engine::Ref<engine::Renderer> m_fishRender;
    engine::Ref<engine::MeshFilter> m_mesh;
    // Each of these effect nodes may be empty, so the status handlers test a node before switching
    // it.
    engine::Ref<engine::Transform> m_effFish, eff_jiansu, eff_xuanyun, fishFreezenEff;

    // ---- aim and collision ----
    std::vector<engine::Ref<engine::SceneObject>> m_pAutoFirePos, m_pRealyAutoFirePos;
    // Outlines in whole screen pixels. They are refreshed in place, so they describe the fish as
    // it was at the last projection, not at the moment of reading.
    QARV_Outline m_lisCollisionPoint, m_lisHeadCollisionPoint, m_mouseHitPolygonCache;
    // Both lists stay empty when the prefab info brings its own collision points.
    std::vector<engine::Ref<engine::Transform>> m_lisCollsion3dPoint, m_lisHeadCollsion3dPoint;
    // Fish of differing types come first, from near to far, and repeated types follow, so the list
    // as a whole need not be in order of distance.
    std::vector<QARV_FriendFishInfo> m_lisFriendFish;
    // Scratch value written by whichever fish last ran UpdateFriendFishList. It is the distance to
    // that fish and goes stale with the next scan.
    int32_t m_iDistanceAsFriend = 0;
    int32_t m_iFireTarget = 0;

    // ---- layers and depth ----
    bool IsSpecialLayerFish = false;
    int32_t depthOffset = 0;
    int32_t DepthOffsetMin = 100;

    // ---- perform data ----
    int32_t performBombCount = 3;
    int64_t m_iPerformGold = 1200;  // 64-bit: the server's gold is
    // The defaults pair three values with a count of 3. InitPerformData replaces both together,
    // and the list may end up shorter than the count.
    std::vector<int32_t> performPerTimeValues{300, 400, 500};

    // ---- kept for kinds ----
    int32_t m_iShotID = 0;
    int32_t m_iRateHitMusicRand = 30;
    QARV_FishDeadInfo m_deadInfo;

    // ---- statics ----
    static inline std::map<int32_t, int32_t> m_iTotalDeadTimes, m_iTotalHitTimes, resMap;
    // onBlackHole copies this into the fish, so set it before sending a fish in. A later change
    // does not redirect fish already on their way.
    static inline engine::Vector3 lastBlackHoleTarget{1000, 1000, 1000};
    // Shared scratch space for the friend scan. The pointers do not keep the fish alive and the
    // list is reused by every fish, so two scans must not overlap.
    static inline std::vector<QARV_FishBase*> s_tempFriendCandidates;
    static inline const std::vector<int32_t> smallFishs{21, 8, 10, 24, 48, 22, 12, 25, 63, 45};
    // Holds the result of the latest GetFish2DPosition call, whichever fish made it.
    static inline engine::Vector3 fish2DVector;
    // Aim node names by slot, in step with m_pAutoFirePos: body first, head second. The size of
    // the array also limits how many aim nodes InitAutoFire makes.
    static inline const std::array<std::string, 2> autoFileStr{"realyAutofire1", "realyAutofire2"};
    // Order matters: the search in InitCollsion3dPoint stops at the first name it can't find.
    static const std::array<std::string, 10> collsionStrs, hCollsionStrs;
    static inline std::map<int32_t, std::string> fishPathMap;
    // Every static back to its state at start (tests, a new run).
    static void ResetStatics();

    // ---- life ----
    bool SetFishInfo(QARV_FishGeneralInfo& fishGeneralInfo, engine::SceneObject* parentObj) override;
    virtual void Update();
    void LogicUpdate() override;
    void HandleUpdate();
    void ResetAllOneFrameLock() { iOneFrameCallTimes = 0; }
    virtual void UpdateTransform();
    virtual void Destory();
    void KillEntity() override;

    // ---- status ----
    FishStatus Status() const override { return m_fishStatus; }
    void SetStatus(FishStatus value) override { SetFishStatus(value); }
    void SetFishStatus(FishStatus targetState) override;
    // Returns whether the change was accepted. Hit, Call and Attack run their handlers only on
    // true, so an override that returns true must really have made the change.
    virtual bool ChangeFishStatus(FishStatus changeStatus);
    // Stores the status without any test. The spasm, black hole and destroy steps use it, so an
    // override must still end up storing the value.
    virtual void doChangeStatus(FishStatus changeStatus) { m_fishStatus = changeStatus; }
    bool IsNormalStatus() const;
    bool IsDyingOrGone() const;
    virtual void HandleOutBoard();
    virtual void HandleFaceOut();
    void SetFishIdleStatus();
    virtual void EnterScreenUpdate();
    virtual void FishOutBoardUpdate();
    virtual void FaceOutUpdate();
    // The default ends the call status on its first update. A kind with a longer call has to
    // override this and return to normal itself.
    virtual void CallFishUpdate() { ChangeFishStatus(FishStatus::NORMAL_FISH_STATUS); }
    virtual void ProtectedUpdate() { ChangeFishStatus(FishStatus::PROTECTION_FISH_STATUS); }
    virtual void AttackUt() { ChangeFishStatus(FishStatus::NORMAL_FISH_STATUS); }
    virtual void VoilentUpdate() {}
    virtual void IdleUpdate() {}
    virtual void HandlePauseUpdate();
    virtual void RegisterUpdateEvent();
    void UnregisterUpdateEvent();

    // ---- entity interface properties ----
    uint32_t TotalBet() const override { return m_iTotalBet; }
    void SetTotalBet(uint32_t v) override { m_iTotalBet = v; }
    int32_t ShotBet() const override { return m_ShotBet; }
    void SetShotBet(int32_t v) override { m_ShotBet = v; }
    bool IsLocalFish() const override { return bIsLocalFish; }
    void SetIsLocalFish(bool v) override { bIsLocalFish = v; }
    int64_t LastBetValue() const override { return m_iLastBetValue; }
    void SetLastBetValue(int64_t v) override { m_iLastBetValue = v; }
    bool IsCycleFish() const override { return m_bCycle; }
    void SetIsCycleFish(bool v) override { m_bCycle = v; }
    QARV_TableItem* TableItem() const override { return tableItem; }
    void SetTableItem(QARV_TableItem* v) override { tableItem = v; }
    // Reads m_iLastPos, not m_iDeadPos, so code that sets the seat should go through SetDeadPos.
    int32_t DeadPos() const override { return m_iLastPos; }
    // Both seats: the kill handling's SetDeadPos and the DeadPos property.
    void SetDeadPos(int32_t iDeadPos) override;
    FishRendererStates RendererState() const override { return m_rendererState; }
    void SetRendererState(FishRendererStates v) override { m_rendererState = v; }
    int32_t FireTarget() const { return m_iFireTarget; }

    // ---- queries and hooks ----
    int32_t GetFishType() override { return m_iFishType; }
    int32_t GetFishMainID() override { return m_iMainID; }
    int32_t GetFishSubID() override { return m_iSubID; }
    int32_t GetFishStatus() override { return static_cast<int32_t>(m_fishStatus); }
    FishEntityData GetFishEntityData() override { return _entityData; }
    int32_t GetCurrentFrame() override;
    int32_t GetTotalFrames() override { return m_iExistFrames; }
    engine::Transform* GetRootNode() override;
    engine::Transform* GetPrefabNode() override { return nullptr; }
    IFishPrefabInfo* GetFishPrefabInfo() override;
    virtual engine::SceneObject* GetFishBody();
    virtual std::string GetKey();
    static std::string GetFishPath(int32_t iFishType);
    static engine::SceneObject* PreloadFishBody(int32_t fishType);
    ITrackUpdate* GetTrackUpdateItem() const { return _trackUpdate.get(); }
    FishRenderer* GetFishRenderer() const { return fishRenderer.get(); }
    int64_t GetExtraMoney() override { return 0; }
    virtual int32_t GetPerformBombCount() { return performBombCount; }
    virtual int32_t GetExtraDealyTime() { return -1; }
    // Returning false keeps the body at full size while DeadUpdate counts out the death clip.
    virtual bool GetIfNeedDeadScaleEff() { return true; }
    virtual bool IsPerforming() { return false; }
    // Returning true makes HandleRemoveIceStatus leave eff_jiansu as it is.
    virtual bool IsCantJianSuFish() { return false; }
    bool CanBeLocked() override { return true; }
    virtual bool CanBeExplosion() { return true; }
    virtual bool NeedRound() { return true; }
    virtual bool IfShowSpeFishZhunpan();
    // Both ends count: tracks 7117, 7118, 7119 and 7120.
    bool IsMagicLampFish() const { return m_iTrackID >= 7117 && m_iTrackID <= 7120; }
    bool CheckData(const std::string& fishType, const std::string& mainId, const std::string& subId) const;
    void ShowStoneDead() { m_bStoneDead = true; }
    void BindFishGo(engine::SceneObject*) override {}
    virtual void AddEventListener() {}
    virtual void RemoveEventListener() {}
    void HandleDropByLocal(int64_t, int32_t) override {}
    virtual void HandlePlayHit() {}
    virtual void HandleAttack(int32_t, int32_t, int32_t) {}
    virtual void HandleCall() {}
    virtual void HandleAddIceStatus() {}
    virtual void HandleAddElectricStatus() {}
    virtual void HandleAddDefenseStatus() {}
    virtual void HandleRemoveElectricStatus() {}
    virtual void HandleRemoveDefenseStatus() {}
    virtual void FastAni(float) {}
    virtual void HandleRealDead() {}
    virtual void Shoted() {}
    virtual void ChangeFishType() {}
    virtual void RevertFishType() {}
    static void ClearPathMap() { fishPathMap.clear(); }

    // The type ranges here and below include both ends, so 201 and 247 both match.
    static bool CheckIsDanDan(int32_t t) { return t >= 201 && t <= 247; }
    static bool CheckIsRongYan(int32_t t) { return t >= 1001 && t <= 1100; }
    static bool CheckIsWaterMargin(int32_t t) { return t >= 1501 && t <= 1510; }
    static bool CheckIsPanda(int32_t t) { return t >= 1571 && t <= 1580; }
    static bool CheckIsCommon(int32_t t) { return t == 143; }
    static bool CheckIsMachine(int32_t t) { return t >= 1200 && t <= 1299; }
    static bool CheckIsEnergyCommon(int32_t t) { return (t >= 300 && t <= 303) || t == 693; }

    // ---- motion, layers, animation ----
    float GetSpeed() override;
    virtual void NormalUpdate();
    void InitFishTrackUpdater(const QARV_FishGeneralInfo& fishGeneralInfo);
    engine::Transform* FindModelRotationTrans();
    virtual void GetIndexTrackPoint(float fNormalUpdateCountNum, float& fX, float& fY, float& fZ, float& fAngle);
    engine::Vector4 getChuansongNext40FrameTrack();
    virtual void SetLocalTrackInfo(float fCutUpdate, float fSpeed);
    virtual void UpdateLocalTrack();
    virtual engine::Vector3 GetOutBoardLeaveDirectionAlongTrackEnd();
    virtual void ApplyOutBoardAcceleratedLeaveAlongTrackAngle(float deltaTime);
    virtual void ApplyOutBoardAcceleratedLeave(float deltaTime);
    virtual void SetFishDepth(int32_t depth);
    virtual int32_t GetFishDepth() { return depthOffset; }
    virtual engine::Vector3 ApplyDepthOffset(engine::Camera* camera, engine::Transform* fishTrans);
    virtual void SetFishTransform();
    engine::Vector3 GetFishRot() const;
    virtual FishLayer GetSwimLayer();
    FishLayer GetPerformLayer();
    virtual int32_t GetSwimObjectLayer();
    int32_t GetPerformObjectLayer();
    virtual void SetFishObjectLayer(int32_t layer);
    virtual bool CheckSpecialLayer();
    int32_t GetFishOrderLayer();
    void SetFishNode();
    virtual void InitFishRenderer();
    virtual void InitShader();
    void InitAnim() override;
    virtual void ChangeSpeed(int32_t iNum) override;
    // Overloads the int form. Passing a double is ambiguous between the two, so write 0.5f rather
    // than 0.5.
    virtual void ChangeSpeed(float iNum);
    virtual void PauseAnim();
    virtual void ContinueAni();
    virtual void FadingIn();
    virtual void SetFishBodyVisible(bool visible);

    // ---- aim and collision points ----
    virtual void InitAutoFire();
    virtual void InitAutoFirePos();
    virtual void InitRealyAutoFirePos();
    virtual engine::SceneObject* GetAutoFirePos(int32_t index);
    // A kind that overrides only one of the two forms hides the other from calls made through its
    // own type, unless it adds a using declaration.
    virtual engine::SceneObject* GetAutoFirePos() { return GetAutoFirePos(0); }
    virtual bool SetAutoFirePos(engine::SceneObject* autoFireObj, int32_t index);
    virtual bool SetRealyAutoFirePos(engine::SceneObject* realyAutoFireObj, int32_t index);
    engine::Vector3 GetDefaultAutoFirePosition() override;
    virtual engine::Vector3 GetAutoFirePosition();
    virtual engine::SceneObject* GetRealyAutoFirePos(int32_t pos);
    virtual engine::Vector3 GetFish3DPosition(int32_t iLockTarget);
    engine::Vector3 GetLaterPosition(int32_t num);
    engine::Transform* GetAutoFireTrans();
    int32_t GetAutoFireIndex();
    bool IfHasHeadTarget();
    void ClearAutoFirePos();
    // When true, InitAutoFire hangs each aim node under its fire point after placing it, so the
    // aim node then follows that point.
    virtual bool SetAutoPosAsParent() { return false; }
    virtual void InitCollsion3dPoint();
    virtual void ComputeCollisionPoint();
    // Returns the live list, which is rewritten by ComputeCollisionPoint and emptied on death.
    // Copy it to keep it.
    const QARV_Outline& GetCollision() override { return m_lisCollisionPoint; }
    const QARV_Outline& GetHeadCollision() const { return m_lisHeadCollisionPoint; }
    std::vector<engine::Vector3> getCollisionPoint() const;
    virtual void ClearAllCollisionPoints();
    virtual void BuildMouseHitPolygonCache(engine::Camera* fishCamera);
    virtual bool IsMouseInScreenBounds(engine::Camera* fishCamera, engine::Vector2 mousePos);
    virtual void UpdateFriendFishList();
    // Asks whether enough of the track is left, while CheckIsCanLocked below asks only about the
    // status. Neither covers the other.
    bool CheckCanBeLocked();
    bool CheckIsCanLocked() const;
    bool CheckIsLockedFish(int32_t iMainId, int32_t iSubId) const { return iMainId == m_iMainID && iSubId == m_iSubID; }

    // ---- hits, statuses, death, speech ----
    void Hit() override;
    virtual void SpecialHit();
    virtual void HandleHit();
    virtual void HandleSpecialHit();
    virtual void HitUpdate();
    void Call();
    void Attack(int32_t iTarget, int32_t iShotId, int32_t iSkillType);
    virtual bool AttackTargetCheck(int32_t iTarget);
    virtual void AddSpeStatus(QARV_FishSpeStatus speStatus);
    virtual void RemoveSpeStatus(QARV_FishSpeStatus speStatus);
    virtual void HandleAddDizziness();
    virtual void HandleRemoveDizziness();
    virtual void HandleAddFreezeStatus();
    virtual void HandleRemoveFreezeStatus();
    virtual void HandleRemoveIceStatus();
    void Frozen(int32_t remainFrames) override;
    bool bFreeze() const { return m_bFreeze; }
    void Dead(bool bMan, int64_t iExtraMoney, int32_t iDeadDelay) override;
    // The game container's form (seat in place of the money, which the base does not use).
    void Dead(bool bSelf, int32_t iPos, int32_t iDelayFrame) override { Dead(bSelf, int64_t{iPos}, iDelayFrame); }
    virtual void UniqueDead(bool bMan, int64_t iExtraMoney, int32_t iDeadDelay, int32_t iPos);
    // Shared last step of every kill path: direct, delayed and black hole.
    void insideDead();
    virtual void SpasticityUpdate();
    virtual void DeadUpdate();
    virtual void HandleDead(bool bMan, int64_t iExtraMoney);
    virtual void PlayDeadAni();
    virtual void HandleDrop(int64_t iExtraMoney);
    virtual void onBlackHole(bool bMan, int64_t iExtraMoney);
    virtual void BlackHoleUpdate();
    engine::Vector3 GetFish2DPosition(engine::Vector3 targetPos);
    virtual void HandleSpeak(FishSpeakType fishSpeakType);
    void SpeakUpdate();
    virtual engine::Vector3 GetSpeakPos();
    // Returns the chosen index, or -1 when the roll selects nothing.
    static int32_t SearchSpeakIndex(const std::vector<QARV_FishSpeakInfo>* rate, int32_t randomRate,
                                    int32_t curSpeakIndex, int32_t speakType);
    static int32_t SearchSpeakIndex(const std::vector<int32_t>* rate, int32_t randomRate, int32_t curSpeakIndex,
                                    int32_t speakType);
    static bool SearchHitMusicIndex(const std::vector<int32_t>* rate, int32_t randomRate);
    void InitPerformData(const KillSpecialFishDetailhNoticeDef& msg) override;
    int32_t GetHP();
    // Gives 1, -1 or 0 by m_iGold, lower gold first. Both pointers must be valid.
    static int32_t Compare(const QARV_FishBase* fish1, const QARV_FishBase* fish2);
    // The struct keyword declares the type in the enclosing namespace, so it can be named here
    // ahead of its definition below the class.
    static void ChangeDeadInfo(struct QARV_DeadPropIds& deadInfo, int32_t propCardId);

    // ---- the entity contract's base operations ----
    bool BaseSetFishInfo(QARV_FishGeneralInfo& info, engine::SceneObject* parent) override {
        // The qualified name turns off virtual dispatch. A kind's own SetFishInfo can therefore
        // call this without calling itself again; BaseInitAnim and BaseDead work the same way.
        return QARV_FishBase::SetFishInfo(info, parent);
    }
    void BaseInitAnim() override { QARV_FishBase::InitAnim(); }
    void BaseDead(bool bMan, int64_t iExtraMoney, int32_t iDeadDelay) override {
        QARV_FishBase::Dead(bMan, iExtraMoney, iDeadDelay);
    }
    int32_t FishType() const override { return m_iFishType; }
    engine::SceneObject* FishBodyInfo() const override { return m_pFishBodyInfo.get(); }
    engine::ClipPlayer* FishAnimation() const override { return m_pAnimation.get(); }
    engine::StateAnimator* FishAnimator() const override { return m_pAnimator.get(); }
    void SetFishAnimator(engine::StateAnimator* animator) override;
    void ClearFromAnimManage() override;
    void RegisterToAnimManage() override;
    float NormalUtCountNum() const override { return m_fNormalUtCountNum; }
    int32_t ExistFrames() const override { return m_iExistFrames; }
    double AngleValue() const override { return m_dAngleValue; }
    ITrackUpdate* TrackUpdate() const override { return _trackUpdate.get(); }

protected:
    // The fish configuration of the type, when the profiles have one.
    const QARV_FishConfig* FishConfig() const;
    // May be null, and callers handle that by skipping the step or using a zero vector.
    engine::Transform* BodyNode() const;
    engine::Transform* FindNode(const std::string& name) const;
    bool LayerOrderCamera(engine::Camera*& camera) const;
    // Number of HitUpdate calls that the hit status lasts.
    int32_t HitLength() const;

    std::optional<QARV_FishConfig> m_config;  // looked up at set-up

private:
    // The steps of SetFishInfo, in their order.
    void ResetLifeState();
    void TakeGeneralInfo(const QARV_FishGeneralInfo& info);
    void TakeKindSettings();
    void PoseBody(engine::SceneObject* body, engine::SceneObject* parentObj);
    void TakeExtraInfo(const QARV_FishGeneralInfo& info);
    void InitBodyParts(const QARV_FishGeneralInfo& info);
    void StartLife(QARV_FishGeneralInfo& info);
};

// The two prop ids of a death record, as ChangeDeadInfo swaps them.
struct QARV_DeadPropIds {
    // The first id is the one in force: ChangeDeadInfo moves the requested card there. The main
    // and sub ids below serve only its error message.
    int32_t iPropOneId = 0, iPropTwoId = 0;
    int32_t iMainID = 0, iSubID = 0;
};
