/*
 * Flies a through-gun pick-up to the winner and then switches that seat's gun. AddDropThroughGun
 * takes a record from the pool of its key and starts the flight shared with RiZoda1_PropDrop;
 * Arrive ends it, frees the record and asks the hook or the gun container for the change.
 */
#include "Game_Logic/RIZoda1/Game/Effects/RiZoda1_ThroughGunDrop.h"

#include "Game_Logic/RIZoda1/Game/Effects/RiZoda1_EffectManager.h"
#include "Game_Logic/RIZoda1/Game/Effects/RiZoda1_EffectPool.h"
#include "Game_Logic/RIZoda1/Game/Effects/RiZoda1_EffectSeats.h"
#include "Game_Logic/RIZoda1/Game/Effects/RiZoda1_PropDrop.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/ItemManager/RiZoda1_GameContain.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/Items/Fish/RiZoda1_FishBase.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/Session/RiZoda1_PlayerNode.h"
#include "Game_Logic/RIZoda1/Global/RiZoda1_GlobalData.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

void RiZoda1_ThroughGunDrop::Init(RiZoda1_EffectManager* effManager) {
    manager = effManager;
    dropParent = effManager ? effManager->transform()->find("PropParent") : nullptr;
}

void RiZoda1_ThroughGunDrop::AddDropThroughGun(RiZoda1_PlayerNode* pNode, RiZoda1_FishBase* dropFish,
                                               const std::string& keyName) {
    if (!pNode) return;
    // The record remembers its key because Arrive needs it to find the list the record goes back
    // to.
    DropThroughGunInfo* info = RiZoda1_TakeFree(m_dicFreeDrop[keyName], m_owned, [&](DropThroughGunInfo& made) {
        made.keyName = keyName;
        // Every key flies the one cross-gun object.
        if (manager) made.objInfo = manager->GenObject(RiZoda1_GlobalData::strGamePath + kPrefab, dropParent.get());
    });
    info->pos = pNode->cTableNumExtra;
    if (engine::SceneObject* go = info->objInfo.get()) go->setActive(true);
    engine::SceneObject* body = dropFish ? dropFish->m_pFishBodyInfo.get() : nullptr;
    const engine::Vector3 at = body ? body->transform()->position() : engine::Vector3{};
    // The callback keeps a raw pointer to a record owned by m_owned, so this object must outlive
    // the flight.
    info->tween = RiZoda1_DropFlight::Start(manager, info->objInfo.get(), pNode, at, [this, info] { Arrive(info); });
}

void RiZoda1_ThroughGunDrop::Arrive(DropThroughGunInfo* info) {
    if (engine::SceneObject* go = info->objInfo.get()) go->setActive(false);
    m_dicFreeDrop[info->keyName].push_back(info);
    RiZoda1_EffectSeats::PlaySound("gold/sounds@goldbonusstar");
    // A set hook replaces the default entirely. Either way the change runs for any winner's seat,
    // not just the local player's.
    if (changeThroughGunBody) {
        changeThroughGunBody(info->pos);
        return;
    }
    // With no open table or no gun container the drop ends with the sound alone.
    if (RiZoda1_GameContain* c = RiZoda1_GameContain::Instance())
        if (c->m_gunContain) c->m_gunContain->ChangeThroughGunBody(info->pos);
}
