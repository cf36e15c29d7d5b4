#pragma once
// Counts the number shown in a text from iStartNum to iEndNum over fDuration
// seconds of unscaled time, along a curve clamped to 0..1, and always ends on
// iEndNum. With bAutoPlay each enabling starts it after fDelayTime.
#include <cstdint>

#include "engine/anim/Curve.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"

namespace engine {
class Label;
}

class UINumberChange : public engine::Component {
public:
    engine::Ref<engine::Label> text;
    float fDuration = 1;
    float fDelayTime = 0;
    int32_t iStartNum = 0, iEndNum = 0;
    bool bAutoPlay = false;
    engine::Curve curve = engine::Curve::easeInOut(0, 0, 1, 1);

    void onEnable() override;
    void Play();
    // The value shown at share `t` (0..1 before the curve) of the count.
    int32_t valueAt(float t) const;

private:
    engine::Task count();
    void show(int32_t v);
};
