#pragma once
// The back key as a script callback, at most once per second of real time. A
// press within the first second after start-up is ignored.
#include "engine/core/Component.h"
#include "engine/lua/Callback.h"

class EscapeListener : public engine::Component {
public:
    static constexpr float kIntervalSeconds = 1.0f;

    void onUpdate() override;

    engine::lua::Callback<void()> onEscape;
    float _intevalTime = 0;
};
