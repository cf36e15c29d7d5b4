#pragma once
// A drawing order carried by a scene object; set by scenes and templates.
#include <cstdint>

#include "engine/core/Component.h"

class UIDepth : public engine::Component {
public:
    int32_t order = 0;
    bool isUI = true;
};
