/*
 * Runs the table's per-frame work, keeps the coins still pending for the own nets and records
 * which seats are taken. Pending coins live in two maps under the same net id, one for the amount
 * and one for the start time, and entries are added and erased in both together. An entry leaves
 * when its coins are used up or when CheckNetExplosionGold finds it overdue.
 */
#include "Game_Logic/By/Game/FishLogic/By_TableItem.h"

#include <string>

#include "Game_Logic/By/Game/FishLogic/By_PlayerNode.h"
#include "PexaBase5/LogManager.h"
#include "engine/core/Numeric.h"
#include "engine/core/Time.h"

By_TableItem::By_TableItem() = default;

void By_TableItem::Update() {
    // The locked pointer keeps the node alive during its update; with no own node, only the fish
    // statuses advance.
    if (auto self = SelfNode()) self->Update();
    m_fishSpeStatusData.Update(By_GameFishData::kLostNoticeGraceFrames);
}

void By_TableItem::AddNetExplosionGold(int32_t netId, int32_t gold) {
    if (gold < 1) return;
    // A repeated net id replaces the old entry rather than adding to it: 30 followed by 20 leaves
    // 20, with a fresh start time.
    if (m_lisMyselfNetGold.count(netId)) {
        LogManager::getInst()->LogError("myself net repair gold not implement");
        m_lisMyselfNetGold.erase(netId);
        m_lisMyselfNetExplosionTime.erase(netId);
    }
    m_lisMyselfNetExplosionTime[netId] = engine::WallClock::unixMs();
    m_lisMyselfNetGold[netId] = gold;
}

void By_TableItem::ReduceNetExplosionGold(int32_t netId, int32_t gold) {
    auto it = m_lisMyselfNetGold.find(netId);
    if (it == m_lisMyselfNetGold.end() || !m_lisMyselfNetExplosionTime.count(netId)) return;
    it->second = engine::wrapSub32(it->second, gold);
    // From 100 pending, taking 60 leaves 40, and taking 40 more reaches 0 and removes the net from
    // both maps.
    if (it->second <= 0) {
        m_lisMyselfNetGold.erase(it);
        m_lisMyselfNetExplosionTime.erase(netId);
    }
}

void By_TableItem::CheckNetExplosionGold() {
    m_lisReadyRepairNet.clear();
    const auto now = static_cast<int32_t>(static_cast<uint32_t>(engine::WallClock::unixMs()));
    for (const auto& [netId, at] : m_lisMyselfNetExplosionTime) {
        const auto then = static_cast<int32_t>(static_cast<uint32_t>(at));
        // An entry exactly 5000 ms old already counts as overdue. Ids are collected first because
        // erasing from the map inside this loop would invalidate its iterator.
        if (engine::wrapSub32(now, then) >= kNetGoldOverdueMs) m_lisReadyRepairNet.push_back(netId);
    }
    for (int32_t netId : m_lisReadyRepairNet) {
        LogManager::getInst()->LogError("myself net repair gold not implement");
        m_lisMyselfNetGold.erase(netId);
        m_lisMyselfNetExplosionTime.erase(netId);
    }
}

bool By_TableItem::SetPlayerSIndex(int32_t seat, int32_t index) {
    if (seat < 0 || seat >= kSeats) {
        LogManager::getInst()->LogError("By_TableItem: seat " + std::to_string(seat) + " is outside 0..3, its index " +
                                        std::to_string(index) + " not kept");
        return false;
    }
    m_arrPlayerSIndex[static_cast<size_t>(seat)] = index;
    return true;
}

int32_t By_TableItem::GetPlayerSIndex(int32_t seat) const {
    // An invalid seat reads as -1, the same as an empty one.
    return seat < 0 || seat >= kSeats ? -1 : m_arrPlayerSIndex[static_cast<size_t>(seat)];
}
