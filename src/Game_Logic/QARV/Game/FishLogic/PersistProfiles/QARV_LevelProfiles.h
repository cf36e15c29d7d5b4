#pragma once
// The player levels: entries counted from 0, the entry of level 1 first, each
// with its experience and the running total; "level.conf" in plain or "MIRROR" form.
// The fishing family's level profiles with this game's records.
#include "Game_Logic/FishShared/FishLevelProfiles.h"
#include "Game_Logic/QARV/Game/FishLogic/PersistProfiles/QARV_PersistData.h"

class QARV_ProfileText;

struct QARV_LevelGame {
    using Attribute = QARV_LevelAttribute;
    using PersistData = QARV_PersistData;
    using ProfileText = QARV_ProfileText;
    static constexpr bool kReadsScrambled = true;
    static void InstallHooks();
};

extern template class FishLevelProfiles<QARV_LevelGame>;

class QARV_LevelProfiles : public FishLevelProfiles<QARV_LevelGame> {};
