#pragma once
// The engine's pointer, the same for every barrel.
#include "Game_Logic/By/Weapons/IInputControl.h"

class MouseInputControl : public IInputControl {
public:
    bool GetMouseButtonUp(int32_t iMouseIndex, int32_t m_iVirtualPos) override;
    bool GetMouseButtonDown(int32_t iMouseIndex, int32_t m_iVirtualPos) override;
    engine::Vector3 GetMousePosition(int32_t m_iVirtualPos) override;
};
