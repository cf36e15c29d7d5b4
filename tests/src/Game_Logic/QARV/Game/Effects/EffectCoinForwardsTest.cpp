// What the effect layer hands straight to the coin drop (big coin, wheels,
// bonus dials, wheel positions) and to the death performances' coin-number
// show, driven from real Lua; and what happens while either is missing.
#include <gtest/gtest.h>

#include "EffectTestSupport.h"
#include "Game_Logic/QARV/Game/Effects/QARV_CoinDrop.h"
#include "Game_Logic/QARV/Game/Effects/QARV_PropDrop.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Panel/UIPanel/QARV_ZhuanpanPanel.h"
#include "Game_Logic/QARV/Shared/QARV_ScriptArgs.h"
#include "engine/core/Transform.h"

namespace {

using namespace effecttest;

// Checks that the effect manager passes calls from Lua and C++ on to the coin drop with their
// arguments intact. A recording coin drop writes each call into a journal, which the tests compare
// with the expected text, and it keeps the callbacks so a test can fire them by hand. One test
// clears the maker hook to get the real drop instead, and the last one replaces the hook that
// starts the coin-number show. Seat 2's player stands at client index 1, so a mix-up of server and
// client seats shows up as a wrong or missing player.
class EffectCoinForwardsTest : public EffectContainTable {
protected:
    void SetUp() override {
        EffectContainTable::SetUp();
        seat2.cTableNumExtra = 2;
        main.nodes[1] = &seat2;  // server seat 2 sits at client seat 1
        openContain();
    }
    // Null when the manager holds a real coin drop, so it is for tests that keep the recording
    // one.
    RecordingCoinDrop* coins(QARV_EffectManager* mgr) { return dynamic_cast<RecordingCoinDrop*>(mgr->coinDrop.get()); }

