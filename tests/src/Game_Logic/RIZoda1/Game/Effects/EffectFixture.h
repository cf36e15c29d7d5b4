/*
 * Cuts the effect manager off from real assets, sounds, game UI and scripts by pointing the static
 * hooks at members of EffectTest. A test calls start, which sets the script's answers and creates
 * the manager, then triggers effects and moves time on with run. What happened is read back from
 * three places: loads for asset requests, ui for game UI calls, and calls for script functions.
 * The hooks capture the fixture itself, so the destructor has to clear them before its members go.
 */
#pragma once
// An effect root from the fixture templates, a scripted effect table whose
// functions count their calls and answer what a test sets, two seated players
// and fish on plain objects, on the manual clock.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>

#include "Game_Logic/RIZoda1/Game/Effects/EffectBindings.h"
#include "Game_Logic/RIZoda1/Game/Effects/RiZoda1_CoinDrop.h"
#include "Game_Logic/RIZoda1/Game/Effects/RiZoda1_EffectManager.h"
#include "Game_Logic/RIZoda1/Game/Effects/RiZoda1_ThroughGunDrop.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/Items/Fish/RiZoda1_FishBase.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/PersistProfiles/RiZoda1_BetProfiles.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/PersistProfiles/RiZoda1_ProfileRecords.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/Session/RiZoda1_FishMainLogic.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/Session/RiZoda1_PlayerNode.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/Session/RiZoda1_TableItem.h"
#include "Game_Logic/RIZoda1/Game/UdpMsgHandler/RiZoda1_HandlerHooks.h"
#include "Game_Logic/RIZoda1/FishingGame/RiZoda1_FishParam.h"
#include "Game_Logic/RIZoda1/Global/RiZoda1_AssetLoader.h"
#include "Game_Logic/RIZoda1/Global/RiZoda1_GlobalData.h"
#include "Game_Logic/RIZoda1/Global/RiZoda1_UserInfo.h"
#include "Game_Logic/RIZoda1/Shared/RiZoda1_SoundPlayer.h"
#include "PexaBase5/LogManager.h"
#include "PexaBase5/SoundManager/SoundManager.h"
#include "engine/anim/Bindings.h"
#include "engine/assets/Asset.h"
#include "engine/render/Bindings.h"
#include "engine/tween/Bindings.h"
#include "engine/ui/Bindings.h"
#include "engine/assets/Template.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/EngineHost.h"
#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/platform/Platform.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace rzfx {

// A template that fails to parse is reported as a test failure together with its name and the
// parser's message, but the call still returns null and the test goes on.
inline std::shared_ptr<engine::Template> fixture(const std::string& name) {
    std::ifstream in(std::string(HALL_SOURCE_DIR) + "/content/fixtures/rizoda1_effects/" + name, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    const std::string json = ss.str();
    std::string error;
    auto t = engine::Template::parse(name, std::span(reinterpret_cast<const uint8_t*>(json.data()), json.size()), error);
    EXPECT_TRUE(t) << name << ": " << error;
    return t;
}

// A fish with a settable portal target.
class TestFish : public RiZoda1_FishBase {
public:
    TestFish() : RiZoda1_FishBase(nullptr) {}
    engine::Vector3 portalTarget;
    // Fixes the point where a portal opens, so a test can choose the side and distance without
    // giving the fish a track.
    engine::Vector3 getChuansongNext40FrameTrack() const override { return portalTarget; }
};

// Every function of the table counts its calls in `count` and returns
// `answers[name]`; an answer "error" makes it fail.
inline const char* kScript = R"(
by_effectui = {}
count = {}
answers = answers or {}
args = {}
local names = {"Awake", "InitCoinDrop", "InitPropDrop", "InitSpeaker", "InitLocker", "InitBomb", "Ut50Millic",
  "OnFishDead", "ShowDropCoin", "ShowGoldNum", "ShowLock", "NotifyFishOutBoard", "RemoveLockEffect",
  "RemoveCoinEffect", "ShowNewBonusCome", "ShowNormalBossCome", "ShowWheelFishCome", "ShowNewSpecFishCome",
  "ShowElectricCome", "ShowExplosion", "PreInitEff"}
for _, n in ipairs(names) do
  by_effectui[n] = function(...)
    count[n] = (count[n] or 0) + 1
    args[n] = select('#', ...)
    local a = answers[n]
    if a == "error" then error("failing " .. n) end
    return a
  end
end
)";

