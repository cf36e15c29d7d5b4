#pragma once
// The Tramvel wheel's flexible pointer: each tick kicks it toward positive
// angles (two kick factors alternating), never past AmplitudeAngle, and after
// every frame it springs back to 0, faster the nearer it is.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/lua/Callback.h"

class Tramvel_TurnTable;

class Tramvel_TurnTableArrow : public engine::Component {
public:
    engine::Ref<Tramvel_TurnTable> _TurnTable;
    float VerticalAcceleration = 150;
    float ElasticForce1 = 2;
    float ElasticForce2 = 1;
    float AmplitudeAngle = 50;
    bool ElasticForceVlaue = false;  // which factor the next kick uses

    void onStart() override;
    void onLateUpdate() override;
    void onDestroy() override;

    void OnTick(float value);
    void OnExit(int32_t id);

private:
    engine::lua::Event<float>::Handler tick_;
    engine::lua::Event<int32_t>::Handler exit_;
    engine::Ref<Tramvel_TurnTable> hookedTo_;
};
