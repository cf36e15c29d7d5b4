/*
 * Flies won props from the dead fish to the winner's gun. AddDropProp reads up to two rewards from
 * the death message and hands each to AddFlyProp, which takes a DropInfo from the free list of
 * that prop id and starts the shared flight. The flight's last step calls Arrive, which hides the
 * object, frees the record and credits the local player. A flying record sits in no free list,
 * while m_owned keeps it alive throughout.
 */
#include "Game_Logic/RIZoda1/Game/Effects/RiZoda1_PropDrop.h"

#include <string>

#include "Game_Logic/RIZoda1/Game/Effects/RiZoda1_EffectManager.h"
#include "Game_Logic/RIZoda1/Game/Effects/RiZoda1_EffectPool.h"
#include "Game_Logic/RIZoda1/Game/Effects/RiZoda1_EffectSeats.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/Items/Fish/RiZoda1_FishBase.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/Session/RiZoda1_PlayerNode.h"
#include "Game_Logic/RIZoda1/Game/UdpSocketMsg/RiZoda1_UdpTableMsg.h"
#include "Game_Logic/RIZoda1/Global/RiZoda1_GlobalData.h"
#include "Game_Logic/RIZoda1/Global/RiZoda1_UserInfo.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Shortcuts.h"

namespace {
constexpr const char* kLandSound = "gold/sounds@goldbonusstar";
}

engine::SequencePtr RiZoda1_DropFlight::Start(RiZoda1_EffectManager* manager, engine::SceneObject* obj,
                                              RiZoda1_PlayerNode* node, engine::Vector3 dropPos,
                                              std::function<void()> arrived) {
    auto seq = engine::Tweens::sequence();
    if (!obj || !manager) {
        // With nothing to fly, the callback still goes into the sequence, so the caller's record
        // gets back to its pool.
        seq->appendCallback(engine::TweenCallback(std::move(arrived)));
        seq->setTarget(manager);
        return seq;
    }
    engine::Transform* t = obj->transform();
    // Read once at the start: the flight does not follow a gun that moves later.
    const engine::Vector3 target = RiZoda1_EffectSeats::GunPos(node);
    t->setPosition(manager->fishPos2EffectPos(dropPos));
    engine::Vector3 local = t->localPosition();
    local.z = 0;
    t->setLocalPosition(local);
    // The hop is relative to this height: from a local y of 40 the object rises to 140 and bounces
    // back to 40.
    const float y0 = local.y;
    seq->append(engine::tween::localMoveY(t, y0 + 100, 0.25f));
    auto down = engine::tween::localMoveY(t, y0, 0.4f);
    down->setEase(engine::Ease::OutBounce);
    seq->append(down);
    seq->appendInterval(0.6f);
    auto fly = engine::tween::move(t, target, 0.8f);
    fly->setEase(engine::Ease::InBack);
    seq->append(fly);
    seq->appendCallback(engine::TweenCallback(std::move(arrived)));
    seq->setTarget(obj);
    return seq;
}

void RiZoda1_PropDrop::Init(RiZoda1_EffectManager* effManager) {
    manager = effManager;
    dropParent = effManager ? effManager->transform()->find("PropParent") : nullptr;
}

void RiZoda1_PropDrop::AddDropProp(RiZoda1_PlayerNode* pNode, RiZoda1_FishBase* dropFish,
                                   const RiZoda1_DeadFishExtraInfoDef& dropInfo) {
    if (!pNode) return;
    engine::SceneObject* body = dropFish ? dropFish->m_pFishBodyInfo.get() : nullptr;
    const engine::Vector3 at = body ? body->transform()->position() : engine::Vector3{};
    // The two rewards are independent: counts of 0 and 3 start one flight, two non-zero counts
    // start two from the same point.
    if (dropInfo.cPropNum1 != 0) AddFlyProp(pNode, at, dropInfo.sPropID1, dropInfo.cPropNum1);
    if (dropInfo.cPropNum2 != 0) AddFlyProp(pNode, at, dropInfo.sPropID2, dropInfo.cPropNum2);
}

void RiZoda1_PropDrop::AddFlyProp(RiZoda1_PlayerNode* pNode, engine::Vector3 dropPos, int32_t propId,
                                  int32_t propNum) {
    if (!pNode) return;
    // Pools are split by prop id because the prefab depends on it, so a reused object already
    // shows the right prop.
    DropInfo* info = RiZoda1_TakeFree(m_dicFreeDrop[propId], m_owned, [&](DropInfo& made) {
        made.propId = propId;
        if (manager)
            made.objInfo = manager->GenObject(
                RiZoda1_GlobalData::strGamePath + "/game/item/prefab/prop_" + std::to_string(propId), dropParent.get());
    });
    info->propNum = propNum;
    // The seat is kept instead of the node, and Arrive looks the player up again after the flight.
    info->pos = pNode->cTableNumExtra;
    if (engine::SceneObject* go = info->objInfo.get()) go->setActive(true);
    // The callback holds this and a raw record pointer, so both must outlive the flight.
    info->tween = RiZoda1_DropFlight::Start(manager, info->objInfo.get(), pNode, dropPos, [this, info] { Arrive(info); });
}

void RiZoda1_PropDrop::Arrive(DropInfo* info) {
    if (engine::SceneObject* go = info->objInfo.get()) go->setActive(false);
    // Freed before the checks below, so an empty seat or another player's win still returns the
    // record.
    m_dicFreeDrop[info->propId].push_back(info);
    RiZoda1_PlayerNode* node = RiZoda1_EffectSeats::Player(info->pos);
    if (!node) return;
    RiZoda1_EffectSeats::PlaySound(kLandSound);
    if (!node->IsSelf()) return;
    RiZoda1_UserInfo::AddProp(info->propId, info->propNum);
    RiZoda1_EffectSeats::CallUI("UtPropNum", {engine::Value(info->propId)});
}
