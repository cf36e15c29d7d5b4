#pragma once
// The fish rows by fish type: gold multiples, names, sounds, shots and nets,
// head codes and teleport settings. A missing type gives the stated default.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Game_Logic/RIZoda1/Game/FishLogic/PersistProfiles/RiZoda1_PersistData.h"
#include "PexaBase5/ConfFileReader.h"
#include "engine/text/Result.h"

class RiZoda1_FishProfiles {
public:
    using FishMap = std::map<int32_t, std::shared_ptr<RiZoda1_FishAttribute>>;
    static inline FishMap m_dicFishAttri;

    // A fish type given twice keeps the first (the second logged).
    static engine::Result<void> ParseConf(const RiZoda1_PersistData& data);
    // Rows "index_1" .. "index_2000" of "fish.conf" (empty ones skipped),
    // appended to the data's fish rows; a bad row fails the build, the rows
    // before it stay.
    static engine::Result<void> LoadConfig(ConfFileReader& reader, RiZoda1_PersistData& data);

    static const FishMap& GetAllFishAttri() { return m_dicFishAttri; }
    static std::shared_ptr<RiZoda1_FishAttribute> GetFishAttri(int32_t iFishType);
    static int32_t GetFishGoldNum(int32_t iFishType);
    static int32_t GetFishGoldNumWithoutTax(int32_t iFishType) { return GetFishGoldNum(iFishType); }
    static std::string GetFishName(int32_t iFishType, int32_t iLanguage);
    // The language-0 names in the order the fish were taken.
    static std::string GetFishProUseAllText();
    static std::vector<int32_t> GetFishShot(int32_t iFishType);
    static std::vector<int32_t> GetFishNet(int32_t iFishType);
    static std::vector<int32_t> GetFishMusicSkill(int32_t iFishType);
    static std::optional<std::string> GetFishMusicDead(int32_t iFishType);
    static std::string GetFishHeadCodeByFishType(int32_t iFishType);
    static float GetFishChuansong_Scale(int32_t iFishType);
    static float GetFishChuansong_OffX(int32_t iFishType);

    static void Reset();

private:
    static inline std::vector<int32_t> s_order;
};
