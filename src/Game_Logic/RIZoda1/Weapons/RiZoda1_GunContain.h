#pragma once
// The guns of the table's four seats: added and removed as players come and
// go, swapped for a split control while a double or triple shot runs, fired
// when a shot is confirmed, and, for the own seat, driven by the touch once
// per drawn frame (hold to fire, click to aim, press to pick a lock fish).
#include <array>
#include <cstdint>

#include "Game_Logic/RIZoda1/Game/FishLogic/ItemManager/RiZoda1_TableHooks.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Vector.h"

class RiZoda1_FishMainLogic;
class RiZoda1_FishUdpLogic;
class RiZoda1_GameContain;
class RiZoda1_GunBase;

class RiZoda1_GunContain : public IRiZoda1_GunContain {
public:
    static constexpr int32_t kSeats = 4;
    static constexpr float kGunY = -97.5f;

    RiZoda1_GunContain(RiZoda1_FishMainLogic* mainLogic, RiZoda1_FishUdpLogic* udpLogic, RiZoda1_GameContain* contain);
    ~RiZoda1_GunContain() override;

    engine::Ref<engine::SceneObject> m_gunContain;
    engine::Ref<engine::SceneObject> m_gunPool;
    static inline engine::Vector3 m_leftGunAttackedPos{-2.9f, -98.0f, -4.2f};
    static inline engine::Vector3 m_rightGunAttackedPos{2.9f, -98.0f, -4.2f};
    std::array<engine::Vector3, kSeats> m_arrGunPos{};
    std::array<engine::Ref<RiZoda1_GunBase>, kSeats> m_arrGun{};
    std::array<engine::Ref<RiZoda1_GunBase>, kSeats> m_arrOldBackGun{};
    std::array<engine::Ref<RiZoda1_GunBase>, kSeats> m_arrSplitGun{};
    std::array<engine::Ref<RiZoda1_GunBase>, kSeats> m_arrSpeGun{};
    std::array<bool, kSeats> m_arrBSpeGun{};
    std::array<int64_t, kSeats> m_speGunTime{};
    RiZoda1_FishMainLogic* fishMainLogic = nullptr;
    RiZoda1_FishUdpLogic* fishUdpLogic = nullptr;
    RiZoda1_GameContain* gameContainer = nullptr;
    bool m_bMouseHold = false;
    bool m_bClickAttackMark = false;
    std::array<bool, 3> m_arrClickAttackMark{};
    bool bPointerOver = false;

    RiZoda1_GunBase* OwnGun() const;
    RiZoda1_GunBase* GunAt(int32_t seat) const;

    void InitGunPos() override;
    void Update() override;
    void CheckControl() override;
    void ExecSendOneShot();
    void Clear() override;
    IRiZoda1_Gun* GetGun(int32_t seat) override;

    void AddGun(int64_t betValue, int32_t seat, int32_t displaySeat);
    void RemoveGun(int32_t seat);
    void AddGunStatus(int32_t seat, int32_t status) override;
    void RemoveGunStatus(int32_t seat, int32_t status) override;
    void ChangeNormalToSplitGun(int64_t betValue, bool self, int32_t seat, int32_t displaySeat, int32_t gunNum);
    void ChangeSplitGunToNormalGun(int32_t seat);
    void GunShot(int32_t seat, bool bSpe, int32_t virtualPos, int32_t betMultiply) override;
    void ChangeGun(int32_t seat, int32_t weaponId) override;
    void ChangeBet(int32_t seat, int64_t betValue) override;
    void ChangeThroughGunBody(int32_t seat) override;
    void ChangeNormalGunBody(int32_t seat);
    void SetThroughGunEffectShow(int32_t seat, bool show) override;
    void SetSplitGunUseLastTargetPos(int32_t seat, bool use);

private:
    // Step 4 of the touch check; codes 1 and 3 let go of the hold when asked.
    void JudgeAndFire(RiZoda1_GunBase* gun, bool releaseHold);
    static bool validSeat(int32_t seat) { return seat >= 0 && seat < kSeats; }
};
