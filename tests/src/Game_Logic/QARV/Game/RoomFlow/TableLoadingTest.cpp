// A table's loading steps and its tear-down.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Game_Logic/QARV/Bindings.h"
#include "Game_Logic/QARV/Game/Effects/QARV_CoinBack.h"
#include "Game_Logic/QARV/Game/Effects/QARV_LaserBeamEffect.h"
#include "Game_Logic/QARV/Game/Effects/QARV_LockManager.h"
#include "Game_Logic/QARV/Game/FishLogic/FishAnimation/QARV_FishAnimManage.h"
#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_FishContain.h"
#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_GunContain.h"
#include "Game_Logic/QARV/Game/FishLogic/QARV_FishMainLogic.h"
#include "Game_Logic/QARV/Global/Util/PerformQueueManager.h"
#include "Game_Logic/QARV/Global/Util/PriorityQueueManager.h"
#include "Game_Logic/QARV/Shared/QARV_AssetLoader.h"
#include "Game_Logic/QARV/Game/FishLogic/QARV_TableLoading.h"
#include "Game_Logic/QARV/Global/ConstData/QARV_GlobalData.h"
#include "Game_Logic/QARV/Shared/QARV_LuaCall.h"
#include "engine/audio/EventAudio.h"
#include "engine/core/EngineHost.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "Game_Logic/QARV/Game/FishLogic/FishTrack/QARV_SpawnAsset.h"
#include "engine/assets/BuiltinResources.h"
#include "src/Game_Logic/QARV/Game/FishLogic/GameStartUp.h"
#include "src/Game_Logic/QARV/Game/FishLogic/SpawnDataFixtures.h"
#include "src/Game_Logic/QARV/Game/FishLogic/TableFakes.h"
#include "support/LogCapture.h"
#include "support/ScriptHost.h"

