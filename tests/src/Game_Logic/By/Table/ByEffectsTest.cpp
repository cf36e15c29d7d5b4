// The first game's effects: script take-over by family, delayed deaths and
// tips on the 50 ms tick, arrival banners, portal layers, coin counts, layout
// and bursts with credit on landing, the dial queue, the lightning fan,
// bubbles, lock marks and drops.
#include <gtest/gtest.h>

#include "ByTableFixture.h"
#include "Game_Logic/By/Game/Effects/By_CoinDrop.h"
#include "Game_Logic/By/Game/Effects/By_EffectManager.h"
#include "Game_Logic/By/Net/By_UdpTableMsg.h"
#include "Game_Logic/By/UI/By_DrawLines.h"
#include "Game_Logic/Utils/CameraShake.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Label.h"

namespace bytest {
namespace {

class ByEffects : public ByTableTest {
protected:
    ByEffects() {
        auto* cams = engine::SceneObject::create("cameras");
        for (const char* n : {"FishMainCamera", "FishGunCamera", "FishThreeCamera"})
            engine::SceneObject::create(n, cams->transform())->add<engine::Camera>();
        // Scripts from memory (the asset cache installed its own reader).
        HallServices::loadTextAsset = [this](const std::string& path) -> std::optional<std::string> {
            auto it = scripts.find(path);
            if (it == scripts.end()) return std::nullopt;
            return it->second;
        };
        By_GlobalData::gameSvr = hallState();
    }
    ~ByEffects() override {
        By_EffectManager::Close();
        By_GlobalData::gameSvr = nullptr;
    }
    // The effect script: `body` goes into the table "by_effectui"; calls are
    // recorded in by_effectui.calls.
    By_EffectManager* open(const std::string& body = "") {
        scripts[By_EffectManager::kScript] =
            "by_effectui = { calls = {} }\n"
            "local function rec(n) table.insert(by_effectui.calls, n) end\n" + body;
        return By_EffectManager::Instance();
    }
    int64_t countOf(const std::string& name) {
        hallState()->doString("by_effectui._n = 0 for _, v in ipairs(by_effectui.calls) do if v == '" + name +
                              "' then by_effectui._n = by_effectui._n + 1 end end");
        return hallState()->global("by_effectui._n").asInt();
    }
    std::unique_ptr<RecordingFish> fish(int32_t type, int32_t gold, int32_t id = 1) {
        auto f = std::make_unique<RecordingFish>(nullptr);
        f->m_iFishType = type;
        f->m_iGold = gold;
        f->m_iMainID = id;
        f->m_pFishBodyInfo = engine::SceneObject::create("body");
        return f;
    }
    By_FishDeadInfo death(By_FishBase* f, int32_t seat, int64_t get) {
        By_FishDeadInfo d;
        d.fish = f;
        d.userPos = seat;
        d.userGet = get;
        return d;
    }
    static size_t busyCoins(By_CoinDrop& c, int32_t type) { return c.m_dicGoldBusy[type].size(); }
    static size_t busyBursts(By_CoinDrop& c, int32_t type) { return c.m_dicBakkaBusy[type].size(); }
};

TEST_F(ByEffects, CreationFindsTheCanvasPartsAndAsksEachFamilyOfTheScript) {
    By_EffectManager* m = open(
        "function by_effectui.Awake(t) rec('Awake') end\n"
        "function by_effectui.InitCoinDrop(m) rec('InitCoinDrop') return true end\n"
        "function by_effectui.InitSpeaker(m) return 1 end\n");
    ASSERT_TRUE(m);
    EXPECT_EQ(m->canvas()->name(), "UIEffect");
    EXPECT_TRUE(m->effectCamera);
    EXPECT_EQ(countOf("Awake"), 1);
    EXPECT_TRUE(m->luaCoinDrop);
    EXPECT_FALSE(m->luaSpeak);  // only a boolean true takes a family over
    EXPECT_FALSE(m->luaLock || m->luaBomb || m->luaPropDrop);
    ASSERT_TRUE(m->cameraShake);
    EXPECT_EQ(m->cameraShake->cameras.size(), 2u);  // the main camera is its own object
    EXPECT_TRUE(m->coinDrop->goldParent && m->coinDrop->goldWorldTs && m->speaker->speakClone);
    EXPECT_EQ(logs.count("fishwin_type_atlas not found!!!"), 1);
    EXPECT_EQ(By_EffectManager::Instance(), m);
}

TEST_F(ByEffects, DeathsGoToTheScriptOnlyWhenItTookCoinsOver) {
    seatSelf(0);
    auto f = fish(3, 4);
    {
        By_EffectManager* m = open();  // no InitCoinDrop at all: native
        m->OnFishDead(death(f.get(), 0, 40), 0);
        EXPECT_EQ(busyCoins(*m->coinDrop, 3), 2u);
        By_EffectManager::Close();
    }
    By_EffectManager* m = open(
        "function by_effectui.InitCoinDrop() return true end\n"
        "function by_effectui.OnFishDead(d) rec('OnFishDead') return false end\n");
    m->OnFishDead(death(f.get(), 0, 40), 0);
    m->OnFishDead(death(f.get(), 0, 40), 3);
    EXPECT_EQ(countOf("OnFishDead"), 1);
    m->Ut50Millic();
    m->Ut50Millic();
    EXPECT_EQ(countOf("OnFishDead"), 1);
    m->Ut50Millic();  // the third tick
    EXPECT_EQ(countOf("OnFishDead"), 2);
    EXPECT_EQ(busyCoins(*m->coinDrop, 3), 0u);
    auto bomb = fish(29, 100);
    m->OnFishDead(death(bomb.get(), 0, 40), 0);
    m->OnFishDead(death(bomb.get(), 0, 40), 1);
    m->Ut50Millic();
    EXPECT_EQ(countOf("OnFishDead"), 2);
}

TEST_F(ByEffects, TipsStartOneATickAndTheHookCanTakeTheTick) {
    seatSelf(0);
    By_EffectManager* m = open("function by_effectui.Ut50Millic() rec('tick') return by_effectui.stop end\n");
    m->ShowSpecialFishExtraWinTips(0, 27, 500, 1);
    m->ShowSpecialFishExtraWinTips(0, 27, 600, 1);
    m->Ut50Millic();
    EXPECT_TRUE(m->coinDrop->isPlayingDial);
    EXPECT_EQ(m->m_lstDelayExtraWinTips.size(), 1u);
    EXPECT_EQ(m->m_lstDelayExtraWinTips.front().iDelay, 1);  // not counted behind the one shown
    m->Ut50Millic();
    EXPECT_TRUE(m->m_lstDelayExtraWinTips.empty());
    EXPECT_EQ(m->coinDrop->listDialQueue.size(), 1u);  // waits behind the first tip
    hallState()->doString("by_effectui.stop = true");
    m->ShowSpecialFishExtraWinTips(0, 27, 700, 1);
    m->Ut50Millic();
    EXPECT_EQ(m->m_lstDelayExtraWinTips.size(), 1u);
    EXPECT_EQ(countOf("tick"), 3);
}

TEST_F(ByEffects, BannersByFishTypeAndPortalLayersInTurn) {
    By_EffectManager* m = open(
        "function by_effectui.ShowWheelFishCome() rec('wheel') return true end\n"
        "function by_effectui.ShowBonusFishCome() rec('bonus') end\n");
    m->ShowFuncFishCome(100, 90);
    EXPECT_EQ(countOf("wheel"), 0);
    m->ShowBossCome(100, 90);
    EXPECT_EQ(countOf("wheel"), 1);
    m->ShowFuncFishCome(100, 91);
    EXPECT_EQ(countOf("bonus"), 1);
    std::vector<int32_t> layers;
    auto f = fish(5, 10);
    for (int i = 0; i < 5; ++i) {
        m->ShowGodLamp(f.get());
        layers.push_back(By_EffectManager::chuansongLayer[static_cast<size_t>(m->chuansongLayerIndex)]);
    }
    EXPECT_EQ(layers, (std::vector<int32_t>{24, 25, 26, 21, 24}));
    EXPECT_EQ(f->m_pFishBodyInfo->layer(), 24);
    EXPECT_FALSE(f->m_pFishBodyInfo->activeSelf());
    // the fish goes before the late steps: only the portal side is touched
    engine::destroyNow(f->m_pFishBodyInfo.get());
    for (int i = 0; i < 300; ++i) host.step(0.02);
    EXPECT_TRUE(m->portalParent);
}

TEST_F(ByEffects, CoinCountsAndBurstTypesFollowTheMultiple) {
    // multiple, coins, burst type own, burst type other
    const std::vector<std::tuple<int32_t, int32_t, int32_t, int32_t>> cases = {
        {4, 2, 0, 0}, {49, 9, 0, 0}, {50, 10, 0, 0}, {60, 10, 0, 0}, {61, 0, 2, 5}, {250, 0, 3, 6}};
    for (const auto& [multiple, coins, own, other] : cases) {
        if (coins) {
            EXPECT_EQ(By_CoinDrop::GetGoldNum(multiple), coins) << multiple;
        }
        if (own) {
            EXPECT_EQ(By_CoinDrop::BurstType(7, multiple, true), own) << multiple;
            EXPECT_EQ(By_CoinDrop::BurstType(7, multiple, false), other) << multiple;
        }
    }
    EXPECT_EQ(By_CoinDrop::BurstType(92, 10, true), 3);
    EXPECT_EQ(By_CoinDrop::BurstType(93, 0, true), 1);
    EXPECT_EQ(By_CoinDrop::BurstAsset(6), "by/game/effect/coin/eff_jinbi_baochu_3_other");
    // seven coins: two rows
    std::vector<std::pair<float, float>> at;
    for (int i = 0; i < 7; ++i) at.emplace_back(By_CoinDrop::CoinOffset(i, 7).x, By_CoinDrop::CoinOffset(i, 7).y);
    EXPECT_EQ(at, (std::vector<std::pair<float, float>>{
                      {-100, 30}, {-50, 30}, {0, 30}, {50, 30}, {100, 30}, {-100, -30}, {-50, -30}}));
    EXPECT_FLOAT_EQ(By_CoinDrop::CoinOffset(0, 1).x, 0);
    EXPECT_FLOAT_EQ(By_CoinDrop::CoinOffset(0, 2).x, -20);
}

TEST_F(ByEffects, CoinsCreditTheSeatOnLandingAndALeaverGetsNothing) {
    auto self = seatSelf(0);
    By_EffectManager* m = open();
    const int64_t before = self->iMy;
    auto f = fish(3, 35);  // seven coins
    m->OnFishDead(death(f.get(), 0, 700), 0);
    By_CoinDrop& c = *m->coinDrop;
    ASSERT_EQ(busyCoins(c, 3), 7u);
    EXPECT_EQ(self->flyMy, 700);
    int carrying = 0;
    for (auto& g : c.m_dicGoldBusy[3]) carrying += g->goldValue == 700;
    EXPECT_EQ(carrying, 1);
    stepUntil([&] { return busyCoins(c, 3) == 0; }, 300);
    EXPECT_EQ(self->flyMy, 0);
    EXPECT_EQ(self->iMy, before + 700);
    // leaving with coins in the air
    m->OnFishDead(death(f.get(), 0, 700), 0);
    m->RemoveEffect(self.get());
    EXPECT_EQ(busyCoins(c, 3), 0u);
    for (int i = 0; i < 150; ++i) host.step(0.02);
    EXPECT_EQ(self->iMy, before + 700);
}

TEST_F(ByEffects, ACallersOwnBurstLandsEveryCoinThenCallsOnce) {
    By_EffectManager* m = open();
    engine::SceneObject* go = m->GenObject(By_CoinDrop::BurstAsset(1), nullptr);
    ASSERT_TRUE(go);
    int ones = 0, alls = 0;
    m->ShowSingleBakkaGold({0, 0, 0}, {100, 0, 0}, nullptr, 5, go, 7, [&](engine::Transform*, engine::Value) { ++ones; },
                           [&](engine::Value) { ++alls; });
    stepUntil([&] { return alls > 0; }, 200);
    EXPECT_EQ(ones, 2);
    EXPECT_EQ(alls, 1);
}

TEST_F(ByEffects, DialsPlayOneAfterAnother) {
    seatSelf(0);
    By_EffectManager* m = open();
    By_CoinDrop& c = *m->coinDrop;
    c.ShowSpecialFishExtraWinTips(0, 27, 1);
    c.ShowSpecialFishExtraWinTips(0, 27, 2);
    c.ShowSpecialFishExtraWinTips(0, 27, 3);
    EXPECT_TRUE(c.isPlayingDial);
    EXPECT_EQ(c.listDialQueue.size(), 2u);
    stepUntil([&] { return c.listDialQueue.size() == 1; }, 400);
    EXPECT_TRUE(c.isPlayingDial);
    stepUntil([&] { return !c.isPlayingDial; }, 800);
    EXPECT_TRUE(c.listDialQueue.empty());
    c.ShowDial(nullptr, 7, 10);  // no seat: nothing
    EXPECT_FALSE(c.isPlayingDial);
}

TEST_F(ByEffects, LightningStrikesEachTargetFromTheSourceAndASingleOneToo) {
    By_EffectManager* m = open();
    By_Lighting& l = *m->lighting;
    l.ShowLighting({{0, 0, 0}, {10, 0, 0}, {0, 10, 0}, {-10, 0, 0}});
    ASSERT_EQ(l.m_listBusyLighting.size(), 1u);
    EXPECT_EQ(l.m_listLightingPos.size(), 2u);
    for (int i = 0; i < 200 && l.m_listBusyLighting.size() < 3; ++i) l.LightingUt();
    for (int i = 0; i < 50; ++i) l.LightingUt();
    ASSERT_EQ(l.m_listBusyLighting.size(), 3u);
    for (auto& b : l.m_listBusyLighting) {
        EXPECT_TRUE(b->End);
        EXPECT_FLOAT_EQ(b->src_dst[0].magnitude(), 0);
        EXPECT_TRUE(b->objEndPoint->activeSelf());
    }
    l.ClearLighting();
    EXPECT_TRUE(l.m_listBusyLighting.empty());
    EXPECT_EQ(l.m_listFreeLighting.size(), 3u);
    l.ShowLighting({{0, 0, 0}, {5, 5, 0}});
    EXPECT_EQ(l.m_listBusyLighting.size(), 1u);  // a single target is struck too
}

TEST_F(ByEffects, BubblesAndLockMarks) {
    seatSelf(0);
    By_EffectManager* m = open();
    auto f = fish(5, 10);
    m->ShowSpeak(f.get(), "hello");
    m->ShowSpeak(f.get(), "again");
    ASSERT_EQ(m->speaker->m_listSpeakBusy.size(), 1u);
    EXPECT_EQ(m->speaker->m_listSpeakBusy[0]->label->text(), "again");
    m->RemoveSpeak(f.get());
    EXPECT_TRUE(m->speaker->m_listSpeakBusy.empty());
    auto g = fish(6, 10, 2);
    By_PlayerNode* seat = By_TableItem::SelfNode().get();
    m->ShowLock(0, 1, f.get());
    ASSERT_EQ(m->locker->m_listBusyLocks.size(), 1u);
    engine::Transform* mark = m->locker->m_listBusyLocks[0]->objLock->transform();
    EXPECT_FLOAT_EQ(mark->localScale().x, 10);
    for (int i = 0; i < 30; ++i) host.step(0.02);
    m->ShowLock(seat, g.get(), 1);  // same seat and gun: the mark moves, no new scale-in
    EXPECT_EQ(m->locker->m_listBusyLocks.size(), 1u);
    EXPECT_EQ(m->locker->m_listBusyLocks[0]->fish, g.get());
    EXPECT_FLOAT_EQ(mark->localScale().x, 1);
    m->NotifyFishOutBoard(g.get());
    EXPECT_TRUE(m->locker->m_listBusyLocks.empty());
    // a body gone before its notice: the tick frees the mark and the bubble
    m->ShowLock(seat, g.get(), 2);
    m->ShowSpeak(g.get(), "bye");
    g->m_pFishBodyInfo = nullptr;
    m->Ut50Millic();
    EXPECT_TRUE(m->locker->m_listBusyLocks.empty());
    EXPECT_TRUE(m->speaker->m_listSpeakBusy.empty());
    m->ShowLock(seat, nullptr, 1);
    EXPECT_TRUE(m->locker->m_listBusyLocks.empty());
}

TEST_F(ByEffects, AnotherSeatsPropDropCreditsNothing) {
    auto self = seatSelf(0);
    By_EffectManager* m = open();
    auto f = fish(5, 10);
    auto other = std::make_shared<By_PlayerNode>();
    other->cTableNumExtra = 1;
    table()->SetPlayerNode(1, other);
    By_DeadFishExtraInfoDef drop;
    drop.sPropID1 = 10300;
    drop.cPropNum1 = 2;
    m->AddDropProp(other.get(), f.get(), drop);
    m->AddDropProp(self.get(), f.get(), drop);
    EXPECT_EQ(m->propDrop->busy.size(), 2u);
    stepUntil([&] { return m->propDrop->busy.empty(); }, 300);
    EXPECT_EQ(By_UserInfo::GetPropNum(10300), 2);
}

TEST_F(ByEffects, ShakeMovesTheOtherCamerasAndCollisionDrawsOnTheMainCamera) {
    auto* main = engine::SceneObject::find("cameras/FishMainCamera");
    ASSERT_TRUE(main);
    main->setTag("MainCamera");
    By_EffectManager* m = open();
    ASSERT_TRUE(m && m->cameraShake);
    engine::Transform* gun = m->cameraShake->cameras[0]->transform();
    const engine::Vector3 rest = gun->localPosition();
    m->ShakeCamera();
    EXPECT_TRUE(m->cameraShake->IsShaking());
    host.step(0.0005);  // a quarter of the first swing: full out
    EXPECT_NE(gun->localPosition(), rest);
    for (int i = 0; i < 100; ++i) host.step(0.02);
    EXPECT_FALSE(m->cameraShake->IsShaking());
    EXPECT_EQ(gun->localPosition(), rest);

    m->DrawCollision(true);
    m->DrawCollision(false);
    EXPECT_EQ(main->getAll<By_DrawLines>().size(), 1u);
}

}  // namespace
}  // namespace bytest
