#pragma once
// The game's profile data: the fishing family's data under the game's name
// (kind "QARV_PersistData").
#include <memory>

#include "Game_Logic/FishShared/FishPersistData.h"
#include "Game_Logic/QARV/Global/PersistData/QARV_ProfileRecords.h"

template <class T>
using QARV_RecordList = FishRecordList<T>;

class QARV_PersistData : public FishPersistData<QARV_ProfileGame, QARV_PersistData> {
public:
    static constexpr const char* kKind = "QARV_PersistData";
};

extern template class FishPersistData<QARV_ProfileGame, QARV_PersistData>;
