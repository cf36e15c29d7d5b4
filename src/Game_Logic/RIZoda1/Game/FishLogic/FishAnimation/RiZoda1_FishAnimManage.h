#pragma once
// The fish animation manager: a component on "fishContain". Its start-up
// task lists the fish types whose animation data is loaded, reports loading
// progress and empties the animation-data folder from the asset cache.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Task.h"

class RiZoda1_FishAnimManage : public engine::Component {
public:
    static inline float speed_FishAni = 1.0f;

    std::vector<int32_t> _listLoadRes;
    bool _initOk = false;
    int32_t _loadIndex = 0;

    engine::Task StartInit();
    // Reports 33 + 23 * index / count (33 for an empty list), marks the load
    // done and empties the list.
    void _loadFishAniData();
};
