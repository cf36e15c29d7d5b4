/*
 * Runs one collision pass: the table's fish are gathered into one list, which every shot and then
 * every net is tested against. The containers are held as plain pointers, so they must outlive
 * this object or be set to null; a null one drops its part of the pass.
 */
#include "Game_Logic/QARV/Game/FishLogic/QARV_CollisionOperator.h"

#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_NetContain.h"
#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_ShotContain.h"
#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_TableInterfaces.h"

QARV_CollisionOperator::QARV_CollisionOperator(QARV_ShotContain* shotContain, IQARV_FishContain* fishContain,
                                               QARV_NetContain* netContain, QARV_FishShotContain* /*fishShots*/)
    : m_shotContains(shotContain), m_fishContains(fishContain), m_netContains(netContain) {}

void QARV_CollisionOperator::UtCollisionOperate() {
    // Emptied first, so without a fish container or list the shots and nets meet no fish, not
    // those of the last pass.
    m_lisFishBases.clear();
    if (m_fishContains) {
        if (const auto* fishs = m_fishContains->GetFishs())
            m_lisFishBases.insert(m_lisFishBases.end(), fishs->begin(), fishs->end());
    }
    // By index: a hit only queues records, but a list that grows must not
    // invalidate the walk.
    if (m_shotContains) {
        const auto& shots = m_shotContains->Shots();
        for (size_t i = 0; i < shots.size(); ++i) shots[i]->CollisionObject(m_lisFishBases);
    }
    if (m_netContains) {
        const auto& nets = m_netContains->Nets();
        for (size_t i = 0; i < nets.size(); ++i) nets[i]->CollisionObject(m_lisFishBases);
    }
}
