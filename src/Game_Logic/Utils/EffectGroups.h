#pragma once
// The component groups an effect's players gather from their object tree when
// they wake, and the pause steps both group players apply to them.
#include <vector>

#include "engine/anim/SkeletonPlayer.h"
#include "engine/anim/StateAnimator.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Value.h"

namespace Utilities::effect {

// The components on the object and its active descendants, in hierarchy order.
template <class T>
engine::Array<engine::Ref<T>> gather(const engine::SceneObject& root) {
    engine::Array<engine::Ref<T>> out;
    for (T* c : root.getAllInChildren<T>(false)) out.push_back(c);
    return out;
}

// Skeletal scene renderers (a UI renderer is the other kind).
engine::Array<engine::Ref<engine::SkeletonPlayer>> gatherSceneSkeletons(const engine::SceneObject& root);

void pauseAnimators(const engine::Array<engine::Ref<engine::StateAnimator>>& list, bool pause);
void pauseAnimations(const engine::Array<engine::Ref<engine::ClipPlayer>>& list, bool pause);
void freezeGraphics(const engine::Array<engine::Ref<engine::UiSkeletonPlayer>>& list, bool pause);
void pauseSceneSkeletons(const engine::Array<engine::Ref<engine::SkeletonPlayer>>& list, bool pause);

}  // namespace Utilities::effect
