#pragma once
// The game's profile data: the fishing family's data under the game's name
// (kind "By_PersistData").
#include <memory>

#include "Game_Logic/FishShared/FishPersistData.h"
#include "Game_Logic/By/Data/By_ProfileRecords.h"

template <class T>
using By_RecordList = FishRecordList<T>;

class By_PersistData : public FishPersistData<By_ProfileGame, By_PersistData> {
public:
    static constexpr const char* kKind = "By_PersistData";

    // The data of that asset, decoded once while the same asset (same text)
    // is handed in again, so every configuration step shares the same lists.
    static engine::Result<std::shared_ptr<By_PersistData>> Shared(const engine::DataAsset& asset);
};

extern template class FishPersistData<By_ProfileGame, By_PersistData>;
