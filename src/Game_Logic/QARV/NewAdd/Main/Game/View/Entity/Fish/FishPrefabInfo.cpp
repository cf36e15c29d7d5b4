/*
 * Keeps what a fish body knows about its template: direct references to scene objects and a list
 * of info records. Cloning a body takes two steps that belong together: the copy constructor
 * duplicates the records while their references still point into the source tree, then afterClone
 * redirects both the direct references and the records through the clone map. A new reference
 * field needs a line in both places, or a cloned body loses it or keeps using the source's object.
 */
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Entity/Fish/FishPrefabInfo.h"

#include <typeinfo>

#include "Game_Logic/QARV/NewAdd/Main/Game/View/Entity/Fish/DefaultFishAnimatorInfo.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Entity/Fish/DefaultFishAutoFireInfo.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Entity/Fish/DefaultFishCollisionInfo.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Entity/Fish/FishInfoRemap.h"
#include "engine/anim/StateAnimator.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

// These specializations choose the concrete record for each info interface; a further interface
// with a default record needs one of its own.
template <>
std::shared_ptr<IFishInfo> IFishPrefabInfo::MakeDefaultInfo<IFishAutoFireInfo>() {
    return std::make_shared<DefaultFishAutoFireInfo>();
}
template <>
std::shared_ptr<IFishInfo> IFishPrefabInfo::MakeDefaultInfo<IFishCollisionInfo>() {
    return std::make_shared<DefaultFishCollisionInfo>();
}
template <>
std::shared_ptr<IFishInfo> IFishPrefabInfo::MakeDefaultInfo<IFishAnimatorInfo>() {
    return std::make_shared<DefaultFishAnimatorInfo>();
}

FishPrefabInfo::FishPrefabInfo(const FishPrefabInfo& other)
    : FishBehaviour(other),
      IFishPrefabInfo(other),
      animator(other.animator),
      collisionList(other.collisionList),
      autoFire(other.autoFire),
      autoFire3D(other.autoFire3D) {
    _fishInfos.reserve(other._fishInfos.size());
    // Each record is cloned rather than shared, because RemapInfo and ClearInfo change it in place
    // and would otherwise alter the source's record too. Null slots are copied as null, so a
    // record keeps its index.
    for (const auto& info : other._fishInfos) _fishInfos.push_back(info ? info->CloneInfo() : nullptr);
}

void FishPrefabInfo::afterClone(const engine::CloneMap& map) {
    fishinfo::remap(animator, map);
    for (auto& o : collisionList) fishinfo::remap(o, map);
    fishinfo::remap(autoFire, map);
    fishinfo::remap(autoFire3D, map);
    for (auto& info : _fishInfos)
        if (info) info->RemapInfo(map);
}

int32_t FishPrefabInfo::GetCollistionCount() { return static_cast<int32_t>(collisionList.size()); }

engine::SceneObject* FishPrefabInfo::GetCollistionListIndex(int32_t index) {
    // Checking both ends keeps a negative index from turning into a huge size_t in the cast below.
    if (index < 0 || index >= GetCollistionCount()) return nullptr;
    return collisionList[static_cast<size_t>(index)].get();
}

engine::StateAnimator* FishPrefabInfo::GetAnimatorInfo() { return animator.get(); }

engine::Transform* FishPrefabInfo::GetAutoFireTrans() {
    if (engine::SceneObject* o = autoFire.get()) return o->transform();
    engine::log::write(engine::log::Level::Error,
                       "=====GetAutoFireTrans_Error name:" + (sceneObject() ? sceneObject()->name() : std::string()),
                       __FILE__, __LINE__);
    return nullptr;
}

engine::Transform* FishPrefabInfo::GetAutoFireTrans3D() {
    engine::SceneObject* o = autoFire3D.get();
    return o ? o->transform() : nullptr;
}

void FishPrefabInfo::Clear() {
    // Empties the records but leaves their slots in the list; the animator, collision and
    // auto-fire references of this object stay as they are.
    for (auto& info : _fishInfos)
        if (info) info->ClearInfo();
}

void FishPrefabInfo::FillInfo(std::vector<engine::Ref<engine::SceneObject>> collisionObjects,
                              engine::StateAnimator* fishAnimator, engine::SceneObject* autoFire2D,
                              engine::SceneObject* autoFire3DObject) {
    collisionList = std::move(collisionObjects);
    animator = fishAnimator;
    autoFire = autoFire2D;
    autoFire3D = autoFire3DObject;
}

bool FishPrefabInfo::CheckDuplicateInfo(const std::vector<std::shared_ptr<IFishInfo>>* infos) {
    // Just the last record is compared with those before it, so the check suits a call after each
    // append. Kinds A, B, A give false, while A, A, B give true because B is new. A null list,
    // fewer than two records or a null last record count as no duplicate.
    if (!infos || infos->size() < 2) return true;
    const IFishInfo* last = infos->back().get();
    if (!last) return true;
    for (size_t i = 0; i + 1 < infos->size(); ++i) {
        const IFishInfo* earlier = (*infos)[i].get();
        if (earlier && typeid(*earlier) == typeid(*last)) return false;
    }
    return true;
}

void FishPrefabInfo::onDestroy() {
    // The records are shared pointers, so they are emptied before the list lets go of them;
    // another holder of a record is then left with an empty one.
    Clear();
    _fishInfos.clear();
}
