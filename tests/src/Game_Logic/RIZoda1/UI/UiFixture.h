/*
 * Brings the game's process-wide state to a known start before a UI test and takes it back
 * afterwards. The constructor points the static hooks for assets, messages and scripts at
 * containers in the fixture, so a test fills a map first and then opens the interface that reads
 * it. Those hooks capture the fixture, so the destructor has to clear them before the next test.
 * It closes the interfaces first, while the script state they may call is still alive.
 */
#pragma once
// The game's interface templates from content/, a script state whose chunks a
// test writes, the own player seated, prefs in a sandbox, on the manual clock.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>

#include "Game_Logic/RIZoda1/FishingGame/RiZoda1_FishParam.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/PersistProfiles/RiZoda1_BetProfiles.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/PersistProfiles/RiZoda1_ProfileRecords.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/Session/RiZoda1_PlayerNode.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/Session/RiZoda1_TableCoreLink.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/Session/RiZoda1_TableItem.h"
#include "Game_Logic/RIZoda1/Game/UdpMsgHandler/RiZoda1_HandlerHooks.h"
#include "Game_Logic/RIZoda1/Global/RiZoda1_AssetLoader.h"
#include "Game_Logic/RIZoda1/Global/RiZoda1_GlobalData.h"
#include "Game_Logic/RIZoda1/Global/RiZoda1_UserInfo.h"
#include "Game_Logic/RIZoda1/UI/RiZoda1_GameUI.h"
#include "Game_Logic/RIZoda1/UI/RiZoda1_GuideUI.h"
#include "Game_Logic/RIZoda1/UI/UIBindings.h"
#include "Game_Logic/Utils/ButtonListener.h"
#include "PexaBase5/AppInfo.h"
#include "PexaBase5/LogManager.h"
#include "engine/assets/Template.h"
#include "engine/core/EngineHost.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/lua/LuaHost.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/Prefs.h"
#include "engine/tween/Bindings.h"
#include "engine/ui/Bindings.h"
#include "engine/ui/Label.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace rzui {

