/*
 * Exercises the art kit's timeline speed control, time dilation, delayed showing, particle
 * control, following and number text under a manually stepped host. The mixers are tested both by
 * direct calls with hand-made weights and through small timelines parsed from JSON. In the driven
 * sequences the controller advances a player set to manual update, multiplying the frame time by
 * its current speed and pushing the markers it passes. Several components also read the shared
 * game state, so the fixture sets it to running and puts it back to 0 afterwards.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Game_Logic/QARV/Bindings.h"
#include "Game_Logic/QARV/Global/ConstData/QARV_GlobalData.h"
#include "Game_Logic/QARV/Global/Util/TimelinePlaySpeedController.h"
#include "Game_Logic/QARV/Global/Util/Y8_Delay.h"
#include "Game_Logic/QARV/Global/Util/Y8_EffectFollow.h"
#include "Game_Logic/QARV/Global/Util/Y8_ParticleSystemTool.h"
#include "Game_Logic/QARV/Global/Util/Y8_TextAnimation.h"
#include "Game_Logic/QARV/Global/Util/Y8_TimeLineSpeedController.h"
#include "engine/anim/AnimAssets.h"
#include "engine/anim/TimelinePlayer.h"
#include "engine/core/EngineHost.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Particles.h"
#include "engine/text/Json.h"
#include "engine/ui/Label.h"

using namespace Y8_ArtToolKit;

namespace {

// Uses non-fatal expectations because GoogleTest's fatal assertions cannot be used in a function
// that returns a value.
std::shared_ptr<engine::TimelineData> timeline(const char* json) {
    auto parsed = engine::parseJson(json);
    EXPECT_TRUE(parsed.ok());
    auto d = std::make_shared<engine::TimelineData>();
    std::string error;
    EXPECT_TRUE(engine::parseTimeline(parsed.value(), *d, nullptr, error)) << error;
    return d;
}

class ArtKit : public ::testing::Test {
protected:
    ArtKit() {
        registerQARVBindings();
        QARV_GlobalData::iFishGameState = 1;
    }
    ~ArtKit() override { QARV_GlobalData::iFishGameState = 0; }
    // Steps in hundredths of a second. Rounding matters because a product such as 0.29 * 100 falls
    // just below 29 in floating point, and a plain cast would lose a step.
    void run(double seconds) { host.stepFrames(static_cast<int>(std::lround(seconds * 100)), 0.01); }

    engine::EngineHost host;
};

TEST_F(ArtKit, SpeedClipsBlendOverTheDefaultAndTooSlowIsRefused) {
    auto* c = engine::SceneObject::create("seq")->add<Y8_TimeLineSpeedController>();
    SpeedControlBehaviour fast, stop;
    fast.Speed = 2;
    stop.Speed = 0;
    SpeedControlMixerBehaviour m;
    // A weight of 0.5 leaves the other half to the default speed: 2 * 0.5 + 1 * 0.5 = 1.5.
    m.processFrame({}, c, {{nullptr, &fast, 0.5f, 0}});
    EXPECT_FLOAT_EQ(c->CurrentSpeed, 1.5f);
    EXPECT_FLOAT_EQ(m.m_defaultSpeed, 1);  // taken on the first frame only
    m.processFrame({}, c, {{nullptr, &stop, 1, 0}});
    EXPECT_FLOAT_EQ(c->CurrentSpeed, 1.5f);  // 0 refused: the previous speed stays
    m.processFrame({}, c, {{nullptr, &fast, 0, 0}, {nullptr, &stop, 0, 0}});
    EXPECT_FLOAT_EQ(c->CurrentSpeed, 1);  // between clips: the default
    m.processFrame({}, nullptr, {{nullptr, &fast, 1, 0}});
    EXPECT_FLOAT_EQ(c->CurrentSpeed, 1);  // no bound controller: nothing
    // Overwrites the speed so that the reset is visible: stopping the graph restores the default
    // taken on the first frame and clears the first-frame flag.
    c->CurrentSpeed = 3;
    m.onGraphStop();
    EXPECT_FLOAT_EQ(c->CurrentSpeed, 1);
    EXPECT_FALSE(m.m_firstFrameHappened);
}

// Sits on the player's object and keeps the names of the notifications it receives, in order of
// arrival.
class Received : public engine::Component, public engine::NotificationReceiver {
public:
    std::vector<std::string> names;
    void onNotify(engine::TimelinePlayer&, const engine::Notification& n, const engine::Value&) override {
        names.push_back(n.name);
    }
};

struct Driven {
    engine::TimelinePlayer* player;
    Y8_TimeLineSpeedController* controller;
    Received* received;
};

// Builds an object whose player is driven by the speed controller. The controller is added while
// the object is inactive, so it is enabled after the player already has its timeline, and it then
// switches the player to manual update. Automatic play is off, leaving each test to call play()
// once its bindings are ready.
Driven drivenSequence(const char* json) {
    auto* obj = engine::SceneObject::create("seq");
    auto* player = obj->add<engine::TimelinePlayer>();
    player->playOnAwake = false;
    player->setTimeline(timeline(json));
    auto* received = obj->add<Received>();
    obj->setActive(false);
    auto* controller = obj->add<Y8_TimeLineSpeedController>();
    obj->setActive(true);
    return {player, controller, received};
}

TEST_F(ArtKit, DrivenSequencePushesTheMarkersItPassesAndStopsAtTheEnd) {
    auto d = drivenSequence(R"({"duration": 0.5, "tracks": [{"name": "sig", "type": "SignalTrack",
        "markers": [{"time": 0.15, "name": "a"}, {"time": 0.2, "name": "b"}]}],
        "markers": [{"time": 0.1, "name": "own"}]})");
    EXPECT_EQ(d.player->updateMode, engine::TimeUpdateMode::Manual);
    d.player->play();
    d.controller->CurrentSpeed = 2;
    // 0.1 s at speed 2 covers the times from 0 up to but not including 0.2. Markers on the
    // timeline itself and on its signal track are both delivered, by time: 0.1, then 0.15.
    host.step(0.1);
    EXPECT_DOUBLE_EQ(d.player->time(), 0.2);
    EXPECT_EQ(d.received->names, (std::vector<std::string>{"own", "a"}));  // 0.2 lies at the window's open end
    host.step(0.1);
    EXPECT_EQ(d.received->names.back(), "b");
    host.step(0.1);  // 0.6: past the end
    // The step that overshoots the 0.5 s duration leaves the player in the playing state; the
    // following step stops it.
    EXPECT_EQ(d.player->state(), engine::PlayState::Playing);
    host.step(0.1);
    EXPECT_EQ(d.player->state(), engine::PlayState::Stopped);
    d.controller->sceneObject()->setActive(false);
    // Disabling the controller hands the clock back, so the player can advance by itself again.
    EXPECT_EQ(d.player->updateMode, engine::TimeUpdateMode::GameTime);
}

TEST_F(ArtKit, DrivenSequenceMovingBackwardPushesTheClosedLowerEnd) {
    auto d = drivenSequence(R"({"duration": 1, "tracks": [{"name": "sig", "type": "SignalTrack",
        "markers": [{"time": 0.3, "name": "low"}, {"time": 0.5, "name": "high"}]}]})");
    d.player->play();
    d.player->setTime(0.5);
    // Going back from 0.5 to 0.3 delivers the marker at the starting time and leaves out the one
    // at the destination, the same rule as going forward. The earlier setTime(0.5) jumped past 0.3
    // without delivering anything.
    d.controller->TriggerNotification(0.3);
    EXPECT_EQ(d.received->names, (std::vector<std::string>{"high"}));
}

TEST_F(ArtKit, DrivenSequenceHoldsWhilePausedOrTheGameIsStopped) {
    auto d = drivenSequence(R"({"duration": 1, "tracks": [{"name": "sig", "type": "SignalTrack",
        "markers": [{"time": 0.05, "name": "a"}]}]})");
    d.player->play();
    QARV_GlobalData::iFishGameState = 0;
    host.step(0.1);
    // Calling the controller directly is held back as well: neither the time nor the marker at
    // 0.05 may respond while the game state is 0.
    d.controller->TriggerNotification(0.5);
    EXPECT_DOUBLE_EQ(d.player->time(), 0);
    QARV_GlobalData::iFishGameState = 1;
    d.player->pause();
    host.step(0.1);
    EXPECT_DOUBLE_EQ(d.player->time(), 0);
    EXPECT_TRUE(d.received->names.empty());
}

TEST_F(ArtKit, SpeedTrackInASequenceChangesTheDrivingSpeed) {
    auto d = drivenSequence(R"({"duration": 2, "tracks": [{"name": "speed", "type": "SpeedControlTrack",
        "clips": [{"start": 0, "duration": 1, "fields": {"Speed": 3}}]}]})");
    // Bound by track name before play(), because play() already evaluates the first frame and sets
    // the speed to 3.
    d.player->setBinding("speed", d.controller);
    d.player->play();
    EXPECT_FLOAT_EQ(d.controller->CurrentSpeed, 3);
    host.step(0.1);
    // The mixer's speed feeds back into the clock that drives it: 0.1 s * 3 = 0.3.
    EXPECT_NEAR(d.player->time(), 0.3, 1e-9);
    d.player->stop();
    EXPECT_FLOAT_EQ(d.controller->CurrentSpeed, 1);
}

TEST_F(ArtKit, TimeDilationBlendsTheRootSpeedWithAFloor) {
    auto* player = engine::SceneObject::create("seq")->add<engine::TimelinePlayer>();
    player->playOnAwake = false;
    TimeDilationBehaviour zero;
    zero.timeScale = 0;
    struct Case {
        float weight;
        float speed;
    };
    // With a clip scale of 0 the blend is what is left of the default speed 1: weight 0.5 gives
    // 0.5 and weight 0 gives 1. Full weight would give 0, which is raised to the floor of 0.0001.
    for (const Case& c : {Case{1, 0.0001f}, Case{0.5f, 0.5f}, Case{0, 1}}) {
        TimeDilationMixerBehaviour m(*player);
        m.processFrame({}, nullptr, {{nullptr, &zero, c.weight, 0}});
        EXPECT_FLOAT_EQ(player->rootSpeed(), c.speed) << c.weight;
        m.onGraphStop();
        EXPECT_FLOAT_EQ(player->rootSpeed(), 1);
    }
}

TEST_F(ArtKit, TimeDilationGoesThroughTheSpeedSetterSoListenersHear) {
    auto* obj = engine::SceneObject::create("seq");
    auto* player = obj->add<engine::TimelinePlayer>();
    player->playOnAwake = false;
    auto* setter = obj->add<TimelinePlaySpeedController>();
    std::vector<float> heard;
    // Listens on the setter component, so the list fills when the speed change is announced there
    // and not merely written to the player.
    setter->OnSpeedChanged.add([&](float s) { heard.push_back(s); });
    player->setTimeline(timeline(R"({"duration": 2, "tracks": [{"name": "dil", "type": "TimeDilationTrack",
        "clips": [{"start": 0, "duration": 1, "fields": {"timeScale": 0.25}}]}]})"));
    player->setBinding("dil", obj);
    player->play();
    EXPECT_FLOAT_EQ(player->rootSpeed(), 0.25f);
    ASSERT_FALSE(heard.empty());
    EXPECT_FLOAT_EQ(heard.back(), 0.25f);
    // Index 0 is the timeline's single track; the cast confirms that its type name produced the
    // dilation mixer.
    auto* m = dynamic_cast<TimeDilationMixerBehaviour*>(player->mixer(0));
    ASSERT_NE(m, nullptr);
    EXPECT_TRUE(m->_speedControllerReady);
    player->stop();
    EXPECT_FLOAT_EQ(player->rootSpeed(), 1);
}

TEST_F(ArtKit, DelayShowsLaterAndGlimpsesOnEveryReEnabling) {
    auto* obj = engine::SceneObject::create("fx");
    auto* d = obj->add<Y8_Delay>();
    d->delayTime = 2;
    // The first frame hides the object, and the wait goes on although the object is now inactive.
    // 0.01 + 1.98 = 1.99 s is still short of the delay, and the next 0.02 passes it.
    run(0.01);
    EXPECT_FALSE(obj->activeSelf());
    run(1.98);
    EXPECT_FALSE(obj->activeSelf());
    run(0.02);
    EXPECT_TRUE(obj->activeSelf());
    obj->setActive(false);
    obj->setActive(true);
    // Re-enabling shows the object for a moment before it is hidden again, and the full delay
    // starts over: 0.02 + 1.97 = 1.99 s is hidden, 2.02 s is shown.
    EXPECT_TRUE(obj->activeSelf());
    run(0.02);
    EXPECT_FALSE(obj->activeSelf());
    run(1.97);
    EXPECT_FALSE(obj->activeSelf());
    run(0.03);
    EXPECT_TRUE(obj->activeSelf());
    obj->setActive(false);
    QARV_GlobalData::iFishGameState = 0;  // a stopped game does not show it
    obj->setActive(true);
    run(2.1);
    EXPECT_FALSE(obj->activeSelf());
    EXPECT_FALSE(d->m_bFlag);
}

TEST_F(ArtKit, ParticleToolStopsPausesAtATimeAndRestarts) {
    auto* obj = engine::SceneObject::create("fx");
    // The emitter must be a child before the tool is added, since the tool's list is already
    // filled right after the add.
    auto* ps = engine::SceneObject::create("p", obj->transform())->add<engine::ParticleEmitter>();
    auto* tool = obj->add<Y8_ParticleSystemTool>();
    ASSERT_EQ(tool->ParticleSystems.size(), 1u);
    EXPECT_EQ(tool->_randomSeed, 1u);
    run(0.5);
    EXPECT_GT(ps->particleCount(), 0);
    tool->OnPlayerStateChanged(ParticlePlayerStates::Stop);
    EXPECT_TRUE(ps->isStopped());
    // Zero and negative times must both leave the playback time at 0.
    for (float t : {0.0f, -1.0f}) tool->SetPlaybackTime(t);
    EXPECT_EQ(tool->GetPlaybackTime(), 0);
    tool->SetPlaybackTime(0.3f);
    tool->OnPlayerStateChanged(ParticlePlayerStates::Pause);
    EXPECT_TRUE(ps->isPaused());
    // Pausing moves the emitter to the requested playback time instead of freezing it where it
    // last ran.
    EXPECT_FLOAT_EQ(ps->time(), 0.3f);
    tool->OnPlayerStateChanged(ParticlePlayerStates::Restart);
    // Restart is a request, not a lasting state: it rewinds to 0, drops the particles and settles
    // on Playing.
    EXPECT_EQ(tool->ParticlePlayerState, ParticlePlayerStates::Playing);
    EXPECT_EQ(tool->GetPlaybackTime(), 0);
    EXPECT_EQ(ps->particleCount(), 0);
    // A value outside the states handled must throw rather than be ignored.
    EXPECT_THROW(tool->OnPlayerStateChanged(static_cast<ParticlePlayerStates>(4)), std::out_of_range);
    engine::destroyNow(ps->sceneObject());
    tool->OnPlayerStateChanged(ParticlePlayerStates::Restart);  // a destroyed system is skipped
}

TEST_F(ArtKit, EffectFollowCopiesItsProxyUnlessTheGameIsStopped) {
    auto* target = engine::SceneObject::create("target");
    target->transform()->setPosition({1, 2, 3});
    auto* fx = engine::SceneObject::create("fx");
    auto* f = fx->add<Y8_EffectFollow>();
    f->FollowTarget = engine::Ref<engine::Transform>(target->transform());
    f->bKeepPosSame = true;
    run(0.01);
    ASSERT_TRUE(f->temp);
    EXPECT_EQ(f->temp->name(), "fx_temp");
    // The effect does not read the target directly but a proxy object parented to it, so the proxy
    // moves along with the target.
    EXPECT_EQ(f->temp->transform()->parent(), target->transform());
    EXPECT_EQ(fx->transform()->position(), (engine::Vector3{1, 2, 3}));
    target->transform()->setPosition({5, 0, 0});
    QARV_GlobalData::iFishGameState = 0;
    run(0.01);
    // The proxy has already moved with its parent, but the copy to the effect is held while the
    // game state is 0; one frame after resuming it catches up.
    EXPECT_EQ(fx->transform()->position(), (engine::Vector3{1, 2, 3}));
    QARV_GlobalData::iFishGameState = 1;
    run(0.01);
    EXPECT_EQ(fx->transform()->position(), (engine::Vector3{5, 0, 0}));
}

// The label sits on the same object and receives the number, sign included, after one frame.
TEST_F(ArtKit, TextAnimationShowsTheNumber) {
    auto* obj = engine::SceneObject::create("t");
    auto* label = obj->add<engine::Label>();
    auto* a = obj->add<Y8_TextAnimation>();
    a->num = -42;
    run(0.01);
    EXPECT_EQ(label->text(), "-42");
}

}  // namespace
