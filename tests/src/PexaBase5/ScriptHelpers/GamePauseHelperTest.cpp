/*
 * Checks that one static switch pauses and resumes timers, tweens, players and pause-aware
 * behaviours, and that popups are counted in two lists. The tests register entries through static
 * calls, flip setPause, step frames of 0.25 s and then read the lists and the state of the
 * objects. Those lists outlive a single test, so the fixture clears them before and after each
 * one. Finished, killed or destroyed entries must be gone from the counts once setPause(true)
 * returns.
 */
#include <string>
#include <vector>

#include "Game_Logic/Utils/CustomBehaviour.h"
#include "HelperFixture.h"
#include "PexaBase5/GamePauseHelper/GamePauseHelper.h"
#include "PexaBase5/GamePauseHelper/PopupManager.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/anim/SkeletonPlayer.h"
#include "engine/anim/StateAnimator.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Particles.h"

namespace helpertest {
namespace {

using Utilities::GamePauseHelper;
using Utilities::PopupManager;
using Level = engine::log::Level;

class GamePauseHelperTest : public HelperTest {
protected:
    void SetUp() override {
        HelperTest::SetUp();
        GamePauseHelper::clear();
    }
    void TearDown() override {
        GamePauseHelper::clear();
        HelperTest::TearDown();
    }
};

// Records every value after passing it to the base, so a test can tell repeated calls from a
// single one. The base call has to stay: pause() is answered by the base class.
class PausedView : public GamePauseBaseBehaviour {
public:
    void setPause(bool value) override {
        GamePauseBaseBehaviour::setPause(value);
        seen.push_back(value);
    }
    std::vector<bool> seen;
};

class DerivedAnimator : public engine::StateAnimator {};

TEST_F(GamePauseHelperTest, TimersStopWithTheGameAndFinishedOnesFallOut) {
    GamePauseHelper::addTimerId(5);
    GamePauseHelper::addTimerId(5);
    EXPECT_EQ(GamePauseHelper::Instance()->timerIds(), std::vector<int32_t>{5});
    // The made-up id has to go again, or the exact list comparison below would find a third entry.
    GamePauseHelper::removeTimerId(5);

    int fired = 0;
    // Due after 1 s, which is four frames. Two of them pass before the pause, so this timer is
    // still pending when the game stops.
    int32_t id = GamePauseHelper::addCallback([&](engine::Value) { ++fired; }, 1.0f, {}, 1, false);
    int32_t once = GamePauseHelper::addCallback2([&](engine::Value) {}, 0.25f);
    EXPECT_EQ(GamePauseHelper::Instance()->timerIds(), (std::vector<int32_t>{once, id}));  // newest first
    frames(2);  // the short one fires its only call
    GamePauseHelper::setPause(true);
    EXPECT_EQ(GamePauseHelper::Instance()->timerIds(), std::vector<int32_t>{id});
    frames(8);
    EXPECT_EQ(fired, 0);
    GamePauseHelper::setPause(false);
    // Ten frames, or 2.5 s, have passed by now. A due time left at 1 s would make the timer fire
    // in this very frame.
    frames(1);
    EXPECT_EQ(fired, 0);  // the schedule moved on with the paused frames
    frames(4);
    EXPECT_EQ(fired, 1);
    GamePauseHelper::setPause(true);
    EXPECT_TRUE(GamePauseHelper::Instance()->timerIds().empty());
    EXPECT_FALSE(GamePauseHelper::dropCallback(id));
}

TEST_F(GamePauseHelperTest, TweensAndOwnPausesFollowTheSwitch) {
    float v = -1;
    auto t = GamePauseHelper::Tof(0, 100, 4, [&](float x) { v = x; });
    auto killed = GamePauseHelper::Tof(0, 1, 4, {});
    // Tof has already listed the tween, so adding it by hand must leave the count at two, one for
    // each Tof call.
    GamePauseHelper::addTweener(t);  // listed once
    EXPECT_EQ(GamePauseHelper::Instance()->tweenerCount(), 2u);
    killed->kill();
    auto* view = engine::SceneObject::create("View")->add<PausedView>();
    auto* gone = engine::SceneObject::create("Gone")->add<PausedView>();
    engine::destroyNow(gone->sceneObject());
    frames(1);
    GamePauseHelper::setPause(true);
    EXPECT_TRUE(GamePauseHelper::getPause());
    EXPECT_EQ(GamePauseHelper::Instance()->tweenerCount(), 1u);
    EXPECT_EQ(GamePauseHelper::Instance()->ownPauseCount(), 1u);
    float at = v;
    frames(3);
    EXPECT_FLOAT_EQ(v, at);
    EXPECT_TRUE(view->pause());
    GamePauseHelper::setPause(true);  // the same state walks again
    GamePauseHelper::setPause(false);
    frames(1);
    EXPECT_GT(v, at);
    // The second setPause(true) reaches the behaviour too. Equal states are not filtered out, so
    // an override of setPause must bear the same value twice in a row.
    EXPECT_EQ(view->seen, (std::vector<bool>{true, true, false}));
}

TEST_F(GamePauseHelperTest, PlayersMatchedByExactType) {
    auto* obj = engine::SceneObject::create("Players");
    auto* animator = obj->add<engine::StateAnimator>();
    auto* derived = obj->add<DerivedAnimator>();
    auto* scene = obj->add<engine::SkeletonPlayer>();
    auto* ui = obj->add<engine::UiSkeletonPlayer>();
    auto* particles = obj->add<engine::ParticleEmitter>();
    particles->play();
    for (engine::Object* o : std::vector<engine::Object*>{animator, derived, scene, ui, particles})
        GamePauseHelper::addObjects(o);
    GamePauseHelper::setPause(true);
    EXPECT_FLOAT_EQ(animator->speed, 0);
    EXPECT_FLOAT_EQ(derived->speed, 1);
    // The two skeleton players stop in different ways: this one by a time scale of 0 with freeze
    // untouched, the UI one by freeze with its time scale left at 1.
    EXPECT_FLOAT_EQ(scene->timeScale, 0);
    EXPECT_FALSE(scene->freeze);
    EXPECT_TRUE(ui->freeze);
    EXPECT_FLOAT_EQ(ui->timeScale, 1);
    EXPECT_FALSE(particles->isPlaying());
    // Counted before the resume; the derived animator alone causes the error, since inheriting
    // from a known type is not enough to be matched.
    EXPECT_EQ(log.count(Level::Error, "GamePauseHelper.pause:"), 1);
    EXPECT_EQ(log.count(Level::Error, " is not find!"), 1);
    EXPECT_EQ(GamePauseHelper::Instance()->objectCount(), 5u);  // the unknown one stays
    GamePauseHelper::setPause(false);
    EXPECT_FLOAT_EQ(animator->speed, 1);
    EXPECT_FLOAT_EQ(scene->timeScale, 1);
    EXPECT_FALSE(ui->freeze);
    EXPECT_TRUE(particles->isPlaying());
}

TEST_F(GamePauseHelperTest, PopupsInTwoListsWithOneCallback) {
    std::vector<std::string> calls;
    PopupManager::Instance()->m_pCallBack = [&](int32_t kind, engine::SceneObject* o) {
        calls.push_back(std::to_string(kind) + ":" + (o ? o->name() : "none"));
    };
    auto* shop = engine::SceneObject::create("Shop");
    auto* tip = engine::SceneObject::create("Tip");
    PopupManager::show(shop, true);
    // The repeated show adds no second entry yet runs the callback again, while the null popup
    // below does neither.
    PopupManager::show(shop, true);
    PopupManager::show(tip, false);
    PopupManager::show(nullptr, false);
    EXPECT_EQ(PopupManager::getPauseGamePopupCount(), 1);
    EXPECT_EQ(PopupManager::getPopupCount(), 1);
    EXPECT_EQ(PopupManager::getAllPopupCount(), 2);
    EXPECT_TRUE(PopupManager::checkContainsPauseGame(shop));
    EXPECT_FALSE(PopupManager::checkContains(shop));
    auto* never = engine::SceneObject::create("Never");
    // Hiding an object that was never shown leaves both lists alone but still reports 0:Never.
    PopupManager::hide(never);
    EXPECT_EQ(PopupManager::getAllPopupCount(), 2);
    PopupManager::hide(shop);
    EXPECT_EQ(calls, (std::vector<std::string>{"1:Shop", "1:Shop", "1:Tip", "0:Never", "0:Shop"}));

    GamePauseHelper::setPause(true);
    // The game is paused and tip is still listed here, so clear has both to undo.
    GamePauseHelper::clear();
    EXPECT_FALSE(GamePauseHelper::getPause());
    EXPECT_EQ(PopupManager::getPopupCount(), 0);
    EXPECT_EQ(PopupManager::getPauseGamePopupCount(), 0);
}

}  // namespace
}  // namespace helpertest
