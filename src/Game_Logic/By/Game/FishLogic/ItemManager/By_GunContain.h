#pragma once
// The guns of the table's four seats: added and removed as players come and
// go, swapped for a split control while a double or triple shot runs, fired
// when the server reports a shot, and, for the own seat, driven by the
// pointer (hold to fire, click to aim, press to pick a lock fish).
#include <array>
#include <cstdint>

#include "Game_Logic/By/Game/FishLogic/ItemManager/By_TableHooks.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Vector.h"

class By_FishMainLogic;
class By_FishUdpLogic;
class By_GameContain;
class By_GunBase;

class By_GunContain : public IBy_GunContain {
public:
    static constexpr int32_t kSeats = 4;
    static constexpr float kGunY = -97.5f;
    static constexpr int32_t kSpeGunLifeMs = 20000;
    static constexpr int32_t kSpeGunAfterThrowMs = 1500;

    By_GunContain(By_FishMainLogic* mainLogic, By_FishUdpLogic* udpLogic, By_GameContain* contain);
    ~By_GunContain() override;

    engine::Ref<engine::SceneObject> m_gunContain;
    engine::Ref<engine::SceneObject> m_gunPool;
    static inline engine::Vector3 m_leftGunAttackedPos{-2.9f, -98.0f, -4.2f};
    static inline engine::Vector3 m_rightGunAttackedPos{2.9f, -98.0f, -4.2f};
    std::array<engine::Vector3, kSeats> m_arrGunPos{};
    std::array<engine::Ref<By_GunBase>, kSeats> m_arrGun{};
    std::array<engine::Ref<By_GunBase>, kSeats> m_arrOldBackGun{};
    std::array<engine::Ref<By_GunBase>, kSeats> m_arrSplitGun{};
    std::array<engine::Ref<By_GunBase>, kSeats> m_arrSpeGun{};
    std::array<int64_t, kSeats> m_arrSpeGunTime{};  // ms of the fire clock
    By_FishMainLogic* fishMainLogic = nullptr;
    By_FishUdpLogic* fishUdpLogic = nullptr;
    By_GameContain* gameContainer = nullptr;
    bool m_bMouseHold = false;
    std::array<bool, 3> m_arrClickAttackMark{};
    bool bPointerOver = false;

    By_GunBase* OwnGun() const;
    By_GunBase* GunAt(int32_t seat) const;

    void InitGunPos() override;
    void Update() override;
    void CheckControl() override;
    void ExecSendOneShot(int32_t seat) override;
    void Clear() override;
    IBy_Gun* GetGun(int32_t seat) override;
    void ChangeBet(int32_t seat, int64_t betValue) override;
    void AddGunStatus(int32_t seat, int32_t status) override;
    void RemoveGunStatus(int32_t seat, int32_t status) override;
    void SetSplitGunUseLastTargetPos(int32_t seat, bool use) override;

    void AddGun(int64_t betValue, int32_t seat, int32_t displaySeat) override;
    void RemoveGun(int32_t seat) override;
    void ChangeNormalToSplitGun(int64_t betValue, bool self, int32_t seat, int32_t displaySeat, int32_t gunNum);
    void ChangeSplitGunToNormalGun(int32_t seat);
    void GunShot(int32_t seat, bool bSpe, int32_t virtualPos) override;
    void ChangeGun(int32_t seat, int32_t weaponId) override;
    void ChangeThroughGunBody(int32_t seat) override;
    void ChangeNormalGunBody(int32_t seat) override;
    void SetThroughGunEffectShow(int32_t seat, bool show) override;

    // The support weapons of props 365 (mine) and 368 (nuclear bomb).
    void ChangeToSpeGun(int64_t betValue, bool self, int32_t seat, int32_t displaySeat, int32_t propId);
    void ThrowMine(int32_t seat);
    void ThrowNuclear(int32_t seat);

private:
    void JudgeAndFire(By_GunBase* gun);
    void CheckSpeGuns();
    static bool validSeat(int32_t seat) { return seat >= 0 && seat < kSeats; }
};
