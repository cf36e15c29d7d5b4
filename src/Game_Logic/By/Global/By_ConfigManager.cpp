/*
 * Loads one data asset and feeds it to the installed parsers in a fixed order, spread over several
 * frames by a coroutine. A parser that fails is logged and the rest still run.
 */
#include "Game_Logic/By/Global/By_ConfigManager.h"

#include "Game_Logic/By/Global/By_AssetLoader.h"
#include "Game_Logic/By/Global/By_TaskRunner.h"
#include "PexaBase5/LogManager.h"

namespace {

void parse(const By_ConfigManager::Parser& parser, const engine::DataAsset& data, const char* name) {
    if (!parser) return;
    // An exception is caught here so it cannot leave the coroutine and skip the parsers still to
    // come.
    try {
        if (!parser(data)) LogManager::getInst()->LogError(std::string("By_ConfigManager: ") + name + " failed");
    } catch (const std::exception& e) {
        LogManager::getInst()->LogError(std::string("By_ConfigManager: ") + name + " failed: " + e.what());
    }
}

}  // namespace

// The path is taken by value, since the coroutine may outlive the string its caller passed.
engine::Task By_ConfigManager::loadConfig(std::string assetPath) {
    engine::AssetPtr asset = By_AssetLoader::Load(assetPath);
    auto data = std::dynamic_pointer_cast<engine::DataAsset>(asset);
    if (!data || !data->isKind(kAssetKind)) {
        // Only a wrong kind of asset is logged here; Load has already reported a missing one.
        if (asset) LogManager::getInst()->LogError("By_ConfigManager: " + assetPath + " is no " + kAssetKind);
        co_return;
    }
    // The parsers are read at each step, as the steps run.
    co_await engine::nextFrame();
    parse(parsers.fishProfiles, *data, "By_FishProfiles.ParseConf");
    co_await engine::nextFrame();
    parse(parsers.propManage, *data, "By_PropManage.ParseConfig");
    co_await engine::nextFrame();
    parse(parsers.shopProfiles, *data, "By_ShopProfiles.ParseConfig");
    co_await engine::nextFrame();
    parse(parsers.skillProfiles, *data, "By_SkillProfiles.ParseConfig");
    co_await engine::nextFrame();
    parse(parsers.operationProfiles, *data, "By_OperationProfiles.ParseConfig");
    co_await engine::nextFrame();
    parse(parsers.betProfiles, *data, "By_BetProfiles.ParseConfig");
    // The last three parsers share one frame, so the eight parsers take six frame steps.
    parse(parsers.levelProfiles, *data, "By_LevelProfiles.ParseConfig");
    parse(parsers.lryProfiles, *data, "By_LryProfiles.ParseConf");
}

engine::TaskHandle By_ConfigManager::startLoadConfig(const std::string& assetPath) {
    return By_TaskRunner::run(loadConfig(assetPath));
}
