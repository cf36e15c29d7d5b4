/*
 * Plays a seat's gun by storing what it is told in plain fields that a test reads back. Locked
 * fish are the exception: they live in the seat's QARV_PlayerNode, which the gun finds through the
 * main logic by its server seat, so Init has to give it that seat first. For the local player a
 * lock also goes on to the table effects and, when there is a fish, to the server as a notice.
 */
#pragma once
// A seat gun for the table and handler tests: it keeps what the container
// and the handlers ask of it (statuses, bet, barrel, the seat's lock slots,
// shots fired) and fires nothing itself. The real guns have their own tests.
#include <algorithm>
#include <set>

#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_GunContain.h"
#include "Game_Logic/QARV/Game/FishLogic/QARV_PlayerNode.h"
#include "Game_Logic/QARV/Game/FishLogic/QARV_SeatSupport.h"
#include "Game_Logic/QARV/Game/UdpSocketMsg/QARV_UdpPacked.h"

namespace seatfixture {

class RecordingGun : public IQARV_SeatGun {
public:
    void Init(int64_t betValue, int32_t serverSeat, int32_t displaySeat, engine::SceneObject* parent) override {
        m_iBetValue = betValue;
        m_iPos = serverSeat;
        m_iDisplayPos = displaySeat;
        m_parent = parent;
    }
    void SetAssetGunPool(engine::SceneObject* pool) override { m_pool = pool; }
    void UtGun() override {}
    void Fire(bool, int32_t, uint8_t) override { ++m_iFired; }
    void Destroy() override { m_bShown = false; }
    bool InStatus(int32_t status) override { return m_statuses.count(status) != 0; }
    void AddStatus(int32_t status) override { m_statuses.insert(status); }
    void RemoveStatus(int32_t status) override { m_statuses.erase(status); }
    void ChangeBet(int64_t betValue) override { m_iBetValue = betValue; }
    void ReInitGunBody(int32_t weaponId) override { m_iWeaponId = weaponId; }
    void Show() override { m_bShown = true; }
    void Hide() override { m_bShown = false; }
    void SetPauseFire(bool pause) override { m_bPaused = pause; }
    // Answers Fired without looking at statuses, bet or pause, so nothing recorded here holds back
    // a shot.
    int32_t JudgeAttack() override { return QARV_AttackCode::Fired; }
    // Index 0 already counts as waiting; a negative index, or a seat without a node, does not.
    bool CheckWaitForLock() override {
        QARV_PlayerNode* node = playerNode();
        return node && node->waitForLockGunIndex >= 0;
    }
    bool HasLockedFish() override {
        QARV_PlayerNode* node = playerNode();
        return node && std::any_of(node->lockedFish.begin(), node->lockedFish.end(), [](auto* f) { return f; });
    }
    // Without a container the caller's position stays as it came in, while the angle becomes 0
    // either way.
    void GetGunFirePointInfo(float& angle, engine::Vector3& position) override {
        angle = 0;
        if (gunContainer) position = gunContainer->GetGunPosition(m_iPos);
    }
    // Looked up afresh on each call, so a player seated after Init is found; null while there is
    // no main logic.
    QARV_PlayerNode* playerNode() override {
        QARV_FishMainLogic* m = qarv_seat::mainLogic();
        return m ? m->getPlayerNodeByServerIndex(m_iPos) : nullptr;
    }
    void SetLockedFish(int32_t gunPos, IQARV_TableFish* fish) override { lockSlot(gunPos, fish); }
    // A negative gunPos clears slots 0 to 2 in turn, which for the local player means three
    // ShowLock calls with a null fish.
    void ClearLockedFish(int32_t gunPos) override {
        if (gunPos >= 0) return lockSlot(gunPos, nullptr);
        for (int32_t s = 0; s < 3; ++s) lockSlot(s, nullptr);
    }
    void SetVisible(bool visible) override { m_bShown = visible; }

    int32_t m_iPos = -1, m_iDisplayPos = -1, m_iWeaponId = 0, m_iFired = 0;
    int64_t m_iBetValue = 0;
    bool m_bShown = false, m_bPaused = false;
    std::set<int32_t> m_statuses;
    engine::SceneObject* m_parent = nullptr;
    engine::SceneObject* m_pool = nullptr;

private:
    // An empty seat or a slot outside 0 to 2 is dropped silently. The node is written before the
    // effects are told, and clearing a slot sends no notice because there is no fish to pack.
    void lockSlot(int32_t slot, IQARV_TableFish* fish) {
        QARV_PlayerNode* node = playerNode();
        if (!node || slot < 0 || slot > 2) return;
        node->lockedFish[size_t(slot)] = fish;
        if (!node->IsSelf()) return;
        if (qarv_seat::effects()) qarv_seat::effects()->ShowLock(node, fish, slot);
        if (fish)
            node->SendLockFishNotice(QARV_UdpPacked::PackFish(uint32_t(fish->GetFishMainID()),
                                                              uint32_t(fish->GetFishSubID()),
                                                              uint32_t(fish->GetFishType())),
                                     slot);
    }
};

}  // namespace seatfixture
