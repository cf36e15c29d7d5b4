#pragma once
// The fish rows by fish type: gold multiples, names, sounds, shots and nets,
// head codes and teleport settings. A missing type gives the stated default;
// the family's fish look-ups with this game's records.
#include <cstdint>
#include <string>
#include <vector>

#include "Game_Logic/FishShared/FishTypeProfiles.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/PersistProfiles/RiZoda1_PersistData.h"

class RiZoda1_ProfileText;
class RiZoda1_Tools;

struct RiZoda1_FishProfileGame {
    using Attribute = RiZoda1_FishAttribute;
    using PersistData = RiZoda1_PersistData;
    using ProfileText = RiZoda1_ProfileText;
    using Tools = RiZoda1_Tools;
};

extern template class FishTypeProfiles<RiZoda1_FishProfileGame>;

class RiZoda1_FishProfiles : public FishTypeProfiles<RiZoda1_FishProfileGame> {
public:
    // A fish type given twice keeps the first (the second logged).
    static engine::Result<void> ParseConf(const RiZoda1_PersistData& data);
    // The language-0 names in the order the fish were taken.
    static std::string GetFishProUseAllText();
    static std::string GetFishHeadCodeByFishType(int32_t iFishType);

    static void Reset();

private:
    static inline std::vector<int32_t> s_order;
};
