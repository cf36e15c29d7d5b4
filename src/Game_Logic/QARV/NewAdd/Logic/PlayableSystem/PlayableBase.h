#pragma once
// The base of every component of a death performance: it finds its
// performance instance among its parents and carries the script hooks, which
// do nothing in this client.
#include <string>
#include <vector>

#include "Game_Logic/QARV/Global/Util/FishBehaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Value.h"

class PlayableInstance;

class PlayableBase : public FishBehaviour {
public:
    engine::Ref<PlayableInstance> mPlayableInstance;
    engine::Value luaTable;

    // The first instance among the parents (this object included), cached.
    PlayableInstance* playableInstance();

    virtual void InitLua() {}
    virtual engine::Value CallFunc(const std::string& /*name*/, const std::vector<engine::Value>& /*args*/) {
        return {};
    }
};
