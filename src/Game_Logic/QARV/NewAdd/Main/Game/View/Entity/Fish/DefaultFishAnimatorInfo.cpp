/*
 * Keeps a reference to the animator found under a fish's scene object, and lets a cloned fish get
 * its own.
 */
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Entity/Fish/DefaultFishAnimatorInfo.h"

#include "Game_Logic/QARV/NewAdd/Main/Game/View/Entity/Fish/FishInfoRemap.h"
#include "engine/anim/StateAnimator.h"
#include "engine/core/SceneObject.h"

engine::StateAnimator* DefaultFishAnimatorInfo::GetFishAnimator() { return fishAnimator.get(); }

void DefaultFishAnimatorInfo::SetFishAnimator(engine::StateAnimator* animator) { fishAnimator = animator; }

void DefaultFishAnimatorInfo::FindInfo(engine::SceneObject* go) {
    // A null object clears the reference, so no animator of an earlier fish stays behind.
    fishAnimator = go ? go->getInChildren<engine::StateAnimator>(false) : nullptr;
}

void DefaultFishAnimatorInfo::ClearInfo() { fishAnimator = nullptr; }

// The copy starts with the source's animator; RemapInfo then has to switch it through the clone
// map.
std::shared_ptr<IFishInfo> DefaultFishAnimatorInfo::CloneInfo() const {
    return std::make_shared<DefaultFishAnimatorInfo>(*this);
}

void DefaultFishAnimatorInfo::RemapInfo(const engine::CloneMap& map) { fishinfo::remap(fishAnimator, map); }
