#pragma once
// Base of the process-wide component singletons: a one-time initialisation flag
// and two hooks, Init (run by the singleton's first Get) and Destroy (run when
// the component is destroyed).
#include "engine/core/Component.h"

class SingletonBase : public engine::Component {
public:
    bool mInited = false;  // Init has run

    virtual void Init() {}
    virtual void Destroy() {}

    void onDestroy() override;
};
