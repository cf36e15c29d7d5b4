#pragma once
// The gun of one seat: its pooled barrel and base, the seat marker and the
// status effects, seat placement (seats 2 and 3 face the other way), barrel
// changes, animations, effects and sounds; and its firing side: fire gating,
// aiming, the per-frame update, the locked fish with its lock notice, and the
// confirmed shot turned into a shot record. The container owns and drives it
// on the main thread; the base sends nothing (`FireSendMsg` is empty).
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "Game_Logic/FishShared/FishGunParts.h"
#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_SeatGun.h"
#include "engine/core/Object.h"
#include "engine/core/Vector.h"

namespace engine {
class SceneObject;
class Transform;
class ClipPlayer;
class SkeletonPlayer;
class StateAnimator;
}  // namespace engine
class QARV_AutoDisappear;
class QARV_GameContain;
struct QARV_Last_ShotInfo;

// Effect statuses of a gun (no 7).
struct QARV_GunStatus {
    static constexpr int32_t GUNBASE_NORMAL_STATUS = 0, GUNBASE_SPEED_STATUS = 1, GUNBASE_DOUBLESHOT_STATUS = 2,
                             GUNBASE_TOPSPEED_STATUS = 3, GUNBASE_TRIBLESHOT_STATUS = 4,
                             GUNBASE_PENETRATE_STATUS = 5, GUNBASE_LOCKFISH_STATUS = 6,
                             GUNBASE_HIGHT_LOCKFISH_STATUS = 8, GUNBASE_VIOLENT_ONE_STATUS = 9,
                             GUNBASE_VIOLENT_TWO_STATUS = 10;
};

class QARV_GunBase : public IQARV_SeatGun, public FishGunParts {
public:
    // m_status values: set up, shown, fired while shown, hidden for a special
    // gun (Show brings it back), destroyed (Show refuses).
    static constexpr int32_t kStatusInit = 0, kStatusShown = 1, kStatusFired = 3, kStatusHidden = 4,
                             kStatusDestroyed = 5;
    static constexpr int32_t m_iCgLockTargetChangeCooldownFrames = 30;
    static constexpr int32_t m_iLockTargetChangeCooldownFrames = 5;
    static constexpr const char* kBarrelRoot = "torvekby1/game/gun_info/prefab/";
    static constexpr const char* kBaseRoot = "torvekby1/game/gun_base/prefab/gun_base_";
    static constexpr const char* kSkeletonPath = "gun_scale/gunInfo_plane/gunInfo_1/paoshen/gunInfo_1/gun_1";
    static constexpr const char* kAniPath = "gun_scale/gunInfo_plane";
    static constexpr int32_t kCannonGroup = 6;

    QARV_GunBase();
    ~QARV_GunBase() override;

    // ---- set-up and tear-down ----
    void SetAssetGunPool(engine::SceneObject* objPool) override { m_poolOjb = objPool; }
    void Init(int64_t iBetValue, int32_t iPos, int32_t iDisplayPos, engine::SceneObject* parentObj) override;
    virtual void InitGunExtraRes();
    void InitGunRes();
    void InitAniComponent();
    void AppointExtraView();
    void Destroy() override;
    virtual void DestroyGunRes();

    // ---- seat display ----
    virtual void DesplaySeatPos(int32_t iDisplayPos);
    virtual void ChangeSeat(int32_t iDisplayPos);
    void Show() override;
    void Hide() override;
    void SetVisible(bool visible) override;

    // ---- barrels ----
    void ReInitGunBody(int32_t toWeaponId) override;
    virtual void ChangeNormalGunBody();
    void ChangeBet(int64_t iBetValue) override;

    // ---- status effects ----
    bool InStatus(int32_t iStatus) override;
    void AddStatus(int32_t iStatus) override;
    void RemoveStatus(int32_t iStatus) override;

    // ---- fire point ----
    void GetGunFirePointInfo(float& fAngle, engine::Vector3& vPos) override;
    engine::Vector3 GetFirePoint();
    engine::Vector3 GetGun3DPosition();

    // ---- animations, effects, sounds ----
    void PlayGunActionTake();
    void PlayFireEffect();
    void PlaySpecialGunAnimation();
    virtual void ForceResetGunAnimation();
    void PlayAnimationSafe(const std::string& animationName);
    virtual void PlaySpareEff(int32_t iSpareNum);
    virtual void SetThroughGunEffectShow(bool bShow);
    virtual void SetLaserEffState1(engine::Transform* trans, bool visible);
    void PlayCgGunAnimator();
    virtual void SetLaserEffState(int32_t) {}
    virtual void FireLaserPerform() {}
    virtual void ChangeLaserGunBody() {}
    void SetPauseFire(bool) override {}
    virtual void RefreshLockTips() {}

