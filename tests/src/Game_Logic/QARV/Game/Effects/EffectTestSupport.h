/*
 * Runs the real effect manager on fixture files and fake table parts, and lets a test read back
 * what it did. The fixture's constructor points the static hooks at its own members, ready() then
 * creates and prepares the manager, and the destructor closes the manager before emptying the
 * hooks. Requests to the native coin side land in the journal as text, in call order; requests to
 * the script land in a Lua list read through calls(). Both are emptied at the end of ready(), so a
 * test sees only what it caused itself. The container variant adds the services of
 * QARV_GameContain and opens it on request.
 */
#pragma once
// A table with the effect layer on real Lua: the recording effect script, the
// effect prefab and marker templates from the fixtures, a recording coin drop
// and fakes for the rest of the table.
#include <fstream>
#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../FishLogic/TableFakes.h"
#include "../FishLogic/GameStartUp.h"
#include "Game_Logic/QARV/Bindings.h"
#include "Game_Logic/QARV/Game/Effects/QARV_EffectCameras.h"
#include "Game_Logic/QARV/Game/Effects/QARV_EffectManager.h"
#include "Game_Logic/QARV/Game/Effects/QARV_LockManager.h"
#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_GameContain.h"
#include "Game_Logic/QARV/Game/FishLogic/QARV_PlayerNode.h"
#include "Game_Logic/QARV/Global/ConstData/QARV_GlobalData.h"
#include "Game_Logic/QARV/Global/Util/FishTimerHelper.h"
#include "Game_Logic/QARV/Shared/QARV_AssetLoader.h"
#include "PexaBase5/LogManager.h"
#include "engine/assets/Template.h"
#include "engine/core/EngineHost.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Bindings.h"
#include "engine/ui/Bindings.h"
#include "support/LogCapture.h"
#include "support/ScriptHost.h"

