#pragma once
// The top panel: passes the pointer's slowing on once per turn and its stop.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/lua/Callback.h"

class DMOQ_TopPanel : public engine::Component {
public:
    engine::Callback<void()> onPointerSpeedDown;
    engine::Callback<void()> onPointerOver;

    // Called on every slowing step; the mark keeps it to one call per turn.
    void OnPointerSpeedDown() {
        if (m_iSpeedDownMark != 0 || !onPointerSpeedDown) return;
        onPointerSpeedDown();
        m_iSpeedDownMark = 1;
    }
    void OnPointerOver() {
        m_iSpeedDownMark = 0;
        if (onPointerOver) onPointerOver();
    }
    int32_t speedDownMark() const { return m_iSpeedDownMark; }

private:
    int32_t m_iSpeedDownMark = 0;
};
