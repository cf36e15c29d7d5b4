/*
 * Checks how a quality level set on QualityManager reaches its listeners and what QualityListener
 * does to its scene object. The manager keeps the level and the listener list in static state, so
 * the fixture resets them on both sides of a test. A change walks the listeners in the order they
 * were added, and each QualityListener shows or hides its object by its two flags. The engine's
 * own quality setting is a separate value, covered by the last test.
 */
#include "Game_Logic/QARV/Global/Util/Quality/QualityListener.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "Game_Logic/QARV/Bindings.h"
#include "Game_Logic/QARV/Global/ConstData/QARV_GlobalData.h"
#include "Game_Logic/QARV/Global/Util/Quality/QualityManager.h"
#include "engine/core/EngineHost.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Platform.h"
#include "engine/render/Particles.h"
#include "support/LogCapture.h"

namespace {

using Level = QualityManager::QualityLevel;

class QualityTest : public ::testing::Test {
protected:
    QualityTest() {
        registerQARVBindings();
        QualityManager::Reset();
        QARV_GlobalData::iFishGameState = 1;
    }
    ~QualityTest() override {
        QualityManager::Reset();
        QARV_GlobalData::iFishGameState = 0;
        engine::Quality::reset();
    }
    // Flags are set on the object before the component wakes, as a template does.
    QualityListener* make(bool low, bool high) {
        auto* o = engine::SceneObject::create("deco");
        o->setActive(false);
        auto* l = o->add<QualityListener>();
        l->supportLowQuality = low;
        l->supportHighQuality = high;
        // Activation applies the current level at once, so with Low and no low support the object
        // is inactive again when this returns.
        o->setActive(true);
        return l;
    }

    testsupport::LogCapture logs;
    engine::EngineHost host;
};

// The two listeners have opposite flags, so exactly one object is visible at each level.
TEST_F(QualityTest, ListenersShowTheirObjectByLevel) {
    QualityListener* plain = make(false, true);
    QualityListener* low = make(true, false);
    EXPECT_FALSE(plain->sceneObject()->activeSelf());  // Low at start hides it at once
    EXPECT_TRUE(low->sceneObject()->activeSelf());
    // Medium follows the low flag: what is hidden at Low stays hidden here.
    QualityManager::ChangeQualityLevel(Level::Medium);
    EXPECT_FALSE(plain->sceneObject()->activeSelf());
    EXPECT_TRUE(low->sceneObject()->activeSelf());
    EXPECT_EQ(plain->CheckQualityLevel(), Level::Medium);
    QualityManager::ChangeQualityLevel(Level::High);
    EXPECT_TRUE(plain->sceneObject()->activeSelf());
    EXPECT_FALSE(low->sceneObject()->activeSelf());
    // Destroying the object also takes its listener off the static list, leaving one of two.
    engine::destroyNow(plain->sceneObject());
    EXPECT_EQ(QualityManager::QualityListeners.size(), 1u);
}

TEST_F(QualityTest, AStoppedGameIgnoresTheChange) {
    QARV_GlobalData::iFishGameState = 0;
    QualityManager::ChangeQualityLevel(Level::High);
    // With both flags off this object would be hidden in a running game; here it stays visible
    // because the level is not applied.
    QualityListener* l = make(false, false);
    EXPECT_TRUE(l->sceneObject()->activeSelf());
    EXPECT_EQ(l->CheckQualityLevel(), Level::Low);
}

// Records each notification as name plus level number, for example "a2" for High. The entry is
// written before the throw, so a failing listener still shows up in the sequence.
struct Recorder : IQualityListener {
    std::vector<std::string>* out;
    std::string name;
    bool fail = false;
    Recorder(std::vector<std::string>* o, std::string n, bool f = false) : out(o), name(std::move(n)), fail(f) {}
    QualityLevel CheckQualityLevel() override { return QualityLevel::Low; }
    void OnQualityChange(QualityLevel level) override {
        out->push_back(name + std::to_string(int(level)));
        if (fail) throw std::runtime_error("broken");
    }
};

TEST_F(QualityTest, InOrderAFailingListenerDoesNotStopTheRest) {
    std::vector<std::string> seen;
    Recorder a(&seen, "a"), b(&seen, "b", true), c(&seen, "c");
    QualityManager::AddListener(&a, false);
    QualityManager::AddListener(&b, false);
    // Passing true notifies the new listener at once with the current level, hence "c0" before any
    // change.
    QualityManager::AddListener(&c, true);
    // The duplicate is refused with an error and gets no immediate call, so no "a0" appears.
    QualityManager::AddListener(&a, true);
    QualityManager::ChangeQualityLevel(Level::High);
    EXPECT_EQ(seen, (std::vector<std::string>{"c0", "a2", "b2", "c2"}));
    EXPECT_EQ(logs.count(engine::log::Level::Error, "请不要重复添加"), 1);
    EXPECT_EQ(logs.count(engine::log::Level::Error, "Recorder品质时报错，请检查!broken"), 1);
    EXPECT_TRUE(QualityManager::ContainsListener(&b));
    QualityManager::RemoveListener(&b);
    // Removing a listener that is already gone has no effect.
    QualityManager::RemoveListener(&b);
    EXPECT_FALSE(QualityManager::ContainsListener(&b));
    EXPECT_EQ(QualityManager::GetCurrentQuality(), Level::High);
    // The recorders are locals registered by address; emptying the list here leaves no pointer to
    // them once the scope ends.
    QualityManager::RemoveAllListener();
    EXPECT_TRUE(QualityManager::QualityListeners.empty());
}

TEST_F(QualityTest, GlobalQualityPicksQvLowOrSettingZero) {
    // Names offered by the engine and the index expected: the first of two QvLow entries wins (2),
    // and without one the choice falls back to 0.
    struct Case {
        std::vector<std::string> names;
        int level;
    } cases[] = {{{"Low", "Mid", "QvLow", "QvLow"}, 2}, {{"Low", "High"}, 0}};
    for (const auto& c : cases) {
        engine::Quality::setNames(c.names);
        // Starting from 1 and 60 makes both results visible, since neither case expects these
        // values.
        engine::Quality::setLevel(1);
        engine::Platform::current().app.targetFrameRate = 60;
        QualityManager::SetGlobalQuality();
        EXPECT_EQ(engine::Quality::level(), c.level);
        EXPECT_EQ(engine::Platform::current().app.targetFrameRate, 40);
    }
    EXPECT_EQ(QualityManager::GetCurrentQuality(), Level::Low);  // independent of the engine setting
}

}  // namespace
