/*
 * Keeps the live table's state reachable for the fish code and books the gold of burst nets.
 * Constructing a table points shared statics, the speed record and three hooks, at its own
 * members; the destructor withdraws them unless a newer table has taken over. Net gold lives in
 * two maps under the same net id, one for the amount and one for the start time, and the methods
 * here insert and erase in both together.
 */
#include "Game_Logic/QARV/Game/FishLogic/QARV_TableItem.h"

#include <algorithm>

#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/QARV_FishKindHooks.h"
#include "Game_Logic/QARV/Game/FishLogic/QARV_PlayerNode.h"
#include "PexaBase5/LogManager.h"
#include "engine/core/Time.h"

namespace {
// The table whose records the fish kinds read; the newest one made.
const QARV_TableItem* s_kindHooksTable = nullptr;
}  // namespace

QARV_TableItem::QARV_TableItem() {
    // This pointer and the hooks below refer into this object, so they must not outlive it.
    QARV_FishWorld::speedRecord = &m_fishSpeStatusData;
    s_kindHooksTable = this;
    QARV_FishKindHooks::lastBossStoryId = [this] { return m_lastBossCreateInfo.cStoryId; };
    QARV_FishKindHooks::speLifeLeft = [this](int32_t mainId) -> std::optional<int32_t> {
        auto it = m_dicLogicSpeLife.find(static_cast<uint32_t>(mainId));
        if (it == m_dicLogicSpeLife.end()) return std::nullopt;
        // A missing record gives nullopt, which readers can tell apart from a record whose time
        // left is 0.
        return it->second.iFishLeftTime;
    };
    QARV_FishKindHooks::lastFishShotTrackAttack = [this] { return m_lastFishShotInfo.bTrackAttack; };
}

QARV_TableItem::~QARV_TableItem() {
    if (QARV_FishWorld::speedRecord == &m_fishSpeStatusData) QARV_FishWorld::speedRecord = nullptr;
    // When table B is made before table A is destroyed, the hooks already capture B, and clearing
    // them here would cut off the live table.
    if (s_kindHooksTable == this) {
        s_kindHooksTable = nullptr;
        QARV_FishKindHooks::lastBossStoryId = {};
        QARV_FishKindHooks::speLifeLeft = {};
        QARV_FishKindHooks::lastFishShotTrackAttack = {};
    }
}

void QARV_TableItem::Update() {
    if (g_pSelfNode) g_pSelfNode->Update();
}

bool QARV_TableItem::IsAwardFish(int32_t iFishType) const {
    return std::find(m_listAwardFishID.begin(), m_listAwardFishID.end(), iFishType) != m_listAwardFishID.end();
}

void QARV_TableItem::AddNetExplosionGold(int32_t iNetId, int32_t iGoldNum) {
    if (iGoldNum < 1) return;
    if (auto it = m_lisMyselfNetGold.find(iNetId); it != m_lisMyselfNetGold.end() && it->second != 0) {
        LogManager::getInst()->LogError("myself net repair gold not implement");
        m_lisMyselfNetGold.erase(iNetId);
        m_lisMyselfNetExplosionTime.erase(iNetId);
    }
    m_lisMyselfNetExplosionTime[iNetId] = engine::WallClock::unixMs();
    m_lisMyselfNetGold[iNetId] = iGoldNum;
}

void QARV_TableItem::ReduceNetExplosionGold(int32_t iNetId, int32_t iGoldNum) {
    auto gold = m_lisMyselfNetGold.find(iNetId);
    if (gold == m_lisMyselfNetGold.end() || !m_lisMyselfNetExplosionTime.count(iNetId)) return;
    // Owed gold of 30 reduced by 10 stays at 20 with its original start time; a further 20 reaches
    // 0 and closes both entries.
    gold->second -= iGoldNum;
    if (gold->second <= 0) {
        m_lisMyselfNetGold.erase(gold);
        m_lisMyselfNetExplosionTime.erase(iNetId);
    }
}

void QARV_TableItem::CheckNetExplosionGold() {
    m_lisReadyRepairNet.clear();
    // Times are compared in their low 32 bits; the unsigned difference stays right when that
    // counter wraps, for instance from 4294967000 to 4704, which gives 5000.
    const uint32_t now = uint32_t(engine::WallClock::unixMs());
    for (const auto& [net, at] : m_lisMyselfNetExplosionTime)
        if (int32_t(now - uint32_t(at)) >= 5000) m_lisReadyRepairNet.push_back(net);
    // Expired nets are gathered first because erasing from the time map while the loop above walks
    // it would invalidate its iterator.
    for (int32_t net : m_lisReadyRepairNet) {
        LogManager::getInst()->LogError("myself net repair gold not implement");
        m_lisMyselfNetExplosionTime.erase(net);
        m_lisMyselfNetGold.erase(net);
    }
}
