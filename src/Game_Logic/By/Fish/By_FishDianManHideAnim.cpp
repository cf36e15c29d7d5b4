/*
 * Switches one effect child by the fish's current clip: Init binds the fish and finds the child,
 * then onUpdate hides it for "dead0" or no clip.
 */
#include "Game_Logic/By/Fish/By_FishDianManHideAnim.h"

#include "Game_Logic/By/Fish/By_FishAnimHooks.h"
#include "Game_Logic/By/Fish/By_FishBase.h"
#include "engine/core/Transform.h"

void By_FishDianManHideAnim::Init(By_FishBase* fish) {
    fishBase = fish;
    m_fishAlive = fish ? fish->aliveToken() : std::weak_ptr<int>();
    engine::Transform* child = transform()->find("eff_special");
    eff_special = engine::Ref<engine::SceneObject>(child ? child->sceneObject() : nullptr);
}

void By_FishDianManHideAnim::onUpdate() {
    engine::SceneObject* effect = eff_special.get();
    // The token is tested before fishBase is used, as the pointer alone can't tell that the fish
    // is gone.
    if (!effect || !fishBase || m_fishAlive.expired()) return;
    IBy_FishAnimManage* anim = fishBase->animManage();
    const std::string name = anim ? anim->GetCurAnimName(fishBase) : std::string();
    const bool show = !name.empty() && name != "dead0";
    if (effect->activeSelf() != show) effect->setActive(show);
}
