#pragma once
// One seat's gun: barrel and base bodies from the object pool, the seat
// marker, status effects, the turn toward a locked fish and the visible shot
// of a confirmed shot (a shot record for the shot container). Deciding to
// fire belongs to the advance gun.
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "Game_Logic/FishShared/FishGunParts.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/ItemManager/RiZoda1_TableHooks.h"
#include "Game_Logic/RIZoda1/Weapons/RiZoda1_GunAnimStatus.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Vector.h"

namespace engine {
class ClipPlayer;
}
class RiZoda1_AutoDisappear;
class RiZoda1_FishBase;
class RiZoda1_GameContain;
class RiZoda1_GunContain;
class RiZoda1_PlayerNode;
class RiZoda1_SpriteAnim;

class RiZoda1_GunBase : public engine::Component, public IRiZoda1_Gun, public FishGunParts {
public:
    static constexpr const char* TAG = "RiZoda1_GunBase ";
    static constexpr const char* ENTER_FINALY = "enterFinaly";
    static constexpr const char* kCrossGun = "gun_crossgun";
    static inline int32_t m_iEnterTime = 0;
    static inline int32_t m_iChangeGunTime = 4;
    static inline std::map<int32_t, engine::Vector2> m_dicGunLevelOffset;

    int32_t m_iVirtualPos = 1;
    bool m_bSelf = false;
    int32_t m_iServerPos = 0;
    int32_t m_iDisplayPos = 0;
    int32_t m_iNowShotMainID = 0;
    engine::Vector3 m_pLastTargetPosition;  // screen point; Init starts it at the screen centre
    bool bUseLastTargetPosition = false;
    RiZoda1_GunAnimStatus m_status = RiZoda1_GunAnimStatus::ENTER;
    engine::Vector3 m_gunStatusOffset;
    std::map<int32_t, engine::Ref<engine::SceneObject>> m_dicStatus;
    engine::Vector3 m_gunBaseOffset;
    engine::Ref<engine::SceneObject> m_pressBtn;
    engine::Vector3 m_orignAimCtrolScale;
    engine::Ref<engine::SceneObject> m_selectPanel;
    engine::Ref<engine::ClipPlayer> m_pAniInfo;
    engine::Ref<engine::SceneObject> m_changeGunEff, m_ruzuoGunEff, m_fireEff;
    engine::Ref<RiZoda1_SpriteAnim> m_fireEffAnim;
    engine::Ref<engine::SceneObject> m_effSpare2, m_effSpare3;
    engine::Ref<RiZoda1_AutoDisappear> m_autoDisappear, m_autoruzuoDisappear, m_autofireDisappear, m_autoEffSpare2,
        m_autoEffSpare3;
    RiZoda1_GunContain* gunContainer = nullptr;
    std::shared_ptr<RiZoda1_PlayerNode> playerNode;

    // ---- virtual operations, in their table order ----
    virtual void SetAssetGunPool(engine::SceneObject* objPool);
    virtual void Init(int64_t iBetValue, int32_t iPos, int32_t iDisplayPos, engine::SceneObject* parentObj);
    virtual void InitGunExtraRes();
    virtual void PlaySpareEff(int32_t iSpareNum);
    virtual void Destroy();
    virtual void DestroyGunRes();
    virtual void Fire(bool bSpe, int32_t iVirtualPos, uint8_t cBetMultiply);
    virtual bool InStatus(int32_t iStatus) const;
    virtual void AddStatus(int32_t iStatus);
    virtual void RemoveStatus(int32_t iStatus);
    virtual void UtGun();
    virtual void ChangeBet(int64_t iBetValue);
    virtual int32_t JudgeAttack();
    virtual int32_t CheckAttackCondition();
    virtual void FireSendMsg(engine::Vector3 /*cursorScreenPosition*/) {}
    virtual void DesplaySeatPos(int32_t iDisplayPos);
    virtual void ChangeSeat(int32_t iDisplayPos);
    virtual void Hide();
    virtual void Show();
    virtual void ReInitGunBody(int32_t toWeaponId);
    virtual void ChangeThroughGunBody();
    virtual void SetThroughGunEffectShow(bool bShow);
    virtual void ChangeNormalGunBody();
    virtual void SetPauseFire(bool /*bIsPause*/) {}
    virtual bool CheckWaitForLock() { return false; }
    virtual bool HasLockedFish() const { return lockedFish() != nullptr; }
    void ClearLockedFish(int32_t gunPos) override;
    void SetLockedFish(int32_t gunPos, RiZoda1_FishBase* fish) override;

    // ---- non-virtual ----
    // The seat's lock of this barrel (the player's lockedFish entry).
    RiZoda1_FishBase* lockedFish() const;
    void setLockedFish(RiZoda1_FishBase* fish);
    RiZoda1_GunAnimStatus CurGunStatus() const { return m_status; }
    engine::Vector3 pLastTargetPosition() const { return m_pLastTargetPosition; }
    engine::Vector3 GetGun3DPosition() const;
    void ShowGun();
    void PlayGunActionTake();
    void InitGunRes();
    void InitAniComponent();
    void AppointExtraView();
    void ReleaseGameObject();

    // UTC milliseconds, the clock of the fire intervals.
    static int64_t FireClockMs();
    // The fish word of the lock notice: sub id << 9 | main id << 14, and the
    // type << 2 except in game 56.
    static int32_t LockFishInfo(const RiZoda1_FishBase& fish);
    // A display seat's gun point (the container's m_arrGunPos).
    engine::Vector3 SlotPosition(int32_t slot) const;
    RiZoda1_GameContain* gameContainer() const;

protected:
    std::string BarrelKey(int32_t weaponId) const;
    // The pool key a barrel goes back under, from its name.
    std::string ReturnKeyOf(const engine::SceneObject& body) const;
    void SwapBarrel(const std::string& key, const char* name);
    static void Replay(engine::SceneObject* eff, RiZoda1_AutoDisappear* timer);
    void SetMarkerPart(int32_t iStatus, bool show);
    static engine::SceneObject* Part(engine::SceneObject* root, const std::string& name);
};
