// The shared effect pool and the name pool: reuse by name, which object a
// return recycles, the recycle limit, strangers, delete callbacks, use before
// the pools are created, and a controller drawing from each pool.
#include "EffectFixture.h"
#include "Game_Logic/SlotBase/Slot_EffectManager.h"
#include "Game_Logic/SlotBase/Slot_EffectManager2.h"

namespace slottest {
namespace {

// Two templates with different names, a recycle node that takes returned objects as children, and
// a counter the cases raise from onDeleteCallback. Most cases build their own local pool, so only
// the singleton needs clearing afterwards.
class SlotEffectPoolTest : public EffectTest {
protected:
    SlotEffectPoolTest() {
        icon = sloteffect::loadTemplate("effects/icon_1");
        other = sloteffect::loadTemplate("effects/icon_2");
        recycle = engine::SceneObject::create("recycle");
    }
    // GetInst() outlives a single case. Without this, an object left in it could be handed to the
    // next case, which expects to start with none.
    ~SlotEffectPoolTest() override { Slot_EffectManager::GetInst()->clearPool(); }
    SlotTemplate icon, other;
    engine::SceneObject* recycle = nullptr;
    int deletes = 0;
};

TEST_F(SlotEffectPoolTest, SharedPoolReusesAReturnedObjectOfTheSameName) {
    Slot_EffectManager pool;
    std::vector<int32_t> made;
    pool.onInstCallback = [&](int32_t id, engine::SceneObject*) { made.push_back(id); };
    pool.onDeleteCallback = [&](engine::SceneObject*) { ++deletes; };
    // The trace: a and b are both made from icon, then a goes back. The request for other must not
    // take a, because the names differ, and the next request for icon must. That leaves b, the
    // icon_2 object and a in use, which is the 3 checked below.
    engine::SceneObject* a = pool.getEffItem(icon, 3);
    engine::SceneObject* b = pool.getEffItem(icon, 4);
    ASSERT_TRUE(a && b && a != b);
    EXPECT_EQ(a->name(), "icon_1");
    pool.discdEffItem(a, recycle);
    EXPECT_FALSE(a->activeSelf());
    EXPECT_EQ(a->transform()->parent(), recycle->transform());
    EXPECT_EQ(pool.getEffItem(other, 5)->name(), "icon_2");
    EXPECT_EQ(pool.getEffItem(icon, 6), a);
    EXPECT_TRUE(pool.listNodeEffItemIdle.empty());
    EXPECT_EQ(pool.listNodeEffItem.size(), 3u);
    // The instance callback gets the id given to getEffItem and runs for a reused object too: 6 is
    // the call that returned a.
    EXPECT_EQ(made, (std::vector<int32_t>{3, 4, 5, 6}));
    EXPECT_EQ(deletes, 1);
}

TEST_F(SlotEffectPoolTest, SharedPoolIgnoresStrangersAndTellsEachBulkReturnOnce) {
    Slot_EffectManager pool;  // no createPools: the lists exist already
    pool.onDeleteCallback = [&](engine::SceneObject*) { ++deletes; };
    // It bears the name of a pooled template but was not handed out by this pool. A matching name
    // is not enough for the shared pool to accept a return: no callback runs, and the object stays
    // active.
    engine::SceneObject* stranger = engine::SceneObject::create("icon_1");
    pool.discdEffItem(stranger, recycle);
    EXPECT_EQ(deletes, 0);
    EXPECT_TRUE(stranger->activeSelf());
    EXPECT_TRUE(pool.listNodeEffItemIdle.empty());
    for (int i = 0; i < 3; ++i) pool.getEffItem(icon, i);
    // The bulk return must move all three objects to the idle list, run the delete callback once
    // per object and leave the write flag down, or later calls would find the lists still marked
    // as being written.
    pool.idleAllActive(recycle);
    EXPECT_EQ(deletes, 3);
    EXPECT_EQ(pool.listNodeEffItemIdle.size(), 3u);
    EXPECT_FALSE(pool.rW_Lock->bInWrite);
    int destroyed = 0;
    pool.onDestroyCallback = [&](engine::SceneObject* o) {
        ++destroyed;
        // The object is already marked for destruction when the callback runs, so a handler must
        // not keep it for later use.
        EXPECT_TRUE(o->destroyPending());
    };
    pool.destroyAllIdle();
    EXPECT_EQ(destroyed, 3);
    EXPECT_TRUE(pool.listNodeEffItemIdle.empty());
}

TEST_F(SlotEffectPoolTest, NamePoolRecyclesTheGivenObjectUpToTheLimit) {
    Slot_EffectManager2 pool;
    auto use = std::make_shared<Slot_EffectNamePool>();
    auto rec = std::make_shared<Slot_EffectNamePool>();
    pool.onDeleteCallback = [&](engine::SceneObject*) { ++deletes; };
    // All three objects share the name icon_1 and so sit in one list, in the order a, b, c.
    // Returning the middle one shows that the object is found by identity and not by its place in
    // the list.
    engine::SceneObject* a = pool.getEffItem(icon, use, rec);
    engine::SceneObject* b = pool.getEffItem(icon, use, rec);
    engine::SceneObject* c = pool.getEffItem(icon, use, rec);
    pool.discdEffItem(b, recycle, 2, use, rec);
    // The given object went back, the older one stays in use.
    EXPECT_EQ(rec->get("icon_1").vec(), std::vector<engine::Ref<engine::SceneObject>>{b});
    EXPECT_EQ(use->get("icon_1").vec(), (std::vector<engine::Ref<engine::SceneObject>>{a, c}));
    EXPECT_FALSE(b->activeSelf());
    EXPECT_TRUE(a->activeSelf());
    // With a limit of 2, a joins b and fills the recycle list. Then c finds it full and is
    // destroyed, but it still leaves the in-use list and still counts as a delete, hence 3.
    pool.discdEffItem(a, recycle, 2, use, rec);
    pool.discdEffItem(c, recycle, 2, use, rec);
    EXPECT_EQ(rec->get("icon_1").size(), 2u);
    EXPECT_TRUE(c->destroyPending());
    EXPECT_TRUE(use->get("icon_1").empty());
    EXPECT_EQ(deletes, 3);
    // Reuse takes the first recycled one, made fresh.
    EXPECT_EQ(pool.getEffItem(icon, use, rec), b);
    EXPECT_EQ(rec->get("icon_1").vec(), std::vector<engine::Ref<engine::SceneObject>>{a});
}

TEST_F(SlotEffectPoolTest, NamePoolTakesBackAnObjectItNeverHandedOut) {
    Slot_EffectManager2 pool;
    auto use = std::make_shared<Slot_EffectNamePool>();
    auto rec = std::make_shared<Slot_EffectNamePool>();
    pool.onDeleteCallback = [&](engine::SceneObject*) { ++deletes; };
    engine::SceneObject* a = pool.getEffItem(icon, use, rec);
    engine::SceneObject* stranger = engine::SceneObject::create("icon_1");
    // Unlike the shared pool, this one files the object under its name without having handed it
    // out. The in-use list keeps a, and the limit of 0 does not stop the stranger from being
    // stored.
    pool.discdEffItem(stranger, recycle, 0, use, rec);
    EXPECT_EQ(use->get("icon_1").vec(), std::vector<engine::Ref<engine::SceneObject>>{a});
    EXPECT_EQ(rec->get("icon_1").vec(), std::vector<engine::Ref<engine::SceneObject>>{stranger});
    EXPECT_FALSE(stranger->activeSelf());
    EXPECT_TRUE(a->activeSelf());
    EXPECT_EQ(deletes, 1);
}

TEST_F(SlotEffectPoolTest, NamePoolWithoutMapsClonesAndDestroys) {
    Slot_EffectManager2 pool;
    // With no maps there is nowhere to look for or keep an object, so the request makes a new one
    // and the return destroys it. A null template gives null.
    engine::SceneObject* a = pool.getEffItem(icon, nullptr, nullptr);
    ASSERT_TRUE(a);
    pool.discdEffItem(a, recycle, 0, nullptr, nullptr);
    EXPECT_TRUE(a->destroyPending());
    EXPECT_EQ(pool.getEffItem(nullptr, nullptr, nullptr), nullptr);
}

TEST_F(SlotEffectPoolTest, ControllerDrawsFromEitherPoolAndGivesBackOnRemove) {
    struct Case {
        bool shared, named;
    };
    // Both rounds run the same steps with just one of the two pool flags set, so the outcome must
    // not depend on which pool serves the controller.
    for (const Case& c : {Case{true, false}, Case{false, true}}) {
        machine(5, 3, {1, 2, 3, 1, 2, 3, 1, 2, 3, 0, 0, 0, 0, 0, 0});
        entries({{0, 3, 6}, {0, 3, 6}}, {0, -1});
        Slot_EffectMainNew* fx = newController([&](Slot_EffectMainNew* f) {
            f->isPoolGenerate = c.shared;
            f->isPoolGenerate2 = c.named;
        });
        fx->startPlayOneLine();
        ASSERT_EQ(shownUnder("icon_effect_free").size(), 3u);
        // The raw pointer stays usable after stopEffect only because a pooled icon is parked under
        // recycle_effect and not destroyed.
        engine::SceneObject* first = fx->m_pEffectInfos[0]->goIcon.get();
        fx->stopEffect();
        EXPECT_EQ(first->transform()->parent(), node("recycle_effect")->transform()) << c.shared;
        EXPECT_FALSE(first->activeSelf());
        EXPECT_FALSE(first->destroyPending());
        fx->startPlayOneLine();
        EXPECT_EQ(fx->m_pEffectInfos[0]->goIcon->transform()->parent(), node("icon_effect_free")->transform());
        EXPECT_EQ(shownUnder("icon_effect_free").size(), 3u);
        fx->stopEffect();
        // Pooled icons and the round's own view and machine are removed, so that the second round
        // neither reuses nor counts objects from the first.
        Slot_EffectManager::GetInst()->clearPool();
        engine::destroyNow(viewRoot);
        engine::destroyNow(main->sceneObject());
    }
}

}  // namespace
}  // namespace slottest
