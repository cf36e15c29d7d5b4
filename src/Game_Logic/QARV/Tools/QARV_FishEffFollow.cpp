/*
 * Ties effects to the bones of a fish. attach makes a proxy at the effect's pose and puts it under
 * the bone, so the bone carries the proxy along, and the updates copy the proxy's world pose back
 * to the effect. With bMove the effect itself goes under the bone and the copying is skipped. The
 * single component and the manager share attach.
 */
#include "Game_Logic/QARV/Tools/QARV_FishEffFollow.h"

#include <algorithm>

#include "PexaBase5/LogManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace {

// The proxy "<effect>_temp" at the effect's own place, moved under the root.
engine::Transform* attach(engine::Transform* effect, engine::Transform* root, bool move, bool keepPos, bool resRot) {
    engine::Transform* moved = effect;
    if (!move) {
        engine::SceneObject* proxy = engine::SceneObject::create(effect->sceneObject()->name() + "_temp");
        moved = proxy->transform();
        // Under the effect with an identity local pose, the proxy takes over the effect's exact
        // place before it moves on.
        moved->setParent(effect, false);
        moved->setLocalPosition({0, 0, 0});
        moved->setLocalScale({1, 1, 1});
        moved->setLocalRotation(engine::Quaternion::identity());
    }
    // Keeps the world pose, so the offset from the bone survives unless keepPos or resRot clears
    // it.
    moved->setParent(root, true);
    if (keepPos) moved->setLocalPosition({0, 0, 0});
    if (resRot) moved->setLocalRotation(engine::Quaternion::identity());
    return moved;
}

}  // namespace

void QARV_FishEffFollow::onStart() {
    engine::Transform* root = FollowRoot.get();
    if (!root) return;
    engine::Transform* moved = attach(transform(), root, bMove, bKeepPosSame, bResRotation);
    // With bMove temp stays empty, and Follow returns early.
    if (!bMove) temp = moved;
}

void QARV_FishEffFollow::Follow() {
    if (FishGameStop() || !FollowRoot || bMove || !temp) return;
    transform()->setPosition(temp->position());
    transform()->setRotation(temp->rotation());
}

void QARV_FishEffFollowManager::onStart() {
    if (FollowTrans.size() != FollowRoots.size()) LogManager::getInst()->LogError("跟随特效与骨骼数量不匹配");
    // The shorter list decides: 3 effects and 2 roots give 2 pairs.
    FollowCount = static_cast<int32_t>(std::min(FollowTrans.size(), FollowRoots.size()));
    FollowTemp.clear();
    for (int32_t i = 0; i < FollowCount; ++i) {
        engine::Transform* effect = FollowTrans[static_cast<size_t>(i)].get();
        engine::Transform* root = FollowRoots[static_cast<size_t>(i)].get();
        // A null entry keeps the index in step with FollowTrans when a pair is incomplete.
        FollowTemp.emplace_back(effect && root ? attach(effect, root, bMove, bKeepPosSame, bResRotation) : nullptr);
    }
}

void QARV_FishEffFollowManager::onUpdate() {
    if (FishGameStop() || bMove) return;
    for (size_t i = 0; i < FollowTemp.size() && i < FollowTrans.size(); ++i) {
        engine::Transform* p = FollowTemp[i].get();
        engine::Transform* e = FollowTrans[i].get();
        if (!p || !e) continue;
        e->setPosition(p->position());
        e->setRotation(p->rotation());
    }
}

void QARV_FishEffFollowManager::Hide() {
    for (auto& t : FollowTrans)
        if (t) t->sceneObject()->setActive(false);
}

void QARV_FishEffFollowManager::Show() {
    // Showing is refused while the game is stopped; Hide has no such check.
    if (FishGameStop()) return;
    for (auto& t : FollowTrans)
        if (t) t->sceneObject()->setActive(true);
}
