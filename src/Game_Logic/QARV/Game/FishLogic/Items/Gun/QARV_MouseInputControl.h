#pragma once
// Pointer input of one virtual gun, read from the engine's input (the
// virtual gun is ignored: there is one pointer).
#include <cstdint>

#include "engine/core/Vector.h"

class QARV_IInputControl {
public:
    virtual ~QARV_IInputControl() = default;
    virtual bool GetMouseButtonDown(int32_t iMouseIndex, int32_t m_iVirtualPos) = 0;
    virtual bool GetMouseButtonUp(int32_t iMouseIndex, int32_t m_iVirtualPos) = 0;
    virtual engine::Vector3 GetMousePosition(int32_t m_iVirtualPos) = 0;
};

class QARV_MouseInputControl : public QARV_IInputControl {
public:
    bool GetMouseButtonDown(int32_t iMouseIndex, int32_t m_iVirtualPos) override;
    bool GetMouseButtonUp(int32_t iMouseIndex, int32_t m_iVirtualPos) override;
    engine::Vector3 GetMousePosition(int32_t m_iVirtualPos) override;
};
