#pragma once
// Pointer state per barrel of a split gun.
#include <cstdint>

#include "engine/core/Vector.h"

class IInputControl {
public:
    virtual ~IInputControl() = default;
    virtual bool GetMouseButtonUp(int32_t iMouseIndex, int32_t m_iVirtualPos) = 0;
    virtual bool GetMouseButtonDown(int32_t iMouseIndex, int32_t m_iVirtualPos) = 0;
    virtual engine::Vector3 GetMousePosition(int32_t m_iVirtualPos) = 0;
};
