#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/EngineHost.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Scenes.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

using namespace engine;

namespace {

std::vector<std::string> g_log;

// Records every hook as "<object>.<hook>"; optional actions run inside hooks.
struct Probe : Component {
    std::function<void(Probe&)> inEnable, inStart, inUpdate, inFixed;
    void note(const char* h) { g_log.push_back(name() + "." + h); }
    void onCreate() override { note("create"); }
    void onEnable() override {
        note("enable");
        if (inEnable) inEnable(*this);
    }
    void onStart() override {
        note("start");
        if (inStart) inStart(*this);
    }
    void onFixedStep() override {
        note("fixed");
        if (inFixed) inFixed(*this);
    }
    void onUpdate() override {
        note("update");
        if (inUpdate) inUpdate(*this);
    }
    void onLateUpdate() override { note("late"); }
    void onDisable() override { note("disable"); }
    void onDestroy() override { note("destroy"); }
};

// Only an update hook: nothing else may be scheduled for it.
struct UpdateOnly : Component {
    int updates = 0;
    void onUpdate() override { ++updates; }
};

struct Case {
    const char* name;
    std::function<void(EngineHost&)> run;
    std::vector<std::string> expected;
};

class LifecycleTest : public ::testing::TestWithParam<Case> {};

TEST_P(LifecycleTest, HooksRunInOrder) {
    EngineHost host;
    Time::setFixedDeltaTime(0.05f);
    g_log.clear();
    GetParam().run(host);
    EXPECT_EQ(g_log, GetParam().expected);
}

const Case kCases[] = {
    {"AddUnderActiveParentRunsCreateAndEnableInsideTheCall",
     [](EngineHost& host) {
         auto* a = SceneObject::create("a");
         a->add<Probe>();
         g_log.push_back("--");
         host.step(0.05);
     },
     {"a.create", "a.enable", "--", "a.start", "a.fixed", "a.update", "a.late"}},
    {"InactiveParentDefersEverythingUntilActivation",
     [](EngineHost& host) {
         auto* p = SceneObject::create("p");
         p->setActive(false);
         auto* c = SceneObject::create("c", p->transform());
         c->add<Probe>();
         host.step(0.01);
         g_log.push_back("--");
         p->setActive(true);
     },
     {"--", "c.create", "c.enable"}},
    {"ComponentAddedToAnInactiveObjectWaitsForItsActivation",
     [](EngineHost& host) {
         auto* a = SceneObject::create("a");
         a->setActive(false);
         a->add<Probe>();
         host.step(0.05);
         g_log.push_back("--");
         a->setActive(true);
         host.step(0.01);
     },
     {"--", "a.create", "a.enable", "a.start", "a.update", "a.late"}},
    {"SceneSwitchDestroysUnkeptObjectsWithTheirHooksAtFrameStart",
     [](EngineHost& host) {
         Scenes::registerBuilder("next", [] { SceneObject::create("fresh")->add<Probe>(); });
         SceneObject::create("old")->add<Probe>();
         auto* kept = SceneObject::create("kept");
         kept->add<Probe>();
         kept->keepAcrossScenes();
         g_log.clear();
         Scenes::load("next");
         host.step(0.01);
     },
     {"old.disable", "old.destroy", "fresh.create", "fresh.enable", "kept.start", "fresh.start", "kept.update",
      "fresh.update", "kept.late", "fresh.late"}},
    {"DisabledComponentGetsCreateButNotEnable",
     [](EngineHost& host) {
         auto* p = SceneObject::create("p");
         p->setActive(false);
         auto* pr = p->add<Probe>();
         pr->setEnabled(false);
         p->setActive(true);
         host.step(0.05);
         g_log.push_back("--");
         pr->setEnabled(true);
         host.step(0.01);
     },
     {"p.create", "--", "p.enable", "p.start", "p.update", "p.late"}},
    {"DeactivatingAParentDisablesTheSubtreeParentFirst",
     [](EngineHost&) {
         auto* p = SceneObject::create("p");
         p->add<Probe>();
         auto* c = SceneObject::create("c", p->transform());
         c->add<Probe>();
         g_log.clear();
         p->setActive(false);
         p->setActive(true);
     },
     {"p.disable", "c.disable", "p.enable", "c.enable"}},
    {"InactiveChildStaysQuietWhenItsParentActivates",
     [](EngineHost&) {
         auto* p = SceneObject::create("p");
         auto* c = SceneObject::create("c", p->transform());
         c->add<Probe>();
         c->setActive(false);
         g_log.clear();
         p->setActive(false);
         p->setActive(true);
     },
     {}},
    {"DestroyDuringUpdateIsDeferredToTheFrameEnd",
     [](EngineHost& host) {
         auto* a = SceneObject::create("a");
         auto* pa = a->add<Probe>();
         auto* b = SceneObject::create("b");
         b->add<Probe>();
         pa->inUpdate = [b](Probe&) { destroy(b); };
         host.step(0.01);
     },
     {"a.create", "a.enable", "b.create", "b.enable", "a.start", "b.start", "a.update", "b.update", "a.late",
      "b.late", "b.disable", "b.destroy"}},
    {"DestroyRunsDisableThenDestroyChildrenFirst",
     [](EngineHost&) {
         auto* p = SceneObject::create("p");
         p->add<Probe>();
         auto* c = SceneObject::create("c", p->transform());
         c->add<Probe>();
         g_log.clear();
         destroyNow(p);
     },
     {"p.disable", "c.disable", "c.destroy", "p.destroy"}},
    {"ObjectCreatedDuringUpdateStartsNextFrameBeforeItsFirstFixedStep",
     [](EngineHost& host) {
         auto* a = SceneObject::create("a");
         auto* pa = a->add<Probe>();
         pa->inUpdate = [](Probe& self) {
             self.inUpdate = nullptr;
             SceneObject::create("n")->add<Probe>();
         };
         host.step(0.01);
         g_log.push_back("--");
         host.step(0.05);
     },
     {"a.create", "a.enable", "a.start", "a.update", "n.create", "n.enable", "a.late", "--", "n.start",
      "a.fixed", "n.fixed", "a.update", "n.update", "a.late", "n.late"}},
    {"EnabledDuringFixedStepStartsBeforeUpdateButAfterTheSteps",
     [](EngineHost& host) {
         auto* a = SceneObject::create("a");
         auto* pa = a->add<Probe>();
         pa->inFixed = [](Probe& self) {
             self.inFixed = nullptr;
             SceneObject::create("n")->add<Probe>();
         };
         host.step(0.05);
     },
     {"a.create", "a.enable", "a.start", "a.fixed", "n.create", "n.enable", "n.start", "a.update", "n.update",
      "a.late", "n.late"}},
    {"DisableInsideEnableLeavesItDisabledAndUnscheduled",
     [](EngineHost& host) {
         auto* a = SceneObject::create("a");
         a->setActive(false);
         auto* pa = a->add<Probe>();
         pa->inEnable = [](Probe& self) { self.setEnabled(false); };
         a->setActive(true);
         host.step(0.05);
     },
     {"a.create", "a.enable", "a.disable"}},
    {"StartRunsOnceAcrossReenables",
     [](EngineHost& host) {
         auto* a = SceneObject::create("a");
         auto* pa = a->add<Probe>();
         host.step(0.01);
         pa->setEnabled(false);
         pa->setEnabled(true);
         host.step(0.01);
     },
     {"a.create", "a.enable", "a.start", "a.update", "a.late", "a.disable", "a.enable", "a.update", "a.late"}},
    {"DeactivatedBeforeStartGetsNoStartUntilBack",
     [](EngineHost& host) {
         auto* a = SceneObject::create("a");
         a->add<Probe>();
         a->setActive(false);
         host.step(0.01);
         g_log.push_back("--");
         a->setActive(true);
         host.step(0.01);
     },
     {"a.create", "a.enable", "a.disable", "--", "a.enable", "a.start", "a.update", "a.late"}},
    {"DisablingItselfMidUpdateFinishesThatUpdate",
     [](EngineHost& host) {
         auto* a = SceneObject::create("a");
         auto* pa = a->add<Probe>();
         pa->inUpdate = [](Probe& self) {
             self.setEnabled(false);
             g_log.push_back("after");
         };
         host.step(0.01);
         host.step(0.01);
     },
     {"a.create", "a.enable", "a.start", "a.update", "a.disable", "after"}},
};

INSTANTIATE_TEST_SUITE_P(Table, LifecycleTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LifecycleRefTest, RefReadsNullExactlyAtTheEndOfTheFrame) {
    EngineHost host;
    auto* p = SceneObject::create("p");
    auto* c = SceneObject::create("c", p->transform());
    Ref<SceneObject> ref(c);
    Ref<Probe> probe(c->add<Probe>());
    bool seenInLate = false;
    struct Late : Component {
        std::function<void()> fn;
        void onLateUpdate() override { fn(); }
    };
    auto* late = SceneObject::create("watch")->add<Late>();
    late->fn = [&] { seenInLate = ref != nullptr && p->transform()->childCount() == 1; };
    destroy(c);
    EXPECT_TRUE(ref);
    EXPECT_TRUE(c->destroyPending());
    EXPECT_EQ(p->transform()->childCount(), 1);
    host.step(0.01);
    EXPECT_TRUE(seenInLate);
    EXPECT_TRUE(ref == nullptr);
    EXPECT_TRUE(probe == nullptr);
    EXPECT_EQ(p->transform()->childCount(), 0);
}

TEST(LifecycleRefTest, DestroyNowNullsAtOnceAndOwnObjectDestroyInHookIsSafe) {
    EngineHost host;
    struct SelfDestroyer : Component {
        void onUpdate() override { destroyNow(sceneObject()); }
    };
    auto* a = SceneObject::create("a");
    Ref<SceneObject> ref(a);
    a->add<SelfDestroyer>();
    host.step(0.01);
    EXPECT_TRUE(ref == nullptr);
    EXPECT_EQ(SceneObject::find("a"), nullptr);
}

TEST(LifecycleDispatchTest, OnlyOverriddenHooksAreScheduled) {
    EXPECT_EQ(hooksOf<UpdateOnly>(), kHookUpdate);
    EXPECT_EQ(hooksOf<Probe>() & kHookAppPause, 0u);
    EngineHost host;
    auto* u = SceneObject::create("u")->add<UpdateOnly>();
    host.stepFrames(3, 0.01);
    EXPECT_EQ(u->updates, 3);
}

TEST(LifecycleDispatchTest, AHookThatThrowsIsLoggedAndTheFrameGoesOn) {
    EngineHost host;
    struct Thrower : Component {
        void onUpdate() override { throw std::runtime_error("bad update"); }
    };
    engine::log::LogCapture capture;
    SceneObject::create("t")->add<Thrower>();
    auto* u = SceneObject::create("u")->add<UpdateOnly>();
    host.step(0.01);
    EXPECT_EQ(u->updates, 1);
    EXPECT_EQ(capture.count(engine::log::Level::Error, "Thrower.onUpdate on 't' failed: bad update"), 1u);
}

}  // namespace
