#pragma once
// Which kind of fish object a fish type gets, and the game's kind
// registrations in their declaration order.
#include <cstdint>
#include <memory>
#include <vector>

#include "Game_Logic/QARV/Global/Config/Data/QARV_FishMetaInfo.h"

class QARV_FishBase;

struct QARV_FishKinds {
    // A new object of the kind the type selects, not yet set up.
    static std::shared_ptr<QARV_FishBase> Select(int32_t fishType);
    // Puts the game's registrations into the kind table (before the fish
    // profiles are made; the program does it at start).
    static void Register();

private:
    // The registrations; kinds of other families that are not in this build
    // keep their entry (so their types stay taken) and make no object.
    static std::vector<QARV_FishKindClass> GameKinds();
};
