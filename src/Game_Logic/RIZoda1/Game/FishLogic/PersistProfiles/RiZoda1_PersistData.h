#pragma once
// The game's profile data: the fishing family's data under the game's name
// (kind "RiZoda1_PersistData").
#include <memory>

#include "Game_Logic/FishShared/FishPersistData.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/PersistProfiles/RiZoda1_ProfileRecords.h"

template <class T>
using RiZoda1_RecordList = FishRecordList<T>;

class RiZoda1_PersistData : public FishPersistData<RiZoda1_ProfileGame, RiZoda1_PersistData> {
public:
    static constexpr const char* kKind = "RiZoda1_PersistData";
};

extern template class FishPersistData<RiZoda1_ProfileGame, RiZoda1_PersistData>;
