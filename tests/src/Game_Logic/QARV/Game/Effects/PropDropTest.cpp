// Prop icons: one per drop, 2.05 s from the fish to the seat, kept idle per prop
// id, and the own seat's script told on arrival.
#include <gtest/gtest.h>

#include "PayoutTestSupport.h"
#include "Game_Logic/QARV/Game/QARV_FishParam.h"
#include "Game_Logic/QARV/Game/UdpSocketMsg/QARV_UdpTableMsg.h"
#include "engine/core/Transform.h"

namespace {

using namespace effecttest;

// Adds an icon for prop 5 only, so any other id shows how a missing icon is handled. Every fish is
// reported at (3, 4, 0), even a null one.
class PropDropTest : public PayoutTable {
protected:
    void SetUp() override {
        PayoutTable::SetUp();
        assets["torvekby1/game/item/prefab/prop_5"] = inlineTemplate("prop5", R"({ "name": "prop_5" })");
        QARV_EffectManager::fishAutoFirePosition = [](IQARV_TableFish*) { return engine::Vector3(3, 4, 0); };
        props = dynamic_cast<QARV_PropDrop*>(mgr->propDrop.get());
        ASSERT_NE(props, nullptr);
    }
    // Packs two drops, each an id with a count, into one dead-fish record.
    QARV_DeadFishExtraInfoDef extra(uint16_t id1, uint8_t n1, uint16_t id2, uint8_t n2) {
        QARV_DeadFishExtraInfoDef e;
        e.sPropID1 = id1;
        e.cPropNum1 = n1;
        e.sPropID2 = id2;
        e.cPropNum2 = n2;
        return e;
    }
    QARV_PropDrop* props = nullptr;
};

// Two pieces of prop 5 make one icon, and prop 6 with a count of 0 makes none. The icon first
// climbs 100 units in 0.25 s.
TEST_F(PropDropTest, OneIconPerDropLandsAfterItsFlight) {
    mgr->AddDropProp(&self, nullptr, extra(5, 2, 6, 0));
    EXPECT_EQ(props->InFlightCount(), 1u);
    ASSERT_EQ(props->dropParent->childCount(), 1);
    engine::Transform* icon = props->dropParent->getChild(0);
    EXPECT_TRUE(icon->sceneObject()->activeSelf());
    EXPECT_FLOAT_EQ(icon->localPosition().z, 0.0f);
    const float startY = icon->localPosition().y;
    run(0.25f);
    EXPECT_NEAR(icon->localPosition().y, startY + 100, 1e-3);
    // Brings the time to 2.03 s, just short of the 2.05 s flight. The next 0.04 s passes it, so
    // the landing is caught from both sides.
    run(1.78f);
    EXPECT_EQ(props->InFlightCount(), 1u);
    EXPECT_EQ(count("ui.UtPropNumDrop:5"), 0);
    run(0.04f);
    EXPECT_EQ(props->InFlightCount(), 0u);
    EXPECT_FALSE(icon->sceneObject()->activeSelf());
    EXPECT_EQ(icon->position(), QARV_FishParam::g_vGunPos()[0]);
    EXPECT_EQ(count("ui.UtPropNumDrop:5"), 1);
    EXPECT_EQ(played("sounds@goldbonusstar"), 1);
    EXPECT_EQ(props->m_dicFreeDrop[5].size(), 1u);
}

TEST_F(PropDropTest, NoCountsNoPlayerNoDrop) {
    mgr->AddDropProp(&self, nullptr, extra(5, 0, 6, 0));
    mgr->AddDropProp(nullptr, nullptr, extra(5, 1, 6, 1));
    EXPECT_EQ(props->InFlightCount(), 0u);
    EXPECT_EQ(props->dropParent->childCount(), 0);
}

// A flying icon cannot be shared, so the second drop of the same id makes another. Both become
// idle on landing, and the next drop takes one of them, which leaves one.
TEST_F(PropDropTest, OneIdTwiceInFlightUsesTwoIconsThenKeepsBoth) {
    mgr->AddFlyProp(&self, {}, 5, 1);
    mgr->AddFlyProp(&other, {}, 5, 1);
    EXPECT_EQ(props->dropParent->childCount(), 2);
    run(2.1f);
    EXPECT_EQ(props->m_dicFreeDrop[5].size(), 2u);
    EXPECT_EQ(count("ui.UtPropNumDrop:5"), 1);  // another seat's arrival calls no script
    EXPECT_EQ(played("sounds@goldbonusstar"), 2);
    mgr->AddFlyProp(&self, {}, 5, 1);  // reused, not made again
    EXPECT_EQ(props->dropParent->childCount(), 2);
    EXPECT_EQ(props->m_dicFreeDrop[5].size(), 1u);
}

// A missing icon logs an error, but its flight still runs: the script is told about 77 and an
// entry is kept for reuse.
TEST_F(PropDropTest, AnUnknownIdOrALeftSeatBreaksNothing) {
    mgr->AddFlyProp(&self, {}, 77, 1);
    EXPECT_EQ(log.count(engine::log::Level::Error, "no icon torvekby1/game/item/prefab/prop_77"), 1);
    mgr->AddFlyProp(&other, {}, 5, 1);
    // The drop for this seat ends without a sound, so only the one for the own seat is heard, yet
    // its icon still returns to the idle list.
    main.nodes[1] = nullptr;  // the receiver leaves before arrival
    run(2.1f);
    EXPECT_EQ(count("ui.UtPropNumDrop:77"), 1);
    EXPECT_EQ(played("sounds@goldbonusstar"), 1);
    EXPECT_EQ(props->m_dicFreeDrop[5].size(), 1u);
    EXPECT_EQ(props->m_dicFreeDrop[77].size(), 1u);
}

}  // namespace
