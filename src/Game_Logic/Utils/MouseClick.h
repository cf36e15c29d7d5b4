#pragma once
// Fires onDoubleClick when the primary button is pressed twice within
// g_iClickTime seconds of real time inside a screen rectangle set with the scene.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Vector.h"
#include "engine/lua/Callback.h"

class MouseClick : public engine::Component {
public:
    engine::Vector3 m_vecClickPos;
    float m_iLastTime = 0;  // real seconds since start of the last counted press
    int32_t m_iClickCount = 0;
    engine::Vector3 g_vecLowerLeftPos;  // screen pixels
    engine::Vector3 g_vecUpperRightPos;
    float g_iClickTime = 0.5f;
    engine::lua::Callback<void()> onDoubleClick;

    void onUpdate() override;
    static void registerType();
};
