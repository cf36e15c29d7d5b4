/*
 * Connects the configuration loader to this game's tables and can return those tables to their
 * starting state. Install fills By_ConfigManager::parsers with functions that each decode the
 * asset through By_PersistData::Shared and pass the records to one table. A parser returns false
 * when either the decoding or the table refuses the data.
 */
#include "Game_Logic/By/Data/By_DataHooks.h"

#include "Game_Logic/By/Data/By_BetProfiles.h"
#include "Game_Logic/By/Data/By_DataLoad.h"
#include "Game_Logic/By/Data/By_FishLineupUtil.h"
#include "Game_Logic/By/Data/By_FishParam.h"
#include "Game_Logic/By/Data/By_FishProfiles.h"
#include "Game_Logic/By/Data/By_FishRandSwatchUtil.h"
#include "Game_Logic/By/Data/By_FishScriptUtil.h"
#include "Game_Logic/By/Data/By_FishTollGateUtil.h"
#include "Game_Logic/By/Data/By_FishTrackUtil.h"
#include "Game_Logic/By/Data/By_LevelProfiles.h"
#include "Game_Logic/By/Data/By_LryProfiles.h"
#include "Game_Logic/By/Data/By_OperationProfiles.h"
#include "Game_Logic/By/Data/By_PropManage.h"
#include "Game_Logic/By/Data/By_ShopProfiles.h"
#include "Game_Logic/By/Data/By_SkillProfiles.h"
#include "Game_Logic/By/Global/By_ConfigManager.h"
#include "Game_Logic/By/Global/By_UserInfo.h"
#include "PexaBase5/LogManager.h"

namespace {

// A step that decodes the shared persist data and hands it to one table.
template <class F>
By_ConfigManager::Parser step(F take) {
    // take is captured by value because the returned parser is stored and runs after step has
    // returned.
    return [take](const engine::DataAsset& asset) -> bool {
        auto data = By_PersistData::Shared(asset);
        if (!data) {
            LogManager::getInst()->LogError("By_PersistData: " + data.error());
            return false;
        }
        return take(**data);
    };
}

// Turns a table's result into the bool a parser must return, logging its error text on failure.
template <class R>
bool ok(const R& result) {
    if (!result) LogManager::getInst()->LogError(result.error());
    return static_cast<bool>(result);
}

}  // namespace

void By_DataHooks::Install() {
    auto& p = By_ConfigManager::parsers;
    p.fishProfiles = step([](const By_PersistData& d) { return ok(By_FishProfiles::ParseConf(d)); });
    // By_PropManage already returns a bool, so there is no error text for ok to log.
    p.propManage = step([](const By_PersistData& d) { return By_PropManage::ParseConfig(d); });
    p.shopProfiles = step([](const By_PersistData& d) { return ok(By_ShopProfiles::ParseConfig(d)); });
    p.skillProfiles = step([](const By_PersistData& d) { return ok(By_SkillProfiles::ParseConfig(d)); });
    p.operationProfiles = step([](const By_PersistData& d) { return ok(By_OperationProfiles::ParseConfig(d)); });
    p.betProfiles = step([](const By_PersistData& d) { return ok(By_BetProfiles::ParseConfig(d)); });
    p.levelProfiles = step([](const By_PersistData& d) { return ok(By_LevelProfiles::ParseConfig(d)); });
    p.lryProfiles = step([](const By_PersistData& d) { return ok(By_LryProfiles::ParseConf(d)); });
}

// Covers the tables and their flags but leaves the installed parsers in place, so Install need not
// run again. A new table with static data needs its own line here, or its contents carry over into
// the next run.
void By_DataHooks::ResetAll() {
    By_FishParam::reset();
    By_FishScriptUtil::ClearAllScriptData();
    By_FishTrackUtil::ClearAllTrackData();
    By_FishLineupUtil::ClearAllFishLieupData();
    // The remembered room type is set back separately from the lineup data, as it is for the
    // swatches below.
    By_FishLineupUtil::lastRoomType = 0;
    By_FishRandSwatchUtil::ClearAllRandSwatchData();
    By_FishRandSwatchUtil::lastRoomType = 0;
    By_FishTollGateUtil::ClearAllTollGate();
    // This also removes the onFailed watcher, so a test has to set it again after a reset.
    By_DataLoad::reset();
    By_BetProfiles::Reset();
    By_FishProfiles::Reset();
    By_LevelProfiles::Reset();
    By_LryProfiles::Reset();
    By_OperationProfiles::Reset();
    By_ShopProfiles::Reset();
    By_SkillProfiles::Reset();
    By_PropManage::Reset();
}
