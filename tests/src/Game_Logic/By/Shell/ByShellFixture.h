#pragma once
// The first fishing game's shell under test: the hall fixture (manual clock,
// recording message box, scripts from memory), the shell's bindings, the
// game's content folder as built-in resources, and the shell's statics reset.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "../../Base/HallFixture.h"
#include "Game_Logic/Base/Bs_GlobalData.h"
#include "Game_Logic/Base/Bs_LoadUi.h"
#include "Game_Logic/By/Game/FishLogic/ItemManager/By_FishContain.h"
#include "Game_Logic/By/Global/By_AssetLoader.h"
#include "Game_Logic/By/Global/By_ConfigManager.h"
#include "Game_Logic/By/Global/By_GlobalData.h"
#include "Game_Logic/By/Global/By_UserInfo.h"
#include "Game_Logic/By/ShellBindings.h"
#include "PexaBase5/Loader/AssetCache.h"
#include "engine/assets/BuiltinResources.h"
#include "engine/assets/Template.h"
#include "engine/assets/TemplateBuilder.h"
#include "engine/core/Scenes.h"
#include "engine/platform/Platform.h"
#include "support/LogCapture.h"

namespace bytest {

inline const std::filesystem::path kContent = std::filesystem::path(HALL_SOURCE_DIR) / "content";

inline std::string slurp(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class ByShellTest : public halltest::HallTest {
protected:
    ByShellTest() {
        registerByBindings();
        engine::Scenes::registerBuilder("by_test_empty", [] {});
        // The room lobby and the table scene as the scene files of the game's
        // bundle hold them, the table's runner with it.
        engine::Scenes::registerBuilder("by_lobby", bundleScene("by_lobby"));
        engine::Scenes::registerBuilder("by_game", bundleScene("by_game"));
        useResources(kContent);
        By_GlobalData::resetDefaults();
        By_UserInfo::reset();
        By_ConfigManager::parsers = {};
        Bs_GlobalData::current()->g_iAppVerNum = 0;
        Bs_LoadUi::byLoadFlag = 0;
    }
    ~ByShellTest() override {
        By_FishContain::s_kindMakers.clear();
        By_GlobalData::resetDefaults();
        By_UserInfo::reset();
        By_ConfigManager::parsers = {};
        Bs_GlobalData::current()->g_iAppVerNum = 0;
        engine::BuiltinResources::main().unloadAll();
    }
    static engine::Scenes::Builder bundleScene(const std::string& name) {
        const std::string file = (kContent / "bundles/by/scenes" / (name + ".scene.json")).string();
        const std::string text = slurp(file);
        std::string error;
        auto scene = engine::Template::parse(name, {reinterpret_cast<const uint8_t*>(text.data()), text.size()}, error);
        EXPECT_TRUE(scene) << file << ": " << error;
        if (!scene) return [] {};
        return engine::sceneBuilder(std::move(scene), file, {});
    }
    // Built-in resources below root, no downloaded bundles.
    void useResources(const std::filesystem::path& root) {
        engine::BuiltinResources::main().setRoot(root.string());
        engine::BuiltinResources::main().unloadAll();
        auto* side = engine::Platform::current().scripted();
        if (side) {
            side->defineClass("com.plovik.base.AndroidApi");
            side->setStaticResult("com.plovik.base.AndroidApi", "GetSDExternalPath", (sandbox.path() / "sd").string());
        }
        HallServices::syncLoadResCheck = false;
        AssetCache::Instance();
        AssetCache::setUseAssetBundle(false);
    }
    testsupport::LogCapture logs;
};

}  // namespace bytest