    // ---- firing ----
    virtual int32_t CheckAttackCondition();
    int32_t JudgeAttack() override;
    virtual void SetGunRotationNew();
    virtual void SetGunRotation(engine::Vector3 cursorScreenPosition);
    void SetDefaultGunForwardRotation();
    engine::Vector3 GetDefaultGunForwardScreenPosition();
    bool IsValidScreenTargetPosition(engine::Vector3 screenPosition) const;
    bool CanUseDefaultGunForwardRotation();
    void UtGun() override;
    void Fire(bool bSpe, int32_t iVirtualPos, uint8_t cBetMultiply) override;
    void CreateAndAddShot(const QARV_Last_ShotInfo& shotInfo, float fAngle);
    virtual void FireSendMsg(engine::Vector3) {}
    void TryStopLaserBeamEffect(QARV_PlayerNode* pn, bool onlyIfActive);

    // ---- locked fish ----
    IQARV_TableFish* lockedFish();
    bool HasLockedFish() override;
    void SetLockedFish(int32_t lockIndex, IQARV_TableFish* fish) override;
    void ClearLockedFish(int32_t gunPos) override;
    virtual bool RestoreLockedFish(int32_t lockIndex);
    virtual bool ResetLockedFish(int32_t lockIndex);
    bool CheckWaitForLock() override { return false; }
    // main id << 46 | sub id << 36 | type << 18, each masked to its width
    // (18, 10, 18 bits); an id that does not fit is logged.
    static uint64_t PackLockFishInfo(int32_t mainId, int32_t subId, int32_t fishType);

    // ---- special shots ----
    int32_t GetSpecialShot() const { return m_iSpecialSotNum; }
    void AddSpecialShot(int32_t addNum) { m_iSpecialSotNum += addNum; }

    QARV_PlayerNode* playerNode() override;
    int32_t CurGunStatus() const { return m_status; }

    // ---- fields, in declared order ----
    int32_t m_iVirtualPos = 1;
    bool m_bSelf = false;
    int32_t m_iServerPos = 0;
    int32_t m_iDisplayPos = 0;
    engine::Vector3 m_pLastTargetPosition{-1, -1, 0};
    bool bUseLastTargetPosition = false;
    bool m_bPauseFire = false;
    int32_t m_iSpecialSotNum = 0;
    int32_t m_iLockTargetChangeCooldown = 0;
    int32_t m_iNonLaserCheckCount = 0;
    int32_t m_iIdleAnimTimer = 0;
    int32_t m_curGunType = 0;
    engine::Vector3 m_gunPosBias;
    int32_t m_status = kStatusInit;
    std::map<int32_t, engine::Ref<engine::SceneObject>> m_dicStatus;
    engine::Vector3 m_gunBaseOffset;
    engine::Ref<engine::ClipPlayer> m_pAniInfo;
    engine::Ref<engine::SkeletonPlayer> m_specialGunAnimation;
    engine::Ref<engine::StateAnimator> m_cgGunAnimator;  // none is assigned by the gun itself
    engine::Ref<engine::SceneObject> m_changeGunEff, m_ruzuoGunEff, m_fireEff, m_effSpare2, m_effSpare3;
    engine::Ref<QARV_AutoDisappear> m_autoDisappear, m_autoruzuoDisappear, m_autofireDisappear, m_autoEffSpare2,
        m_autoEffSpare3;
    std::array<std::string, 5> shotSoundNames{"sounds@normal_shot", "sounds@lock_shot", "sounds@xl_shot",
                                              "sounds@more_shot", "sounds@link_shot"};
    // The component's enabled flag: hidden and destroyed guns are off.
    bool m_bEnabled = true;

protected:
    QARV_GameContain* gameContain() const;
    int32_t seatNumber();
    // The barrel's pool key for its current name and the seat's weapon.
    std::string barrelKey();
    void releaseBarrel();
    void takeBarrel(int32_t weaponId);
    void restartEffect(engine::SceneObject* eff, QARV_AutoDisappear* auto_);
    void dropIdleTimer();
    void scheduleIdle(float seconds);
    void aimAt(bool handleHold, bool& hadTarget);
    // Turns the barrel toward the locked fish (yaw in the gun's own frame).
    void aimAtLockedFish(QARV_PlayerNode* node, IQARV_TableFish* fish);
    void fireRemoteCg(const QARV_Last_ShotInfo& shot, float angle);
    // Ends with the gun: timers and tweens check it before they touch it.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);

private:
    void set_lockedFish(IQARV_TableFish* fish);
};
