/*
 * Drives two motions of a body: an endless bobbing tween on one child and a clip played on hits.
 * Init builds both and binds the fish, and onUpdate then pauses or resumes the tween by the fish's
 * clip and the ice effect. Without the child there is no tween, and onUpdate does nothing, hits
 * included.
 */
#include "Game_Logic/By/Fish/By_FishJumpAnim.h"

#include "Game_Logic/By/Fish/By_FishAnimHooks.h"
#include "Game_Logic/By/Fish/By_FishBase.h"
#include "Game_Logic/By/Global/By_AssetLoader.h"
#include "PexaBase5/LogManager.h"
#include "engine/anim/AnimAssets.h"
#include "engine/core/Transform.h"
#include "engine/tween/Shortcuts.h"

void By_FishJumpAnim::Init(By_FishBase* fish) {
    fishBase = fish;
    m_fishAlive = fish ? fish->aliveToken() : std::weak_ptr<int>();
    engine::SceneObject* self = sceneObject();
    anim_beHit = engine::Ref<engine::ClipPlayer>(self->get<engine::ClipPlayer>());
    if (!anim_beHit) {
        auto* player = self->add<engine::ClipPlayer>();
        player->playAutomatically = false;
        if (auto clip = std::dynamic_pointer_cast<engine::AnimationClip>(By_AssetLoader::Load(kClipAsset)))
            player->addClip(clip.get(), kClipName);
        player->setEnabled(false);
        anim_beHit = engine::Ref<engine::ClipPlayer>(player);
        animState_beHit = player->state(kClipName);
    }
    engine::Transform* child = fish ? transform()->find(std::to_string(fish->m_iFishType)) : nullptr;
    tm_child = engine::Ref<engine::Transform>(child);
    // Built once per component; a later Init keeps the existing tween.
    if (!tweenPos && child) {
        child->setLocalPosition({});
        tweenPos = engine::tween::localMove(child, {0, 0.6f, 0}, 2.0f);
        tweenPos->setLoops(-1, engine::LoopType::Restart);
        tweenPos->play();
        LogManager::getInst()->LogError("tween curve not implement");
    }
    engine::Transform* ice = transform()->find("eff_fish_bingdong");
    eff_fish_bingdong = engine::Ref<engine::SceneObject>(ice ? ice->sceneObject() : nullptr);
}

void By_FishJumpAnim::onUpdate() {
    if (!tweenPos) return;
    const bool fishThere = fishBase && !m_fishAlive.expired();
    IBy_FishAnimManage* anim = fishThere ? fishBase->animManage() : nullptr;
    const engine::SceneObject* ice = eff_fish_bingdong.get();
    const bool frozen = ice && ice->activeInHierarchy();
    // A fish that is gone leaves anim null, so this exit also guards each use of fishBase below.
    if (frozen || !anim || anim->GetCurAnimName(fishBase) != "swim0") {
        tweenPos->pause();
        return;
    }
    tweenPos->play();
    engine::ClipPlayer* player = anim_beHit.get();
    if (fishBase->m_fishStatus != By_FishBase::FishStatus::HIT_FISH_STATUS || !player || player->isPlaying()) return;
    // Rolls 0 to 5 pass, about 6 in 100 checks while the fish is in its hit status and the clip is
    // idle.
    if (fishBase->shared().Range(0, 99) >= 6) return;
    player->setEnabled(true);
    if (engine::ClipState* st = player->state(kClipName)) st->time = 0;
    player->play(kClipName);
}

void By_FishJumpAnim::onDestroy() {
    // The tween loops without end, so it has to be stopped here.
    if (tweenPos) tweenPos->kill(false);
    tweenPos.reset();
}