    // Must live as long as the fixture, because main.nodes keeps its address.
    QARV_PlayerNode seat2;
};

// ShowDialNew finds the player from a seat number while ShowDial is given the player, and both end
// in the same wheel call. Five calls leave four journal lines because seat 3 has nobody. The
// amount 123456789012 is beyond 32 bits, so any narrowing on the way from Lua would show.
TEST_F(EffectCoinForwardsTest, ScriptsReachTheCoinDropWithEveryArgument) {
    QARV_EffectManager* mgr = ready();
    ASSERT_NE(mgr, nullptr);
    auto* bigCoin = engine::SceneObject::create("bigcoin");
    auto* child = engine::SceneObject::create("child", bigCoin->transform());
    script->set("eff", engine::Value(static_cast<engine::Object*>(mgr)));
    script->set("node", QARV_ScriptArg(&seat2));
    script->set("coin", engine::Value(static_cast<engine::Object*>(bigCoin)));
    ASSERT_TRUE(script->run(R"(
        eff:ShowDialNew(2, 161, 9000, 30)
        eff:ShowDialNew(3, 161, 9000, 30)
        eff:ShowDial(node, 174, 500, 10)
        eff:ShowBonusFishDial(1, 186, 4, 123456789012)
        eff:ShowSingleBakkaGold(Vector3(1, 2, 0), Vector3(3, 4, 0), node, 77, coin, 50,
            function(t, rec) arrived = t.name .. ':' .. tostring(rec) end,
            function(rec) done = rec end))"));
    EXPECT_EQ(journal, (std::vector<std::string>{
                           "coin.SpecialZhuanPan(seat2,161,9000,30)",  // seat 3 is empty: nothing
                           "coin.SpecialZhuanPan(seat2,174,500,10)",
                           "coin.BonusDial(1,186,4,123456789012)",
                           "coin.Bakka(1/2,3/4,seat2,77,bigcoin,50)",
                       }));
    RecordingCoinDrop* drop = coins(mgr);
    // The two Lua functions arrive as callable C++ objects. Calling them here and reading the
    // globals they set proves the way back into the script.
    ASSERT_TRUE(drop->onOneComplete && drop->onComplete);
    drop->onOneComplete(child->transform(), engine::Value(int64_t{5}));
    drop->onComplete(engine::Value(int64_t{6}));
    EXPECT_EQ(script->global("arrived").asString(), "child:5");
    EXPECT_EQ(script->global("done").asInt(), 6);
}

// State 0 blocks the four shows but not the position queries. The wheel's world position adds its
// parent's: 100 + 5 = 105 and 200 + 6 = 206.
TEST_F(EffectCoinForwardsTest, AStoppedGameShowsNoWheelOrCoinButStillTellsWhereTheWheelIs) {
    QARV_EffectManager* mgr = ready();
    ASSERT_NE(mgr, nullptr);
    auto* dialParent = engine::SceneObject::create("DialParent");
    dialParent->transform()->setPosition({100, 200, 0});
    auto* panel = dialParent->add<QARV_ZhuanpanPanel>();
    panel->Init();
    panel->Item(2)->ChangePos({5, 6, 0});
    coins(mgr)->panel = panel;
    QARV_GlobalData::iFishGameState = 0;
    mgr->ShowDialNew(2, 161, 9000, 30);
    mgr->ShowDial(&seat2, 161, 9000, 30);
    mgr->ShowBonusFishDial(2, 161, 1, 9000);
    mgr->ShowSingleBakkaGold({}, {}, &seat2, 1, nullptr, 0, {}, {});
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(mgr->GetPosition(2), engine::Vector3(5, 6, 0));
    EXPECT_EQ(mgr->GetWorldPosition(2), engine::Vector3(105, 206, 0));
    // Seats 4 and -1 have no wheel and give a zero vector, and so does a coin drop without a panel
    // further down.
    EXPECT_EQ(mgr->GetPosition(4), engine::Vector3());
    EXPECT_EQ(mgr->GetWorldPosition(-1), engine::Vector3());
    script->set("eff", engine::Value(static_cast<engine::Object*>(mgr)));
    ASSERT_TRUE(script->run("local p = eff:GetWorldPosition(2) wx = p.x wy = p.y"));
    EXPECT_NEAR(script->global("wx").asDouble(), 105.0, 1e-4);
    EXPECT_NEAR(script->global("wy").asDouble(), 206.0, 1e-4);
    coins(mgr)->panel = nullptr;  // before the coin drop's set-up
    EXPECT_EQ(mgr->GetWorldPosition(2), engine::Vector3());
}

TEST_F(EffectCoinForwardsTest, WithoutAFakeTheManagerMakesItsOwnDrops) {
    // Has to come before ready(), since the manager takes its coin drop from this hook when one is
    // set.
    QARV_EffectMakers::makeCoinDrop = {};
    QARV_EffectManager* mgr = ready();
    ASSERT_NE(mgr, nullptr);
    auto* coins = dynamic_cast<QARV_CoinDrop*>(mgr->coinDrop.get());
    ASSERT_NE(coins, nullptr);
    EXPECT_NE(dynamic_cast<QARV_PropDrop*>(mgr->propDrop.get()), nullptr);
    // Its wheels sit on the layer's "DialParent".
    ASSERT_NE(coins->ZhuanpanPanel(), nullptr);
    EXPECT_EQ(coins->ZhuanpanPanel()->sceneObject()->name(), "DialParent");
    script->set("eff", engine::Value(static_cast<engine::Object*>(mgr)));
    // Reaches both a static function and a field of the real drop from Lua; 40 gives 22 coins, as
    // in C++.
    ASSERT_TRUE(script->run("n = QARV_CoinDrop.GetGoldNum(40) playing = eff.coinDrop.isPlayingDial"));
    EXPECT_EQ(script->global("n").asInt(), 22);
    EXPECT_FALSE(script->global("playing").asBool());
}

// Without a show hook, each call is logged but the warning comes once for the two. With the hook
// set, the manager itself supplies a delay of 0 and no parent.
TEST_F(EffectCoinForwardsTest, CoinFlyStartsOneNumberShowForTheSeatsPlayer) {
    struct Start {
        int64_t amount;
        engine::Vector3 pos;
        float delay;
        engine::SceneObject* parent;
        QARV_PlayerNode* target;
        int32_t index;
    };
    std::vector<Start> starts;
    QARV_EffectManager* mgr = ready();
    ASSERT_NE(mgr, nullptr);
    mgr->CoinFly(500, {1, 2, 0}, 2, 1);
    mgr->CoinFly(500, {1, 2, 0}, 2, 2);
    EXPECT_EQ(log.count(engine::log::Level::Warning, "CoinFly: no coin-number show"), 1);
    EXPECT_EQ(log.count("=====CoinFly======2"), 2);

    QARV_EffectMakers::startCoinNumPerform = [&](int64_t a, engine::Vector3 p, float d, engine::SceneObject* parent,
                                                 QARV_PlayerNode* t, int32_t i) {
        starts.push_back({a, p, d, parent, t, i});
    };
    script->set("eff", engine::Value(static_cast<engine::Object*>(mgr)));
    ASSERT_TRUE(script->run("eff:CoinFly(123456789012, Vector3(7, 8, 0), 2, 3)"));
    // An empty seat does not cancel the show, it just has no target. The call after it is dropped
    // because the game is stopped, which leaves two starts.
    mgr->CoinFly(40, {}, 3, 1);  // an empty seat: the show gets no player
    QARV_GlobalData::iFishGameState = 0;
    mgr->CoinFly(40, {}, 2, 1);
    ASSERT_EQ(starts.size(), 2u);
    EXPECT_EQ(starts[0].amount, 123456789012);
    EXPECT_EQ(starts[0].pos, engine::Vector3(7, 8, 0));
    EXPECT_EQ(starts[0].delay, 0.0f);
    EXPECT_EQ(starts[0].parent, nullptr);
    EXPECT_EQ(starts[0].target, &seat2);
    EXPECT_EQ(starts[0].index, 3);
    EXPECT_EQ(starts[1].target, nullptr);
}

}  // namespace