namespace effecttest {

using tablefakes::Journal;

// The path starts at the source directory, so the working directory does not matter. A file that
// cannot be opened gives an empty string, and the failure shows only where the text is used.
inline std::string fixture(const std::string& name) {
    std::ifstream in(std::string(HALL_SOURCE_DIR) + "/content/fixtures/qarv_effects/" + name, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

inline std::shared_ptr<engine::Template> templateOf(const std::string& name) {
    // The text stays in a local because the span passed to parse only views its bytes.
    const std::string json = fixture(name);
    std::string error;
    auto t = engine::Template::parse(name, std::span(reinterpret_cast<const uint8_t*>(json.data()), json.size()), error);
    // EXPECT reports the parse error but does not stop, so a failed parse returns a null pointer
    // to the caller.
    EXPECT_TRUE(t) << error;
    return t;
}

// Draws nothing and writes one line of text per call. Tests compare these lines exactly, so
// changing a format here breaks their expectations. The journal is not owned and must outlive the
// object.
struct RecordingCoinDrop : IQARV_CoinDrop {
    explicit RecordingCoinDrop(Journal* j) : journal(j) {}
    void Init(QARV_EffectManager*) override { journal->push_back("coin.Init"); }
    void PreInitEff() override { journal->push_back("coin.PreInitEff"); }
    void ShowDropCoin(const QARV_FishDeadInfo& info) override {
        journal->push_back("coin.ShowDropCoin(" + std::to_string(info.iMainID) + ")");
    }
    // The second argument and the position are left out of the entry: an amount of 40 with kind -1
    // becomes coin.ShowNum(40,-1).
    void ShowNum(int64_t amount, int32_t, engine::Vector3, int32_t kind) override {
        journal->push_back("coin.ShowNum(" + std::to_string(amount) + "," + std::to_string(kind) + ")");
    }
    void ShowSpecialFishExtraWinTips(int32_t seat, int32_t type, int64_t win) override {
        journal->push_back("coin.Tips(" + std::to_string(seat) + "," + std::to_string(type) + "," +
                           std::to_string(win) + ")");
    }
    void RemoveEffect(QARV_PlayerNode*) override { journal->push_back("coin.RemoveEffect"); }
    void ShowSingleBakkaGold(engine::Vector3 origin, engine::Vector3 target, QARV_PlayerNode* player, int64_t amount,
                             engine::SceneObject* bigCoin, int32_t sortingOrder, QARV_BakkaCoinArrived onOne,
                             QARV_BakkaCoinsArrived onAll) override {
        journal->push_back("coin.Bakka(" + xy(origin) + "," + xy(target) + "," + seat(player) + "," +
                           std::to_string(amount) + "," + (bigCoin ? bigCoin->name() : "none") + "," +
                           std::to_string(sortingOrder) + ")");
        // The callbacks are stored, not called, so a test decides when the coins arrive. A second
        // call replaces the stored pair.
        onOneComplete = std::move(onOne);
        onComplete = std::move(onAll);
    }
    void ShowSpecialZhuanPan(QARV_PlayerNode* player, int32_t fishType, int64_t totalWin, int64_t shotBet) override {
        journal->push_back("coin.SpecialZhuanPan(" + seat(player) + "," + std::to_string(fishType) + "," +
                           std::to_string(totalWin) + "," + std::to_string(shotBet) + ")");
    }
    void ShowBonusFishDial(int32_t serverSeat, int32_t fishType, int32_t prizeType, int64_t amount) override {
        journal->push_back("coin.BonusDial(" + std::to_string(serverSeat) + "," + std::to_string(fishType) + "," +
                           std::to_string(prizeType) + "," + std::to_string(amount) + ")");
    }
    QARV_ZhuanpanPanel* ZhuanpanPanel() override { return panel; }

    // The cast cuts towards zero, which keeps the text free of decimals: (12.9, -4.7) is written
    // as 12/-4.
    static std::string xy(engine::Vector3 v) {
        return std::to_string(static_cast<int>(v.x)) + "/" + std::to_string(static_cast<int>(v.y));
    }
    // The number is cTableNumExtra, not the display position; a missing player is written as none.
    static std::string seat(QARV_PlayerNode* p) { return p ? "seat" + std::to_string(p->cTableNumExtra) : "none"; }

    Journal* journal;
    QARV_ZhuanpanPanel* panel = nullptr;
    QARV_BakkaCoinArrived onOneComplete;
    QARV_BakkaCoinsArrived onComplete;
};

// Everything is prepared in the constructor, which finishes before SetUp runs, so a derived
// fixture can replace any hook in its own SetUp.
class EffectTable : public ::testing::Test {
protected:
    static constexpr const char* kScript = "torvekby1/uiqv/game/uiqv@torvekby1_effectui";

    EffectTable() {
        engine::registerRenderBindings();
        engine::registerUiBindings();
        registerQARVBindings();
        // The reset comes first because it would undo the state set next. State 1 is a running
        // game; at 0 the manager ignores most requests.
        QARV_GlobalData::Reset();
        QARV_GlobalData::iFishGameState = 1;
        LogManager::getInst()->resetRates();  // each test sees its own first errors
        script = std::make_unique<testsupport::ScriptHost>();
        // Only a raw pointer is handed out. The reset in the destructor clears it while the script
        // host still exists.
        QARV_GlobalData::values.gameSvr = script->lua.get();
        scripts[kScript] = fixture("effectui.lua");
        script->lua->setLoader([this](const std::string& name) -> std::optional<std::string> {
            // The name is noted before the lookup, so requests for missing scripts are recorded
            // too. The map is read on each request, which lets a test add scripts after
            // construction.
            requested.push_back(name);
            auto it = scripts.find(name);
            if (it == scripts.end()) return std::nullopt;
            return it->second;
        });
        assets["torvekby1/game/ui/uieffect"] = templateOf("uieffect.tpl.json");
        assets["torvekby1/game/uieffect/prefab/baiozhi_suoding"] = templateOf("lock_marker.tpl.json");
        QARV_AssetLoader::loadSync = [this](const std::string& name) -> engine::AssetPtr {
            auto it = assets.find(name);
            // An unknown name gives null, which is how a test simulates a missing asset.
            return it == assets.end() ? nullptr : it->second;
        };
        recordCoinDrops();
    }
    ~EffectTable() override {
        // The managers go first, while the hooks, the journal and the Lua host are still there.
        QARV_EffectManager::Close();
        if (QARV_GameContain::Instance()) QARV_GameContain::Close();
        // One more frame runs before the hooks are emptied, so work the closes left for the next
        // frame still finds them.
        host.step(0.02);
        // These hooks are static and may hold lambdas that capture this fixture or a test's
        // locals. Left in place, they would point to dead objects in the next test.
        QARV_EffectMakers::makeCoinDrop = {};
        QARV_EffectMakers::startCoinNumPerform = {};
        QARV_EffectManager::fishAutoFirePosition = {};
        QARV_EffectCameras::gunCamera = {};
        QARV_LockManager::findLockableFish = {};
        QARV_GameContain::s_services = {};
        QARV_AssetLoader::loadSync = {};
        QARV_AssetLoader::g_pLoader.reset();
        QARV_GlobalData::Reset();
    }

    // The managers made from now on drop their coins into the journal.
    void recordCoinDrops() {
        // The hook captures the fixture, and each manager receives its own recorder, all writing
        // to the one journal.
        QARV_EffectMakers::makeCoinDrop = [this] { return std::make_unique<RecordingCoinDrop>(&journal); };
    }
    // The game's start-up, then the recording coin drop in place of the table's own.
    void useTableStartUp() {
        qarvtest::useGameStartUp();
        recordCoinDrops();
    }

    // The manager after its script and asset set-up, with these answers.
    QARV_EffectManager* ready(const std::string& answers = "") {
        // The text becomes the body of a Lua table, so InitCoinDrop = true gives effect_answers =
        // {InitCoinDrop = true}. It must be in place before PreInitEff, which already calls the
        // script's set-up functions.
        EXPECT_TRUE(script->run("effect_answers = {" + answers + "}"));
        QARV_EffectManager* mgr = QARV_EffectManager::Instance();
        EXPECT_NE(mgr, nullptr);
        if (!mgr) return nullptr;
        mgr->PreInitEff();
        // Drops the set-up's own entries, such as coin.Init, from the record.
        journal.clear();
        EXPECT_TRUE(script->run("torvekby1_effectui.calls = {}"));
        return mgr;
    }
    void answer(const std::string& name, const std::string& value) {
        // The value is pasted in as Lua source: a string needs its own quotes, and nil removes the
        // answer.
        ASSERT_TRUE(script->run("effect_answers." + name + " = " + value));
    }
    std::vector<std::string> calls() {
        // The list crosses from Lua as one comma-separated string and is split again here. An
        // empty list gives an empty string, from which getline reads no item, so the result is
        // empty.
        EXPECT_TRUE(script->run("calls_text = table.concat(torvekby1_effectui.calls, ',')"));
        std::vector<std::string> out;
        std::stringstream in(script->global("calls_text").asString());
        for (std::string item; std::getline(in, item, ',');) out.push_back(item);
        return out;
    }
    int called(const std::string& name) {
        int n = 0;
        for (const auto& c : calls()) n += c == name;
        return n;
    }
    int count(const std::string& entry) const {
        // Only whole entries match, so a search must include the arguments.
        return static_cast<int>(std::count(journal.begin(), journal.end(), entry));
    }

    // Declared first, so the engine exists before the other members and is destroyed after them.
    engine::EngineHost host;
    testsupport::LogCapture log;
    std::unique_ptr<testsupport::ScriptHost> script;
    std::map<std::string, std::string> scripts;
    std::map<std::string, engine::AssetPtr> assets;
    std::vector<std::string> requested;
    Journal journal;
};

// The effect table inside a table container whose fish, gun and toll-gate
// parts are fakes, with the seats' players in `main`.
class EffectContainTable : public EffectTable {
protected:
    void SetUp() override {
        useTableStartUp();
        auto& s = QARV_GameContain::s_services;
        // These come after the start-up so that they replace whatever it installed, and before
        // openContain(), since the container is built from them.
        s.makeFishContain = [this](QARV_GameContain& c) {
            return std::make_unique<tablefakes::FakeFishContain>(&journal, &c);
        };
        s.makeGunContain = [this](QARV_GameContain&) { return std::make_unique<tablefakes::FakeGunContain>(&journal); };
        s.makeTollGate = [this](QARV_GameContain&) { return std::make_unique<tablefakes::FakeTollGate>(&journal); };
    }
    // Kept apart from SetUp so that a derived fixture can register scripts and open the screen
    // first.
    void openContain() { contain = QARV_GameContain::create(&main, nullptr); }

    tablefakes::FakeMainLogic main;
    QARV_GameContain* contain = nullptr;
};

}  // namespace effecttest
