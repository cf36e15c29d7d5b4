#pragma once
// Canvas scaling for screens of other shapes than the 1920 x 1080 design,
// tablets included. The plain form does nothing; the canvas form sets the
// canvas's screen scaler to weigh width and height equally.
#include "engine/core/Component.h"

namespace QMXR {

class UIPadScale : public engine::Component {
public:
    void onCreate() override;
    void onDestroy() override;
    virtual void OnScreenChange();
};

class UIPadCanvasScale : public UIPadScale {
public:
    void onCreate() override;
    void OnScreenChange() override;
};

}  // namespace QMXR
