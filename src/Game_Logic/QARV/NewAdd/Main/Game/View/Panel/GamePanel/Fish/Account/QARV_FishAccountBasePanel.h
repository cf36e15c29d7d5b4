#pragma once
// The base of the settlement panels shown after a special fish's performance.
#include <cstdint>

#include "Game_Logic/QARV/Global/Util/FishBehaviour.h"

class QARV_FishAccountBasePanel : public FishBehaviour {
public:
    int32_t m_iFishType = 0;
    int32_t m_iMainID = 0;
};
