// The effect manager: script offers, the 50 ms tick with its delayed coins
// and tips, arrival banners, the god-lamp portal and the camera shake.
#include "Game_Logic/RIZoda1/Game/Effects/RiZoda1_Lighting.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/ItemManager/RiZoda1_FishContain.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/Items/Fish/FishBindings.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/Session/SessionBindings.h"
#include "Game_Logic/Utils/CameraShake.h"
#include "engine/render/Particles.h"
#include "engine/ui/Image.h"
#include "EffectFixture.h"

namespace {

using rzfx::EffectTest;
using M = RiZoda1_EffectManager;

class RiZoda1Effects : public EffectTest {};

TEST_F(RiZoda1Effects, StartsOnItsRootWithTheScriptAndTheSubManagers) {
    // One answer is true, one is false and the rest are nil, which covers the three ways a
    // sub-manager can be claimed or left native.
    M* m = start("InitCoinDrop = true, InitLocker = false");
    EXPECT_EQ(m->sceneObject()->name(), "UIEffect");
    EXPECT_EQ(M::Instance(), m);
    EXPECT_TRUE(m->effectCamera);
    EXPECT_EQ(calls("Awake"), 1);
    // Awake is handed exactly one argument.
    EXPECT_EQ(lua->global("args.Awake").asInt(), 1);
    EXPECT_TRUE(m->luaCoinDrop);
    EXPECT_FALSE(m->luaLock);
    EXPECT_FALSE(m->luaPropDrop);
    // Each kind is offered to the script once at start, whatever it answers.
    for (const char* f : {"InitCoinDrop", "InitPropDrop", "InitSpeaker", "InitLocker", "InitBomb"}) EXPECT_EQ(calls(f), 1) << f;
    EXPECT_TRUE(m->bigFishAtlas);
    EXPECT_FALSE(m->fishTipsAtlas);  // only game 56 loads the tips
    ASSERT_TRUE(m->cameraShake);
    EXPECT_EQ(m->cameraShake->cameras.size(), 3u);
    // The manager's own chain is set up with it.
    ASSERT_TRUE(m->lighting);
    EXPECT_TRUE(m->lighting->pool.lightingParent);
    M::Close();
    // HasInstance is used because Instance would create a new manager.
    EXPECT_FALSE(M::HasInstance());
}

TEST_F(RiZoda1Effects, AMissingFunctionFallsThroughAndIsLookedUpAgain) {
    M* m = start();
    // The fixture's script has no function of this name, so the first call finds nothing.
    m->ShowBonusFishCome();
    // A failed lookup is not stored; if it were, a function defined later would never be reached.
    EXPECT_EQ(m->m_dicLuaFunc.count("ShowBonusFishCome"), 0u);
    ASSERT_TRUE(lua->doString("function by_effectui.ShowBonusFishCome() count.bonus = (count.bonus or 0) + 1 end"));
    m->ShowBonusFishCome();
    m->ShowBonusFishCome();
    // Two of the three calls count, as the first came before the function existed. Once found, the
    // function is kept in the map.
    EXPECT_EQ(calls("bonus"), 2);
    EXPECT_EQ(m->m_dicLuaFunc.count("ShowBonusFishCome"), 1u);
}

TEST_F(RiZoda1Effects, OnlyABooleanTrueTakesARequestOver) {
    M* m = start();
    const std::string banner = "rizoda1/game/effect/boss_come/by_wheelfish_come_ui";
    // answer, banner shown natively
    const std::vector<std::pair<std::string, bool>> cases = {
        {"true", false}, {"false", true}, {"nil", true}, {"'yes'", true}, {"1", true}, {"'error'", true}};
    for (const auto& [a, native] : cases) {
        answer("ShowWheelFishCome", a);
        // The list of loads grows through all six cases, so only the difference made by this call
        // is compared.
        const int before = loaded(banner);
        m->ShowWheelFishCome();
        EXPECT_EQ(loaded(banner) - before, native ? 1 : 0) << a;
    }
    EXPECT_GE(log.count(engine::log::Level::Error, "by_effectui.ShowWheelFishCome failed"), 1);
}

TEST_F(RiZoda1Effects, TheTickOffersItselfTwiceWhileLocksOrSpeechAreTheScripts) {
    struct Case {
        std::string init;
        std::string first;
        // The number of script calls expected from one tick; two ticks are run, so a value of 2
        // means four calls.
        int64_t callsPerTick;
    };
    const std::vector<Case> cases = {{"", "nil", 1},
                                     {"InitLocker = true", "nil", 2},
                                     {"InitSpeaker = true", "false", 2},
                                     {"InitLocker = true", "true", 1}};
    for (const Case& c : cases) {
        // Init answers are read only at start, so each case needs a new manager. Loading the
        // script again also sets its counters back to zero.
        M::Close();
        host.step(0.01);
        M* m = start(c.init);
        answer("Ut50Millic", c.first);
        m->Ut50Millic();
        m->Ut50Millic();
        EXPECT_EQ(calls("Ut50Millic"), 2 * c.callsPerTick) << c.init << " " << c.first;
    }
}

TEST_F(RiZoda1Effects, DelayedCoinsFallDueOnTheirTick) {
    M* m = start();
    auto* f = fish(300, 10);
    // The last argument is the delay in ticks. The same fish may die several times here because
    // each call only queues or starts a coin drop.
    m->OnFishDead(dead(f, kOwnSeat, 10), 1);
    m->OnFishDead(dead(f, kOwnSeat, 10), 3);
    m->OnFishDead(dead(f, kOwnSeat, 10), 0);  // at once
    // Every death in this test adds two entries under key 3, so the size shows how many deaths
    // have been paid out so far.
    auto busy = [&] { return m->coinDrop->m_dicGoldBusy[3].size(); };
    EXPECT_EQ(busy(), 2u);
    // The drop without delay gives 2 before any tick. The delay of 1 brings 4 after the first
    // tick, nothing falls due on the second, and the delay of 3 brings 6 after the third.
    const std::vector<size_t> afterTick = {4, 4, 6, 6};
    for (size_t tick = 0; tick < afterTick.size(); ++tick) {
        m->Ut50Millic();
        EXPECT_EQ(busy(), afterTick[tick]) << "tick " << tick + 1;
    }
    EXPECT_TRUE(m->listDelayDead.empty());
}

TEST_F(RiZoda1Effects, TheScriptsCoinsTakeEveryDeathWhateverTheyAnswer) {
    // Once the coins belong to the script, even false does not bring the native ones back; this
    // differs from the banner requests, where anything but true falls through.
    M* m = start("InitCoinDrop = true, OnFishDead = false");
    m->OnFishDead(dead(fish(300, 10), kOwnSeat, 10), 0);
    EXPECT_EQ(calls("OnFishDead"), 1);
    EXPECT_TRUE(m->coinDrop->m_dicGoldBusy[3].empty());
}

TEST_F(RiZoda1Effects, ATickReleasesOneTipAndCountsNoneBehindIt) {
    M* m = start();
    // The last argument is the delay in ticks: two tips are due at 1 and the third at 2.
    m->ShowSpecialFishExtraWinTips(kOwnSeat, 119, 500, 1);
    m->ShowSpecialFishExtraWinTips(kOwnSeat, 120, 600, 1);
    m->ShowSpecialFishExtraWinTips(kOwnSeat, 119, 700, 2);
    EXPECT_FALSE(m->coinDrop->isPlayingDial);  // queued only
    m->Ut50Millic();
    EXPECT_TRUE(m->coinDrop->isPlayingDial);
    ASSERT_EQ(m->m_lstDelayExtraWinTips.size(), 2u);
    // The first tick released the first tip and stopped there, so the two behind it keep 1 and 2
    // instead of dropping to 0 and 1.
    EXPECT_EQ(m->m_lstDelayExtraWinTips[0].iDelay, 1);
    EXPECT_EQ(m->m_lstDelayExtraWinTips[1].iDelay, 2);
    m->Ut50Millic();
    // Ticks are called by hand without stepping the clock, so the first dial is still playing and
    // the released tip goes into the dial's own queue.
    EXPECT_EQ(m->coinDrop->listDialQueue.size(), 1u);  // the second waits for the first
    ASSERT_EQ(m->m_lstDelayExtraWinTips.size(), 1u);
    // The third tip has still not been counted down after two ticks; it needs two more, one to
    // reach 1 and one to be released.
    EXPECT_EQ(m->m_lstDelayExtraWinTips[0].iDelay, 2);
    m->Ut50Millic();
    m->Ut50Millic();
    EXPECT_TRUE(m->m_lstDelayExtraWinTips.empty());
    EXPECT_EQ(m->coinDrop->listDialQueue.size(), 2u);
}

TEST_F(RiZoda1Effects, BossArrivalsGoToTheirBanner) {
    M* m = start();
    const std::string wheel = "rizoda1/game/effect/boss_come/by_wheelfish_come_ui";
    m->ShowBossCome(0, 90);
    EXPECT_EQ(loaded(wheel), 1);
    EXPECT_EQ(loaded("rizoda1/music/bg/sounds@bgm_20"), 1);
    // Types 124 to 127 all go to the bonus arrival and not to the normal boss one, although they
    // come through the same call.
    for (int32_t t = 124; t <= 127; ++t) m->ShowBossCome(0, t);
    EXPECT_EQ(calls("ShowNewBonusCome"), 4);
    EXPECT_EQ(calls("ShowNormalBossCome"), 0);
    m->ShowBossCome(5, 30);
    EXPECT_EQ(calls("ShowNormalBossCome"), 1);
    // Still 1 from type 90, so none of the later arrivals used the wheel banner.
    EXPECT_EQ(loaded(wheel), 1);
}

TEST_F(RiZoda1Effects, FunctionFishBannersAreForGameFiftySixOnly) {
    M* m = start();
    const std::string banner = "rizoda1/game/effect/boss_come/by_specialfish_come";
    m->ShowFuncFishCome(0, 119);
    EXPECT_EQ(calls("ShowNewSpecFishCome"), 0);
    EXPECT_EQ(loaded(banner), 0);
    // The game id is read on each call, so switching it on a running manager is enough.
    RiZoda1_GlobalData::GAME_ID = 56;
    m->ShowFuncFishCome(0, 119);  // kind 2
    EXPECT_EQ(calls("ShowNewSpecFishCome"), 1);
    EXPECT_EQ(loaded(banner), 1);
    m->ShowFuncFishCome(0, 16);  // kind 1: nothing
    EXPECT_EQ(loaded(banner), 1);
    // A type without a known kind is logged as an error and shows no banner.
    m->ShowFuncFishCome(0, 9999);
    EXPECT_EQ(log.count(engine::log::Level::Error, "ShowFuncFishCome: type:9999 not exist!!!"), 1);
}

TEST_F(RiZoda1Effects, BannersDestroyThemselves) {
    M* m = start();
    m->ShowWaveCome();
    EXPECT_EQ(loaded("rizoda1/music/bg/sounds@rest"), 1);
    ASSERT_TRUE(engine::SceneObject::find("banner"));
    // The banner still stands after 1.9 seconds and is gone after 2.1, which places its lifetime
    // around two seconds.
    run(1.9f);
    EXPECT_TRUE(engine::SceneObject::find("banner"));
    run(0.2f);
    EXPECT_FALSE(engine::SceneObject::find("banner"));
}

TEST_F(RiZoda1Effects, TipsNamesCoverSpecialAndBonusFish) {
    // The pairs sit at the edges: 118 to 123 keep their own number, 124 to 127 share 124, and 117
    // and 128 just outside give -1.
    const std::vector<std::pair<int32_t, int32_t>> cases = {{117, -1}, {118, 118}, {123, 123}, {124, 124}, {127, 124},
                                                            {128, -1}, {200, -1}};
    for (const auto& [type, tips] : cases) EXPECT_EQ(M::GetFishTipsName(type), tips) << type;
}

TEST_F(RiZoda1Effects, PortalsCycleThroughTheirLayers) {
    M* m = start();
    std::vector<int32_t> layers;
    for (int i = 0; i < 5; ++i) {
        auto* f = fish(300, 10);
        // The body is hidden and moved to the portal's layer at once, before any frame is stepped.
        m->ShowGodLamp(f);
        layers.push_back(f->m_pFishBodyInfo->layer());
        EXPECT_FALSE(f->m_pFishBodyInfo->activeSelf());
    }
    // Four layers are used in turn, with 21 after 26, so the fifth portal shares the layer of the
    // first.
    EXPECT_EQ(layers, (std::vector<int32_t>{24, 25, 26, 21, 24}));
}

TEST_F(RiZoda1Effects, APortalFarLeftIsClampedAndTurnedAndEndsOnItsClock) {
    M* m = start();
    auto* f = fish(300, 10);
    // A layer outside the portal's four, so that the return to it at the end can be told apart.
    f->m_pFishBodyInfo->setLayer(3);
    // The x of -12 is clamped to -9.5 while y is kept, and the negative side turns the portal by
    // 180 degrees.
    f->portalTarget = {-12, 1, 2};
    m->ShowGodLamp(f);
    engine::SceneObject* eff = engine::SceneObject::find("eff_chuansong_root");
    ASSERT_TRUE(eff);
    const engine::Vector3 p = eff->transform()->localPosition();
    EXPECT_FLOAT_EQ(p.x, -9.5f);
    EXPECT_FLOAT_EQ(p.y, 1);
    EXPECT_NEAR(eff->transform()->localEulerAngles().y, 180, 1e-3);
    // The body is centred on its parent while it is hidden.
    EXPECT_TRUE(f->m_pFishBodyInfo->transform()->localPosition() == engine::Vector3{});
    // The steps add up to 1.55, 4.05 and 4.9 seconds: the fish is visible again on the portal's
    // layer, then the sparks stop looping, then the portal is gone and the old layer is back.
    run(1.55f);
    EXPECT_TRUE(f->m_pFishBodyInfo->activeSelf());
    EXPECT_EQ(f->m_pFishBodyInfo->layer(), 24);
    run(2.5f);
    // Looked up while the portal still exists; neither pointer may be used after the next run,
    // which destroys it.
    auto* sparks = eff->transform()->find("eff_chuansong/eff_xuanwo_lizi/p1")->sceneObject()->get<engine::ParticleEmitter>();
    EXPECT_FALSE(sparks->loop);
    run(0.85f);
    EXPECT_FALSE(engine::SceneObject::find("eff_chuansong_root"));
    EXPECT_EQ(f->m_pFishBodyInfo->layer(), 3);
}

TEST_F(RiZoda1Effects, APortalOnTheRightFacesForward) {
    M* m = start();
    auto* f = fish(300, 10);
    // The mirror of the left case: 12 is clamped to 9.5 and the portal is not turned.
    f->portalTarget = {12, 0, 0};
    m->ShowGodLamp(f);
    engine::SceneObject* eff = engine::SceneObject::find("eff_chuansong_root");
    ASSERT_TRUE(eff);
    EXPECT_FLOAT_EQ(eff->transform()->localPosition().x, 9.5f);
    EXPECT_NEAR(eff->transform()->localEulerAngles().y, 0, 1e-3);
}

TEST_F(RiZoda1Effects, ShakesMoveEveryCameraAndPutThemBack) {
    M* m = start();
    engine::Transform* gun = engine::SceneObject::find("cameras/FishGunCamera")->transform();
    m->ShakeCameraNew(4, {1, 0, 0}, {0, 0, 0}, 0.5f, 10, 0.5f, 1, true);
    host.step(0.02);
    // The gun camera stands for the group here; it is one of the three the shake holds.
    EXPECT_GT(gun->localPosition().x, 0);
    EXPECT_TRUE(m->cameraShake->IsShaking());
    // By 0.32 seconds in all the shake is over, and the camera must be back at exactly its
    // starting x, so repeated shakes cannot make it drift.
    run(0.3f);
    EXPECT_FALSE(m->cameraShake->IsShaking());
    EXPECT_FLOAT_EQ(gun->localPosition().x, 0);
}

TEST_F(RiZoda1Effects, TheSameShakeRunsTheSameWay) {
    M* m = start();
    engine::Transform* main = engine::SceneObject::find("cameras/FishMainCamera")->transform();
    std::vector<float> first, second;
    for (auto* out : {&first, &second}) {
        m->ShakeCameraNew(3, {1, 1, 0}, {2, 0, 0}, 1, 20, 0.3f, 1, false);
        for (int i = 0; i < 12; ++i) {
            host.step(0.01);
            out->push_back(main->localPosition().x);
        }
        // Lets the first shake end and the camera return, so both recordings start from the same
        // position.
        run(0.5f);
    }
    // Compared for exact equality, so any random part in the shake would fail here.
    EXPECT_EQ(first, second);
}

TEST_F(RiZoda1Effects, LeavingOrClosingGoesThroughTheScriptWhenItTookTheKind) {
    M* m = start("InitLocker = true, InitCoinDrop = true");
    m->RemoveEffect(other.get());
    EXPECT_EQ(calls("RemoveLockEffect"), 1);
    EXPECT_EQ(calls("RemoveCoinEffect"), 1);
    auto* f = fish(300, 10);
    // Marked as a god lamp fish, it still goes to the script when it leaves the board.
    f->m_iExtraInfo = RiZoda1_FishBase::kGodLampBit;
    m->NotifyFishOutBoard(f);
    EXPECT_EQ(calls("NotifyFishOutBoard"), 1);
}

// Every kind of fish the container makes reaches the script as an object of
// its own class: a boss or a spirit the seat locks or that leaves the board
// is handed over as a plain fish is.
TEST_F(RiZoda1Effects, EveryKindOfFishIsHandedToTheScript) {
    // The fixture registers only its own test fish, so the real classes are added before the
    // manager hands any of them to Lua.
    registerRiZoda1FishBindings();
    M* m = start("InitLocker = true, ShowLock = true");
    int64_t handed = 0;
    for (const auto& [kind, make] : RiZoda1_FishContain::s_fishMakers) {
        SCOPED_TRACE(kind);
        // The loop owns each fish, which is destroyed at the end of its round, so the script must
        // not hold on to it.
        std::unique_ptr<RiZoda1_FishBase> f = make(nullptr);
        ASSERT_TRUE(f);
        // All kinds get the same type, so the class is the only thing that changes from round to
        // round.
        f->m_iFishType = 9;
        m->ShowLock(self.get(), f.get(), 0);
        m->NotifyFishOutBoard(f.get());
        ++handed;
        EXPECT_EQ(calls("ShowLock"), handed);
        EXPECT_EQ(calls("NotifyFishOutBoard"), handed);
    }
    // Without this bound an empty or shortened table of makers would pass, since the loop would
    // check little or nothing.
    EXPECT_GE(handed, 11);
    EXPECT_EQ(log.count(engine::log::Level::Error, "failed"), 0);
}

// The coin burst the script takes over comes with the player as an object and
// the arrival callback; once the player has gone the callback does nothing.
TEST_F(RiZoda1Effects, TheScriptsCoinBurstGetsThePlayerAndTheArrivalCallback) {
    registerRiZoda1SessionBindings();
    M* m = start("InitCoinDrop = true");
    // The Lua host was created in the fixture's constructor, before the session types were
    // registered, so it has to pick them up before the script reads player.iUserID.
    lua->refreshBindings();
    // The function keeps the player and the callback in globals, so the test can call back later,
    // after the player has left. Returning true takes the burst over.
    ASSERT_TRUE(lua->doString(R"(
        function by_effectui.ShowCoinEff(kind, origin, target, player, userGet, callBack)
            seen = {kind = kind, user = player.iUserID, get = userGet}
            held, arrive = player, callBack
            return true
        end
    )"));
    // Held in a local pointer and not as a fixture member, so this test can end the player's life
    // itself.
    auto node = seat(3, 77, 1);
    int arrived = 0;
    m->ShowBakkaGold(2, {0, 0, 0}, {0, -300, 0}, node.get(), 500, [&](RiZoda1_BakkaGold*) { ++arrived; });
    EXPECT_EQ(lua->global("seen.kind").asInt(), 2);
    EXPECT_EQ(lua->global("seen.user").asInt(), 77);
    EXPECT_EQ(lua->global("seen.get").asInt(), 500);
    EXPECT_TRUE(mgr->coinDrop->m_dicBakkaBusy[2].empty());  // the native burst did not run
    ASSERT_TRUE(lua->doString("arrive(nil)"));
    EXPECT_EQ(arrived, 1);
    // Both owners have to go, the table and the local pointer. The reference held in Lua does not
    // keep the player alive, so alive turns false and the callback leaves the count at 1.
    vacate(3);
    node.reset();
    ASSERT_TRUE(lua->doString("arrive(nil); assert(not engine.alive(held))"));
    EXPECT_EQ(arrived, 1);
}

}  // namespace

namespace {

class RiZoda1EffectBanners : public EffectTest {};

TEST_F(RiZoda1EffectBanners, ASpecialFishBannerNamesAndShowsTheFish) {
    // Has to be set before start, because the tips atlas is loaded only when the manager starts in
    // game 56.
    RiZoda1_GlobalData::GAME_ID = 56;
    auto tips = std::make_shared<engine::SpriteAtlas>("by_fishtips_atlas");
    tips->add(std::make_shared<engine::Sprite>("by_fishtips_name_119", nullptr, engine::AssetRect{}));
    auto icons = std::make_shared<engine::SpriteAtlas>("fish_icon_atlas");
    icons->add(std::make_shared<engine::Sprite>("119", nullptr, engine::AssetRect{}));
    icons->add(std::make_shared<engine::Sprite>("120", nullptr, engine::AssetRect{}));
    assets["rizoda1/atlas/by_fishtips_atlas"] = tips;
    assets["rizoda1/atlas/fish_icon_atlas"] = icons;
    // Old id 120 has both an atlas sprite and a texture of its own, while 119 has the sprite
    // alone; this shows that the whole texture wins and the atlas is the fallback.
    auto tex = std::make_shared<engine::Texture>("120", 64, 32);
    assets["rizoda1/atlas/fish_icon_ui/120"] = tex;
    M* m = start();
    // new type, old id, icon from the whole texture
    const std::vector<std::tuple<int32_t, std::string, bool>> cases = {{295, "119", false}, {293, "120", true}};
    for (const auto& [type, old, whole] : cases) {
        m->ShowNewSpecFishCome(type);
        engine::SceneObject* banner = engine::SceneObject::find("banner");
        ASSERT_TRUE(banner);
        auto* icon = banner->transform()->find("root/fishicon")->sceneObject()->get<engine::Image>();
        ASSERT_TRUE(icon->sprite());
        EXPECT_EQ(icon->sprite()->name(), old);
        if (whole) {
            // The sprite made from the texture covers all of its 64 by 32 pixels, unlike the empty
            // rectangle of the atlas sprite with the same name.
            EXPECT_EQ(icon->sprite()->rect(), (engine::AssetRect{0, 0, 64, 32}));
            EXPECT_FLOAT_EQ(icon->sprite()->pivotX(), 0);
        }
        EXPECT_EQ(loaded("rizoda1/music/fish/sounds@fishappear_" + old), 1);
        // Both banners have the same name, so the first is removed and a frame stepped; otherwise
        // find could return the old one in the next round.
        engine::destroy(banner);
        host.step(0.01);
    }
    // An old id outside the special and bonus fish: the images stay, both sounds play.
    m->ShowNewSpecFishCome(5);
    engine::SceneObject* banner = engine::SceneObject::find("banner");
    ASSERT_TRUE(banner);
    EXPECT_FALSE(banner->transform()->find("root/fishicon")->sceneObject()->get<engine::Image>()->sprite());
    // Type 5 has the old id 6, and the sound is named after the old id.
    EXPECT_EQ(loaded("rizoda1/music/fish/sounds@fishappear_6"), 1);
}

}  // namespace