class EffectTest : public ::testing::Test {
protected:
    // Seat, user id and display position differ for each player (1, 42, 0 and 2, 43, 2), so code
    // that mixes them up picks a wrong player instead of passing by chance.
    static constexpr int32_t kOwnSeat = 1, kOtherSeat = 2;

    EffectTest() {
        // The host member already exists when this body runs, so the scene objects below can be
        // created right away.
        engine::Platform::reset().setSandbox(sandbox.path());
        LogManager::getInst()->resetRates();
        engine::registerRenderBindings();
        engine::registerUiBindings();
        engine::registerAnimBindings();
        engine::registerTweenBindings();
        registerRiZoda1EffectBindings();
        RiZoda1_GlobalData::InstallGameHooks();
        // The registry outlives the fixture while this constructor runs for each test, so the
        // class is registered under a key that lets it happen once per process.
        engine::reg::runOnce("tests.RIZoda1.Effects.TestFish",
                             [] { engine::reg::Class<TestFish>("TestFish").base<RiZoda1_FishBase>(); });
        RiZoda1_GlobalData::values = {};
        RiZoda1_GlobalData::strGamePath = "rizoda1";
        // Set again for every test, so one that switches to game 56 does not affect the next test
        // on this fixture.
        RiZoda1_GlobalData::GAME_ID = 550;
        SoundManager::setVolume(1);
        // Any path gets a clip made in memory, so sound playback never depends on files.
        SoundManager::loadClip = [](const std::string& p) { return std::make_shared<engine::AudioClip>(p, 5.0f, 1, 8000); };
        // The three cameras share one parent and get the names the manager looks for; the shake
        // tests find them again by paths such as cameras/FishGunCamera.
        auto* cams = engine::SceneObject::create("cameras");
        for (const char* n : {"FishMainCamera", "FishGunCamera", "FishThreeCamera"}) {
            auto* c = engine::SceneObject::create(n, cams->transform())->add<engine::Camera>();
            c->orthographic = true;
            c->orthographicSize = 360;
        }
        for (int i = 0; i < 4; ++i) {
            auto* anchor = engine::SceneObject::create("gun" + std::to_string(i));
            // The four gun anchors stand at x = 0, 100, 200 and 300 in one row, so each seat's gun
            // has a position of its own.
            anchor->transform()->setPosition({100.0f * static_cast<float>(i), -300, 5});
            RiZoda1_FishParam::g_tsGunPos[static_cast<size_t>(i)] = anchor->transform();
        }
        // Keys are given without the game path, which is put in front when the map is filled. Many
        // keys share a file because the tests look at which key was asked for, not at what it
        // looks like.
        const std::map<std::string, std::string> files = {
            {"/game/ui/uieffect", "uieffect.tpl.json"},
            {"/game/effect/coin/gold_num", "gold_num.tpl.json"},
            {"/game/effect/coin/silver_num", "gold_num.tpl.json"},
            {"/game/effect/coin/fishwin", "fishwin.tpl.json"},
            {"/game/effect/coin/csywin", "csywin.tpl.json"},
            {"/game/effect/boss_come/by_specialfish_come", "banner.tpl.json"},
            {"/game/effect/boss_come/by_wheelfish_come_ui", "banner.tpl.json"},
            {"/game/effect/boss_come/by_flashfish_come_ui", "banner.tpl.json"},
            {"/game/effect/wave_come/by_incoming_ui", "banner.tpl.json"},
            {"/game/zhiyuan/prefab/shendeng/eff_chuansong", "portal.tpl.json"},
            {"/game/effect/electric/shandianlian", "shandianlian.tpl.json"},
            {"/game/effect/electric/net_tou", "plain.tpl.json"},
            {"/game/effect/electric/net_wei", "plain.tpl.json"},
            {"/game/uieffect/prefab/baiozhi_suoding", "plain.tpl.json"},
            {"/game/item/prefab/prop_crossgun", "plain.tpl.json"},
            {"/game/item/prefab/prop_7", "plain.tpl.json"},
            {"/game/item/prefab/prop_8", "plain.tpl.json"},
            {"/game/effect/fish/prefab/eff_dead_29", "plain.tpl.json"},
        };
        for (const auto& [key, file] : files) assets["rizoda1" + key] = fixture(file);
        // The numbers 1 to 3 give the tails 1 to 3 and the numbers 4 to 6 give the same digits
        // with _other, so t = 5 becomes 2_other.
        for (int t = 1; t <= 6; ++t) {
            const std::string tail = t <= 3 ? std::to_string(t) : std::to_string(t - 3) + "_other";
            assets["rizoda1/game/effect/coin/eff_jinbi_baochu_" + tail] = fixture("burst.tpl.json");
        }
        for (int t : {2, 3}) assets["rizoda1/game/gold/gold_" + std::to_string(t) + "_1"] = fixture("gold_coin.tpl.json");
        // Subtracting 1000 turns 1119 into the key extrawin119.
        for (int t : {1119, 1120}) assets["rizoda1/game/effect/coin/extrawin" + std::to_string(t - 1000)] = fixture("extrawin.tpl.json");
        auto atlas = std::make_shared<engine::SpriteAtlas>("fishwin_type_atlas");
        // The sprites have no texture and an empty rectangle; they serve lookups by name only.
        for (int t : {21, 22, 23, 90}) atlas->add(std::make_shared<engine::Sprite>(std::to_string(t), nullptr, engine::AssetRect{}));
        assets["rizoda1/atlas/fishwin_type_atlas"] = atlas;
        RiZoda1_AssetLoader::loadSync = [this](const std::string& key) -> engine::AssetPtr {
            // The key is recorded before the lookup, so a request for something that is not in
            // assets, such as the key of a sound, still counts although it returns null.
            loads.push_back(key);
            auto it = assets.find(key);
            return it == assets.end() ? nullptr : it->second;
        };
        RiZoda1_HandlerHooks::callGameUI = [this](const std::string& name, const std::vector<engine::Value>& a) {
            // Only the name and the first argument are kept, joined by a space; the caller gets a
            // nil value back.
            ui.push_back(name + (a.empty() ? "" : " " + a.front().toString()));
            return engine::Value();
        };

        RiZoda1_BetProfiles::Reset();
        for (int64_t v : {1, 10, 100}) {
            auto b = std::make_shared<RiZoda1_BetAttribute>();
            b->goldValue = v;
            RiZoda1_BetProfiles::s_listBetInfo.push_back(b);
        }
        // The main logic and its table must exist before seat is called, since seat stores the
        // player in that table.
        RiZoda1_FishMainLogic::g_pInst = std::make_unique<RiZoda1_FishMainLogic>();
        RiZoda1_FishMainLogic::g_pInst->m_sTableItem = std::make_shared<RiZoda1_TableItem>();
        self = seat(kOwnSeat, 42, 0);
        other = seat(kOtherSeat, 43, 2);
        // The manager learns which player is the local one from these two statics, so they have to
        // name the same seat.
        RiZoda1_TableItem::g_iServerPos = kOwnSeat;
        RiZoda1_TableItem::g_pSelfNode = self;

        lua = engine::lua::LuaHost::create();
        lua->init(false);
        // The loader serves a single module and joins the prelude when the script is requested,
        // not when the loader is set. That is why start can still change the answers after this
        // constructor has finished.
        lua->setLoader([this](const std::string& name) -> std::optional<std::string> {
            if (name != "rizoda1/uiqv/game/uiqv@by_effectui") return std::nullopt;
            return prelude + kScript;
        });
        // A plain pointer without ownership; the destructor clears it before it frees the Lua
        // host.
        RiZoda1_GlobalData::gameSvr = lua.get();
    }

