// The second game's fish on bodies made from the fixture templates (outline
// bones, effect children, the glow clips) and talking to the recording
// interface script: the bonus fish's set-up call, the wheel glow, the god
// lamp's late idle line, shows asked by a track point, the music coming back
// when a boss leaves and the stone boss's own body.
#include <fstream>
#include <sstream>

#include "FishFixture.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/FishTrack/RiZoda1_FishTrackUtil.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/Items/Fish/RiZoda1_BonusFish.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/Items/Fish/RiZoda1_Bucket.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/Items/Fish/RiZoda1_Mejillon.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/Items/Fish/RiZoda1_StoneBossFish.h"
#include "Game_Logic/RIZoda1/Game/UdpMsgHandler/RiZoda1_HandlerHooks.h"
#include "Game_Logic/RIZoda1/Global/RiZoda1_GlobalData.h"
#include "Game_Logic/RIZoda1/ShellBindings.h"
#include "Game_Logic/RIZoda1/Shared/RiZoda1_LuaCall.h"
#include "Game_Logic/RIZoda1/Shared/RiZoda1_MusicManage.h"
#include "Game_Logic/Utils/ScreenProjection.h"
#include "PexaBase5/LocalizationHelper.h"
#include "engine/anim/Bindings.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/assets/Asset.h"
#include "engine/assets/BuiltinResources.h"
#include "engine/assets/Template.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Quaternion.h"
#include "engine/render/Bindings.h"
#include "support/ScriptHost.h"

