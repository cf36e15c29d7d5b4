#pragma once
// One pointer state per barrel from the device's touches (phones only): two
// touches split left / middle+right, three give one each.
#include <array>
#include <cstdint>
#include <map>

#include "Game_Logic/By/Weapons/IInputControl.h"

class MultiTouch : public IInputControl {
public:
    explicit MultiTouch(int32_t iShowGunNum = 3);

    int32_t m_iCurTouchNum = 0;
    std::map<int32_t, bool> m_dicOneMouseDown, m_dicOneMouseUp;
    engine::Vector3 m_vecOneMousePosition;
    std::map<int32_t, bool> m_dicTwoMouseDown, m_dicTwoMouseUp;
    engine::Vector3 m_vecTwoMousePosition;
    std::map<int32_t, bool> m_dicThreeMouseDown, m_dicThreeMouseUp;
    engine::Vector3 m_vecThreeMousePosition;

    void Update();
    void AllTouch();
    bool GetMouseButtonUp(int32_t iMouseIndex, int32_t m_iVirtualPos) override;
    bool GetMouseButtonDown(int32_t iMouseIndex, int32_t m_iVirtualPos) override;
    engine::Vector3 GetMousePosition(int32_t m_iVirtualPos) override;

private:
    // Touch devices: the app's platform is "android" or "iphone".
    static bool IsTouchDevice();
    void ZeroTouch();
    void TouchStart();
    void TwoTouch();
    void ThreeTouch();
    std::map<int32_t, bool>* downOf(int32_t barrel);
    std::map<int32_t, bool>* upOf(int32_t barrel);
    engine::Vector3* positionOf(int32_t barrel);
};
