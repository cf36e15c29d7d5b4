// The first game's effects: script take-over by family, delayed deaths and
// tips on the 50 ms tick, arrival banners, portal layers, coin counts, layout
// and bursts with credit on landing, the dial queue, the lightning fan,
// bubbles, lock marks and drops.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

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
#include "Game_Logic/Base/Bs_AgentConf.h"
#include "Game_Logic/Base/Bs_GlobalData.h"
#include "Game_Logic/By/Global/By_UserInfo.h"
#include "Game_Logic/By/Shared/By_GuideUI.h"
#include "Game_Logic/By/Shared/By_SoundPlayer.h"
#include "engine/anim/StateAnimator.h"
#include "engine/assets/Asset.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Particles.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScreenScaler.h"

namespace bytest {
namespace {

// Runs the effect manager against a real Lua state with scripts held in memory. A test writes
// hooks into by_effectui, opens the manager, triggers an effect, then steps the host or calls
// Ut50Millic. Results are read from the busy and free lists, the seat's flyMy and iMy, and the
// names the hooks recorded.
class ByEffects : public ByTableTest {
protected:
    ByEffects() {
        auto* cams = engine::SceneObject::create("cameras");
        for (const char* n : {"FishMainCamera", "FishGunCamera", "FishThreeCamera"})
            engine::SceneObject::create(n, cams->transform())->add<engine::Camera>();
        // Scripts from memory (the asset cache installed its own reader).
        HallServices::loadTextAsset = [this](const std::string& path) -> std::optional<std::string> {
            // A path nobody registered gives nullopt, not an empty text, so a missing script
            // differs from an empty one.
            auto it = scripts.find(path);
            if (it == scripts.end()) return std::nullopt;
            return it->second;
        };
        By_GlobalData::gameSvr = hallState();
        By_SoundPlayer::soundTime.clear();  // the repeat guard outlives a case
    }
    // The manager is closed while gameSvr still points to the Lua state; only then is the static
    // pointer cleared for the next test.
    ~ByEffects() override {
        By_EffectManager::Close();
        By_GlobalData::gameSvr = nullptr;
    }
    // The effect script: `body` goes into the table "by_effectui"; calls are
    // recorded in by_effectui.calls.
    By_EffectManager* open(const std::string& body = "") {
        // The script must be in place before Instance(), because the first call creates the
        // manager and later calls return the same one. A test that wants another script has to
        // call Close() first. `rec` is local to this chunk, so the hooks in `body` can use it.
        scripts[By_EffectManager::kScript] =
            "by_effectui = { calls = {} }\n"
            "local function rec(n) table.insert(by_effectui.calls, n) end\n" + body;
        return By_EffectManager::Instance();
    }
    // Counts exact matches inside Lua and hands the result back through the scratch field _n. The
    // name is pasted between single quotes, so it must not contain one itself.
    int64_t countOf(const std::string& name) {
        hallState()->doString("by_effectui._n = 0 for _, v in ipairs(by_effectui.calls) do if v == '" + name +
                              "' then by_effectui._n = by_effectui._n + 1 end end");
        return hallState()->global("by_effectui._n").asInt();
    }
    // The test owns the fish, while deaths and effects refer to it by raw pointer, so it has to
    // live until the effects are done. Tests with several fish at once pass different ids.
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
    // Another player at server seat 1 (client seat 1 while the own seat is 0 or 1).
    std::shared_ptr<By_PlayerNode> seatOther() {
        // The seat number is written both on the node and as the table slot; the two must agree.
        auto other = std::make_shared<By_PlayerNode>();
        other->cTableNumExtra = 1;
        table()->SetPlayerNode(1, other);
        return other;
    }
    // Indexing adds an empty entry for a type not used yet, so asking is harmless for a count but
    // would spoil a later check that the whole dictionary is empty. The same holds for busyBursts.
    static size_t busyCoins(By_CoinDrop& c, int32_t type) { return c.m_dicGoldBusy[type].size(); }
    static size_t busyBursts(By_CoinDrop& c, int32_t type) { return c.m_dicBakka[type].m_listBusy.size(); }
};

// Three hooks exist here: one returns true, one returns the number 1, and Awake returns nothing.
// Families without an Init function stay native, just like those whose function gives another
// answer than true.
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
    // A second call gives the manager already made, so the hooks and counts above belong to one
    // creation.
    EXPECT_EQ(By_EffectManager::Instance(), m);
}

// The effect script that ships with the game leaves every family native.
TEST_F(ByEffects, TheShippedScriptKeepsEveryFamilyNative) {
    // Read in binary so that the script reaches Lua byte for byte. The test skips open(), which
    // would replace this text with the stub table.
    std::ifstream in(kContent / "by/uiqv/game/uiqv@by_effectui.lua", std::ios::binary);
    ASSERT_TRUE(in);
    scripts[By_EffectManager::kScript] = std::string(std::istreambuf_iterator<char>(in), {});
    seatSelf(0);
    By_EffectManager* m = By_EffectManager::Instance();
    ASSERT_TRUE(m);
    EXPECT_FALSE(m->luaCoinDrop || m->luaPropDrop || m->luaSpeak || m->luaLock || m->luaBomb);
    // The shipped script keeps its own tally per hook in by_effectui.counts, so countOf, which
    // reads `calls`, does not apply here.
    auto hooked = [&](const std::string& name) { return hallState()->global("by_effectui.counts." + name).asInt(); };
    EXPECT_EQ(hooked("Awake"), 1);
    EXPECT_EQ(hooked("InitCoinDrop"), 1);
    EXPECT_EQ(hooked("InitBomb"), 1);
    auto f = fish(3, 4);
    m->OnFishDead(death(f.get(), 0, 40), 0);
    // Multiple 4 gives two coins. The 3 is the key of the coin list and not the fish type: a fish
    // of type 5 fills the same list in a later test.
    EXPECT_EQ(busyCoins(*m->coinDrop, 3), 2u);
    for (int i = 0; i < 3; ++i) m->Ut50Millic();
    EXPECT_EQ(hooked("Ut50Millic"), 3);
    m->ShowBossCome(100, 90);
    EXPECT_EQ(hooked("ShowWheelFishCome"), 1);
}

// Loading fills seven idle bursts of each own type, one every 0.02 s; the
// first big catch takes one of them. A script that takes the coins over and
// answers the hook does it itself.
TEST_F(ByEffects, LoadingPoolsTheBurstsUnlessTheScriptDoesIt) {
    seatSelf(0);
    By_EffectManager* m = open();
    By_CoinDrop& c = *m->coinDrop;
    engine::TaskHandle task = m->startTask(m->PreInitEff());
    // Five steps make 0.1 s, and at one burst per 0.02 s that is too short for seven of type 1.
    // This shows that the filling is spread over frames instead of done at once.
    for (int i = 0; i < 5; ++i) host.step(0.02);
    EXPECT_LT(c.m_dicBakka[1].m_listFree.size(), 7u);
    EXPECT_TRUE(stepUntil([&] { return !m->isTaskRunning(task); }, 100));
    for (int32_t type : {1, 2, 3}) {
        EXPECT_EQ(c.m_dicBakka[type].m_listFree.size(), 7u) << type;
        EXPECT_TRUE(c.m_dicBakka[type].m_listBusy.empty()) << type;
    }
    // Multiple 100 lies between the limits for coins and for the largest burst, so the own seat
    // gets type 2. Free drops from 7 to 6 while busy becomes 1: the burst came from the pool and
    // was not newly made.
    auto f = fish(7, 100);
    m->OnFishDead(death(f.get(), 0, 1000), 0);
    EXPECT_EQ(c.m_dicBakka[2].m_listFree.size(), 6u);
    EXPECT_EQ(c.m_dicBakka[2].m_listBusy.size(), 1u);
    // Without closing, the next open() would return this manager, with its filled pools and the
    // old script.
    By_EffectManager::Close();

    m = open(
        "function by_effectui.InitCoinDrop() return true end\n"
        "function by_effectui.PreInitEff() rec('PreInitEff') return true end\n");
    task = m->startTask(m->PreInitEff());
    // The hook's true ends the coroutine on its first run, inside startTask, so the task is
    // already over without a single host step.
    EXPECT_FALSE(m->isTaskRunning(task));
    EXPECT_EQ(countOf("PreInitEff"), 1);
    // Asks the dictionary itself; looking up a type by index would create an entry and make this
    // fail.
    EXPECT_TRUE(m->coinDrop->m_dicBakka.empty());
}

TEST_F(ByEffects, DeathsGoToTheScriptOnlyWhenItTookCoinsOver) {
    seatSelf(0);
    auto f = fish(3, 4);
    {
        // This first manager is the comparison case: the same death gives two native coins when
        // the script has no InitCoinDrop.
        By_EffectManager* m = open();  // no InitCoinDrop at all: native
        m->OnFishDead(death(f.get(), 0, 40), 0);
        EXPECT_EQ(busyCoins(*m->coinDrop, 3), 2u);
        By_EffectManager::Close();
    }
    // OnFishDead returns false, yet no coins fly below. What counts is the take-over answered by
    // InitCoinDrop at creation, not the result of each call.
    By_EffectManager* m = open(
        "function by_effectui.InitCoinDrop() return true end\n"
        "function by_effectui.OnFishDead(d) rec('OnFishDead') return false end\n");
    m->OnFishDead(death(f.get(), 0, 40), 0);
    // A delay above 0 puts the death in a queue that Ut50Millic counts down, so the hook count
    // stays at 1 until the third tick.
    m->OnFishDead(death(f.get(), 0, 40), 3);
    EXPECT_EQ(countOf("OnFishDead"), 1);
    m->Ut50Millic();
    m->Ut50Millic();
    EXPECT_EQ(countOf("OnFishDead"), 1);
    m->Ut50Millic();  // the third tick
    EXPECT_EQ(countOf("OnFishDead"), 2);
    EXPECT_EQ(busyCoins(*m->coinDrop, 3), 0u);
    // Type 29 reaches the script neither at once nor after its delay, so the count stays at 2 even
    // though the coins are taken over.
    auto bomb = fish(29, 100);
    m->OnFishDead(death(bomb.get(), 0, 40), 0);
    m->OnFishDead(death(bomb.get(), 0, 40), 1);
    m->Ut50Millic();
    EXPECT_EQ(countOf("OnFishDead"), 2);
}

TEST_F(ByEffects, TipsStartOneATickAndTheHookCanTakeTheTick) {
    seatSelf(0);
    // by_effectui.stop is nil until the test sets it, so the first two ticks go on to the native
    // work and the third does not.
    By_EffectManager* m = open("function by_effectui.Ut50Millic() rec('tick') return by_effectui.stop end\n");
    // Both tips have a delay of 1. One tick could release both, but a tick starts only one, so the
    // second keeps its full delay until the next tick.
    m->ShowSpecialFishExtraWinTips(0, 27, 500, 1);
    m->ShowSpecialFishExtraWinTips(0, 27, 600, 1);
    m->Ut50Millic();
    EXPECT_TRUE(m->coinDrop->isPlayingDial);
    EXPECT_EQ(m->m_lstDelayExtraWinTips.size(), 1u);
    EXPECT_EQ(m->m_lstDelayExtraWinTips.front().iDelay, 1);  // not counted behind the one shown
    m->Ut50Millic();
    EXPECT_TRUE(m->m_lstDelayExtraWinTips.empty());
    EXPECT_EQ(m->coinDrop->listDialQueue.size(), 1u);  // waits behind the first tip
    // From here the hook answers true and the native part of the tick is skipped: the third tip
    // stays in the list, although the hook itself has run a third time.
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
    // The same type 90 gives no wheel banner through this call but does through ShowBossCome; type
    // 91 gives the bonus banner here. The choice depends on the entry point as well as on the
    // type.
    m->ShowFuncFishCome(100, 90);
    EXPECT_EQ(countOf("wheel"), 0);
    m->ShowBossCome(100, 90);
    EXPECT_EQ(countOf("wheel"), 1);
    m->ShowFuncFishCome(100, 91);
    EXPECT_EQ(countOf("bonus"), 1);
    std::vector<int32_t> layers;
    auto f = fish(5, 10);
    // Five calls over four layers show the wrap: 24, 25, 26, 21, then 24 again. The layer is read
    // after the call, so it is the one just given out, and the fish body ends on the fifth value.
    for (int i = 0; i < 5; ++i) {
        m->ShowGodLamp(f.get());
        layers.push_back(By_EffectManager::chuansongLayer[static_cast<size_t>(m->chuansongLayerIndex)]);
    }
    EXPECT_EQ(layers, (std::vector<int32_t>{24, 25, 26, 21, 24}));
    EXPECT_EQ(f->m_pFishBodyInfo->layer(), 24);
    EXPECT_FALSE(f->m_pFishBodyInfo->activeSelf());
    EXPECT_TRUE(m->portalParent);
}

// The portal of one god-lamp fish through its steps: open at once, the body
// back at 1.5 s, closing at 4 s, gone at 4.8 s with the body's layer back; a
// fish that left the table before then keeps what the portal gave it.
TEST_F(ByEffects, PortalOpensClosesAndLetsAFishThatLeftAlone) {
    seatSelf(0);
    setFish(5, 10);
    // A scale other than 1 shows that the portal takes its size from the profile of this fish
    // type.
    By_FishProfiles::m_dicFishAttri[5]->chuansong_Scale = 1.5f;
    By_GameContain* game = By_GameContain::create(main, nullptr);
    ASSERT_TRUE(game && game->m_fishContain);
    By_EffectManager* m = open();
    auto f = fish(5, 10);
    // Layer 3 is not among the portal layers, so finding it again at the end proves that the old
    // layer was restored.
    f->m_pFishBodyInfo->setLayer(3);
    // The portal looks at the table's fish list before it touches the body again. A fish missing
    // from this list would be treated as one that has left.
    game->m_fishContain->m_lisFishs.push_back(f.get());
    m->ShowGodLamp(f.get());
    engine::SceneObject* portal = engine::SceneObject::find("eff_chuansong_root");
    ASSERT_TRUE(portal);
    engine::Transform* inner = portal->transform()->find("eff_chuansong");
    EXPECT_FLOAT_EQ(inner->localScale().x, 1.5f);
    EXPECT_FLOAT_EQ(inner->find("mianpian")->localScale().x, 3.0f);
    EXPECT_EQ(portal->layer(), 24);
    auto* opening = inner->find("eff_xuanwo_chuxian")->sceneObject()->get<engine::StateAnimator>();
    auto* swirl = inner->find("eff_xuanwo_chuxian/eff_xuanwo")->sceneObject()->get<engine::StateAnimator>();
    ASSERT_TRUE(opening && swirl);
    EXPECT_TRUE(opening->currentStateInfo().isName("eff_xuanwo_chuxian"));
    EXPECT_FALSE(f->m_pFishBodyInfo->activeSelf());
    EXPECT_EQ(f->m_pFishBodyInfo->layer(), 24);
    // Reads the loop flags of the spark emitters. They are true while the portal is open and false
    // once it closes.
    auto sparks = [&] {
        std::vector<bool> loops;
        for (engine::Transform* c : inner->find("eff_xuanwo_lizi")->children())
            loops.push_back(c->sceneObject()->get<engine::ParticleEmitter>()->loop);
        return loops;
    };
    EXPECT_EQ(sparks(), (std::vector<bool>{true, true}));
    double now = 0;
    // Keeps its own clock in steps of 0.02 s. The checks lie about 0.05 s on either side of 1.5 s
    // and 4 s, so a step more or less through rounding does not change the result.
    auto stepTo = [&](double s) {
        for (; now < s; now += 0.02) host.step(0.02);
    };
    const double t0 = now;
    stepTo(t0 + 1.45);
    EXPECT_FALSE(f->m_pFishBodyInfo->activeSelf());
    stepTo(t0 + 1.55);
    EXPECT_TRUE(f->m_pFishBodyInfo->activeSelf());
    stepTo(t0 + 3.95);
    EXPECT_TRUE(swirl->enabled());
    stepTo(t0 + 4.05);
    EXPECT_FALSE(swirl->enabled());
    EXPECT_TRUE(opening->currentStateInfo().isName("eff_xuanwo_xiaoshi"));
    EXPECT_EQ(sparks(), (std::vector<bool>{false, false}));
    // Closing alone does not give the layer back; the body keeps 24 until the portal is removed.
    EXPECT_EQ(f->m_pFishBodyInfo->layer(), 24);
    stepTo(t0 + 4.9);
    EXPECT_FALSE(engine::SceneObject::find("eff_chuansong_root"));
    EXPECT_EQ(f->m_pFishBodyInfo->layer(), 3);

    // the fish leaves the table at 1 s: its body is neither shown nor given its layer back
    m->ShowGodLamp(f.get());
    const double t1 = now;
    stepTo(t1 + 1.0);
    // Only the list entry goes; the fish object is still owned by the test, so its body can be
    // checked afterwards.
    game->m_fishContain->m_lisFishs.clear();
    stepTo(t1 + 4.9);
    EXPECT_FALSE(engine::SceneObject::find("eff_chuansong_root"));
    EXPECT_FALSE(f->m_pFishBodyInfo->activeSelf());
    // 25 is the second layer in turn, given by this second portal. It stays, because neither the
    // 1.5 s step nor the removal touches a fish that has left.
    EXPECT_EQ(f->m_pFishBodyInfo->layer(), 25);
}

TEST_F(ByEffects, BannersFitTheNarrowerDesktopView) {
    By_EffectManager* m = open();
    auto banner = [] {
        engine::SceneObject* b = engine::SceneObject::create("banner");
        b->add<engine::ScreenScaler>()->referenceResolution = {1280, 720};
        return b;
    };
    auto width = [](engine::SceneObject* b) { return b->get<engine::ScreenScaler>()->referenceResolution.x; };
    engine::SceneObject* phone = banner();
    m->ShowEffectObject(phone);
    // Without the desktop agent id the reference width is untouched, so this banner is the
    // comparison for the next one.
    EXPECT_FLOAT_EQ(width(phone), 1280);
    Bs_AgentConf::getInst()->m_iAgentID = Bs_AgentConf::kWinAgent;
    // The width is divided by this share: 1280 / 0.8 = 1600. The height of 720 stays as it is.
    Bs_GlobalData::current()->mainCameraWidth_h = 0.8f;
    engine::SceneObject* desk = banner();
    m->ShowEffectObject(desk);
    EXPECT_FLOAT_EQ(width(desk), 1600);
    EXPECT_FLOAT_EQ(desk->get<engine::ScreenScaler>()->referenceResolution.y, 720);
    // a share of 0 from the scripts would divide by zero: the width stays
    Bs_GlobalData::current()->mainCameraWidth_h = 0;
    engine::SceneObject* odd = banner();
    m->ShowEffectObject(odd);
    EXPECT_FLOAT_EQ(width(odd), 1280);
    EXPECT_EQ(logs.count("reference width kept"), 1);
    // The agent settings are a shared instance, so they are reset to keep later tests off the
    // desktop path.
    Bs_AgentConf::reset();
}

TEST_F(ByEffects, BigDropsByTypeAndSeat) {
    auto self = seatSelf(0);
    auto other = seatOther();
    By_EffectManager* m = open();
    // Opening the manager did not find the atlas, so the test supplies one. Otherwise a missing
    // dial for the whale could be blamed on the missing atlas.
    m->bigFishAtlas = std::make_shared<engine::SpriteAtlas>("fishwin_type_atlas");
    By_CoinDrop& c = *m->coinDrop;
    engine::AudioSource* sounds = By_SoundPlayer::Instance()->soundSrc.get();
    auto played = [&](const std::string& clip) {
        return std::count(sounds->calls().begin(), sounds->calls().end(), "PlayOneShot:" + clip);
    };
    // Adds up bursts and single coins over every type, so 0 means that nothing at all is in the
    // air.
    auto busyTotal = [&] {
        size_t n = 0;
        for (auto& [type, pool] : c.m_dicBakka) n += pool.m_listBusy.size();
        for (auto& [type, list] : c.m_dicGoldBusy) n += list.size();
        return n;
    };

    // wheel fish with multiple 0: a shake and the box sound, nothing flies
    auto wheel = fish(90, 0);
    m->OnFishDead(death(wheel.get(), 0, 500), 0);
    EXPECT_EQ(busyTotal(), 0u);
    EXPECT_TRUE(m->cameraShake->IsShaking());
    EXPECT_EQ(played("sounds@get_box"), 1);
    EXPECT_EQ(self->flyMy, 0);

    // whale with multiple 0: a type-1 burst, no dial although the atlas is there
    auto whale = fish(93, 0, 2);
    m->OnFishDead(death(whale.get(), 0, 800), 0);
    EXPECT_EQ(busyBursts(c, 1), 1u);
    EXPECT_FALSE(c.isPlayingDial);
    // flyMy holds gold that is still flying: the whole 800 is entered when the burst starts and
    // leaves again on landing.
    EXPECT_EQ(self->flyMy, 800);

    // another seat's fish of multiple 250: type 6, the "_other" burst, and its dial
    auto big = fish(7, 250, 3);
    // Multiple 250 would be burst type 3 for the own seat; for another seat the type is three
    // higher, so 6.
    m->OnFishDead(death(big.get(), 1, 2500), 0);
    ASSERT_EQ(busyBursts(c, 6), 1u);
    EXPECT_EQ(c.m_dicBakka[6].m_listBusy[0]->eff->sceneObject()->name(), "eff_jinbi_baochu_3_other");
    EXPECT_TRUE(c.isPlayingDial);
    EXPECT_EQ(other->flyMy, 2500);
    stepUntil([&] { return busyTotal() == 0; }, 300);
    // Both seats must be back at 0: the whale's 800 and the other seat's 2500 have each left the
    // flying amount of their own seat.
    EXPECT_EQ(self->flyMy, 0);
    EXPECT_EQ(other->flyMy, 0);
}

// A seat's through-shot gun lands on its gun; the table names the seat by number.
TEST_F(ByEffects, ThroughGunDropChangesTheWinnersGun) {
    // Writes the gun change and its seat to the shared log, so the test can see both that it
    // happened and for whom.
    struct Guns : RecordingGuns {
        using RecordingGuns::RecordingGuns;
        void ChangeThroughGunBody(int32_t seat) override { log->add("guns.ChangeThroughGunBody " + std::to_string(seat)); }
    };
    // The factory has to be set before the game container is created below, because that is when
    // the guns are made.
    By_GameContain::s_services.makeGunContain = [this](By_GameContain&) { return std::make_unique<Guns>(&log); };
    seatSelf(0);
    auto other = seatOther();
    ASSERT_TRUE(By_GameContain::create(main, nullptr));
    By_EffectManager* m = open();
    // Called through the interface, which takes a seat number here and not a player node.
    IBy_EffectManager& table = *m;
    auto f = fish(89, 0);
    table.AddDropThroughGun(1, f.get());
    table.AddDropThroughGun(3, f.get());  // nobody sits there: nothing flies
    ASSERT_EQ(m->throughGunDrop->busy.size(), 1u);
    EXPECT_EQ(m->throughGunDrop->busy[0]->objInfo->name(), "prop_crossgun");
    for (int i = 0; i < 100; ++i) host.step(0.02);  // 2.0 s: still on its way
    EXPECT_EQ(log.count("guns.ChangeThroughGunBody 1"), 0);
    // The gun changes only on arrival: nothing at 2.0 s, then once within the next 50 steps.
    stepUntil([&] { return m->throughGunDrop->busy.empty(); }, 50);
    EXPECT_EQ(log.count("guns.ChangeThroughGunBody 1"), 1);
    // The landed object is kept for reuse under the key "crossgun", without the "prop_" that its
    // scene name carries.
    EXPECT_EQ(m->throughGunDrop->m_dicFreeDrop["crossgun"].size(), 1u);
}

TEST_F(ByEffects, Prop10300ShowsTheSummonTipOnce) {
    auto self = seatSelf(0);
    auto other = seatOther();
    By_EffectManager* m = open();
    // The guide script records into by_effectui.calls, so countOf sees its calls too. That works
    // because both scripts run in the same Lua state and the effect script was loaded first by
    // open().
    scripts[By_GuideUI::kScript] =
        "by_guideui = {}\n"
        "function by_guideui.Awake() return true end\n"
        "function by_guideui.showSummon() table.insert(by_effectui.calls, 'showSummon') end\n";
    engine::SceneObject::create("guide")->add<By_GuideUI>();
    ASSERT_TRUE(By_GuideUI::Live() && By_GuideUI::Live()->useLua);
    auto f = fish(5, 10);
    By_DeadFishExtraInfoDef drop;
    drop.sPropID1 = 10300;
    drop.cPropNum1 = 1;
    // Drops one prop for the seat and waits until it has landed, since both the tip and the credit
    // come with the landing.
    auto land = [&](int32_t seat) {
        m->AddDropProp(seat == 0 ? self.get() : other.get(), f.get(), drop);
        stepUntil([&] { return m->propDrop->busy.empty(); }, 300);
    };
    land(1);
    EXPECT_EQ(countOf("showSummon"), 0) << "another seat's summon prop";
    land(0);
    EXPECT_EQ(countOf("showSummon"), 1);
    // One, not two: the drop that landed for the other seat added nothing to the own count.
    EXPECT_EQ(By_UserInfo::GetPropNum(10300), 1);
    By_GuideUI::summonFlag = 1;  // what the shown tip stores
    land(0);
    EXPECT_EQ(countOf("showSummon"), 1);
    // The stored flag holds back only the tip; the prop itself is still credited.
    EXPECT_EQ(By_UserInfo::GetPropNum(10300), 2);
    By_GuideUI::Close();
}

// The script's side: hooks get the fish and the death as objects, and the
// script reaches the coin drop and the manager through their bindings.
TEST_F(ByEffects, ScriptsGetTypedHookArgumentsAndCallTheBoundSurface) {
    seatSelf(0);
    // Mixes the possible outcomes: hooks that return true, one that returns nothing and one that
    // raises an error.
    By_EffectManager* m = open(
        "function by_effectui.InitSpeaker() return true end\n"
        "function by_effectui.ShowSpeak(f, text) rec(f.m_iFishType .. ':' .. text) return true end\n"
        "function by_effectui.InitCoinDrop() return true end\n"
        "function by_effectui.OnFishDead(d) rec('dead ' .. d.fish.m_iFishType .. ' ' .. d.userGet) end\n"
        "function by_effectui.ShowDropCoin(d) error('script failure') end\n"
        "function by_effectui.ShowCoinEff(t, o, to, seat, get, done) rec('coin ' .. get) done(nil) return true end\n");
    auto f = fish(5, 10);
    m->ShowSpeak(f.get(), "hello");
    EXPECT_EQ(countOf("5:hello"), 1);
    // The hook returned true, so the native speaker made no bubble of its own.
    EXPECT_TRUE(m->speaker->m_listSpeakBusy.empty());
    m->OnFishDead(death(f.get(), 0, 40), 0);
    EXPECT_EQ(countOf("dead 5 40"), 1);
    // a failing hook is logged and the native path runs
    m->ShowDropCoin(death(f.get(), 0, 40));
    EXPECT_EQ(logs.count("script failure"), 1);
    EXPECT_EQ(busyCoins(*m->coinDrop, 3), 2u);
    // the script's burst gets the whole gold and the arrival to call
    int arrived = 0;
    // 5,000,000,000 does not fit into 32 bits, so the amount must stay 64-bit all the way to the
    // hook. The hook calls done(nil), which means the callback can get a null burst.
    m->ShowBakkaGold(1, {}, {}, nullptr, int64_t{5'000'000'000}, [&](By_CoinDrop::BakkaGold*) { ++arrived; });
    EXPECT_EQ(countOf("coin 5000000000"), 1);
    EXPECT_EQ(arrived, 1);
    EXPECT_TRUE(m->coinDrop->m_dicBakka[1].m_listBusy.empty());

    std::string errors;
    // Collects the Lua error text so that a failing chunk below prints its reason with the
    // assertion.
    hallState()->setErrorHook([&](const std::string& text) { errors += text; });
    ASSERT_TRUE(hallState()->doString(
        "local e = By_EffectManager.Instance\n"
        "local c = e.coinDrop\n"
        "by_effectui.n = By_CoinDrop.GetGoldNum(49)\n"
        "c:ShowBakkaGold(1, Vector3(0, 0, 0), Vector3(50, 0, 0), nil, 300, function(b) by_effectui.landed = b.userGet end)\n"
        "c:ShowBakkaGold(2, Vector3(0, 0, 0), Vector3(50, 0, 0), nil, 1, function(b) error('bad callback') end)\n"
        "local d = By_FishDeadInfo()\n"
        "d.userGet = 9\n"
        "e:OnFishDead(d, 2)\n"
        "e:ShowExplosion(Vector3(1, 2, 0))\n"))
        << errors;
    EXPECT_EQ(hallState()->global("by_effectui.n").asInt(), 9);
    // The script passed a delay of 2, so its death waits in the list and no tick has run to
    // release it.
    EXPECT_EQ(m->listDelayDead.size(), 1u);
    EXPECT_EQ(m->bomb->m_listBusyBomb.size(), 1u);
    stepUntil([&] { return m->coinDrop->m_dicBakka[1].m_listBusy.empty() && m->coinDrop->m_dicBakka[2].m_listBusy.empty(); }, 200);
    // The callback received the burst as an object whose userGet is the 300 given at the start.
    EXPECT_EQ(hallState()->global("by_effectui.landed").asInt(), 300);
    EXPECT_EQ(logs.count("bad callback"), 1);
    EXPECT_EQ(m->coinDrop->m_dicBakka[2].m_listFree.size(), 1u) << "a failing callback still frees its burst";
}

TEST_F(ByEffects, CoinCountsAndBurstTypesFollowTheMultiple) {
    // multiple, coins, burst type own, burst type other
    const std::vector<std::tuple<int32_t, int32_t, int32_t, int32_t>> cases = {
        {4, 2, 0, 0}, {49, 9, 0, 0}, {50, 10, 0, 0}, {60, 10, 0, 0}, {61, 0, 2, 5}, {250, 0, 3, 6}};
    // A 0 in a column means that this value is not checked for the row. The limits show in pairs:
    // 60 still gives ten coins while 61 gives a burst.
    for (const auto& [multiple, coins, own, other] : cases) {
        if (coins) {
            // The checked counts fit a fifth of the multiple, held between 2 and 10: 4 gives 2, 49
            // gives 9, and both 50 and 60 give 10.
            EXPECT_EQ(By_CoinDrop::GetGoldNum(multiple), coins) << multiple;
        }
        if (own) {
            EXPECT_EQ(By_CoinDrop::BurstType(7, multiple, true), own) << multiple;
            EXPECT_EQ(By_CoinDrop::BurstType(7, multiple, false), other) << multiple;
        }
    }
    // Some types override the multiple: type 92 gets the largest burst even at 10, and type 93
    // gets burst 1 at 0.
    EXPECT_EQ(By_CoinDrop::BurstType(92, 10, true), 3);
    EXPECT_EQ(By_CoinDrop::BurstType(93, 0, true), 1);
    EXPECT_EQ(By_CoinDrop::BurstAsset(6), "by/game/effect/coin/eff_jinbi_baochu_3_other");
    // seven coins: two rows
    std::vector<std::pair<float, float>> at;
    // A row holds five coins, 50 apart, and the rows lie at 30 and -30. Coin 5 therefore starts
    // the second row at -100, in line with coin 0 and not centred.
    for (int i = 0; i < 7; ++i) at.emplace_back(By_CoinDrop::CoinOffset(i, 7).x, By_CoinDrop::CoinOffset(i, 7).y);
    EXPECT_EQ(at, (std::vector<std::pair<float, float>>{
                      {-100, 30}, {-50, 30}, {0, 30}, {50, 30}, {100, 30}, {-100, -30}, {-50, -30}}));
    EXPECT_FLOAT_EQ(By_CoinDrop::CoinOffset(0, 1).x, 0);
    // A pair stands closer together than a full row: its first coin is at -20 where a 50 spacing
    // around the middle would give -25.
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
    // Exactly one of the seven coins carries the full 700. If each of them did, landing would
    // credit the win seven times.
    int carrying = 0;
    for (auto& g : c.m_dicGoldBusy[3]) carrying += g->goldValue == 700;
    EXPECT_EQ(carrying, 1);
    stepUntil([&] { return busyCoins(c, 3) == 0; }, 300);
    EXPECT_EQ(self->flyMy, 0);
    EXPECT_EQ(self->iMy, before + 700);
    // leaving with coins in the air
    m->OnFishDead(death(f.get(), 0, 700), 0);
    // Removing the seat's effects takes its coins out of the air at once. The 150 steps that
    // follow, 3 s in all, show that no late landing credits the seat after all.
    m->RemoveEffect(self.get());
    EXPECT_EQ(busyCoins(c, 3), 0u);
    for (int i = 0; i < 150; ++i) host.step(0.02);
    EXPECT_EQ(self->iMy, before + 700);
}

TEST_F(ByEffects, ACallersOwnBurstLandsEveryCoinThenCallsOnce) {
    By_EffectManager* m = open();
    // The caller makes the burst object itself, so it does not come from the pools that the other
    // bursts use.
    engine::SceneObject* go = m->GenObject(By_CoinDrop::BurstAsset(1), nullptr);
    ASSERT_TRUE(go);
    int ones = 0, alls = 0;
    m->ShowSingleBakkaGold({0, 0, 0}, {100, 0, 0}, nullptr, 5, go, 7, [&](engine::Transform*, engine::Value) { ++ones; },
                           [&](engine::Value) { ++alls; });
    // Waits for the final callback and only then counts the per-coin ones: both coins must have
    // reported by that time.
    stepUntil([&] { return alls > 0; }, 200);
    EXPECT_EQ(ones, 2);
    EXPECT_EQ(alls, 1);
}

TEST_F(ByEffects, DialsPlayOneAfterAnother) {
    seatSelf(0);
    By_EffectManager* m = open();
    By_CoinDrop& c = *m->coinDrop;
    // The first tip starts at once and the other two wait in the queue, hence a size of 2 after
    // three calls.
    c.ShowSpecialFishExtraWinTips(0, 27, 1);
    c.ShowSpecialFishExtraWinTips(0, 27, 2);
    c.ShowSpecialFishExtraWinTips(0, 27, 3);
    EXPECT_TRUE(c.isPlayingDial);
    EXPECT_EQ(c.listDialQueue.size(), 2u);
    stepUntil([&] { return c.listDialQueue.size() == 1; }, 400);
    // The dial still counts as playing, since the next tip leaves the queue as the first one ends.
    EXPECT_TRUE(c.isPlayingDial);
    stepUntil([&] { return !c.isPlayingDial; }, 800);
    EXPECT_TRUE(c.listDialQueue.empty());
    c.ShowDial(nullptr, 7, 10);  // no seat: nothing
    EXPECT_FALSE(c.isPlayingDial);
}

TEST_F(ByEffects, LightningStrikesEachTargetFromTheSourceAndASingleOneToo) {
    By_EffectManager* m = open();
    By_Lighting& l = *m->lighting;
    // The first point is the source and the other three are targets. One strike starts immediately
    // and two targets wait in m_listLightingPos.
    l.ShowLighting({{0, 0, 0}, {10, 0, 0}, {0, 10, 0}, {-10, 0, 0}});
    ASSERT_EQ(l.m_listBusyLighting.size(), 1u);
    EXPECT_EQ(l.m_listLightingPos.size(), 2u);
    // LightingUt is called by hand, so the number of ticks is exact. The bound of 200 ends the
    // loop if the strikes never come; the 50 extra ticks let the last one finish.
    for (int i = 0; i < 200 && l.m_listBusyLighting.size() < 3; ++i) l.LightingUt();
    for (int i = 0; i < 50; ++i) l.LightingUt();
    ASSERT_EQ(l.m_listBusyLighting.size(), 3u);
    for (auto& b : l.m_listBusyLighting) {
        EXPECT_TRUE(b->End);
        // Each strike starts at the source, which is the origin here. Were they chained from
        // target to target, the later ones would start 10 away.
        EXPECT_FLOAT_EQ(b->src_dst[0].magnitude(), 0);
        EXPECT_TRUE(b->objEndPoint->activeSelf());
    }
    l.ClearLighting();
    EXPECT_TRUE(l.m_listBusyLighting.empty());
    // Clearing moves the three strikes to the free list instead of destroying them, so a later fan
    // can use them again.
    EXPECT_EQ(l.m_listFreeLighting.size(), 3u);
    l.ShowLighting({{0, 0, 0}, {5, 5, 0}});
    EXPECT_EQ(l.m_listBusyLighting.size(), 1u);  // a single target is struck too
}

TEST_F(ByEffects, BubblesAndLockMarks) {
    seatSelf(0);
    By_EffectManager* m = open();
    auto f = fish(5, 10);
    m->ShowSpeak(f.get(), "hello");
    // A second text for the same fish replaces the first in its bubble; a fish has one bubble at a
    // time.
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
    // A new mark starts at ten times its size and shrinks to 1, which the 30 steps of 0.02 s, 0.6
    // s in all, are enough to finish.
    EXPECT_FLOAT_EQ(mark->localScale().x, 10);
    for (int i = 0; i < 30; ++i) host.step(0.02);
    // This overload takes the node, the fish and then the gun, while the one above takes the seat
    // number, the gun and then the fish.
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
    // A null fish makes no mark, and the call must get through without reading it.
    m->ShowLock(seat, nullptr, 1);
    EXPECT_TRUE(m->locker->m_listBusyLocks.empty());
}

TEST_F(ByEffects, AnotherSeatsPropDropCreditsNothing) {
    auto self = seatSelf(0);
    By_EffectManager* m = open();
    auto f = fish(5, 10);
    auto other = seatOther();
    By_DeadFishExtraInfoDef drop;
    drop.sPropID1 = 10300;
    drop.cPropNum1 = 2;
    m->AddDropProp(other.get(), f.get(), drop);
    m->AddDropProp(self.get(), f.get(), drop);
    // Both drops fly, so the other seat's prop is visible. Only the credit differs: 2 at the end,
    // where counting both would give 4.
    EXPECT_EQ(m->propDrop->busy.size(), 2u);
    stepUntil([&] { return m->propDrop->busy.empty(); }, 300);
    EXPECT_EQ(By_UserInfo::GetPropNum(10300), 2);
}

TEST_F(ByEffects, ShakeMovesTheOtherCamerasAndCollisionDrawsOnTheMainCamera) {
    auto* main = engine::SceneObject::find("cameras/FishMainCamera");
    ASSERT_TRUE(main);
    // The fixture creates its cameras without a tag, so this one is marked as the main camera
    // before the manager opens.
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
    // Compared without tolerance: the camera must return to exactly the stored position, or
    // repeated shakes would slowly move it away.
    EXPECT_EQ(gun->localPosition(), rest);

    m->DrawCollision(true);
    m->DrawCollision(false);
    // Switching the drawing on and then off leaves one component on the camera, so the second call
    // reused the first one's.
    EXPECT_EQ(main->getAll<By_DrawLines>().size(), 1u);
}

}  // namespace
}  // namespace bytest