namespace {

using namespace rzfish;

// Serves twice: as the resource root from which templates are loaded, and as the folder of
// by_gameui.lua, the recording script that the constructor runs.
const std::string kFixtures = std::string(HALL_SOURCE_DIR) + "/content/fixtures/rizoda1_fish";

// A fish whose body comes the game's way (the container's pool, or the kind's
// own load) from the templates; the templates carry no materials, so each
// renderer gets one here.
template <class Kind>
class Templated : public Bodied<Kind> {
public:
    using Bodied<Kind>::Bodied;
    // The kind's own GetFishBody runs first, so the pool or load path under test is the real one.
    // A material is set just where a renderer has none, so a body coming back from the pool keeps
    // the one from its earlier life; the bucket test relies on this when it compares material
    // copies across two lives.
    engine::SceneObject* GetFishBody() override {
        engine::SceneObject* body = Kind::GetFishBody();
        if (body)
            for (engine::Renderer* r : body->template getAllInChildren<engine::Renderer>(true))
                if (!r->sharedMaterial()) r->setSharedMaterial(std::make_shared<engine::Material>("fish"));
        return body;
    }
};

// The fixture works on process-wide state: the resource root, the loader hook, the script link,
// the music and the track data. The constructor points these at the fixture folder and at this
// test's own Lua host before a fish is grown.
class RiZoda1FishBodies : public FishTable {
protected:
    RiZoda1FishBodies() {
        engine::registerRenderBindings();
        engine::registerAnimBindings();
        registerRiZoda1ShellBindings();
        // Must be read before setRoot replaces it, since the destructor hands this value back.
        savedRoot = engine::BuiltinResources::main().root();
        engine::BuiltinResources::main().setRoot(kFixtures);
        engine::BuiltinResources::main().unloadAll();
        // Every key is recorded before it is looked up, so a load counts even when nothing is
        // found for it. A registered clip wins; otherwise the part after the last slash names a
        // template, so rizoda1/game/fish/prefab/5 loads "5". A key without a slash is used whole,
        // because npos + 1 wraps to 0.
        RiZoda1_AssetLoader::loadSync = [this](const std::string& key) -> engine::AssetPtr {
            loads.push_back(key);
            if (auto it = clips.find(key); it != clips.end()) return it->second;
            return engine::BuiltinResources::main().load<engine::Template>(key.substr(key.rfind('/') + 1));
        };
        lua.lua->refreshBindings();
        // An earlier script link is closed, and the engine stepped once, before this host's Lua is
        // attached; by_gameui.lua runs after that, so its table exists by the time a fish calls
        // it.
        RiZoda1_LuaCall::Close();
        host.step(0.02);
        RiZoda1_LuaCall::setLuaSvr(lua.lua.get());
        std::ifstream in(kFixtures + "/by_gameui.lua");
        std::stringstream script;
        script << in.rdbuf();
        EXPECT_TRUE(lua.run(script.str()));
        // Interface calls made by the fish go to the script's by_gameui table, which notes them
        // for calls() and replies with what answer() has set.
        RiZoda1_HandlerHooks::callGameUI = [](const std::string& name, const std::vector<engine::Value>& args) {
            return RiZoda1_LuaCall::Call("by_gameui", name, args);
        };
        // Text for the speech number "1", which the lamp test's profile names in
        // m_normalSpeakInfoStrNum.
        LocalizationHelper::SetData("rizoda1-fish-speech", "[0]\nfish.speak.1=over here\n");
    }
    // Runs while the members are still alive, so the script link is closed before the Lua host it
    // points to is destroyed. The hooks, music, current track name and track data are static and
    // would otherwise leak into the next test.
    ~RiZoda1FishBodies() override {
        RiZoda1_HandlerHooks::Reset();
        LocalizationHelper::Clear("rizoda1-fish-speech");
        RiZoda1_LuaCall::Close();
        RiZoda1_MusicManage::Reset();
        RiZoda1_GlobalData::nowBgm.clear();
        RiZoda1_FishTrackUtil::ClearAllTrackData();
        engine::BuiltinResources::main().setRoot(savedRoot);
        engine::BuiltinResources::main().unloadAll();
    }
    // Makes a fish of the given kind and sets it up the way the table would. The fish is owned by
    // the fishes list through a pointer, so the returned reference stays valid while further fish
    // are added. SetFishInfo's result is not returned; a refused set-up shows as the missing body.
    template <class Kind = RiZoda1_FishBase>
    Templated<Kind>& grow(int32_t type, int32_t mainId, int32_t extra = 0, int32_t track = 0) {
        auto owned = std::make_unique<Templated<Kind>>(&fish());
        Templated<Kind>& f = *owned;
        fishes.push_back(std::move(owned));
        // Action lengths in seconds, set before SetFishInfo so that set-up can already use them.
        // The hold times expected later derive from them: "show" at 2.0 gives 42 frames, "dead" at
        // 1.2 gives 40 for the stone boss.
        f.acts = {{"idle", 1.0f}, {"dead", 1.2f}, {"attacked", 0.5f}, {"show", 2.0f}, {"appear", 3.0f}};
        RiZoda1_FishGeneralInfo info;
        info.iFishType = type;
        info.iMainID = mainId;
        info.iExtraInfo = extra;
        info.iTrackID = track;
        f.SetFishInfo(info);
        EXPECT_TRUE(f.m_pFishBodyInfo) << "no body for type " << type;
        return f;
    }
    // One unit along x per point, a point per logic frame.
    static RiZoda1_VectorTrackInfo straightTrack(int points) {
        // With points at x = 0, 1, 2 and so on, the distance swum reads directly as the number of
        // track points passed.
        RiZoda1_VectorTrackInfo track;
        track.iTrackDegree = 1;
        for (int i = 0; i < points; ++i) track.vTrackPoint.push_back({static_cast<float>(i), 0, 10, 0, 0, 0});
        return track;
    }
    // One fixed step of 50 ms.
    void step(RiZoda1_FishBase& f) {
        // Moves the engine's clock and the fish's track, but not its status machine: freeze, show
        // and death counts go down in Update, which a test calls for itself or through frames().
        host.step(0.05);
        f.UtTrack();
    }
    float x(const RiZoda1_FishBase& f) const { return f.m_pFishBodyInfo->transform()->localPosition().x; }
    // The script calls since the last look, "a(1);b()".
    std::string calls() { return RiZoda1_LuaCall::Call("by_gameui", "taken", {}).asString(); }
    // The value is pasted in as Lua source, so "nil" removes an earlier answer. The ASSERT leaves
    // just this helper when it fails, not the calling test.
    void answer(const std::string& name, const std::string& luaValue) {
        ASSERT_TRUE(lua.run("by_gameui.answers." + name + " = " + luaValue));
    }

