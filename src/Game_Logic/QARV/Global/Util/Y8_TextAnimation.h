#pragma once
// Shows `num` as decimal text every frame (an animation drives num).
#include <cstdint>

#include "Game_Logic/QARV/Global/Util/FishBehaviour.h"
#include "engine/core/Object.h"

namespace engine {
class Label;
}

namespace Y8_ArtToolKit {

class Y8_TextAnimation : public FishBehaviour {
public:
    engine::Ref<engine::Label> text;
    int32_t num = 0;

    void onStart() override;
    void onUpdate() override;
};

}  // namespace Y8_ArtToolKit
