#pragma once
// One seat's gun: barrel and base bodies from the object pool, the seat
// marker, status effects, the turn toward a locked fish, and the visible shot
// of an accepted shot (a shot record for the shot container). The decision
// to fire belongs to the player gun.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "Game_Logic/By/Game/FishLogic/ItemManager/By_TableHooks.h"
#include "Game_Logic/FishShared/FishGunParts.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Vector.h"

namespace engine {
class ClipPlayer;
}
class By_AutoDisappear;
class By_FishBase;
class By_GameContain;
class By_GunContain;
class By_PlayerNode;
class By_SpriteAnim;

enum class By_GunAnimStatus : int32_t { ENTER = 0, NORMAL = 1, CHANGE_GUN = 2, ATTACK = 3, SPLIT = 4, DESTROY = 5 };

class By_GunBase : public engine::Component, public IBy_Gun, public FishGunParts {
public:
    static constexpr const char* TAG = "By_GunBase ";
    static constexpr const char* kCrossGun = "gun_crossgun";
    static constexpr const char* kCrossGunPath = "by/game/gun_info/prefab/gun_crossgun";

    int32_t m_iVirtualPos = 1;
    bool m_bSelf = false;
    int32_t m_iServerPos = 0;
    int32_t m_iDisplayPos = 0;
    engine::Vector3 m_pLastTargetPosition{-1, -1, 0};
    bool bUseLastTargetPosition = false;
    By_GunAnimStatus m_status = By_GunAnimStatus::ENTER;
    std::map<int32_t, engine::Ref<engine::SceneObject>> m_dicStatus;
    engine::Vector3 m_gunBaseOffset;
    engine::Ref<engine::ClipPlayer> m_pAniInfo;
    engine::Ref<engine::SceneObject> m_changeGunEff, m_ruzuoGunEff, m_fireEff, m_effSpare2, m_effSpare3;
    engine::Ref<By_SpriteAnim> m_fireEffAnim;
    engine::Ref<By_AutoDisappear> m_autoDisappear, m_autoruzuoDisappear, m_autofireDisappear, m_autoEffSpare2,
        m_autoEffSpare3;
    By_GunContain* gunContainer = nullptr;
    std::shared_ptr<By_PlayerNode> playerNode;

    // ---- virtual operations, in their table order ----
    virtual void SetAssetGunPool(engine::SceneObject* objPool);
    virtual void Init(int64_t iBetValue, int32_t iPos, int32_t iDisplayPos, engine::SceneObject* parentObj);
    virtual void InitGunExtraRes();
    virtual void PlaySpareEff(int32_t iSpareNum);
    virtual void Destroy();
    virtual void DestroyGunRes();
    virtual void Fire(bool bSpe, int32_t iVirtualPos);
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
    void Show() override;
    virtual void ReInitGunBody(int32_t toWeaponId);
    virtual void ChangeThroughGunBody();
    virtual void SetThroughGunEffectShow(bool bShow);
    virtual void ChangeNormalGunBody();
    virtual void SetPauseFire(bool /*bIsPause*/) {}
    virtual bool CheckWaitForLock() { return false; }
    virtual bool HasLockedFish() const { return lockedFish() != nullptr; }
    void ClearLockedFish(int32_t gunPos) override;
    void SetLockedFish(int32_t gunPos, By_FishBase* fish) override;

    // ---- non-virtual ----
    By_FishBase* lockedFish() const;
    void setLockedFish(By_FishBase* fish);
    By_GunAnimStatus CurGunStatus() const { return m_status; }
    engine::Vector3 GetGun3DPosition() const;
    void InitGunRes();
    void InitAniComponent();
    void AppointExtraView();
    void PlayGunActionTake();
    void ShowGun();
    void ReleaseGameObject();

    // Milliseconds of the fire clock (monotonic), never 0.
    static int64_t FireClockMs();
    // The world position of a seat slot (the container's gun positions).
    engine::Vector3 SlotPosition(int32_t slot) const;

protected:
    By_GameContain* gameContainer() const;
    std::string BarrelPath(int32_t weaponId) const;
    void SwapBarrel(const std::string& path, const char* name);
    static void Replay(engine::SceneObject* eff, By_AutoDisappear* timer);
    void SetMarkerHighlight(int32_t iStatus, bool show);

private:
    // The fish word of messages 6 and 70; none when the main id does not fit.
    static std::optional<uint32_t> FishWord(const By_FishBase& fish);
};
