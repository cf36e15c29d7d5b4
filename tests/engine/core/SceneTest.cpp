/*
 * Tests the scene layer: transform placement and hierarchy, cloning, lookups, scene switching, and
 * the order of work within a frame. Each test makes an EngineHost first, creates objects under it,
 * and calls host.step where the effect under test waits for a frame. Scene builders, listeners and
 * phase hooks are registered through static calls and can outlive a host, so tests take out
 * listeners and hooks that refer to their locals. Log captures check how many lines a failure
 * writes as well as the state it leaves behind.
 */
#include <gtest/gtest.h>
#include <functional>
#include <stdexcept>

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

// Compares each component on its own, since rotations leave small float errors that exact equality
// would trip over.
void expectNear(Vector3 a, Vector3 b, float tol = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

TEST(TransformTest, WorldPlacementThroughParents) {
    EngineHost host;
    auto* p = SceneObject::create("p");
    p->transform()->setLocalPosition({10, 0, 0});
    p->transform()->setLocalRotation(Quaternion::euler(0, 90, 0));
    p->transform()->setLocalScale({2, 2, 2});
    auto* c = SceneObject::create("c", p->transform());
    c->transform()->setLocalPosition({0, 0, 1});
    // Scale, then rotation, then offset: local (0,0,1) doubles to (0,0,2), the 90 degree turn
    // about Y carries it to (2,0,0), and the parent's (10,0,0) makes it (12,0,0).
    expectNear(c->transform()->position(), {12, 0, 0});
    expectNear(c->transform()->forward(), Vector3::right());
    expectNear(c->transform()->lossyScale(), {2, 2, 2});
    // Setting a world position runs the same steps backwards: (10,0,-4) less the parent's position
    // is (0,0,-4), undoing the turn gives (4,0,0), and halving gives local (2,0,0).
    c->transform()->setPosition({10, 0, -4});
    expectNear(c->transform()->localPosition(), {2, 0, 0});
    expectNear(p->transform()->inverseTransformPoint(p->transform()->transformPoint({1, 2, 3})), {1, 2, 3});

    // Re-parenting keeps the world placement unless asked not to.
    c->transform()->setParent(nullptr, true);
    expectNear(c->transform()->position(), {10, 0, -4});
    expectNear(c->transform()->localScale(), {2, 2, 2});
    // With false the local values stay as they are, so the old world position is now read as a
    // local one and the object moves in the world.
    c->transform()->setParent(p->transform(), false);
    expectNear(c->transform()->localPosition(), {10, 0, -4});
    // A rotation written as zero becomes identity.
    c->transform()->setLocalRotation(Quaternion(0, 0, 0, 0));
    EXPECT_TRUE(c->transform()->localRotation().equalsExactly(Quaternion::identity()));
}

// Whoever keeps world values worked out below a transform may keep them while
// its stamp stays: every write below it must move the stamp on, and nothing
// else may.
TEST(TransformTest, TreeStampMovesOnWithEveryWriteBelowIt) {
    EngineHost host;
    auto* root = SceneObject::create("root");
    auto* mid = SceneObject::create("mid", root->transform());
    auto* leaf = SceneObject::create("leaf", mid->transform());
    auto* other = SceneObject::create("other");
    Transform* const r = root->transform();
    Transform* const l = leaf->transform();
    // The rows share one tree and must run in this order. "extra" is created under mid as child 1,
    // behind leaf; the sibling row then moves it to the front, and the destroy row finds it by
    // name. The leaf has to leave for the other tree before it can come back. The last three rows
    // change no placement or structure below the root, so they must leave the stamp alone.
    const struct {
        const char* what;
        std::function<void()> act;
        bool moves;
    } cases[] = {
        {"a leaf's local position", [&] { l->setLocalPosition({1, 2, 3}); }, true},
        {"a leaf's local rotation", [&] { l->setLocalRotation(Quaternion::euler(0, 30, 0)); }, true},
        {"a leaf's local scale", [&] { l->setLocalScale({2, 2, 2}); }, true},
        {"a leaf's world position", [&] { l->setPosition({4, 0, 0}); }, true},
        {"the root's own rotation", [&] { r->rotate({0, 0, 1}, 10); }, true},
        {"a child created below", [&] { SceneObject::create("extra", mid->transform()); }, true},
        {"a sibling order", [&] { mid->transform()->getChild(1)->setAsFirstSibling(); }, true},
        {"a leaf moved out", [&] { l->setParent(other->transform()); }, true},
        {"a leaf moved back in", [&] { l->setParent(mid->transform(), false); }, true},
        {"a child destroyed at once", [&] { destroyNow(mid->transform()->find("extra")->sceneObject()); }, true},
        {"a copy of the middle under the root", [&] { instantiate(*mid, r, false); }, true},
        {"reading world values", [&] { (void)l->position(), (void)l->localToWorldMatrix(), (void)r->rotation(); }, false},
        {"another tree's placement", [&] { other->transform()->setLocalPosition({9, 9, 9}); }, false},
        {"a leaf deactivated", [&] { leaf->setActive(false); }, false},
    };
    for (const auto& c : cases) {
        // Read afresh for each row, and compared only for difference, so the test does not depend
        // on how far one write moves the stamp.
        const uint32_t before = r->treeStamp();
        c.act();
        EXPECT_EQ(r->treeStamp() != before, c.moves) << c.what;
    }
}

TEST(TransformTest, RotateLookAtAndTranslate) {
    EngineHost host;
    auto* t = SceneObject::create("t")->transform();
    // The turn points forward along +X, which is why the self-space step below ends at (1,0,0).
    // From there the target (1,0,5) lies straight along +Z. The last turn, about the origin,
    // carries (1,0,0) to (0,0,-1).
    t->rotate({0, 1, 0}, 90, Space::World);
    expectNear(t->eulerAngles(), {0, 90, 0}, 1e-3f);
    t->translate({0, 0, 1});  // self space: along the new forward
    expectNear(t->position(), {1, 0, 0});
    t->lookAt({1, 0, 5});
    expectNear(t->forward(), Vector3::forward());
    t->rotateAround({0, 0, 0}, Vector3::up(), 90);
    expectNear(t->position(), {0, 0, -1});
}

TEST(TransformTest, HierarchyQueriesAndSiblingOrder) {
    EngineHost host;
    auto* root = SceneObject::create("root");
    auto* a = SceneObject::create("a", root->transform());
    auto* b = SceneObject::create("b", root->transform());
    auto* deep = SceneObject::create("deep", b->transform());
    EXPECT_EQ(root->transform()->find("b/deep"), deep->transform());
    // An empty path means the transform itself, while a path that breaks off part way gives null.
    EXPECT_EQ(root->transform()->find(""), root->transform());
    EXPECT_EQ(root->transform()->find("b/none"), nullptr);
    EXPECT_EQ(root->transform()->getChild(5), nullptr);
    // Moving b to the front pushes a from index 0 to index 1.
    b->transform()->setAsFirstSibling();
    EXPECT_EQ(root->transform()->getChild(0), b->transform());
    EXPECT_EQ(a->transform()->siblingIndex(), 1);
    a->setActive(false);
    EXPECT_EQ(root->transform()->activeChildren().size(), 1u);
    engine::log::LogCapture capture;
    // Putting the root under its own grandchild would close a loop. The call is refused with one
    // error line, and the path lookup below shows that the tree is intact.
    root->transform()->setParent(deep->transform());
    EXPECT_EQ(root->transform()->parent(), nullptr);
    EXPECT_EQ(capture.count(engine::log::Level::Error, "descendant"), 1u);
    EXPECT_EQ(SceneObject::find("root/b/deep"), deep);
    EXPECT_EQ(SceneObject::find("deep"), deep);
    EXPECT_EQ(SceneObject::find("a"), nullptr);  // inactive
}

// Watch counts callbacks. Adding it to an active object enables it once, moving under the inactive
// parent disables it, and moving back out enables it again, hence 2. The object's own active flag
// is not touched; only its parent's state changes the outcome.
TEST(TransformTest, ReparentingUnderAnInactiveParentDeactivates) {
    EngineHost host;
    struct Watch : Component {
        int enables = 0, disables = 0, parents = 0;
        void onEnable() override { ++enables; }
        void onDisable() override { ++disables; }
        void onParentChanged() override { ++parents; }
    };
    auto* off = SceneObject::create("off");
    off->setActive(false);
    auto* obj = SceneObject::create("obj");
    auto* w = obj->add<Watch>();
    obj->transform()->setParent(off->transform());
    EXPECT_FALSE(obj->activeInHierarchy());
    EXPECT_EQ(w->disables, 1);
    EXPECT_EQ(w->parents, 1);
    obj->transform()->setParent(nullptr);
    EXPECT_EQ(w->enables, 2);
}

struct Tagged : Component {
    int value = 0;
    Ref<SceneObject> partner;
    int created = 0;
    void onCreate() override { ++created; }
    // Runs on the copy, whose `partner` still points at the original's object. If that object was
    // cloned too, the map leads to its copy and the reference is switched over; a partner not in
    // the map is kept, so references out of the tree stay shared.
    void afterClone(const CloneMap& map) override {
        if (auto it = map.find(partner.get()); it != map.end()) partner = static_cast<SceneObject*>(it->second);
    }
};

TEST(InstantiateTest, CopiesTheTreeComponentsAndInnerReferences) {
    EngineHost host;
    auto* orig = SceneObject::create("fish");
    orig->transform()->setPosition({1, 2, 3});
    orig->setLayer(5);
    auto* child = SceneObject::create("tail", orig->transform());
    auto* t = orig->add<Tagged>();
    t->value = 7;
    t->partner = child;
    // Made inactive before Tagged is added, so onCreate does not run on the source and the copied
    // count is 0 as well.
    auto* off = SceneObject::create("fin", orig->transform());
    off->setActive(false);
    off->add<Tagged>();

    auto* parent = SceneObject::create("pool");
    parent->transform()->setPosition({100, 0, 0});
    // With false the original's position (1,2,3) is taken as local to the new parent at x = 100,
    // so the copy lands at (101,2,3). The later call with true keeps (1,2,3) in the world instead.
    SceneObject* copy = instantiate(*orig, parent->transform(), false);
    EXPECT_EQ(copy->name(), "fish(Clone)");
    EXPECT_EQ(copy->transform()->childCount(), 2);
    EXPECT_EQ(copy->transform()->getChild(0)->name(), "tail");
    EXPECT_EQ(copy->layer(), 5);
    expectNear(copy->transform()->position(), {101, 2, 3});
    auto* ct = copy->get<Tagged>();
    ASSERT_NE(ct, nullptr);
    EXPECT_NE(ct, t);
    // Field values are copied but identity is not: the clone has an instance id of its own.
    EXPECT_NE(ct->instanceId(), t->instanceId());
    EXPECT_EQ(ct->value, 7);
    EXPECT_EQ(ct->created, t->created + 1);  // fields are copied, then the copy gets its own onCreate
    EXPECT_EQ(ct->partner.get(), copy->transform()->getChild(0)->sceneObject());
    // The inactive child's copy stays inactive and uncreated.
    auto* finCopy = copy->transform()->find("fin")->sceneObject();
    EXPECT_FALSE(finCopy->activeSelf());
    EXPECT_EQ(finCopy->get<Tagged>()->created, 0);  // never active, never created

    SceneObject* world = instantiate(*orig, parent->transform(), true);
    expectNear(world->transform()->position(), {1, 2, 3});
}

TEST(LookupTest, FindFirstAndFindAllInHierarchyOrderActiveOnly) {
    EngineHost host;
    auto* a = SceneObject::create("a");
    auto* a1 = SceneObject::create("a1", a->transform());
    auto* b = SceneObject::create("b");
    auto* t0 = a->add<Tagged>();
    auto* t1 = a1->add<Tagged>();
    auto* t2 = b->add<Tagged>();
    a1->setActive(false);
    EXPECT_EQ(findFirst<Tagged>(), t0);
    // t1 is left out because its object is inactive. The getAllInChildren call below passes true
    // to include it, and stays within a's own subtree, so t2 is missing there.
    EXPECT_EQ(findAll<Tagged>(), (std::vector<Tagged*>{t0, t2}));
    EXPECT_EQ(a->getAllInChildren<Tagged>(true), (std::vector<Tagged*>{t0, t1}));
    // The search starts at the object itself, so it returns t1 on a1 and not t0 on the parent.
    EXPECT_EQ(a1->getInParent<Tagged>(true), t1);
    b->setTag("Player");
    EXPECT_EQ(SceneObject::findWithTag("Player"), b);
    EXPECT_EQ(Layers::nameToLayer("UI"), 5);
    EXPECT_EQ(Layers::nameToLayer("Nope"), -1);
    Layers::setName(8, "GameFish");
    // A mask has one bit per layer number: bits 5 and 8 give 32 + 256 = 288.
    EXPECT_EQ(Layers::getMask({"UI", "GameFish"}), (1u << 5) | (1u << 8));
    // An unknown component type name gives null instead of throwing.
    EXPECT_EQ(a->add("NoSuchType"), nullptr);
}

TEST(ScenesTest, SwitchAtNextFrameStartKeepsKeptObjects) {
    EngineHost host;
    std::vector<std::string> events;
    Scenes::registerBuilder("lobby", [&] {
        events.push_back("build lobby");
        SceneObject::create("lobbyRoot");
    });
    int id = Scenes::onLoaded([&](const std::string& n) { events.push_back("loaded " + n); });
    auto* keep = SceneObject::create("GlobalMono");
    keep->keepAcrossScenes();
    Ref<SceneObject> gone(SceneObject::create("loginRoot"));
    // Load only makes a request. The checks before the step show the old object still alive and no
    // active scene name yet.
    Scenes::load("lobby");
    EXPECT_TRUE(gone);
    EXPECT_EQ(Scenes::activeName(), "");
    host.step(0.01);
    EXPECT_EQ(events, (std::vector<std::string>{"build lobby", "loaded lobby"}));
    // The Ref goes null once its object is destroyed. "GlobalMono" survives the same switch
    // because it was marked to be kept.
    EXPECT_TRUE(gone == nullptr);
    EXPECT_NE(SceneObject::find("GlobalMono"), nullptr);
    EXPECT_NE(SceneObject::find("lobbyRoot"), nullptr);
    EXPECT_EQ(Scenes::activeName(), "lobby");

    engine::log::LogCapture capture;
    // No loader is set at this point, so an unknown name is one error and the current scene stays
    // whole.
    Scenes::load("missing");
    host.step(0.01);
    EXPECT_EQ(Scenes::activeName(), "lobby");
    EXPECT_NE(SceneObject::find("lobbyRoot"), nullptr);
    EXPECT_EQ(capture.count(engine::log::Level::Error, "scene 'missing' not found"), 1u);

    // Supplies a builder for a name that has none registered; returning an empty Builder means the
    // scene was not found.
    Scenes::setTemplateLoader([&](const std::string& name, std::string&) -> Scenes::Builder {
        if (name != "game") return {};
        return [&] { events.push_back("template game"); };
    });
    Scenes::load("game");
    host.step(0.01);
    EXPECT_EQ(events.back(), "loaded game");
    EXPECT_EQ(SceneObject::find("lobbyRoot"), nullptr);
    // The listener and the loader capture locals by reference, so both are taken out before those
    // locals go away.
    Scenes::removeLoaded(id);
    Scenes::setTemplateLoader(nullptr);
}

// A scene the loader does not find keeps the old one; a builder that throws
// leaves an empty scene, without the half it built. Each is one error line with the loader's or the
// builder's text, told to the failure listeners and to no loaded listener.
TEST(ScenesTest, AMissingOrFailingSceneIsOneErrorLineAndAFailureEvent) {
    EngineHost host;
    Scenes::registerBuilder("hall", [] { SceneObject::create("hallRoot"); });
    // Creates an object before throwing, so that there is a half-built scene to clear away.
    Scenes::registerBuilder("broken", [] {
        SceneObject::create("halfBuilt");
        throw std::runtime_error("broken.scene.json: roots[0]: unknown component type 'Nope'");
    });
    // The text put in `why` ends up in parentheses in the error line, as the "absent" row expects.
    Scenes::setTemplateLoader([](const std::string& name, std::string& why) -> Scenes::Builder {
        why = "no scene file scenes/" + name + ".scene.json";
        return {};
    });
    std::vector<std::string> failed, loaded;
    const int onFailed = Scenes::onFailed([&](const std::string& n, const std::string& why) {
        failed.push_back(n + " | " + why);
    });
    const int onLoaded = Scenes::onLoaded([&](const std::string& n) { loaded.push_back(n); });
    Scenes::load("hall");
    host.step(0.01);
    ASSERT_NE(SceneObject::find("hallRoot"), nullptr);

    struct Case {
        std::string scene;
        std::string line;
        std::string active;  // the scene afterwards
        bool oldSceneKept;
    };
    // "absent" has to come first: it needs the hall loaded above to be still there, and "broken"
    // then throws that scene away. After the failed build the active name is "broken" although the
    // scene holds nothing.
    const Case cases[] = {
        {"absent", "scene 'absent' not found (no scene file scenes/absent.scene.json); staying in 'hall'", "hall", true},
        {"broken", "scene 'broken' did not build: broken.scene.json: roots[0]: unknown component type 'Nope'",
         "broken", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scene);
        // Cleared for each row, because the first load has already put "hall" in `loaded`.
        failed.clear();
        loaded.clear();
        log::LogCapture capture;
        Scenes::load(c.scene);
        host.step(0.01);
        // The first count rules out extra error lines of any wording; the second checks that the
        // single line has the expected text.
        EXPECT_EQ(capture.count(log::Level::Error), 1u);
        EXPECT_EQ(capture.count(log::Level::Error, c.line), 1u);
        EXPECT_EQ(failed, (std::vector<std::string>{c.scene + " | " + c.line}));
        EXPECT_TRUE(loaded.empty());
        EXPECT_EQ(Scenes::activeName(), c.active);
        EXPECT_EQ(SceneObject::find("hallRoot") != nullptr, c.oldSceneKept);
        EXPECT_EQ(SceneObject::find("halfBuilt"), nullptr);
    }
    // A good scene still loads after a failed build, and the loaded listener hears of it once.
    Scenes::load("hall");
    host.step(0.01);
    EXPECT_EQ(loaded, (std::vector<std::string>{"hall"}));
    Scenes::removeFailed(onFailed);
    Scenes::removeLoaded(onLoaded);
    Scenes::setTemplateLoader(nullptr);
}

// Hooks are added in a jumbled order, so the sequence seen in the frame must come from the phases
// and not from the order of registration. Hooks and component callbacks write to the same list,
// which shows where they fall against each other: "update" comes between UiInput and Tweens, and
// "late" before the LateUpdate hook.
TEST(HostTest, PhaseHooksRunInFrameOrderAndAppEventsFanOut) {
    std::vector<std::string> order;
    struct Events : Component {
        std::vector<std::string>* out = nullptr;
        void onUpdate() override { out->push_back("update"); }
        void onLateUpdate() override { out->push_back("late"); }
        void onAppPause(bool p) override { out->push_back(p ? "pause" : "resume"); }
        void onAppFocus(bool f) override { out->push_back(f ? "focus" : "blur"); }
        void onAppQuit() override { out->push_back("quit"); }
    };
    for (Phase p : {Phase::EndOfFrame, Phase::FrameStart, Phase::Tweens, Phase::Cameras, Phase::Input,
                    Phase::Animation, Phase::UiInput, Phase::Canvas, Phase::Network, Phase::Media, Phase::AppEvents,
                    Phase::LateUpdate})
        EngineHost::addPhaseHook(p, std::string("test.") + phaseName(p), [&order, p] { order.push_back(phaseName(p)); });
    {
        EngineHost host;
        auto* e = SceneObject::create("e")->add<Events>();
        // Must be set before the first step, as each callback writes through this pointer and it
        // starts out null.
        e->out = &order;
        host.step(0.01);
        EXPECT_EQ(order, (std::vector<std::string>{"FrameStart", "AppEvents", "Network", "Input", "UiInput", "update",
                                                   "Tweens", "Animation", "Media", "late", "LateUpdate", "Canvas",
                                                   "Cameras", "EndOfFrame"}));
        order.clear();
        EngineHost::dispatchAppPause(true);
        EngineHost::dispatchAppFocus(false);
        // While disabled the component gets no app events, which is why "resume" is missing from
        // the expected list.
        e->setEnabled(false);
        EngineHost::dispatchAppPause(false);
        e->setEnabled(true);
        // The quit callback has run by the time this returns, with no further step. The host
        // itself stays alive until the block ends.
        host.requestQuit();
        EXPECT_EQ(order, (std::vector<std::string>{"pause", "blur", "quit"}));
        EXPECT_TRUE(host.quitRequested());
    }
    // The hooks outlast the host and hold a reference to `order`, so each is removed under the
    // name it was added with.
    for (Phase p : {Phase::EndOfFrame, Phase::FrameStart, Phase::Tweens, Phase::Cameras, Phase::Input,
                    Phase::Animation, Phase::UiInput, Phase::Canvas, Phase::Network, Phase::Media, Phase::AppEvents,
                    Phase::LateUpdate})
        EngineHost::removePhaseHook(std::string("test.") + phaseName(p));
}

TEST(HostTest, EndingAHostDestroysEverythingAndRunsResetHooks) {
    int resets = 0;
    EngineHost::addResetHook("test.reset", [&] { ++resets; });
    // Declared outside the block so that it outlives the host and can show that the object was
    // destroyed with it.
    Ref<SceneObject> ref;
    {
        EngineHost host;
        ref = SceneObject::create("x");
    }
    EXPECT_TRUE(ref == nullptr);
    EXPECT_EQ(resets, 1);
    EXPECT_EQ(EngineHost::current(), nullptr);
    // The earlier hook refers to the local `resets`, so the same name is given an empty hook
    // before the test returns.
    EngineHost::addResetHook("test.reset", [] {});
}

}  // namespace
