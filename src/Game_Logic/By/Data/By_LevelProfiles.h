#pragma once
// The player levels: entries counted from 0, the entry of level 1 first, each
// with its experience and the running total; "level.conf" in plain or "MIRROR" form.
// The fishing family's level profiles with this game's records.
#include "Game_Logic/FishShared/FishLevelProfiles.h"
#include "Game_Logic/By/Data/By_PersistData.h"

class By_ProfileText;

struct By_LevelGame {
    using Attribute = By_LevelAttribute;
    using PersistData = By_PersistData;
    using ProfileText = By_ProfileText;
    static constexpr bool kReadsScrambled = true;
    static void InstallHooks();
};

extern template class FishLevelProfiles<By_LevelGame>;

class By_LevelProfiles : public FishLevelProfiles<By_LevelGame> {};
