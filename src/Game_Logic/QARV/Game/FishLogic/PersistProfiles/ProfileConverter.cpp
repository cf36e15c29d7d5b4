/*
 * Builds one QARV_PersistData from a folder of text profiles and writes such data as fixture text.
 * Build starts from empty data or from a parsed base, then lets five loaders add to the same
 * object in a fixed order, stopping at the first failure.
 */
#include "Game_Logic/QARV/Game/FishLogic/PersistProfiles/ProfileConverter.h"

#include "PexaBase5/RecordJson.h"
#include "Game_Logic/QARV/Game/FishLogic/PersistProfiles/ProfileText.h"
#include "Game_Logic/QARV/Game/FishLogic/PersistProfiles/QARV_BetProfiles.h"
#include "Game_Logic/QARV/Game/FishLogic/PersistProfiles/QARV_FishProfiles.h"
#include "Game_Logic/QARV/Game/FishLogic/PersistProfiles/QARV_LevelProfiles.h"
#include "Game_Logic/QARV/Game/FishLogic/PersistProfiles/QARV_ShopProfiles.h"
#include "Game_Logic/QARV/Global/PersistData/QARV_PropManage.h"

namespace qarv_profile_converter {

engine::Result<std::shared_ptr<QARV_PersistData>> Build(const std::filesystem::path& folder,
                                                         const std::optional<std::string>& base) {
    std::shared_ptr<QARV_PersistData> data = std::make_shared<QARV_PersistData>();
    if (base) {
        auto parsed = QARV_PersistData::FromJson(*base);
        // Returns before the profile folder is switched, so there is nothing to restore.
        if (!parsed) return engine::makeError("base: " + parsed.error());
        data = std::move(*parsed);
    }
    const auto previous = QARV_ProfileText::SetFolder(folder);
    using Builder = engine::Result<void> (*)(ConfFileReader&, QARV_PersistData&);
    engine::Result<void> result;
    for (Builder build : {&QARV_BetProfiles::LoadConfig, &QARV_FishProfiles::LoadConfig, &QARV_LevelProfiles::LoadConfig,
                          &QARV_ShopProfiles::LoadConfig, &QARV_PropManage::LoadConfig}) {
        // A new reader for each loader, so no text of one profile is left for the next.
        ConfFileReader reader;
        result = build(reader, *data);
        if (!result) break;
    }
    // The folder is shared by all users of QARV_ProfileText, so it is put back before the result
    // is checked, on failure as on success.
    QARV_ProfileText::SetFolder(previous);
    if (!result) return engine::makeError(result.error());
    return data;
}

std::string FixtureText(const QARV_PersistData& data) {
    engine::Json fixture = engine::Json::object();
    fixture["type"] = QARV_PersistData::kKind;
    fixture["json"] = record_json::toJson(data);
    return fixture.dump(1, '\t') + "\n";
}

}  // namespace qarv_profile_converter
