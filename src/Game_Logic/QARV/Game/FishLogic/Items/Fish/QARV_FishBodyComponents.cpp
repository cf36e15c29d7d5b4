// The body components QARV_FishEff, QARV_FishJumpAnim and QARV_FishDianManHideAnim.
#include "Game_Logic/QARV/Game/FishLogic/FishAnimation/QARV_FishAnimManage.h"
#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_FishContain.h"
#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/QARV_FishBase.h"
#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/QARV_FishDianManHideAnim.h"
#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/QARV_FishEff.h"
#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/QARV_FishJumpAnim.h"
#include "Game_Logic/QARV/Global/ConstData/QARV_GlobalData.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Entity/Fish/FishInfoRemap.h"
#include "Game_Logic/QARV/Shared/QARV_AssetLoader.h"
#include "PexaBase5/LogManager.h"
#include "engine/anim/AnimAssets.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Shortcuts.h"

// Iterates by reference so that remap gets the stored entries themselves, not copies of them.
void QARV_FishEff::afterClone(const engine::CloneMap& map) {
    for (auto& o : objs) fishinfo::remap(o, map);
}

// Entries whose get() returns null are skipped, so the list may hold empty references.
void QARV_FishEff::SetEffVisible(bool bVisible) {
    for (auto& o : objs)
        if (engine::SceneObject* s = o.get()) s->setActive(bVisible);
}

// The tween loops endlessly and would not finish by itself, so it is ended together with this
// component.
QARV_FishJumpAnim::~QARV_FishJumpAnim() {
    if (tweenPos) tweenPos->kill();
}

// Can be called again: an existing ClipPlayer is reused and a running tween is not created twice,
// while fishBase and the child lookups are refreshed.
void QARV_FishJumpAnim::Init(QARV_FishBase* fish) {
    fishBase = fish;
    engine::SceneObject* self = sceneObject();
    if (!self) return;
    anim_beHit = self->get<engine::ClipPlayer>();
    if (!anim_beHit) {
        engine::ClipPlayer* player = self->add<engine::ClipPlayer>();
        anim_beHit = player;
        // Stays null when there is no loader, the load fails or the asset is not an AnimationClip;
        // no clip is then added.
        std::shared_ptr<engine::ClipData> copy;
        if (QARV_AssetLoader* loader = QARV_AssetLoader::sharedInst()) {
            auto asset = loader->Load(QARV_GlobalData::strGamePath + "/game/effect/fish/prefab/bomb_be_hit_anim");
            if (auto* clip = dynamic_cast<engine::AnimationClip*>(asset.get()))
                copy = std::make_shared<engine::ClipData>(*clip->data());
        }
        if (copy) player->addClip(copy, "BombBeHitAnim");
        player->setEnabled(false);
        animState_beHit = player->state("BombBeHitAnim");
    }
    // The child is named after the fish type in decimal, so type 12 looks up "12"; a null fish
    // looks up "0".
    engine::Transform* child = self->transform()->find(std::to_string(fish ? fish->m_iFishType : 0));
    tm_child = child;
    if (!tweenPos && child) {
        // Zeroed before the tween is built, so each loop climbs from y 0 to 0.6; Restart then
        // jumps back to 0 instead of gliding down.
        child->setLocalPosition({0, 0, 0});
        tweenPos = engine::tween::localMove(child, {0, 0.6f, 0}, 2);
        tweenPos->setLoops(-1, engine::LoopType::Restart);
        tweenPos->play();
        LogManager::getInst()->LogError("tween curve not implement");
    }
    eff_fish_bingdong = self->transform()->find("eff_fish_bingdong");
}

void QARV_FishJumpAnim::onUpdate() {
    if (FishGameStop() || !tweenPos) return;
    tweenPos->pause();
}

// Without an owning object eff_special becomes null, which makes onUpdate return early.
void QARV_FishDianManHideAnim::Init(QARV_FishBase* fish) {
    fishBase = fish;
    engine::SceneObject* self = sceneObject();
    eff_special = self ? self->transform()->find("eff_special") : nullptr;
}

// Shows the effect while the fish has a current animation name. A missing manager or fish counts
// as an empty name and hides it; while the game is stopped, its last state is kept.
void QARV_FishDianManHideAnim::onUpdate() {
    if (FishGameStop() || !eff_special) return;
    QARV_FishAnimManage* m = QARV_FishContain::m_animManage.get();
    const std::string name = m && fishBase ? m->GetCurAnimName(fishBase) : std::string();
    eff_special->sceneObject()->setActive(!name.empty());
}
