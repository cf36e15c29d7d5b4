// The win wheels: the threshold, levels, gear lists, the rolling number,
// the queue of large wins and closing mid-roll.
#include <gtest/gtest.h>

#include <set>

#include "Game_Logic/QARV/Bindings.h"
#include "Game_Logic/QARV/Game/FishLogic/QARV_TableEffects.h"
#include "Game_Logic/QARV/Game/FishLogic/QARV_TableItem.h"
#include "Game_Logic/QARV/Game/QARV_FishParam.h"
#include "Game_Logic/QARV/Global/ConstData/QARV_GlobalData.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Panel/UIPanel/QARV_ZhuanpanPanel.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/core/EngineHost.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "src/Game_Logic/QARV/Game/Seats/SeatFixture.h"
#include "support/LogCapture.h"

namespace {

using Panel = QARV_ZhuanpanPanel;
using Gears = std::vector<int64_t>;

// Uses a fresh NumAni per call, so nothing carries over from an earlier list. The gears are
// amounts, not multiples: the last one is multiple times bet.
Gears gearsOf(int32_t multiple, int64_t bet) {
    Panel::NumAni num;
    num.CalculateListShowNum(multiple, bet, 0);
    return num.m_lisShowNum;
}

TEST(QarvWheelGears, GearListsByMultiple) {
    // 5000 times a bet of 2 ends at 10000, reached by steps of 1000 up to 7000 and then one jump.
    EXPECT_EQ(gearsOf(5000, 2), (Gears{0, 1000, 2000, 3000, 4000, 5000, 6000, 7000, 10000}));
    // 20 times 5 is 100, and the total is repeated three times.
    EXPECT_EQ(gearsOf(20, 5), (Gears{0, 100, 100, 100}));
    EXPECT_EQ(gearsOf(9, 5), (Gears{0}));  // no gear above 0
    std::set<Gears> seen;
    // The list for 310 depends on the random state, so seeds are tried until two different lists
    // have turned up, or 60 seeds are used.
    for (int seed = 1; seed <= 60 && seen.size() < 2; ++seed) {
        engine::Random::initState(seed);
        seen.insert(gearsOf(310, 1));
    }
    // Both lists step back from 310 by 100; they differ only in whether the gear at 10 is
    // included.
    EXPECT_EQ(seen, (std::set<Gears>{{0, 110, 210, 310}, {0, 10, 110, 210, 310}}));
    EXPECT_EQ(Panel::ChangeGroupFishId(832), 841);
    EXPECT_EQ(Panel::ChangeGroupFishId(849), 872);
    // An id without a mapping comes back unchanged.
    EXPECT_EQ(Panel::ChangeGroupFishId(5), 5);
}

// Builds four wheels under one panel and drives them by calling UpdateFrame by hand, so tests can
// count exact ticks.
class QarvWinWheel : public seatfixture::SeatTable {
protected:
    void SetUp() override {
        QARV_TableItem::g_iClientPos = 1;
        // Type 77 has a maximum score and others, such as 5, do not. The hook is static, so
        // TearDown has to clear it for later tests.
        Panel::s_hasMaxScore = [](int32_t type) { return type == 77; };
        auto* root = engine::SceneObject::create("DialParent");
        // The wheels must stand under the root before the panel is added and initialised.
        for (int i = 0; i < 4; ++i) makeWheel(root->transform(), i);
        panel = root->add<Panel>();
        panel->Init();
    }
    void TearDown() override { Panel::s_hasMaxScore = {}; }
    static engine::SceneObject* child(engine::Transform* parent, const char* name) {
        return engine::SceneObject::create(name, parent);
    }
    void makeWheel(engine::Transform* parent, int i) {
        auto* w = child(parent, ("zhuanpan_" + std::to_string(i)).c_str());
        auto* r = child(w->transform(), "root");
        r->add<engine::ClipPlayer>();
        for (const char* img : {"bg", "fish", "fish_name", "zi1"}) child(r->transform(), img)->add<engine::Image>();
        for (const char* holder : {"num_scale", "num_scale2"}) {
            auto* h = child(r->transform(), holder);
            // A scale other than 1 lets a test tell that the original scale was really read from
            // the holder.
            h->transform()->setLocalScale({0.8f, 0.8f, 0.8f});
            child(child(h->transform(), "root")->transform(), "num")->add<engine::Label>();
        }
        child(child(r->transform(), "eff_camera")->transform(), "zp");
        auto* effects = child(r->transform(), "effect");
        for (const char* e : {"eff_zhuanpan_jinbi_01", "eff_zhuanpan_jinbi_02", "eff_ui_numscale_baodian"})
            child(effects->transform(), e);
    }
    Panel::ZhuanPanItem* item(int seat) { return panel->Item(seat); }
    // Gives an empty string when the seat has no label, so a comparison fails instead of crashing.
    std::string text(int seat) { return item(seat)->txtNum ? item(seat)->txtNum->text() : ""; }
    bool active(engine::Component* c) { return c && c->sceneObject()->activeSelf(); }
    // Ticks until the seat's number is idle again; the count of ticks.
    int rollToEnd(int seat) {
        // The limit turns a roll that never ends into a failed expectation instead of a hang.
        int ticks = 0;
        while (item(seat)->m_numAni.GetCurStatus() != Panel::NumAni::Idle && ticks < 20000) {
            panel->UpdateFrame();
            ++ticks;
        }
        return ticks;
    }

