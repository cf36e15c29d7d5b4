#pragma once
// Set on a model asset: where its outline anchors and its auto-fire point
// sit. Nothing reads the references; they travel with the model.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

class RiZoda1_Collision : public engine::Component {
public:
    engine::Ref<engine::Transform> collision;
    engine::Ref<engine::Transform> autoFire;
};