    ~EffectTest() override {
        // The manager is closed first and one frame is stepped, so whatever it does on its way out
        // still finds the script, the hooks and the players in place.
        RiZoda1_EffectManager::Close();
        host.step(0.01);
        RiZoda1_GlobalData::gameSvr = nullptr;
        lua.reset();
        RiZoda1_ThroughGunDrop::changeThroughGunBody = nullptr;
        RiZoda1_HandlerHooks::Reset();
        RiZoda1_AssetLoader::loadSync = nullptr;
        RiZoda1_AssetLoader::g_pLoader.reset();
        SoundManager::loadClip = nullptr;
        RiZoda1_SoundPlayer::Close();
        RiZoda1_SoundPlayer::soundTime.clear();
        RiZoda1_FishMainLogic::g_pInst.reset();
        RiZoda1_TableItem::g_pSelfNode.reset();
        RiZoda1_TableItem::g_iServerPos = 0;
        RiZoda1_FishParam::g_tsGunPos = {};
        RiZoda1_BetProfiles::Reset();
        RiZoda1_UserInfo::Reset();
        RiZoda1_GlobalData::values = {};
    }

    // Puts a new player in the table, replacing whoever had the seat. The table and the returned
    // pointer share ownership, so the player lives until both have let go.
    std::shared_ptr<RiZoda1_PlayerNode> seat(int32_t serverSeat, int32_t userId, int32_t displayPos) {
        auto node = std::make_shared<RiZoda1_PlayerNode>();
        node->cTableNumExtra = static_cast<int8_t>(serverSeat);
        node->iUserID = userId;
        node->displayPos = displayPos;
        RiZoda1_FishMainLogic::g_pInst->getTableItem()->SetPlayerNode(serverSeat, node);
        return node;
    }
    // Removes the table's reference only; a test that wants the player gone must also reset its
    // own pointer.
    void vacate(int32_t serverSeat) {
        RiZoda1_FishMainLogic::g_pInst->getTableItem()->SetPlayerNode(serverSeat, nullptr);
    }

