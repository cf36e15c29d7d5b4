#pragma once
// The lottery levels by number (0 to count - 1) and the fish counts the
// lottery needs: the fishing family's lottery ladder with this game's records.
// A repeated lottery level is logged and skipped; the first stays.
#include <string>

#include "Game_Logic/FishShared/FishLryProfiles.h"
#include "Game_Logic/By/Data/By_PersistData.h"

struct By_LryGame {
    using Attribute = By_LryAttribute;
    using LevelAttribute = By_LryLevelAttribute;
    using PersistData = By_PersistData;
    static constexpr bool kRepeatFails = false;
    static std::string RepeatText(int32_t level) {
        return "By_LryProfiles: repeated lottery level " + std::to_string(level) + " skipped";
    }
};

class By_LryProfiles : public FishLryProfiles<By_LryGame> {};
