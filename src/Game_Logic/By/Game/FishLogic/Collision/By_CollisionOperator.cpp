/*
 * Runs one collision pass per call: it gathers the fish in normal status, computes one outline box
 * for each, and offers the list to the shots, then the nets, then the supports. The fish and
 * hitter lists belong to the game container and are held here as raw pointers, so they must
 * outlive the operator. What a hitter returns is ignored.
 */
#include "Game_Logic/By/Game/FishLogic/Collision/By_CollisionOperator.h"

#include "Game_Logic/By/Fish/By_FishBase.h"
#include "Game_Logic/By/Game/FishLogic/ItemManager/By_FishContain.h"
#include "Game_Logic/By/Game/FishLogic/ItemManager/By_GameContain.h"
#include "Game_Logic/By/Weapons/By_ShotBase.h"

By_CollisionOperator::By_CollisionOperator(IBy_BumpList* shotContain, By_FishContain* fishContain,
                                           IBy_BumpList* netContain, IBy_FishShotContain*, IBy_BumpList* supportContain)
    : m_shotContains(shotContain), m_fishContains(fishContain), m_netContains(netContain),
      m_supportContains(supportContain) {}

std::unique_ptr<IBy_CollisionOperator> By_CollisionOperator::MakeFor(By_GameContain& game) {
    return std::make_unique<By_CollisionOperator>(
        dynamic_cast<IBy_BumpList*>(game.m_shotContain.get()), game.m_fishContain.get(),
        dynamic_cast<IBy_BumpList*>(game.m_netContain.get()), game.m_fishShotContain.get(),
        dynamic_cast<IBy_BumpList*>(game.m_supportContain.get()));
}

namespace {
// By index below the current count: a hitter may add to its own list.
void offer(IBy_BumpList* list, const std::vector<By_IBumped*>& objects) {
    if (!list) return;
    for (size_t i = 0; i < list->BumpCount(); ++i)
        if (By_IBump* b = list->BumpAt(i)) b->CollisionObject(objects);
}
}  // namespace

void By_CollisionOperator::UtCollisionOperate() {
    m_objects.clear();
    if (m_fishContains)
        for (By_FishBase* fish : m_fishContains->m_lisFishs)
            if (fish && fish->IsNormalStatus()) m_objects.push_back(fish);
    m_boxes.clear();
    // Box i bounds object i, so both vectors must be filled in the same order and from the same
    // list.
    for (By_IBumped* o : m_objects) m_boxes.push_back(fish_outline::OutlineBox::Of(o->GetCollision()));
    // Shots reach the objects and boxes through these static pointers, which are set for the shot
    // pass alone and cleared before the nets and supports run.
    By_ShotBase::s_passObjects = &m_objects;
    By_ShotBase::s_passBoxes = &m_boxes;
    offer(m_shotContains, m_objects);
    By_ShotBase::s_passObjects = nullptr;
    By_ShotBase::s_passBoxes = nullptr;
    offer(m_netContains, m_objects);
    offer(m_supportContains, m_objects);
}