    // The manager with the script's answers set before it starts ("" = none).
    RiZoda1_EffectManager* start(const std::string& answers = "") {
        // The text goes inside a Lua table, so "InitLocker = true" becomes answers = {InitLocker =
        // true}. The script keeps an existing answers table, which is how these values are already
        // there when the manager first asks.
        prelude = "answers = {" + answers + "}\n";
        // Instance returns a running manager as it is, so a test that wants other start answers
        // must close the old one first.
        mgr = RiZoda1_EffectManager::Instance();
        if (!mgr)
            for (const auto& l : log.lines) ADD_FAILURE() << l.text;
        EXPECT_TRUE(mgr);
        return mgr;
    }
    // A function that was never called has no entry in the script's table, and that nil reads as
    // 0.
    int64_t calls(const std::string& fn) {
        engine::Value v = lua->global("count." + fn);
        return v.isNil() ? 0 : v.asInt();
    }
    // The value is Lua source, so true is a boolean while a string needs its own quotes, as in
    // 'yes'. It works for calls made after the start; the Init answers have been read by then.
    void answer(const std::string& fn, const std::string& luaValue) {
        ASSERT_TRUE(lua->doString("answers['" + fn + "'] = " + luaValue));
    }
    // The body is a separate child object, because effects move, hide and relayer the body rather
    // than the fish. Each fish gets the next number both in its name and as its main id.
    TestFish* fish(int32_t type, int32_t gold, engine::Vector3 at = {}) {
        auto* go = engine::SceneObject::create("fish" + std::to_string(++fishCount));
        auto* body = engine::SceneObject::create("body", go->transform());
        body->transform()->setPosition(at);
        auto* f = go->add<TestFish>();
        f->m_iFishType = type;
        f->m_iGold = gold;
        f->m_iMainID = fishCount;
        f->m_pFishBodyInfo = body;
        return f;
    }
    RiZoda1_FishDeadInfo dead(RiZoda1_FishBase* f, int32_t winner, int64_t win, engine::Vector3 at = {}) {
        RiZoda1_FishDeadInfo d;
        d.fish = f;
        d.userPos = winner;
        d.userGet = win;
        d.deadPos = at;
        return d;
    }
    int loaded(const std::string& key) const { return static_cast<int>(std::count(loads.begin(), loads.end(), key)); }
    // Steps the manual clock in 10 ms frames.
    void run(float seconds) {
        // The small margin absorbs rounding in the summed float steps: 0.3 seconds stays at 30
        // frames, where a sum just below 0.3 would add another.
        for (float t = 0; t < seconds - 1e-4f; t += 0.01f) host.step(0.01);
    }

    // Members are destroyed in reverse order, so the sandbox folder outlives the host declared
    // after it.
    testsupport::TempDir sandbox{"rizoda1_fx"};
    engine::EngineHost host;
    testsupport::LogCapture log;
    std::unique_ptr<engine::lua::LuaHost> lua;
    std::string prelude;
    std::map<std::string, engine::AssetPtr> assets;
    std::vector<std::string> loads;
    std::vector<std::string> ui;
    std::shared_ptr<RiZoda1_PlayerNode> self, other;
    // Not owned here; after the manager is closed this pointer must not be used until start sets
    // it again.
    RiZoda1_EffectManager* mgr = nullptr;
    int fishCount = 0;
};

}  // namespace rzfx
