#pragma once
// Shakes its object's world position around where it stood for `_time`
// seconds, then puts it back. The shake runs on the persistent TaskManager so
// it goes on while this object is inactive; it ends early, silently, when this
// component is destroyed.
#include <functional>

#include "Game_Logic/QARV/Global/Util/FishBehaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "engine/core/Vector.h"

class ShakeTransform : public FishBehaviour {
public:
    engine::Vector3 _startPos;
    float _timer = 0;
    engine::Vector3 _randomPos;
    float _time = 1;
    float _distance = 0.3f;
    float _delayBetweenShakes = 0;  // 0: every frame
    std::function<void()> mOnShakeComplete;
    engine::Vector3 _oriScale{1, 1, 1};
    bool m_bSetActiveOnShake = true;

    void onCreate() override;
    void Begin(std::function<void()> onShakeComplete = {});
    // After the values were edited.
    void OnValidate();

private:
    static engine::Task Shake(engine::Ref<ShakeTransform> self);
};
