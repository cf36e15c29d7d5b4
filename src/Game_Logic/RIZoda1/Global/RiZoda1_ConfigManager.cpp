/*
 * Loads one data asset and passes it to the installed table readers in a fixed order, spread over
 * several frames. loadConfig checks the asset first, then sends each reader through runReader,
 * which keeps one table's failure from stopping the others.
 */
#include "Game_Logic/RIZoda1/Global/RiZoda1_ConfigManager.h"

#include <exception>

#include "Game_Logic/RIZoda1/Global/RiZoda1_AssetLoader.h"
#include "PexaBase5/LogManager.h"

namespace {

using Data = std::shared_ptr<engine::DataAsset>;

void runReader(const char* name, const RiZoda1_ConfigManager::Reader& reader, const Data& data) {
    if (!reader) return;
    try {
        reader(data);
    } catch (const std::exception& e) {
        LogManager::getInst()->LogError(std::string("config table ") + name + " failed: " + e.what());
    }
}

}  // namespace

engine::Task RiZoda1_ConfigManager::loadConfig(std::string url) {
    engine::AssetPtr asset = RiZoda1_AssetLoader::sharedInst()->Load(url);
    auto data = std::dynamic_pointer_cast<engine::DataAsset>(asset);
    if (data && !data->isKind(kPersistDataKind)) data = nullptr;
    if (!data) {
        // Load has already logged a null asset, so only an asset of the wrong type or kind needs a
        // line here.
        if (asset) LogManager::getInst()->LogError("config asset is no " + std::string(kPersistDataKind) + ": " + url);
        co_return;
    }
    co_await engine::nextFrame();
    // A reference, not a copy: a reader installed while the load waits between frames is still
    // seen.
    const Stages& s = stages;
    runReader("FishProfiles", s.fishProfiles, data);
    co_await engine::nextFrame();
    runReader("PropManage", s.propManage, data);
    co_await engine::nextFrame();
    runReader("ShopProfiles", s.shopProfiles, data);
    co_await engine::nextFrame();
    runReader("SkillProfiles", s.skillProfiles, data);
    co_await engine::nextFrame();
    runReader("OperationProfiles", s.operationProfiles, data);
    co_await engine::nextFrame();
    // The last three readers share one frame, with no wait between them.
    runReader("BetProfiles", s.betProfiles, data);
    runReader("LevelProfiles", s.levelProfiles, data);
    runReader("LryProfiles", s.lryProfiles, data);
}
