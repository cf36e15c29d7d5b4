/*
 * Sends each asset load of a test through one hook, which notes the path, then looks among the
 * inline assets and only then in the resource folder. The set-up is done in the constructor, so a
 * derived fixture's constructor can already add templates and textures or replace a service.
 * Helpers fill the inline assets, the game list and the texts; the destructor takes the hooks down
 * again.
 */
#pragma once
// Common ground of the hall presentation tests: a manual-clock host, the
// templates of content/resources plus inline ones per test, a fresh global
// data with a game list, localized texts that name their keys, and every
// static of the presentation reset between cases.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <memory>
#include <string>

#include "Game_Logic/Base/Bs_AgentConf.h"
#include "Game_Logic/Base/Bs_GameConfig.h"
#include "Game_Logic/Base/Bs_GlobalData.h"
#include "Game_Logic/Base/Bs_LoadUi.h"
#include "Game_Logic/Base/Bs_Lockbar.h"
#include "Game_Logic/Base/Bs_MsgBox.h"
#include "Game_Logic/Base/Bs_RootRight.h"
#include "Game_Logic/Base/PresentationBindings.h"
#include "Game_Logic/Utils/Bindings.h"
#include "Game_Logic/Utils/UtilsHooks.h"
#include "PexaBase5/AppInfo.h"
#include "PexaBase5/CMsgBox.h"
#include "PexaBase5/HallServices.h"
#include "PexaBase5/LocalizationHelper.h"
#include "engine/assets/BuiltinResources.h"
#include "engine/assets/Template.h"
#include "engine/assets/TemplateBuilder.h"
#include "engine/core/EngineHost.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Bindings.h"
#include "support/TempDir.h"

namespace uitest {

class UiTest : public ::testing::Test {
protected:
    // Members are built before this body runs, so the sandbox path and the host are ready to use.
    UiTest() {
        engine::registerUiBindings();
        registerHallPresentationBindings();
        registerUtilsBindings();
        // The platform is reset first, as the sandbox and the scripted class below belong to the
        // new one.
        engine::Platform::reset().setSandbox(sandbox.path());
        auto* side = engine::Platform::current().scripted();
        side->defineClass("com.plovik.base.AndroidApi");
        side->setStaticResult("com.plovik.base.AndroidApi", "GetSelfVersion", std::string("1.2.3"));
        engine::BuiltinResources::main().setRoot(std::string(HALL_SOURCE_DIR) + "/content/resources");
        engine::BuiltinResources::main().unloadAll();
        // Must come before the hooks that follow, which a later reset would remove.
        HallServices::reset();
        installUtilsHooks();  // the desktop layout's camera and canvas helpers
        // The path is noted before the lookup, so requested also lists assets that are not found.
        HallServices::loadAsset = [this](const std::string& path) -> engine::AssetPtr {
            requested.push_back(path);
            if (auto it = inline_.find(path); it != inline_.end()) return it->second;
            return engine::BuiltinResources::main().load(path);
        };
        HallServices::playEffect = [this](const std::string& path) { effects.push_back(path); };
        Bs_AgentConf::reset();
        Bs_GlobalData::setCurrent(std::make_shared<Bs_GlobalData>());
        AppInfo::iGameId = 0;
        Bs_LoadUi::reset();
        Bs_MsgBox::_instance.reset();
        Bs_MsgBox::bShowClose = false;
        Bs_Lockbar::_instance.reset();
        Bs_Lockbar::showEnterTip.clear();
        Bs_Lockbar::showTipMask = false;
        Bs_Lockbar::s_bSilentOnce = false;
        Bs_RootRight::_instance.reset();
        LocalizationHelper::Clear("");
        LocalizationHelper::Language = 0;
        // Runs one frame on the new state before a derived constructor or test body begins.
        host.step(0.02);
    }
    // The service hooks capture this fixture, so they must be gone before it is.
    ~UiTest() override {
        CMsgBox::sharedInst().ImpMsgBox(nullptr);
        Bs_MsgBox::_instance.reset();
        Bs_LoadUi::reset();
        Bs_AgentConf::reset();
        LocalizationHelper::Clear("");
        HallServices::reset();
        AppInfo::iGameId = 0;
    }

    // A game in the list; a fishing game joins the fishing list.
    void addGame(int32_t id, const std::string& path, bool landscape, bool fishing = false) {
        // The game list keeps the id as a number and the fishing list as text. Duplicates are not
        // checked: adding an id twice gives two entries.
        auto item = std::make_shared<Bs_GameInfoItem>();
        item->iGameId = id;
        item->sGamePath = path;
        item->iLandscape = landscape ? 1 : 0;
        Bs_GlobalData::current()->gameInfo()->m_listGameInfo.push_back(item);
        if (fishing) Bs_GlobalData::current()->byGameId.push_back(std::to_string(id));
    }
    void setAgent(int32_t agent) { Bs_AgentConf::getInst()->m_iAgentID = agent; }
    // Texts that show their own key.
    void useTexts(std::initializer_list<std::pair<const char*, const char*>> texts) {
        // Builds one section for language 0, the language chosen in the constructor. A pair of
        // "ok" and "Yes" adds the line "ok=Yes".
        std::string data = "[0]\n";
        for (auto [k, v] : texts) data += std::string(k) + "=" + v + "\n";
        LocalizationHelper::SetData("ui_test", data);
    }
    // The JSON must end in a null character, as its length comes from strlen. On a parse error the
    // assertion leaves only this helper, and nothing is stored under the path.
    void addTemplate(const std::string& path, const char* json) {
        std::string error;
        auto tpl = engine::Template::parse(path, {reinterpret_cast<const uint8_t*>(json), std::strlen(json)}, error);
        ASSERT_TRUE(tpl) << error;
        inline_[path] = tpl;
    }
    void addTexture(const std::string& path, int w = 32, int h = 16) {
        inline_[path] = std::make_shared<engine::Texture>(path, w, h);
    }
    // Frames of dt until pred holds (bounded).
    template <class Pred>
    bool stepUntil(Pred pred, int n = 50, double dt = 0.02) {
        // The condition is tested before each step, so one that already holds runs no frame. The
        // defaults allow 50 frames of 0.02, one second in all. It is evaluated once more for the
        // result and should have no side effects.
        for (int i = 0; i < n && !pred(); ++i) host.step(dt);
        return pred();
    }

    testsupport::TempDir sandbox{"hall_ui"};
    engine::EngineHost host;
    std::vector<std::string> requested;
    std::vector<std::string> effects;
    // Keyed by the exact path asked for. An entry here hides a resource of the same path, and
    // adding the path again replaces it.
    std::map<std::string, engine::AssetPtr> inline_;
};

}  // namespace uitest
