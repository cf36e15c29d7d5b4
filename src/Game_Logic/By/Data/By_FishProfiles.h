#pragma once
// The fish rows of the first fishing game by fish type: gold multiple, names,
// shots, nets, sounds, speech keys and the portal effect's placement; the
// family's fish look-ups with this game's records.
#include <cstdint>
#include <string>
#include <vector>

#include "Game_Logic/FishShared/FishTypeProfiles.h"
#include "Game_Logic/By/Data/By_PersistData.h"

class By_ProfileText;
class By_Tools;

struct By_FishProfileGame {
    using Attribute = By_FishAttribute;
    using PersistData = By_PersistData;
    using ProfileText = By_ProfileText;
    using Tools = By_Tools;
};

extern template class FishTypeProfiles<By_FishProfileGame>;

class By_FishProfiles : public FishTypeProfiles<By_FishProfileGame> {
public:
    // A repeated fish type is logged and skipped; the first stays.
    static engine::Result<void> ParseConf(const By_PersistData& data);
    // Every fish's first name, in type order.
    static std::string GetFishProUseAllText();
    static std::string GetFishHeadCodeByFishType(int32_t iFishType);

    static void Reset() { m_dicFishAttri.clear(); }
};