    Panel* panel = nullptr;
};

TEST_F(QarvWinWheel, WheelsSitAboveTheirGunsAndUseTheirSeatsNumber) {
    const auto guns = QARV_FishParam::g_vGunPos();
    const float offset = float(QARV_GlobalData::values.iDialOffsetY) + 150;
    EXPECT_FLOAT_EQ(panel->getPostion(0).y, guns[0].y + offset);
    // Seat 3 sits 340 lower than the common offset would put it.
    EXPECT_FLOAT_EQ(panel->getPostion(3).y, guns[3].y + offset - 340);
    // A seat without a wheel gets the zero vector.
    EXPECT_EQ(panel->getPostion(7), engine::Vector3{});
    EXPECT_EQ(item(1)->transTxtNum.get(), item(1)->transTxtNum1.get());  // the local seat's holder
    EXPECT_EQ(item(0)->transTxtNum.get(), item(0)->transTxtNum2.get());
    EXPECT_FLOAT_EQ(item(1)->m_vOriScale.x, 0.8f);
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(item(i)->Shown());
}

TEST_F(QarvWinWheel, SmallMultiplesShowOnlyForGunBases) {
    // 95 on a bet of 10 is 9.5 times, too small for a wheel, so the repeating UpdateFrame is not
    // started either. The same win shows below once the fourth argument is 1.
    panel->ShowZhuanPan(95, 10, 0, 0, 5, false, false);
    EXPECT_FALSE(item(0)->Shown());
    EXPECT_FALSE(panel->isInvoking("UpdateFrame"));
    panel->ShowZhuanPan(95, 10, 0, 1, 5, false, false);
    EXPECT_TRUE(item(0)->Shown());
    EXPECT_TRUE(panel->isInvoking("UpdateFrame"));
    panel->ShowZhuanPan(95, 0, 9, 1, 5, false, false);  // seat 9, bet 0: nothing breaks
}

TEST_F(QarvWinWheel, AFishWithoutAMaximumShowsItsTotalByLevel) {
    QARV_FishScoreEventInfo fired;
    int firedCount = 0;
    engine::lua::Event<QARV_FishScoreEventInfo>::Handler sub([&](QARV_FishScoreEventInfo i) {
        fired = i;
        ++firedCount;
    });
    QARV_EffectManager::OnFishScoreShown.add(sub);
    // The event has to be pending before the show, which then fires it once.
    panel->SetPendingScoreEvent(1, {31, 2, 1, 12300, 100, 5});
    panel->ShowZhuanPan(12345, 100, 1, 0, 5, false, false);
    // The label reads 12,300 and not 12,345: 123 whole bets of 100, which is also the amount in
    // the pending event.
    EXPECT_EQ(text(1), "12,300");
    EXPECT_TRUE(active(item(1)->imgBg.get()));
    EXPECT_TRUE(item(1)->cameraShakeEff->activeSelf());
    EXPECT_FALSE(active(item(1)->imgRandWord.get()));
    EXPECT_EQ(firedCount, 1);
    EXPECT_EQ(fired.scoreAmount, 12300);
    EXPECT_NE(journalText().find("PlayEffect(sounds@zhuanpan,5)"), std::string::npos);

    // 55 times the bet takes level 1 (the word label) rather than no level.
    journal.clear();
    panel->ShowZhuanPan(550, 10, 2, 0, 5, false, false);
    EXPECT_TRUE(active(item(2)->imgRandWord.get()));
    EXPECT_FALSE(active(item(2)->imgBg.get()));
    EXPECT_EQ(text(2), "550");
    EXPECT_NE(journalText().find("PlayEffect(zhuanpan/sounds@game_bar_show,5)"), std::string::npos);
    // The handler refers to locals of this test, so it must leave the static event before they go
    // out of scope.
    QARV_EffectManager::OnFishScoreShown.remove(sub);
}

TEST_F(QarvWinWheel, ARollingSeatQueuesLargeWinsAndDropsSmallOnes) {
    // A fixed seed keeps the random choice of gears for 310 repeatable.
    engine::Random::initState(3);
    panel->ShowZhuanPan(310, 1, 1, 0, 77, false, false);
    EXPECT_EQ(item(1)->m_numAni.GetCurStatus(), Panel::NumAni::Rolling);
    EXPECT_EQ(text(1), "0");
    // At 280 times the bet this win is too small to wait behind a running roll, while 400 times is
    // queued.
    panel->ShowZhuanPan(280, 1, 1, 0, 77, false, false);
    panel->ShowZhuanPan(400, 1, 1, 0, 5, false, false);  // no maximum: dropped
    panel->ShowZhuanPan(400, 1, 1, 0, 77, false, false);
    ASSERT_EQ(item(1)->m_lisZhuanpanInfo.size(), 1u);
    EXPECT_EQ(item(1)->m_lisZhuanpanInfo[0].m_iGoldNum, 400);

    journal.clear();
    // Stops at Finished, not Idle, so that the wait for the queued show can be counted from its
    // first tick.
    for (int i = 0; i < 20000 && item(1)->m_numAni.GetCurStatus() != Panel::NumAni::Finished; ++i) panel->UpdateFrame();
    EXPECT_EQ(text(1), "310");
    EXPECT_NE(journalText().find("PlayEffect(zhuanpan/sounds@game_playercount_wheel_a_end_ST,5)"), std::string::npos);
    // The queued show follows 28 ticks after the roll, not 228.
    int ticks = 0;
    // The body must run before the test, because the status is still Finished here. The first tick
    // makes it Idle, and the loop ends when the queued number starts rolling.
    do {
        panel->UpdateFrame();
        ++ticks;
    } while (item(1)->m_numAni.GetCurStatus() == Panel::NumAni::Idle && ticks < 500);
    EXPECT_EQ(ticks, 28);
    EXPECT_TRUE(item(1)->m_lisZhuanpanInfo.empty());
    // The last gear is 400 times the bet of 1, so it is the queued win that now rolls.
    EXPECT_EQ(item(1)->m_numAni.m_lisShowNum.back(), 400);
}

TEST_F(QarvWinWheel, ANumberPausesAtEachGearAndAShowClosesAfterItsTime) {
    panel->ShowZhuanPan(100, 5, 0, 0, 77, false, false);  // 20 times: gears 0, 100, 100, 100
    EXPECT_EQ(item(0)->m_numAni.m_lisShowNum, (Gears{0, 100, 100, 100}));
    int rolled = rollToEnd(0);
    // 100 ticks to the first gear, then a pause of 80 before each one-tick gear.
    EXPECT_EQ(rolled, 100 + 81 + 81 + 1);
    // One tick short of the show time, the wheel must still be visible.
    for (int i = 0; i < Panel::ZhuanPanItem::kShowTime - 1; ++i) panel->UpdateFrame();
    EXPECT_NE(journalText().find("PlayEffect(zhuanpan/sounds@numpause2,5)"), std::string::npos);
    EXPECT_TRUE(item(0)->Shown());
    panel->UpdateFrame();  // the close starts
    // The close runs on engine time, so the host is stepped; 0.6 seconds are enough for it to end.
    for (int i = 0; i < 3; ++i) host.step(0.2);
    EXPECT_FALSE(item(0)->Shown());
}

TEST_F(QarvWinWheel, RemovingAPlayerMidRollClosesAndResetsTheNumber) {
    panel->ShowZhuanPan(310, 1, 0, 0, 77, false, false);
    for (int i = 0; i < 10; ++i) panel->UpdateFrame();
    panel->RemovePlayer(0);
    // This tick comes while the wheel is still closing, so it must not reset the number yet.
    panel->UpdateFrame();
    EXPECT_NE(item(0)->m_numAni.GetCurStatus(), Panel::NumAni::Idle);  // still rolling until hidden
    for (int i = 0; i < 3; ++i) host.step(0.2);
    EXPECT_FALSE(item(0)->Shown());
    // The first tick after the wheel is hidden finds a number still rolling, logs one error with
    // its status and resets it to Idle.
    panel->UpdateFrame();
    EXPECT_EQ(item(0)->m_numAni.GetCurStatus(), Panel::NumAni::Idle);
    EXPECT_EQ(log.count(engine::log::Level::Error, "status:"), 1);
    panel->RemovePlayer(6);  // ignored
}

}  // namespace
