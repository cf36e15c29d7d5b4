#pragma once
// Records its object's scale at creation and, for a canvas, makes its screen
// scaler follow the 1920 x 1080 design (the width-or-height match is left as set).
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Vector.h"

namespace QMXR {

enum class BasePadScaleType : int32_t { Bg = 0, Canvas = 1 };

class BasePadScale : public engine::Component {
public:
    BasePadScaleType ScaleType = BasePadScaleType::Bg;
    engine::Vector3 m_originalScale{1, 1, 1};

    void onCreate() override;
    void OnScreenChange();
};

}  // namespace QMXR
