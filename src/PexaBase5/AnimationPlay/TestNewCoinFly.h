#pragma once
// Starts a coin flight from a button, for trying flights out in a scene.
#include "PexaBase5/AnimationPlay/NewCoinFly.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Vector.h"
#include "engine/ui/Controls.h"

namespace Utilities {

class TestNewCoinFly : public engine::Component {
public:
    engine::Ref<NewCoinFly> sNewCoinFly;
    engine::Ref<engine::Button> sButton;
    engine::Vector3 sStartPos, sEndPos;

    void onCreate() override;
};

}  // namespace Utilities
