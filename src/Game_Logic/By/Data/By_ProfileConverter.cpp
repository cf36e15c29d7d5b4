/*
 * Builds profile data from a folder of text profiles, optionally on top of base JSON, and renders
 * it as fixture text. The builders run in turn on one data object, so what they leave alone keeps
 * its base value.
 */
#include "Game_Logic/By/Data/By_ProfileConverter.h"

#include "PexaBase5/RecordJson.h"
#include "Game_Logic/By/Data/By_ProfileText.h"
#include "Game_Logic/By/Data/By_BetProfiles.h"
#include "Game_Logic/By/Data/By_FishProfiles.h"
#include "Game_Logic/By/Data/By_LevelProfiles.h"
#include "Game_Logic/By/Data/By_ShopProfiles.h"
#include "Game_Logic/By/Data/By_PropManage.h"

namespace by_profile_converter {

engine::Result<std::shared_ptr<By_PersistData>> Build(const std::filesystem::path& folder,
                                                         const std::optional<std::string>& base) {
    std::shared_ptr<By_PersistData> data = std::make_shared<By_PersistData>();
    if (base) {
        auto parsed = By_PersistData::FromJson(*base);
        if (!parsed) return engine::makeError("base: " + parsed.error());
        data = std::move(*parsed);
    }
    // The folder setting outlives this call, so the former one is put back below. The loop
    // therefore breaks on a failure instead of returning, which would skip that step.
    const auto previous = By_ProfileText::SetFolder(folder);
    using Builder = engine::Result<void> (*)(ConfFileReader&, By_PersistData&);
    engine::Result<void> result;
    for (Builder build : {&By_BetProfiles::LoadConfig, &By_FishProfiles::LoadConfig, &By_LevelProfiles::LoadConfig,
                          &By_ShopProfiles::LoadConfig, &By_PropManage::LoadConfig}) {
        ConfFileReader reader;
        result = build(reader, *data);
        if (!result) break;
    }
    By_ProfileText::SetFolder(previous);
    // After a failure the partly built data is dropped and only the error is passed on.
    if (!result) return engine::makeError(result.error());
    return data;
}

std::string FixtureText(const By_PersistData& data) {
    engine::Json fixture = engine::Json::object();
    fixture["type"] = By_PersistData::kKind;
    fixture["json"] = record_json::toJson(data);
    return fixture.dump(1, '\t') + "\n";
}

}  // namespace by_profile_converter
