/*
 * Gathers the collision points of a fish's object tree and gives out their world positions by
 * index. FindInfo starts from an empty list and stores matching transforms in the order of the
 * walk, so that order defines the indices. A cloned record keeps the order, and RemapInfo moves
 * its entries to the new tree.
 */
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Entity/Fish/DefaultFishCollisionInfo.h"

#include <stdexcept>
#include <string>

#include "Game_Logic/QARV/NewAdd/Main/Game/View/Entity/Fish/FishInfoNames.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Entity/Fish/FishInfoRemap.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace {

std::string replaceAll(std::string s, std::string_view from, std::string_view to) {
    // The search resumes behind the inserted text, so inserted text is never matched again. For
    // "Collsion_1" the match at 0 gives "Collision_1" and the next search starts at 9.
    for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size())) s.replace(at, from.size(), to);
    return s;
}

}  // namespace

int32_t DefaultFishCollisionInfo::GetCollisionPointCount() { return static_cast<int32_t>(collisionPoints.size()); }

engine::Vector3 DefaultFishCollisionInfo::GetCollisionPointPos(int32_t index) {
    if (index < 0 || index >= GetCollisionPointCount()) return {};
    engine::Transform* t = collisionPoints[static_cast<size_t>(index)].get();
    if (!t) throw std::out_of_range("未找到指定索引的碰撞点,index:" + std::to_string(index));
    return t->position();
}

void DefaultFishCollisionInfo::AddCollisionTrans(engine::Transform* trans) { collisionPoints.emplace_back(trans); }

void DefaultFishCollisionInfo::FindInfo(engine::SceneObject* go) {
    ClearInfo();
    if (!go) return;
    go->visit(
        [this](engine::SceneObject* o) {
            // The rename has to precede the test, since "collsion_1" doesn't start with
            // "collision". It matches exact case and changes the scene object itself; an object
            // already named "collsion_1" is neither renamed nor taken.
            if (o->name().starts_with("Collsion")) o->setName(replaceAll(o->name(), "Collsion", "Collision"));
            if (fishinfo::lower(o->name()).starts_with("collision")) AddCollisionTrans(o->transform());
            return true;
        },
        true);
}

void DefaultFishCollisionInfo::ClearInfo() { collisionPoints.clear(); }

std::shared_ptr<IFishInfo> DefaultFishCollisionInfo::CloneInfo() const {
    return std::make_shared<DefaultFishCollisionInfo>(*this);
}

void DefaultFishCollisionInfo::RemapInfo(const engine::CloneMap& map) {
    for (auto& r : collisionPoints) fishinfo::remap(r, map);
}
