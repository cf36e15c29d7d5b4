#pragma once
// The fish rows of the first fishing game by fish type: gold multiple, names,
// shots, nets, sounds, speech keys and the portal effect's placement.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Game_Logic/By/Data/By_PersistData.h"
#include "PexaBase5/ConfFileReader.h"
#include "engine/text/Result.h"

class By_FishProfiles {
public:
    static inline std::map<int32_t, std::shared_ptr<By_FishAttribute>> m_dicFishAttri;

    // Rows "index_1" .. "index_2000" of "fish.conf" (missing or empty ones
    // skipped), appended to the data's fish rows; a bad row fails the build.
    static engine::Result<void> LoadConfig(ConfFileReader& reader, By_PersistData& data);
    // A repeated fish type is logged and skipped; the first stays.
    static engine::Result<void> ParseConf(const By_PersistData& data);

    static const std::map<int32_t, std::shared_ptr<By_FishAttribute>>& GetAllFishAttri() { return m_dicFishAttri; }
    static std::shared_ptr<By_FishAttribute> GetFishAttri(int32_t iFishType);
    static int32_t GetFishGoldNum(int32_t iFishType);
    static int32_t GetFishGoldNumWithoutTax(int32_t iFishType) { return GetFishGoldNum(iFishType); }
    static std::string GetFishName(int32_t iFishType, int32_t iLanguage);
    // Every fish's first name, in type order.
    static std::string GetFishProUseAllText();
    static std::vector<int32_t> GetFishShot(int32_t iFishType);
    static std::vector<int32_t> GetFishNet(int32_t iFishType);
    static std::vector<int32_t> GetFishMusicSkill(int32_t iFishType);
    static std::optional<std::string> GetFishMusicDead(int32_t iFishType);
    static std::string GetFishHeadCodeByFishType(int32_t iFishType);
    static float GetFishChuansong_Scale(int32_t iFishType);
    static float GetFishChuansong_OffX(int32_t iFishType);

    static void Reset() { m_dicFishAttri.clear(); }
};