namespace {

using L = QARV_TableLoading;

// Takes a table through its loading steps and its tear-down, with hooks in L::s_steps supplying
// files, readiness and managers. Start hands back the container at once, while the steps go on
// over the following frames and end in the login callback and, later, in switching off the
// cameras. The tests watch three records: the progress numbers kept by the script, the trace of
// step names and the log. The small bank documents made here are the least that the audio accepts,
// so banks load without real sound files.
std::string bank(const std::string& name) { return R"({"format": "bank/1", "name": ")" + name + R"("})"; }

class QarvTableLoading : public ::testing::Test {
protected:
    // The hooks refer back to the fixture and look at its fields only when called, so a test can
    // set bankList after construction and before Start.
    QarvTableLoading() {
        QARV_GlobalData::Reset();
        QARV_GlobalData::iFishGameState = 1;
        auto& audio = engine::EventAudio::shared();
        audio.addBankData("Master", bank("Master"));
        audio.addBankData("Master.strings", bank("Master.strings"));
        EXPECT_TRUE(script.run(R"(
            seen = {}
            loading_progress = { utProgress = function(i, n) table.insert(seen, i) end })"));
        QARV_LuaCall::setLuaSvr(script.lua.get());
        qarvtest::useGameStartUp();
        L::s_steps.loadText = [this](const std::string& p) -> std::optional<std::string> {
            // Any path but the bank list's, or a list that the test never set, is answered like a
            // missing file.
            if (p != L::kBankListPath || !bankList) return std::nullopt;
            return *bankList;
        };
        L::s_steps.loadBytes = [](const std::string& p) -> std::optional<std::vector<uint8_t>> {
            // The folder is cut off by its length, which leaves the bank's name. The name decides
            // the outcome: missing finds no file, broken yields JSON that ends too early, and
            // anything else loads.
            const std::string name = p.substr(std::string(L::kBankFolder).size());
            if (name == "missing") return std::nullopt;
            const std::string json = name == "broken" ? "{" : bank(name);
            return std::vector<uint8_t>(json.begin(), json.end());
        };
        L::s_trace = [this](const std::string& s) { trace.push_back(s); };
    }
    // Closes a table that the test left open and lets its objects go in one more frame. Then the
    // shared audio is emptied and the hooks that point into the fixture are dropped.
    ~QarvTableLoading() override {
        if (L::Current()) L::Close();
        QARV_LuaCall::Close();
        host.step(0.02);
        engine::EventAudio::shared().unloadAll();
        L::s_steps = {};
        L::s_trace = {};
        QARV_GlobalData::Reset();
    }
    std::string shown() {
        EXPECT_TRUE(script.run("joined = table.concat(seen, ',')"));
        return script.global("joined").asString();
    }

    // Before the script host: its Lua state sees only the classes registered by then.
    bool registered = (registerQARVBindings(), true);
    qarvtest::DesktopDevice device;
    engine::EngineHost host;
    testsupport::LogCapture log;
    testsupport::ScriptHost script;
    // Without a value the bank list file is missing; otherwise this is its whole text.
    std::optional<std::string> bankList;
    // Names of the steps in the order in which they ran, filled through s_trace and, in the
    // tear-down test, by the replaced hooks as well.
    std::vector<std::string> trace;
};

TEST_F(QarvTableLoading, BankProgressRoundsHalvesToEven) {
    // The bank step covers the first 15 points, so bank index 4 of 10 gives 5 / 10 * 15 = 7.5. The
    // half goes to the even neighbour 8.
    EXPECT_EQ(L::BankProgress(4, 10), 8);   // 7.5
    EXPECT_EQ(L::BankProgress(9, 10), 15);
    EXPECT_EQ(L::BankProgress(4, 12), 6);   // 6.25
    // The other direction of the same rule: 1 / 6 * 15 = 2.5 goes down to 2, where ordinary
    // rounding would give 3.
    EXPECT_EQ(L::BankProgress(0, 6), 2);    // 2.5
    // An empty list must not lead to a division by zero; it counts as no progress.
    EXPECT_EQ(L::BankProgress(0, 0), 0);
}

TEST_F(QarvTableLoading, StepsRunInOrderAndTheLoginComesTwoSecondsBeforeTheCamerasGoOff) {
    // Ten banks with mixed line ends, one blank line and spaces around a name. Only with the blank
    // line skipped do the fifth and the tenth bank give 8 and 15; eleven entries would turn the
    // first number into 7.
    bankList = "b1\r\nb2\nb3\n\nb4\r\nmissing\n broken \nb7\nb8\nb9\nb10\n";
    bool tracksReady = false;
    // The hook holds the loading at the track step until the test releases it.
    L::s_steps.tracksLoaded = [&] { return tracksReady; };
    int logins = 0;
    double loginAt = 0;
    QARV_GameContain* contain = L::Start(nullptr, nullptr, [&] {
        ++logins;
        loginAt = engine::Time::timeAsDouble();
    });
    ASSERT_NE(contain, nullptr);
    for (int i = 0; i < 10; ++i) host.step(0.02);
    EXPECT_EQ(logins, 0);  // waits for the tracks
    // The first 8 and 15 belong to the banks, the second 15 and the 18 to the steps that follow.
    // Progress rests there while the tracks are not ready.
    EXPECT_EQ(shown(), "8,15,15,18");
    tracksReady = true;
    // Both waiting loops share this counter: 200 frames at most for the login, 400 for login and
    // camera step together.
    int frames = 0;
    while (logins == 0 && frames++ < 200) host.step(0.02);
    ASSERT_EQ(logins, 1);
    EXPECT_EQ(shown(), "8,15,15,18,21,24,27,30,33,56,80,82,85,90,100");
    // A bank without a file is only a warning, one that cannot be read is an error. Neither stops
    // the step, as the last bank, b10, is loaded all the same.
    EXPECT_EQ(log.count(engine::log::Level::Warning, "torvekby1/game/sounds/fmod@missing"), 1);
    EXPECT_EQ(log.count(engine::log::Level::Error, "sound bank broken failed"), 1);
    EXPECT_TRUE(engine::EventAudio::shared().isBankLoaded("b10"));
    ASSERT_NE(engine::SceneObject::find("ManagerFactory"), nullptr);
    // Index 3 is the last of the four seats, so finding it shows that the numbering from 0 was run
    // through to its end.
    ASSERT_NE(engine::SceneObject::find("LaserBeamEffects/LaserBeamEffect_3"), nullptr);
    ASSERT_NE(engine::SceneObject::find("CoinBackEffect_0"), nullptr);

    while (trace.back() != "cameras off" && frames++ < 400) host.step(0.02);
    // The camera step is noticed only at a frame's end, so the tolerance leaves room for one frame
    // of 0.02.
    EXPECT_NEAR(engine::Time::timeAsDouble() - loginAt, 2.0, 0.03);
}

TEST_F(QarvTableLoading, AMissingBankListOnlyEndsTheBankStep) {
    int logins = 0;
    L::Start(nullptr, nullptr, [&] { ++logins; });
    for (int i = 0; i < 100 && logins == 0; ++i) host.step(0.02);
    // Without a list there are no banks to load, yet the later steps run and the login still
    // comes.
    EXPECT_EQ(logins, 1);
    EXPECT_EQ(log.count(engine::log::Level::Error, "sound bank list missing"), 1);
}

TEST_F(QarvTableLoading, TearDownRunsInItsOrder) {
    // The three hooks write into the same trace as the loading itself, so their place among the
    // built-in steps can be compared.
    L::s_steps.dropCameraLayers = [&] { trace.push_back("camera layers"); };
    L::s_steps.dropManagers = [&] { trace.push_back("queues"); };
    L::s_steps.forceStopBossMusic = [&] { trace.push_back("boss music"); };
    L::Start(nullptr, nullptr, [] {});
    for (int i = 0; i < 100 && trace.back() != "cameras off"; ++i) host.step(0.02);
    // What the loading wrote is thrown away, so the comparison below sees the tear-down alone.
    trace.clear();
    L::Close();
    // The order is part of the contract: the fish go before the managers and queues, and the
    // objects themselves are destroyed last, when no step needs them any more.
    EXPECT_EQ(trace, (std::vector<std::string>{"fish", "camera layers", "managers", "queues", "timers", "services",
                                               "cameras on", "lasers", "sound", "boss music", "destroy"}));
    EXPECT_EQ(QARV_GameContain::Instance(), nullptr);
    EXPECT_EQ(L::Current(), nullptr);
}

TEST_F(QarvTableLoading, TablesAfterTablesLeaveNoSeatEffectsUnderTheKeptEffectObject) {
    // The effect manager's object lives across tables.
    engine::Ref<engine::SceneObject> effects(engine::SceneObject::create("EffectManager"));
    L::s_steps.effectObject = [&] { return effects.get(); };
    auto children = [&](const std::string& prefix) {
        host.step(0.02);  // what was destroyed goes at the end of the frame
        size_t n = 0;
        for (engine::Transform* c : effects->transform()->children())
            if (c->sceneObject()->name().rfind(prefix, 0) == 0) ++n;
        return n;
    };
    // Three rounds, because leftovers add up: effects that survived a close would make eight
    // coin-backs in the second round.
    for (int table = 0; table < 3; ++table) {
        SCOPED_TRACE(table);
        int logins = 0;
        L::Start(nullptr, nullptr, [&] { ++logins; });
        for (int i = 0; i < 200 && logins == 0; ++i) host.step(0.02);
        ASSERT_EQ(logins, 1);
        EXPECT_EQ(children("CoinBackEffect_"), 4u);
        // The laser beams sit under one common parent, so one child is expected here, against four
        // coin-backs that hang directly under the effect object.
        EXPECT_EQ(children("LaserBeamEffects"), 1u);
        L::Close();
        EXPECT_EQ(children("CoinBackEffect_"), 0u);
        EXPECT_EQ(children("LaserBeamEffects"), 0u);
    }
}

TEST_F(QarvTableLoading, TheRoomsSpawningDataLoadsBeforeTheLogin) {
    // The spawning tables are static; data left by an earlier test would count as already loaded,
    // and the test would prove nothing.
    spawnfixtures::clearAllTables();
    const std::string previousRoot = engine::BuiltinResources::main().root();
    engine::BuiltinResources::main().setRoot(std::string(HALL_SOURCE_DIR) + "/content/fixtures/fishspawn");
    // Assets cached from the previous root have to go, or a load could be served from there.
    engine::BuiltinResources::main().unloadAll();
    std::vector<std::pair<std::string, std::function<void(engine::AssetPtr)>>> pending;
    std::vector<std::string> asked;
    // Requests are only queued here and answered from the frame loop, so the loading really has to
    // wait for its data as it would for a download.
    qarv_spawnasset::s_loader = [&](const std::string& path, std::function<void(engine::AssetPtr)> done) {
        asked.push_back(path);
        pending.emplace_back(path, std::move(done));
    };
    QARV_GlobalData::selectedRoomType = 1;
    // Has to come before Start, because it fills the step hooks that the loading then uses.
    L::UseSpawningData();
    int logins = 0;
    L::Start(nullptr, nullptr, [&] { ++logins; });
    for (int i = 0; i < 200 && logins == 0; ++i) {
        // The queue is moved away before the callbacks run. A callback may ask for the next asset
        // and add to pending, which would upset a loop running over that same vector.
        auto now = std::move(pending);
        pending.clear();
        for (auto& [path, cb] : now) cb(engine::BuiltinResources::main().load(path));
        host.step(0.02);
    }
    EXPECT_EQ(logins, 1);
    // Both the files and their order count: the tracks first, then the scripts, swatches, toll
    // gates and line-ups.
    EXPECT_EQ(asked, (std::vector<std::string>{
                         "torvekby1/game/fish_script/track", "torvekby1/game/fish_script/track_old",
                         "torvekby1/game/fish_script/script", "torvekby1/game/fish_script/rand_swatch",
                         "torvekby1/game/fish_script/toll_gate", "torvekby1/game/fish_script/lineup"}));
    EXPECT_TRUE(QARV_FishTrackUtil::IsAlreadyLoaded());
    EXPECT_TRUE(QARV_FishScriptUtil::IsAlreadyLoaded());
    EXPECT_FALSE(QARV_FishTollGateUtil::m_mapTollGate.empty());
    // The loader refers to locals of this test, so it is removed before they go; the root and the
    // tables are put back as well.
    qarv_spawnasset::s_loader = nullptr;
    engine::BuiltinResources::main().setRoot(previousRoot);
    engine::BuiltinResources::main().unloadAll();
    spawnfixtures::clearAllTables();
}

TEST_F(QarvTableLoading, TheTablesOwnPiecesAreWiredIn) {
    QARV_AssetLoader::loadSync = [](const std::string&) -> engine::AssetPtr { return nullptr; };
    // Puts the game's own containers and managers in place of the fixture's fakes, so it must
    // precede Start, which builds the container from them.
    L::UseTableSubsystems();
    int logins = 0;
    QARV_GameContain* contain = L::Start(nullptr, nullptr, [&] { ++logins; });
    ASSERT_NE(contain, nullptr);
    // The cast tells the real fish container from a fake, which would come back as null.
    auto* fish = dynamic_cast<QARV_FishContain*>(contain->m_fishContain.get());
    ASSERT_NE(fish, nullptr);
    EXPECT_NE(dynamic_cast<QARV_GunContain*>(contain->m_gunContain.get()), nullptr);
    for (int i = 0; i < 200 && logins == 0; ++i) host.step(0.02);
    ASSERT_EQ(logins, 1);
    // The fish container started: its layers, animation manager and camera layers.
    EXPECT_EQ(fish->m_lisFishContains.size(), 3u);
    EXPECT_TRUE(QARV_FishContain::m_animManage);
    EXPECT_NE(fish->fishCameraLayerManager, nullptr);
    engine::SceneObject* factory = engine::SceneObject::find("ManagerFactory");
    ASSERT_NE(factory, nullptr);
    EXPECT_NE(factory->get<PerformQueueManager>(), nullptr);
    ASSERT_NE(factory->get<PriorityQueueManager>(), nullptr);
    EXPECT_FLOAT_EQ(factory->get<PriorityQueueManager>()->GetEventWaitTime(), 2.5f);
    ASSERT_NE(factory->get<QARV_LockManager>(), nullptr);
    // The lock manager on the factory object must also be the one reached through Current(), and
    // it must know this very container.
    EXPECT_EQ(QARV_LockManager::Current(), factory->get<QARV_LockManager>());
    EXPECT_EQ(QARV_LockManager::Current()->m_gameContain, contain);
    for (int i = 0; i < 4; ++i) {
        engine::SceneObject* beam = engine::SceneObject::find("LaserBeamEffects/LaserBeamEffect_" + std::to_string(i));
        ASSERT_NE(beam, nullptr) << i;
        // The component on the object of seat i and the container's slot i must be the same, or an
        // effect would play at another player's seat.
        EXPECT_EQ(contain->m_laserBeamEffects[size_t(i)], beam->get<QARV_LaserBeamEffect>()) << i;
        engine::SceneObject* coin = engine::SceneObject::find("CoinBackEffect_" + std::to_string(i));
        ASSERT_NE(coin, nullptr) << i;
        ASSERT_NE(coin->get<QARV_CoinBack>(), nullptr) << i;
        EXPECT_EQ(contain->m_coinBackEffects[size_t(i)].get(), coin->get<QARV_CoinBack>()) << i;
    }
    // The scripts reach a seat's coin-back and show through it.
    EXPECT_TRUE(script.run(R"(
        local back = QARV_GameContain.Instance.m_coinBackEffects[3]
        shownName = back.sceneObject.name
        back:ShowCoinBack(12))"));
    // Index 3 from the script reaches the object numbered 3, so the scripts count seats from 0 as
    // the C++ side does and not from 1 as in Lua tables.
    EXPECT_EQ(script.global("shownName").asString(), "CoinBackEffect_3");
    // Without an effect manager its preparation is skipped, logged.
    EXPECT_GE(log.count(engine::log::Level::Error, "uieffect"), 1);

    L::Close();
    host.step(0.02);
    EXPECT_EQ(QARV_GameContain::Instance(), nullptr);
    EXPECT_EQ(engine::SceneObject::find("ManagerFactory"), nullptr);
    // The fixture's destructor resets the steps but not the services or the synchronous loader, so
    // this test clears both itself.
    QARV_GameContain::s_services = {};
    QARV_AssetLoader::loadSync = nullptr;
}

}  // namespace
