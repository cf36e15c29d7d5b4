#pragma once
// The prize wheel's pointer: each passing peg kicks it aside (large and small
// pegs alternating), and after every frame it springs back towards 0, faster
// the nearer it is.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/lua/Callback.h"

class TurnTable;

class TurnTableArrow : public engine::Component {
public:
    engine::Ref<TurnTable> _TurnTable;
    float VerticalAcceleration = 150;
    float ElasticForce1 = 2;
    float ElasticForce2 = 1;
    float AmplitudeAngle = 50;      // the largest deflection
    bool bHaveSmallRivet = true;    // pegs alternate between large and small
    bool ElasticForceVlaue = false; // which force the next kick uses

    void onStart() override;
    void onLateUpdate() override;
    void onDestroy() override;

    void OnUt(float v);
    void OnExit(int32_t id);

private:
    engine::lua::Event<float>::Handler kick_;
    engine::lua::Event<int32_t>::Handler exit_;
    engine::Ref<TurnTable> hookedTo_;
};
