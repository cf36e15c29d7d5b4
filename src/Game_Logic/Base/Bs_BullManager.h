#pragma once
// One callback the scripts set and run on request.
#include "engine/lua/Callback.h"

class Bs_BullManager {
public:
    Bs_BullManager() = delete;
    static inline engine::Callback<void()> onCheckSelf;
    // Runs onCheckSelf when it is set.
    static void checkSelf();
};
