/*
 * Builds one effect tree holding many kinds of animated component and checks how a group player
 * and a pause manager drive it, then tests the static clip helpers on a lone clip player. The
 * group player collects its targets when it is added, so the tests build the whole tree first and
 * add the player or manager last. Play, stop and reset are called on the player directly, while
 * the manager is paused through the global game pause. That pause is static state shared by the
 * whole process, so the fixture clears it after each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Game_Logic/Utils/AnimationPlayer.h"
#include "Game_Logic/Utils/EffectPauseManager.h"
#include "Game_Logic/Utils/EffectPlayer.h"
#include "PexaBase5/Delay.h"
#include "PexaBase5/GamePauseHelper/GamePauseHelper.h"
#include "engine/anim/AnimAssets.h"
#include "engine/core/EngineHost.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Particles.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

using Utilities::AnimationPlayer;
using Utilities::EffectPauseManager;
using Utilities::EffectPlayer;

namespace {

// The length is in seconds and matters to the seek tests, where a position is turned into a time
// by multiplying with it.
std::shared_ptr<engine::ClipData> clip(const char* name, float length) {
    auto c = std::make_shared<engine::ClipData>();
    c->name = name;
    c->length = length;
    return c;
}

std::shared_ptr<engine::SkeletonModel> skeleton() {
    auto m = std::make_shared<engine::SkeletonModel>();
    m->animations = {{"idle", 1.0f, {}}};
    return m;
}

// An effect: two animators, a legacy animation with two clips, a frame sheet,
// a UI and a scene skeleton each with its player, a particle system and a
// delay; one more animator sits on an inactive child and is not part of it.
struct Effect {
    engine::SceneObject* root = nullptr;
    std::vector<engine::StateAnimator*> animators;
    engine::ClipPlayer* animation = nullptr;
    Utilities::RawImagePlayer* sheet = nullptr;
    engine::UiSkeletonPlayer* uiSkeleton = nullptr;
    Utilities::SkeletonGraphicPlayer* uiPlayer = nullptr;
    engine::SkeletonPlayer* sceneSkeleton = nullptr;
    Utilities::SkeletonAnimationPlayer* scenePlayer = nullptr;
    engine::ParticleEmitter* particles = nullptr;
    Delay* delay = nullptr;
    // Serves as the control: its speed must stay 1 while the two active animators are paused.
    engine::StateAnimator* hidden = nullptr;

    // Each renderer or image is added before the player on the same object, because a player takes
    // its renderer when it wakes, and on an active object that happens during add. The raw
    // pointers are borrowed from the scene, which owns the components.
    Effect() {
        root = engine::SceneObject::create("effect");
        auto child = [this](const char* name) { return engine::SceneObject::create(name, root->transform()); };
        animators.push_back(child("a1")->add<engine::StateAnimator>());
        animators.push_back(child("a2")->add<engine::StateAnimator>());
        animation = child("legacy")->add<engine::ClipPlayer>();
        animation->addClip(clip("spin", 10));
        animation->addClip(clip("glow", 10));
        auto* sheetObj = engine::SceneObject::createWith<engine::RectTransform>("sheet", root->transform());
        sheetObj->add<engine::TextureImage>();
        sheet = sheetObj->add<Utilities::RawImagePlayer>();
        auto* ui = child("ui");
        uiSkeleton = ui->add<engine::UiSkeletonPlayer>();
        uiSkeleton->setSkeletonData(skeleton());
        uiPlayer = ui->add<Utilities::SkeletonGraphicPlayer>();
        auto* scene = child("scene");
        sceneSkeleton = scene->add<engine::SkeletonPlayer>();
        sceneSkeleton->setSkeletonData(skeleton());
        scenePlayer = scene->add<Utilities::SkeletonAnimationPlayer>();
        particles = child("sparks")->add<engine::ParticleEmitter>();
        delay = child("late")->add<Delay>();
        auto* off = child("off");
        // Switched off before the animator is added, so the object is already inactive when a
        // player added to the root gathers its groups.
        off->setActive(false);
        hidden = off->add<engine::StateAnimator>();
    }
};

class EffectPlayers : public ::testing::Test {
protected:
    // A pause left on, or a listener left registered, would leak into the next test. The body runs
    // before the members are destroyed, so the helper is cleared while the engine host still
    // exists.
    ~EffectPlayers() override { Utilities::GamePauseHelper::clear(); }
    engine::EngineHost host;
};

TEST_F(EffectPlayers, GathersEachKindFromTheActiveTreeOnce) {
    Effect fx;
    // Gathering happens inside this add, which is why the counts can be checked without stepping a
    // frame.
    auto* player = fx.root->add<EffectPlayer>();
    EXPECT_EQ(player->m_pAnimators.size(), 2u);  // not the inactive child's
    EXPECT_EQ(player->m_pAnimations.size(), 1u);
    EXPECT_EQ(player->m_pSpriteAnims.size(), 1u);
    EXPECT_EQ(player->m_pSpinPlayers.size(), 1u);
    EXPECT_EQ(player->m_pSpinAniPlayers.size(), 1u);
    ASSERT_EQ(player->m_pSkeletonGraphics.size(), 1u);
    ASSERT_EQ(player->m_pSkeletonAnimations.size(), 1u);  // the scene renderer only
    EXPECT_EQ(player->m_pSkeletonAnimations[0].get(), fx.sceneSkeleton);
    // Objects turned on later only count when the arrays are set again.
    engine::SceneObject::create("late", fx.root->transform())->add<engine::StateAnimator>();
    // The new animator sits on an active child, yet the count stays 2: the arrays are a snapshot
    // and do not follow the tree.
    EXPECT_EQ(player->m_pAnimators.size(), 2u);
}

TEST_F(EffectPlayers, PauseStopsEveryGroupAndResumeRestoresIt) {
    Effect fx;
    // Just one of the two clips is started, so the checks below can tell a pause of the playing
    // clip from a pause of all clips.
    fx.animation->play("spin");
    auto* player = fx.root->add<EffectPlayer>();
    fx.sheet->play();
    player->setPause(true);
    EXPECT_TRUE(player->pause());
    for (auto* a : fx.animators) EXPECT_EQ(a->speed, 0);
    // Follows from gathering: a component that was not collected is not reached by the pause
    // either.
    EXPECT_EQ(fx.hidden->speed, 1);
    EXPECT_EQ(fx.animation->state("spin")->speed, 0);
    EXPECT_EQ(fx.animation->state("glow")->speed, 0);  // every clip of the animation
    EXPECT_TRUE(fx.sheet->pause());
    EXPECT_TRUE(fx.uiPlayer->pause() && fx.scenePlayer->pause());
    // The two skeleton renderers are held in different ways: the UI one through its freeze flag,
    // the scene one by a time scale of 0.
    EXPECT_TRUE(fx.uiSkeleton->freeze);
    EXPECT_EQ(fx.sceneSkeleton->timeScale, 0);
    EXPECT_FALSE(fx.particles->isPaused());  // not a group of this player

    player->setPause(false);
    for (auto* a : fx.animators) EXPECT_EQ(a->speed, 1);
    EXPECT_EQ(fx.animation->state("spin")->speed, 1);
    EXPECT_FALSE(fx.sheet->pause());
    EXPECT_FALSE(fx.uiSkeleton->freeze);
    EXPECT_EQ(fx.sceneSkeleton->timeScale, 1);
}

TEST_F(EffectPlayers, PlayStopResetReachSheetsAndSkeletalPlayersOnly) {
    Effect fx;
    auto info = std::make_shared<Utilities::SkeletonGraphicPlayerInfo>(Utilities::SkeletonGraphicPlayerInfo{"idle", -1});
    // The test keeps its own pointer to the entry, so it can watch the player change the loop
    // count inside the script.
    fx.uiPlayer->playScript = {info};
    auto* player = fx.root->add<EffectPlayer>();
    player->play();
    EXPECT_TRUE(fx.sheet->isPlaying() && fx.sheet->enabled());
    ASSERT_NE(fx.uiSkeleton->current(0), nullptr);
    // The legacy animation is among the groups that pause reaches, but play leaves it alone.
    EXPECT_FALSE(fx.animation->isPlaying());
    player->stop();
    EXPECT_FALSE(fx.sheet->isPlaying());
    EXPECT_FALSE(fx.sheet->enabled());
    EXPECT_EQ(info->loops, 0);  // the skeletal player's stop
    // Set back to endless so that the 0 expected after reset can come from reset and not from the
    // earlier stop.
    info->loops = -1;
    player->reset();
    // Reset leaves the sheet playing although the stop before it disabled the component, so
    // playing and enabled have to be read separately.
    EXPECT_TRUE(fx.sheet->isPlaying());
    EXPECT_FALSE(fx.sheet->enabled());  // reset does not enable
    EXPECT_EQ(info->loops, 0);
    player->show(false);
    EXPECT_FALSE(fx.root->activeSelf());
    player->show(true);
    EXPECT_TRUE(fx.root->activeSelf());

    // Arrays replaced by a script, with an entry destroyed since: skipped.
    player->m_pSpriteAnims = {fx.sheet};
    // Destroyed at once, not at the end of the frame, so the array already holds a dead entry when
    // play and pause walk it. Nothing is asserted afterwards: getting through both calls is the
    // check.
    engine::destroyNow(fx.sheet->sceneObject());
    player->play();
    player->setPause(true);
}

TEST_F(EffectPlayers, PauseManagerFollowsTheGamePause) {
    Effect fx;
    fx.animation->play("glow");
    // Started by hand so that the resume at the end has a running emitter to bring back.
    fx.particles->play();
    auto* manager = fx.root->add<EffectPauseManager>();
    EXPECT_EQ(manager->m_pParticleSystems.size(), 1u);
    EXPECT_EQ(manager->m_pDelays.size(), 1u);
    // The manager is not called here; it has to hear of the change from the helper, and it does so
    // without a frame being stepped.
    Utilities::GamePauseHelper::setPause(true);
    EXPECT_TRUE(manager->pause());
    for (auto* a : fx.animators) EXPECT_EQ(a->speed, 0);
    EXPECT_EQ(fx.animation->state("glow")->speed, 0);
    EXPECT_TRUE(fx.uiSkeleton->freeze);
    EXPECT_EQ(fx.sceneSkeleton->timeScale, 0);
    EXPECT_TRUE(fx.particles->isPaused());
    EXPECT_TRUE(fx.delay->pause());
    EXPECT_FALSE(fx.sheet->pause());  // frame sheets are not its business
    Utilities::GamePauseHelper::setPause(false);
    EXPECT_FALSE(manager->pause());
    EXPECT_EQ(fx.animators[0]->speed, 1);
    EXPECT_TRUE(fx.particles->isPlaying());
    EXPECT_FALSE(fx.delay->pause());
    EXPECT_FALSE(fx.uiSkeleton->freeze);
}

TEST_F(EffectPlayers, ClipOperationsPauseSeekAndQuery) {
    auto* obj = engine::SceneObject::create("legacy");
    auto* anim = obj->add<engine::ClipPlayer>();
    // Without this a clip could start by itself, and the first block needs a player on which
    // nothing is playing.
    anim->playAutomatically = false;
    anim->addClip(clip("spin", 2));
    anim->addClip(clip("glow", 4));

    // Nothing plays: pausing is ignored and nothing is reported playing.
    AnimationPlayer::SetAnimationPause(anim, "", true);
    EXPECT_EQ(anim->state("spin")->speed, 1);
    EXPECT_EQ(AnimationPlayer::GetCurrentPlayingAnimationClip(anim), "");
    // A null player is accepted by both helpers: the pause does nothing and the query returns an
    // empty name.
    AnimationPlayer::SetAnimationPause(nullptr, "", true);
    EXPECT_EQ(AnimationPlayer::GetCurrentPlayingAnimationClip(nullptr), "");

    anim->play("glow");
    EXPECT_EQ(AnimationPlayer::GetCurrentPlayingAnimationClip(anim), "glow");
    // With a name given, that clip's speed alone goes to 0; the other clip keeps 1.
    AnimationPlayer::SetAnimationPause(anim, "glow", true);
    EXPECT_EQ(anim->state("glow")->speed, 0);
    EXPECT_EQ(anim->state("spin")->speed, 1);
    // An empty name still reaches the clip that is playing, whereas the same empty name did
    // nothing while the player was idle.
    AnimationPlayer::SetAnimationPause(anim, "", false);
    EXPECT_EQ(anim->state("glow")->speed, 1);

    // Seeking takes a share of the clip, clamped, plays it and sets the speed.
    struct Case {
        float pos;
        float time;
    };
    // The clip lasts 2 s, so 0.25 gives 0.25 * 2 = 0.5 s. A share of 2.0 is cut to 1 and lands on
    // the end at 2 s, and -1.0 is raised to 0.
    for (Case c : {Case{0.25f, 0.5f}, Case{2.0f, 2.0f}, Case{-1.0f, 0.0f}}) {
        // Stopped before each case, so that the clip found playing afterwards was started by the
        // seek itself.
        anim->stop();
        AnimationPlayer::SetAnimationPauseAtPos(anim, "spin", true, c.pos);
        EXPECT_FLOAT_EQ(anim->state("spin")->time, c.time) << c.pos;
        EXPECT_TRUE(anim->isPlaying("spin")) << c.pos;
        EXPECT_EQ(anim->state("spin")->speed, 0) << c.pos;
    }
    // Half a second passes, which would move a running clip to 0.5 s; at speed 0 it stays where
    // the last case put it, at the start.
    host.stepFrames(5, 0.1f);
    EXPECT_FLOAT_EQ(anim->state("spin")->time, 0.0f);  // held where it was put
    // Had the position been applied, the 2 s clip would now stand at 1 s. No frame is stepped
    // before the check, so the 0 cannot be due to timing.
    AnimationPlayer::SetAnimationPauseAtPos(anim, "", false, 0.5f);  // every state's speed, no seek
    EXPECT_EQ(anim->state("glow")->speed, 1);
    EXPECT_FLOAT_EQ(anim->state("spin")->time, 0.0f);

    // Both an empty and an unknown name give null, so callers have to test the result before using
    // the state.
    EXPECT_EQ(AnimationPlayer::GetAnimationState(anim, ""), nullptr);
    EXPECT_EQ(AnimationPlayer::GetAnimationState(anim, "missing"), nullptr);
    EXPECT_EQ(AnimationPlayer::GetAnimationState(anim, "glow"), anim->state("glow"));
}

}  // namespace