    // One number shared by the show test and the freeze test, each with its own track;
    // ClearAllTrackData in the destructor keeps them apart.
    static constexpr int32_t kShowTrack = 7001;
    testsupport::ScriptHost lua;
    std::string savedRoot;
    // Keys in the order they were asked for, repeats included. Counting a key tells a fresh load
    // from a body taken out of the pool.
    std::vector<std::string> loads;
    // Sounds a test wants to be found, by their full key; they are looked up before the templates.
    std::map<std::string, std::shared_ptr<engine::AudioClip>> clips;
};

// The expected list has a single entry, so it also shows that one body costs one load.
TEST_F(RiZoda1FishBodies, TheTemplateBonesMakeTheOutlineAndTheAimPoints) {
    auto& f = grow(5, 1);
    ASSERT_TRUE(f.m_pFishBodyInfo);
    EXPECT_EQ(loads, (std::vector<std::string>{"rizoda1/game/fish/prefab/5"}));
    EXPECT_EQ(f.m_lisCollsion3dPoint.size(), 8u);
    EXPECT_EQ(f.m_pAutoFirePos->name(), "autofire");  // the body's own, not a made one
    EXPECT_EQ(f.m_pRealyAutoFirePos->name(), "realyAutofire");
    EXPECT_TRUE(f.m_dicSpeStatus.count(Spe::FREEZE_FISH_STATUS));
    EXPECT_TRUE(f.eff_jiansu);
    EXPECT_TRUE(f.eff_coins);
    // The outline is each bone's pixel under the main camera, truncated; the
    // container's one-projection frame gives the same pixels.
    engine::Camera* cam = engine::Camera::main();
    // An off-centre camera and a turned, moved body give each axis its own offset, so a swapped
    // axis or a forgotten transform would change the pixels.
    cam->transform()->setPosition({0.3f, -0.2f, -12});
    f.m_pFishBodyInfo->transform()->setLocalPosition({1.7f, 0.9f, 3});
    f.m_pFishBodyInfo->transform()->setLocalRotation(engine::Quaternion::euler(0, 0, 33));
    // Evaluated anew at each call from the bones' present places. The cast cuts toward zero, as
    // the outline must: 577.9 becomes 577, not 578.
    auto expected = [&] {
        std::vector<std::pair<int32_t, int32_t>> px;
        for (const auto& bone : f.m_lisCollsion3dPoint) {
            const engine::Vector3 p = cam->worldToScreenPoint(bone->position());
            px.emplace_back(static_cast<int32_t>(p.x), static_cast<int32_t>(p.y));
        }
        return px;
    };
    auto outline = [&] {
        std::vector<std::pair<int32_t, int32_t>> px;
        for (const RiZoda1_CollisionPoint& p : f.GetCollision()) px.emplace_back(p.x, p.y);
        return px;
    };
    f.Update();
    EXPECT_EQ(outline(), expected());
    {
        // The body moves inside the scope, after the frame has begun: the projection may be shared
        // for the whole frame, but bone positions must still be read fresh.
        const ScreenProjection::Frame frame;
        f.m_pFishBodyInfo->transform()->setLocalPosition({-2.2f, 1.1f, 0});
        f.Update();
        EXPECT_EQ(outline(), expected());
    }
}

// Set-up makes two script calls in a fixed order: the wheel question first, then the body's
// hand-over by name.
TEST_F(RiZoda1FishBodies, TheBonusFishHandsItsBodyToTheScript) {
    RiZoda1_TableItem::g_iServerPos = 2;  // the far side of the table turns it
    auto& b = grow<RiZoda1_BonusFish>(91, 1);
    ASSERT_TRUE(b.m_pFishBodyInfo);
    EXPECT_EQ(calls(), "CheckAtByWheelActTime();onSetFishInfo(" + b.m_pFishBodyInfo->name() + ")");
    EXPECT_EQ(b.m_fFishDepth, RiZoda1_GlobalData::fBonusFishDepth);
    EXPECT_TRUE(b.m_pFishBodyInfo->transform()->rotation() ==
                engine::Quaternion::euler(0, RiZoda1_GlobalData::fBonusFishOtherPlayerRotationY, 0));

    // No body, no call.
    struct NoBody : Templated<RiZoda1_BonusFish> {
        using Templated<RiZoda1_BonusFish>::Templated;
        // Stands for a body that could not be had, so that SetFishInfo must refuse.
        engine::SceneObject* GetFishBody() override { return nullptr; }
    };
    NoBody none(&fish());
    RiZoda1_FishGeneralInfo info;
    info.iFishType = 91;
    EXPECT_FALSE(none.SetFishInfo(info));
    // Empty means that even the wheel question is not asked when there is no body.
    EXPECT_EQ(calls(), "");
}

TEST_F(RiZoda1FishBodies, TheWheelGlowFollowsTheScriptsAnswer) {
    struct Case {
        const char* answer;
        const char* playing;  // null: nothing plays
    };
    // Three outcomes, not two: true and false each pick a clip, while nil means no answer and
    // leaves both clips still.
    const Case cases[] = {{"true", "eff_fish_glow_cx"}, {"false", "eff_fish_glow_xs"}, {"nil", nullptr}};
    int32_t id = 1;
    for (const Case& c : cases) {
        // The answer must be in place before grow, because the fish asks while it is being set up.
        answer("CheckAtByWheelActTime", c.answer);
        auto& f = grow(5, id++);
        auto* glow = f.m_pFishBodyInfo->get<engine::ClipPlayer>();
        ASSERT_TRUE(glow);
        EXPECT_EQ(f.m_pAnimActEffect.get(), glow);
        // The null check comes first in the &&, since building a std::string from a null pointer
        // is undefined.
        EXPECT_EQ(glow->isPlaying("eff_fish_glow_cx"), c.playing && std::string(c.playing) == "eff_fish_glow_cx")
            << c.answer;
        EXPECT_EQ(glow->isPlaying("eff_fish_glow_xs"), c.playing && std::string(c.playing) == "eff_fish_glow_xs")
            << c.answer;
    }
    // Drops the calls of the three plain fish, so that the search below sees the stone boss's
    // alone.
    calls();
    tollGate->m_bReconnect = true;
    grow<RiZoda1_StoneBossFish>(124, 9);
    EXPECT_EQ(calls().find("CheckAtByWheelActTime"), std::string::npos);  // a stone boss never asks
}

// The delay runs on the engine's clock, not on the fish's frames: host.step alone brings the line
// out, with no Update.
TEST_F(RiZoda1FishBodies, AGodLampFishSpeaksItsIdleLineOneAndAHalfSecondsLate) {
    auto attr = std::make_shared<RiZoda1_FishAttribute>();
    attr->m_iFishType = 5;
    // A rate of 100 makes the draw certain, so the plain fish and the lamp fish differ in timing
    // alone.
    attr->m_rateNormalSpeak = {100};
    attr->m_normalSpeakInfoStrNum = {"1"};
    RiZoda1_FishProfiles::m_dicFishAttri[5] = attr;

    auto& plain = grow(5, 1);
    EXPECT_EQ(plain.m_curSpeakType, Speak::NORMAL);  // at once
    EXPECT_EQ(plain.m_iSpeakTime, RiZoda1_FishBase::kNormalSpeakTime);

    auto& lamp = grow(5, 2, RiZoda1_FishBase::kGodLampBit);
    EXPECT_EQ(lamp.iGodLamp, 1);
    EXPECT_EQ(fish().m_iGodLampCount, 1);
    EXPECT_EQ(lamp.m_curSpeakType, Speak::NONE);
    // Fourteen steps of 0.1 s reach 1.4 s, just short of the line; the fifteenth brings it to 1.5
    // s.
    for (int i = 0; i < 14; ++i) host.step(0.1);
    EXPECT_EQ(lamp.m_curSpeakType, Speak::NONE);
    host.step(0.1);
    EXPECT_EQ(lamp.m_curSpeakType, Speak::NORMAL);

    // A lamp fish gone before its line keeps quiet, also on its next life.
    auto& gone = grow(5, 3, RiZoda1_FishBase::kGodLampBit);
    gone.HandleOutBoard();
    // Thirty frames are the whole leaving fade, after which the fish is destroyed with its delayed
    // line still outstanding.
    frames(gone, 30);
    ASSERT_EQ(gone.m_fishStatus, S::FISH_DESTROY_STATUS);
    RiZoda1_FishGeneralInfo next;
    next.iFishType = 5;
    next.iMainID = 4;
    // The profile table holds this same object, so the change reaches the next SetFishInfo. With
    // the rate left at 100 the new life would speak by itself and hide a late line from the old
    // one.
    attr->m_rateNormalSpeak = {0};  // the new life draws silence
    ASSERT_TRUE(gone.SetFishInfo(next));
    // Two seconds, well past the 1.5 s at which the old line would have come.
    for (int i = 0; i < 20; ++i) host.step(0.1);
    EXPECT_EQ(gone.m_curSpeakType, Speak::NONE);
}

TEST_F(RiZoda1FishBodies, ATrackPointAsksForAShowWithItsSound) {
    RiZoda1_VectorTrackInfo track = straightTrack(8);
    // The fourth point, index 3, carries the request; the loop below must therefore stop with
    // serverFrameIndex at 3.
    track.vTrackPoint[3].show = 1;
    RiZoda1_FishTrackUtil::AddTmpTrack(kShowTrack, std::move(track));

    auto& f = grow(119, 1, 0, kShowTrack);  // a class-2 bonus fish: its show has a sound
    ASSERT_TRUE(f.m_pFishBodyInfo);
    // The action to go back to: it is what the fish must be playing again once the show ends.
    f.cur = "idle";
    int steps = 0;
    // The bound of 8, one step per track point, ends the loop if the show never starts; the checks
    // after it then fail instead of the test hanging.
    while (f.showRemainFrames == 0 && steps < 8) {
        host.step(0.05);
        f.UtTrack();
        ++steps;
    }
    EXPECT_EQ(f.m_fishTrackControler.serverFrameIndex, 3);
    EXPECT_EQ(f.showRemainFrames, 42);  // trunc((2.0 + 0.1) * 20)
    EXPECT_EQ(f.cur, "show");
    const std::string sound = RiZoda1_GlobalData::strGamePath + "/music/special/sounds@119_audio_show";
    // No clip is registered for this sound, yet the request counts, because the loader notes a key
    // before looking it up. One entry shows that the show asked for it once.
    EXPECT_EQ(std::count(loads.begin(), loads.end(), sound), 1);
    // The show holds the fish's frames; it ends after its count.
    const float count = f.m_fNormalUtCountNum;
    // 41 of the 42 frames; the Update after the check is the last one and restores the idle
    // action.
    frames(f, 41);
    EXPECT_EQ(f.m_fNormalUtCountNum, count);
    f.Update();
    EXPECT_EQ(f.showRemainFrames, 0);
    EXPECT_EQ(f.cur, "idle");
}

TEST_F(RiZoda1FishBodies, AFrozenFishStandsAndResumesWhereItStoppedAPausedOneSwimsOn) {
    RiZoda1_FishTrackUtil::AddTmpTrack(kShowTrack, straightTrack(40));
    auto& f = grow(5, 1, 0, kShowTrack);
    // Four steps take the fish into the track, so that standing still can be told from never
    // having started.
    for (int i = 0; i < 4; ++i) step(f);
    const float at = x(f);
    EXPECT_GT(at, 2.0f);
    f.Frozen(100);
    // UtTrack alone does not use up the freeze, so the fish is still frozen after all six steps.
    for (int i = 0; i < 6; ++i) step(f);
    EXPECT_EQ(x(f), at);
    // Shortens the wait: set to 1, the count runs out in the next Update in place of a hundred.
    f.frozenRemainFrames = 1;
    f.Update();  // the last frozen frame
    EXPECT_EQ(f.frozenRemainFrames, 0);
    step(f);
    EXPECT_NEAR(x(f), at + 1, 1e-4);  // one point on from where it stood, not six

    pause(f);
    // Held and frozen are different states: a held fish refuses the hit below but keeps moving
    // along its track.
    ASSERT_TRUE(f.IsHeld());
    step(f);
    EXPECT_NEAR(x(f), at + 2, 1e-4);
    f.Hit();
    EXPECT_EQ(f.m_fishStatus, S::NORMAL_FISH_STATUS);
}

TEST_F(RiZoda1FishBodies, TheBackgroundMusicResumesWhenABossOrSpecialFishHasLeft) {
    RiZoda1_GlobalData::nowBgm = "rizoda1/music/bg_2";
    // Registered under the very key in nowBgm; otherwise the resumed music would find no clip to
    // play.
    clips["rizoda1/music/bg_2"] = std::make_shared<engine::AudioClip>("bg_2", 60.0f, 2, 44100);
    struct Case {
        int32_t type, extra;
        bool resumes;
    };
    // Type 5 appears twice, plain and with the boss bits, so the extra info alone makes that
    // difference; type 91 resumes the music by its type.
    const Case cases[] = {{5, 0, false}, {5, RiZoda1_FishBase::kBossBits, true}, {91, 0, true}};
    int32_t id = 1;
    for (const Case& c : cases) {
        // Removes the source started by the case before, which would otherwise pass for music
        // resumed by this one.
        RiZoda1_MusicManage::Reset();
        auto& f = grow(c.type, id++, c.extra);
        ASSERT_TRUE(f.m_pFishBodyInfo) << c.type;
        f.HandleOutBoard();
        frames(f, 29);
        // Still silent after 29 of the 30 leaving frames: the music comes back with the
        // destruction, not with the start of the leave.
        EXPECT_EQ(RiZoda1_MusicManage::sourceOf(RiZoda1_MusicManage::Type_BgMusic), nullptr);
        f.Update();
        ASSERT_EQ(f.m_fishStatus, S::FISH_DESTROY_STATUS);
        engine::AudioSource* bgm = RiZoda1_MusicManage::sourceOf(RiZoda1_MusicManage::Type_BgMusic);
        EXPECT_EQ(bgm != nullptr, c.resumes) << c.type << "/" << c.extra;
        if (!bgm) continue;
        EXPECT_TRUE(bgm->isPlaying());
        EXPECT_TRUE(bgm->loop);
        EXPECT_EQ(bgm->clip()->name(), "bg_2");
    }
}

TEST_F(RiZoda1FishBodies, TheStoneBossLoadsAndDestroysItsOwnBody) {
    RiZoda1_GlobalData::nowBgm = "rizoda1/music/bg_boss";
    clips["rizoda1/music/bg_boss"] = std::make_shared<engine::AudioClip>("bg_boss", 60.0f, 2, 44100);
    // Music must already be playing, as the entrance is checked by how it lowers that source's
    // volume to half.
    RiZoda1_MusicManage::PlayMusic(RiZoda1_GlobalData::nowBgm, RiZoda1_MusicManage::Type_BgMusic, 1);
    auto& b = grow<RiZoda1_StoneBossFish>(124, 1);
    ASSERT_TRUE(b.m_pFishBodyInfo);
    const std::string key = RiZoda1_FishBase::ModelKey(124);
    EXPECT_EQ(std::count(loads.begin(), loads.end(), key), 1);
    // With m_bReconnect not set by this test the boss makes its full entrance, and the script
    // hears of the shake and the counter in this order.
    EXPECT_EQ(calls(), "DoShakeBossEnter(0,5.2);ShowNewBonusCounterStart(124)");
    EXPECT_TRUE(b.tm_eff_show_0->sceneObject()->activeSelf());  // the entrance effect
    EXPECT_FLOAT_EQ(RiZoda1_MusicManage::sourceOf(1)->volume(), 0.5f);
    EXPECT_TRUE(b.m_fishObj_1->sceneObject()->activeSelf());
    EXPECT_TRUE(b.m_fishRender_3);
    // Called by hand in place of the animation's end. It closes the entrance: the volume returns
    // to full, the idle effect starts and the script is told.
    b.OnPlayedCallBackFishAni("appear");
    EXPECT_FLOAT_EQ(RiZoda1_MusicManage::sourceOf(1)->volume(), 1.0f);
    EXPECT_TRUE(b.tm_eff_show_6->sceneObject()->activeSelf());  // the idle loop
    EXPECT_EQ(calls(), "playBossAttack(6,0,0)");

    // Taken before the death, because the fish drops its own reference when it ends. This one
    // turns false once the object is destroyed, which is checked after one more engine step.
    engine::Ref<engine::SceneObject> body = b.m_pFishBodyInfo;
    b.Dead(true, 0, 0);
    EXPECT_EQ(calls(), "HandleBossDead();playBossAttack(4,0,0)");
    EXPECT_TRUE(b.tm_eff_show_4->sceneObject()->activeSelf());
    // Reads the hold time that Dead has just stored: trunc(1.2) * 40 = 40 frames.
    frames(b, RiZoda1_FishBase::m_iTotalDeadTimes[124]);
    ASSERT_EQ(b.m_fishStatus, S::FISH_DESTROY_STATUS);
    EXPECT_FALSE(b.m_pFishBodyInfo);
    host.step(0.02);
    EXPECT_FALSE(body);  // destroyed outright
    EXPECT_EQ(contain->PooledCount(key), 0u);  // never pooled

    // The next boss of the type loads a fresh body.
    tollGate->m_bReconnect = true;
    auto& again = grow<RiZoda1_StoneBossFish>(124, 2);
    ASSERT_TRUE(again.m_pFishBodyInfo);
    // The second load of the same key is the proof that the body was not reused.
    EXPECT_EQ(std::count(loads.begin(), loads.end(), key), 2);
    EXPECT_FALSE(again.tm_eff_show_0->sceneObject()->activeSelf());  // a rejoin shows no entrance
}

// The slot is the last argument of grow, the track ID: type 1000 with 3 gives the key ending in
// 1000_3.
TEST_F(RiZoda1FishBodies, ABucketBodyComesByItsSlotAndItsDeadEffectFromThePool) {
    auto& b = grow<RiZoda1_Bucket>(1000, 1, 0, 3);
    ASSERT_TRUE(b.m_pFishBodyInfo);
    EXPECT_EQ(loads.back(), RiZoda1_GlobalData::strGamePath + "/game/fish/prefab/1000_3");
    EXPECT_TRUE(b.m_effect);
    EXPECT_EQ(b.Alpha(), 0.0f);
    b.Hit();
    EXPECT_TRUE(b.m_animation->isPlaying("beaten0"));
    b.Dead(true, 0, 0);
    ASSERT_TRUE(b.m_deadEffect);
    // rfind with position 0 is a prefix test, so a suffix on the instance's name does not matter.
    EXPECT_EQ(b.m_deadEffect->name().rfind("eff_dead_1000", 0), 0u);
    frames(b, 40);
    ASSERT_EQ(b.m_fishStatus, S::FISH_DESTROY_STATUS);
    // The effect and the body go back under separate keys; both keys can still be read from the
    // fish after it has ended.
    EXPECT_EQ(contain->PooledCount(b.m_dead_effect_key), 1u);
    EXPECT_EQ(contain->PooledCount(b.m_key), 1u);

    // The fade works on the renderer's own copy, made once per body.
    const std::shared_ptr<engine::Material> copy = b.m_orginMaterial;
    ASSERT_TRUE(copy);
    EXPECT_NE(copy->name().find("Clone"), std::string::npos);
    auto& next = grow<RiZoda1_Bucket>(1000, 2, 0, 3);  // the pooled body again
    EXPECT_EQ(contain->PooledCount(b.m_key), 0u);
    EXPECT_EQ(next.m_orginMaterial, copy);
    EXPECT_EQ(next.Alpha(), 0.0f);  // transparent again for the new life
}

TEST_F(RiZoda1FishBodies, ADeadClamHidesBehindItsDeadEffectForFortyFrames) {
    auto& c = grow<RiZoda1_Mejillon>(1002, 1, 0, 3);
    ASSERT_TRUE(c.m_pFishBodyInfo);
    EXPECT_FALSE(c.m_defenseEffect->activeSelf());
    EXPECT_TRUE(c.m_appearEffect->activeSelf());
    // Read before the death, which moves the hidden body 0.7 along z while the dead effect takes
    // over the old place.
    const engine::Vector3 place = c.m_pFishBodyInfo->transform()->localPosition();
    engine::Ref<engine::SceneObject> body = c.m_pFishBodyInfo;
    c.Dead(true, 0, 0);
    ASSERT_TRUE(c.m_deadEffect);
    EXPECT_EQ(c.m_deadEffect->transform()->localPosition(), place);
    EXPECT_TRUE(c.m_deadEffect->activeSelf());
    EXPECT_FALSE(body->activeSelf());
    EXPECT_FALSE(c.m_effect->activeSelf());
    EXPECT_NEAR(body->transform()->localPosition().z, place.z + 0.7f, 1e-5);
    // A fixed 40 frames, so 39 leave the clam dead and the next one destroys it.
    EXPECT_EQ(RiZoda1_FishBase::m_iTotalDeadTimes[1002], 40);
    frames(c, 39);
    EXPECT_EQ(c.m_fishStatus, S::DEAD_FISH_STATUS);
    c.Update();
    ASSERT_EQ(c.m_fishStatus, S::FISH_DESTROY_STATUS);
    EXPECT_TRUE(body->activeSelf());  // shown again before it goes back
    EXPECT_EQ(contain->PooledCount(c.m_key), 1u);
    EXPECT_EQ(contain->PooledCount(c.m_dead_effect_key), 1u);
}

TEST_F(RiZoda1FishBodies, ALeavingStoneBossPlaysItsLeaveWithoutShrinkingAndTellsTheScript) {
    // Starts the boss without its entrance. BossDisappear must clear the flag again, as checked
    // below.
    tollGate->m_bReconnect = true;
    auto& b = grow<RiZoda1_StoneBossFish>(124, 1);
    ASSERT_TRUE(b.m_pFishBodyInfo);
    b.acts["leave"] = 1.6f;
    // Empties the record of the set-up calls, so that the leave's own call stands alone.
    calls();
    b.BossDisappear(true, 0, 0);
    EXPECT_EQ(b.m_fishStatus, S::DEAD_FISH_STATUS);
    EXPECT_TRUE(b.m_bLeave);
    EXPECT_FALSE(tollGate->m_bReconnect);
    EXPECT_EQ(b.cur, "leave");
    EXPECT_EQ(RiZoda1_FishBase::m_iTotalDeadTimes[124], 40);  // trunc(1.6) * 40
    EXPECT_TRUE(b.tm_eff_show_5->sceneObject()->activeSelf());
    EXPECT_FALSE(b.tm_eff_show_6->sceneObject()->activeSelf());
    EXPECT_TRUE(b.GetCollision().empty());
    EXPECT_EQ(calls(), "ShowBossLeave()");
    frames(b, 39);
    EXPECT_EQ(b.m_fishStatus, S::DEAD_FISH_STATUS);
    b.Update();
    EXPECT_EQ(b.m_fishStatus, S::FISH_DESTROY_STATUS);

    // A plain fish leaving keeps its size and the first leave fixes the type's hold.
    auto& f = grow(5, 2);
    f.acts["leave"] = 1.2f;
    const engine::Vector3 size = f.m_pFishBodyDieScale->localScale();
    f.BossDisappear(true, 0, 0);
    ASSERT_EQ(f.m_fishStatus, S::DEAD_FISH_STATUS);
    // trunc(1.2) * 40, twice the 20 frames that an ordinary death of type 5 holds for.
    EXPECT_EQ(RiZoda1_FishBase::m_iTotalDeadTimes[5], 40);
    frames(f, 10);
    // A dying common fish shrinks by 0.02 a frame, which would show as 0.2 after these ten frames.
    EXPECT_EQ(f.m_pFishBodyDieScale->localScale(), size);
    auto& g = grow(5, 3);
    // At 2.7 s a fresh reckoning would give trunc(2.7) * 40 = 80; the 40 below shows that the
    // first leave's value is kept. The stone boss differs, as it reckons its hold anew at each
    // death.
    g.acts["leave"] = 2.7f;
    g.BossDisappear(true, 0, 0);
    EXPECT_EQ(RiZoda1_FishBase::m_iTotalDeadTimes[5], 40);

    // With a delay the leave waits in the spastic status and then ends as a
    // death, as the delayed death does.
    auto& late = grow(5, 4);
    late.acts["leave"] = 1.2f;
    // The last argument is the delay in frames: two Updates later the status is dead, but the
    // leave flag and the leave action are gone.
    late.BossDisappear(true, 0, 2);
    EXPECT_EQ(late.m_fishStatus, S::SPASTICITY_FISH_STATUS);
    frames(late, 2);
    EXPECT_EQ(late.m_fishStatus, S::DEAD_FISH_STATUS);
    EXPECT_FALSE(late.m_bLeave);
    EXPECT_EQ(late.cur, "dead");
}

TEST_F(RiZoda1FishBodies, EnteringCallsAndTheBoardPoint) {
    // An entering fish turns normal once its count reaches the kind's length;
    // a boss whose entrance is skipped turns normal at the next frame.
    auto& f = grow(5, 1);
    // Length, count and status are set by hand so that the entrance takes three frames whatever
    // the kind's own length is.
    f.m_iAppearTimes = 3;
    f.m_iCurAppearTime = 0;
    f.m_fishStatus = S::ENTER_SCREEN_STATUS;
    frames(f, 2);
    EXPECT_EQ(f.m_fishStatus, S::ENTER_SCREEN_STATUS);
    f.Update();
    EXPECT_EQ(f.m_fishStatus, S::NORMAL_FISH_STATUS);
    f.m_iAppearTimes = 400;
    f.m_iCurAppearTime = 0;
    f.m_fishStatus = S::ENTER_SCREEN_STATUS;
    // With 400 frames still to go, a single Update reaching the normal status can come from
    // nothing but the skip.
    f.SkipBossAppear();
    f.Update();
    EXPECT_EQ(f.m_fishStatus, S::NORMAL_FISH_STATUS);

    // A call runs once and the fish is back to normal in the next frame.
    struct Caller : Templated<RiZoda1_FishBase> {
        using Templated<RiZoda1_FishBase>::Templated;
        void HandleCall() override { ++calls; }
        int calls = 0;
    };
    // Built by hand because grow makes a Templated of the kind and could not hold the overridden
    // HandleCall.
    auto owned = std::make_unique<Caller>(&fish());
    Caller& c = *owned;
    fishes.push_back(std::move(owned));
    RiZoda1_FishGeneralInfo info;
    info.iFishType = 5;
    info.iMainID = 2;
    ASSERT_TRUE(c.SetFishInfo(info));
    c.Call();
    // Refused: a call is taken from the normal status alone, and the first one has already changed
    // it.
    c.Call();
    EXPECT_EQ(c.calls, 1);
    EXPECT_EQ(c.m_fishStatus, S::CALL_FISH_STATUS);
    c.Update();
    EXPECT_EQ(c.m_fishStatus, S::NORMAL_FISH_STATUS);

    // The board point: the body's pixel on the 1200 x 720 board, origin at its centre.
    engine::Platform::current().screen.setSize(2400, 1080);
    engine::Camera* cam = engine::Camera::main();
    const engine::Vector3 px = cam->worldToScreenPoint(f.m_pFishBodyInfo->transform()->position());
    const engine::Vector3 board = f.GetFish2DPosition();
    // Screen pixels are scaled to the board, then shifted by half its size: on the 2400 x 1080
    // screen the middle pixel (1200, 540) becomes (600, 360) and then (0, 0).
    EXPECT_NEAR(board.x, px.x * 1200 / 2400 - 600, 1e-3);
    EXPECT_NEAR(board.y, px.y * 720 / 1080 - 360, 1e-3);
    EXPECT_EQ(board.z, 0.0f);
}

TEST_F(RiZoda1FishBodies, TheIceEffectFollowsItsStatusAndADelayedDestroyKeepsTheBodyShown) {
    auto& f = grow(5, 1);
    f.AddSpeStatus(Spe::ICE_FISH_STATUS);
    EXPECT_TRUE(f.eff_jiansu->activeSelf());
    f.RemoveSpeStatus(Spe::ICE_FISH_STATUS);
    EXPECT_FALSE(f.eff_jiansu->activeSelf());

    // Without a hold time for the type the body goes back hidden and the
    // status stays; with one the fish ends and its body stays shown.
    engine::Ref<engine::SceneObject> body = f.m_pFishBodyInfo;
    // This branch depends on type 5 having no entry yet in m_iTotalDeadTimes, which is static and
    // shared by every fish of the type; a death earlier in the test would fill it.
    f.DelayDestroy();
    EXPECT_EQ(f.m_fishStatus, S::NORMAL_FISH_STATUS);
    EXPECT_FALSE(body->activeSelf());
    EXPECT_FALSE(f.m_pFishBodyInfo);

    auto& g = grow(5, 2);
    EXPECT_EQ(g.m_pFishBodyInfo.get(), body.get());  // the pooled body again
    // Written directly, so that the type has a hold time without any fish having to die first.
    RiZoda1_FishBase::m_iTotalDeadTimes[5] = 20;
    g.DelayDestroy();
    EXPECT_EQ(g.m_fishStatus, S::FISH_DESTROY_STATUS);
    EXPECT_TRUE(body->activeSelf());
    g.AddSpeStatus(Spe::ICE_FISH_STATUS);  // a destroyed fish takes no statuses
    EXPECT_FALSE(g.eff_jiansu->activeSelf());
}

}  // namespace