// A file that cannot be opened reaches the parser as empty text. EXPECT_TRUE does not stop the
// caller, so a failed parse is reported with the file name and the parser's message, and the null
// result is handed on.
inline std::shared_ptr<engine::Template> contentTemplate(const std::string& file) {
    std::ifstream in(std::string(HALL_SOURCE_DIR) + "/content/" + file, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    const std::string json = ss.str();
    std::string error;
    auto t = engine::Template::parse(file, std::span(reinterpret_cast<const uint8_t*>(json.data()), json.size()), error);
    EXPECT_TRUE(t) << file << ": " << error;
    return t;
}

class UiTest : public ::testing::Test {
protected:
    UiTest() {
        // The sandbox member is built before this body runs, so its folder exists when the fresh
        // platform is pointed at it.
        engine::Platform::reset().setSandbox(sandbox.path());
        LogManager::getInst()->resetRates();
        engine::registerUiBindings();
        engine::registerTweenBindings();
        Utilities::ButtonListener::registerType();
        registerRiZoda1UIBindings();
        RiZoda1_GlobalData::InstallGameHooks();
        RiZoda1_GlobalData::values = {};
        RiZoda1_GlobalData::strGamePath = "rizoda1";
        RiZoda1_GlobalData::GAME_ID = 550;
        RiZoda1_GuideUI::ResetStatics();
        assets["rizoda1/game/ui/by_gameui"] = contentTemplate("rizoda1/ui/by_gameui.tpl.json");
        assets["rizoda1/game/ui/by_guideui"] = contentTemplate("rizoda1/ui/by_guideui.tpl.json");
        // Looks into the map at call time, so a test may add or replace templates after
        // construction. A key that is not there gives null.
        RiZoda1_AssetLoader::loadSync = [this](const std::string& key) -> engine::AssetPtr {
            auto it = assets.find(key);
            return it == assets.end() ? nullptr : it->second;
        };
        RiZoda1_BetProfiles::Reset();
        // Bet indexes 0, 1 and 2 stand for 1, 10 and 100 coins, with unlock awards of 5, 50 and
        // 500.
        for (int64_t v : {1, 10, 100}) {
            auto b = std::make_shared<RiZoda1_BetAttribute>();
            b->goldValue = v;
            b->unlockAwardGold = v * 5;
            RiZoda1_BetProfiles::s_listBetInfo.push_back(b);
        }
        // Has to stay the last index of the list above; three bets give 2.
        RiZoda1_FishParam::g_iMaxBetIndex = 2;
        self = std::make_shared<RiZoda1_PlayerNode>();
        self->iUserID = 42;
        self->cTableNumExtra = 1;
        RiZoda1_TableItem::g_pSelfNode = self;
        // The same id as the player node's iUserID, so both places name one user.
        AppInfo::iUserId = 42;
        // Keeps the message type alone and answers 0. A test can check which messages went out and
        // in what order, but not their contents.
        RiZoda1_TableCoreLink::sendGameMsg = [this](int32_t type, XRecordRef) {
            sent.push_back(type);
            return 0;
        };
        uiRoot = engine::SceneObject::create("uiroot");
        RiZoda1_GlobalData::uiParent = uiRoot;
        lua = engine::lua::LuaHost::create();
        lua->init(false);
        lua->setLoader([this](const std::string& name) -> std::optional<std::string> {
            auto it = scripts.find(name);
            if (it == scripts.end()) return std::nullopt;
            return it->second;
        });
        // A borrowed pointer; the lua member owns the state.
        RiZoda1_GlobalData::gameSvr = lua.get();
    }

    ~UiTest() override {
        // Neither interface has to exist here, since a test may open just one of them or none.
        if (RiZoda1_GameUI* ui = RiZoda1_GameUI::Instance()) ui->Close();
        if (RiZoda1_GuideUI::_self) RiZoda1_GuideUI::_self->Close();
        // One frame lets the closed interfaces finish while the script state and the hooks are
        // still there.
        host.step(0.01);
        // Cleared before lua.reset(), so the global does not point at a destroyed state.
        RiZoda1_GlobalData::gameSvr = nullptr;
        lua.reset();
        RiZoda1_HandlerHooks::Reset();
        RiZoda1_TableCoreLink::sendGameMsg = nullptr;
        RiZoda1_AssetLoader::loadSync = nullptr;
        RiZoda1_AssetLoader::g_pLoader.reset();
        RiZoda1_TableItem::g_pSelfNode.reset();
        RiZoda1_BetProfiles::Reset();
        RiZoda1_UserInfo::Reset();
        RiZoda1_GuideUI::ResetStatics();
        RiZoda1_GlobalData::values = {};
        RiZoda1_FishParam::g_iMaxBetIndex = 60;
        AppInfo::iUserId = 0;
    }

    // Gives null both for a path that is not found and for an object without a label, so a test
    // that dereferences the result relies on the path being right.
    engine::Label* label(engine::Component* c, const std::string& path) {
        engine::Transform* t = c->transform()->find(path);
        return t ? t->sceneObject()->get<engine::Label>() : nullptr;
    }
    engine::SceneObject* at(engine::Component* c, const std::string& path) {
        engine::Transform* t = c->transform()->find(path);
        return t ? t->sceneObject() : nullptr;
    }
    // Moves the clock in steps of 0.05 s and rounds a remainder up to a whole step: run(0.12f)
    // makes three steps, 0.15 s. The small allowance keeps float error from adding a step, so
    // run(0.2f) makes four.
    void run(float seconds) {
        for (float t = 0; t < seconds - 1e-4f; t += 0.05f) host.step(0.05);
    }

    // Members are destroyed in reverse order, so declaring the sandbox first keeps its folder
    // until the host is gone.
    testsupport::TempDir sandbox{"rizoda1_ui"};
    engine::EngineHost host;
    testsupport::LogCapture log;
    std::unique_ptr<engine::lua::LuaHost> lua;
    std::map<std::string, std::string> scripts;
    std::map<std::string, engine::AssetPtr> assets;
    std::shared_ptr<RiZoda1_PlayerNode> self;
    std::vector<int32_t> sent;
    engine::SceneObject* uiRoot = nullptr;
};

}  // namespace rzui
