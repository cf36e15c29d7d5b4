#pragma once
#include "Game_Logic/QARV/Global/Util/FishBehaviour.h"
#include "Game_Logic/Utils/CreationQueue.h"

template <class Record>
class QARV_CreationQueue : public CreationQueue<Record> {
public:
    using typename CreationQueue<Record>::Ptr;
    // Nothing is added while the game is stopped; what is queued stays.
    bool Add(Ptr record) {
        if (FishBehaviour::fishGameState() != FishBehaviour::kRunning) return false;
        return CreationQueue<Record>::Add(std::move(record));
    }
};
