/*
 * Runs one collision pass per call. It gathers the table's fish into m_objects and offers that
 * same list to each hitter, whose CollisionObject does the actual test and response; the returned
 * bool is not used here. The container pointers are borrowed and must outlive the operator.
 */
#include "Game_Logic/RIZoda1/Game/FishLogic/Collision/RiZoda1_CollisionOperator.h"

#include "Game_Logic/RIZoda1/Game/FishLogic/ItemManager/RiZoda1_FishContain.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/ItemManager/RiZoda1_GameContain.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/Items/Fish/RiZoda1_FishBase.h"

RiZoda1_CollisionOperator::RiZoda1_CollisionOperator(IRiZoda1_BumpList* shotContain, RiZoda1_FishContain* fishContain,
                                                     IRiZoda1_BumpList* netContain, IRiZoda1_FrameStep* /*fishShots*/,
                                                     IRiZoda1_BumpList* supportContain)
    : m_shotContains(shotContain), m_fishContains(fishContain), m_netContains(netContain),
      m_supportContains(supportContain) {}

std::unique_ptr<IRiZoda1_CollisionOperator> RiZoda1_CollisionOperator::MakeFor(RiZoda1_GameContain& game) {
    // A null container or one without a hitter list casts to null, which offer skips. The pointers
    // are taken once, so replacing a container calls for a new operator.
    return std::make_unique<RiZoda1_CollisionOperator>(
        dynamic_cast<IRiZoda1_BumpList*>(game.m_shotContain.get()), game.m_fishContain.get(),
        dynamic_cast<IRiZoda1_BumpList*>(game.m_netContain.get()), game.m_fishShotContain.get(),
        dynamic_cast<IRiZoda1_BumpList*>(game.m_supportContain.get()));
}

namespace {
// By index while below the current count: a hitter may add to its own list.
void offer(IRiZoda1_BumpList* list, const std::vector<RiZoda1_IBumped*>& objects) {
    if (!list) return;
    // If hitter 1 of 3 appends another, the count becomes 4 and the new one is offered the fish in
    // this same pass.
    for (size_t i = 0; i < list->BumpCount(); ++i)
        if (RiZoda1_IBump* b = list->BumpAt(i)) b->CollisionObject(objects);
}
}  // namespace

void RiZoda1_CollisionOperator::UtCollisionOperate() {
    // Drops last frame's pointers, whose fish may be gone. Fish must stay alive until the last
    // offer returns.
    m_objects.clear();
    // Every fish whatever its state; one with an empty outline (dead, leaving
    // or without corner bones) overlaps nothing.
    if (m_fishContains)
        for (RiZoda1_FishBase* fish : m_fishContains->m_lisFishs)
            if (auto* bumped = dynamic_cast<RiZoda1_IBumped*>(fish)) m_objects.push_back(bumped);
    offer(m_shotContains, m_objects);
    offer(m_netContains, m_objects);
    offer(m_supportContains, m_objects);
}
