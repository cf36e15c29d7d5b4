#pragma once
// Sets the sorting order of the renderers below it; the renderers are those
// active at the first call (later ones are not touched).
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Renderer;
}

class UIDepthExtention : public engine::Component {
public:
    std::vector<engine::Ref<engine::Renderer>> renders;

    void SetDepth(int32_t order);

private:
    bool collected_ = false;
};
