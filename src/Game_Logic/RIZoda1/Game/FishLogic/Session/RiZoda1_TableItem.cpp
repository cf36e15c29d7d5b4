/*
 * Passes the frame tick to the local player's node and keeps two maps in step by net id: the gold
 * booked for an exploding net and the time of booking. Adding fills both maps, and reducing counts
 * the gold down and removes the net once nothing is left. The check removes nets whose booking has
 * aged 5,000 ms.
 */
#include "Game_Logic/RIZoda1/Game/FishLogic/Session/RiZoda1_TableItem.h"

#include "Game_Logic/RIZoda1/Game/FishLogic/Session/RiZoda1_PlayerNode.h"
#include "PexaBase5/LogManager.h"
#include "engine/core/Numeric.h"
#include "engine/core/Time.h"

RiZoda1_TableItem::RiZoda1_TableItem() = default;

void RiZoda1_TableItem::Update() {
    if (g_pSelfNode) g_pSelfNode->Update();
}

void RiZoda1_TableItem::AddNetExplosionGold(int32_t netId, int32_t gold) {
    if (gold < 1) return;
    if (auto it = m_lisMyselfNetGold.find(netId); it != m_lisMyselfNetGold.end() && it->second != 0) {
        LogManager::getInst()->LogError("myself net repair gold not implement");
        m_lisMyselfNetGold.erase(netId);
        m_lisMyselfNetExplosionTime.erase(netId);
    }
    m_lisMyselfNetExplosionTime[netId] = engine::WallClock::unixMs();
    m_lisMyselfNetGold[netId] = gold;
}

void RiZoda1_TableItem::ReduceNetExplosionGold(int32_t netId, int32_t gold) {
    auto g = m_lisMyselfNetGold.find(netId);
    if (g == m_lisMyselfNetGold.end() || !m_lisMyselfNetExplosionTime.count(netId)) return;
    g->second = engine::wrapSub32(g->second, gold);
    // Gold 100 reduced by 60 stays booked as 40; a further 40 or more removes the net from both
    // maps.
    if (g->second < 1) {
        m_lisMyselfNetGold.erase(g);
        m_lisMyselfNetExplosionTime.erase(netId);
    }
}

void RiZoda1_TableItem::CheckNetExplosionGold() {
    m_lisReadyRepairNet.clear();
    const int64_t now = engine::WallClock::unixMs();
    for (const auto& [net, at] : m_lisMyselfNetExplosionTime) {
        const auto elapsed = static_cast<int32_t>(static_cast<uint64_t>(now - at) & 0xFFFFFFFFu);
        if (elapsed >= 5000) m_lisReadyRepairNet.push_back(net);
    }
    // Erasing waits for this second loop because removing an entry while iterating over the time
    // map would invalidate the loop's iterator.
    for (int32_t net : m_lisReadyRepairNet) {
        LogManager::getInst()->LogError("myself net repair gold not implement");
        m_lisMyselfNetExplosionTime.erase(net);
        m_lisMyselfNetGold.erase(net);
    }
}
