#pragma once
// Gives the Quiv7 title's three reels of six items the look of a curved drum:
// each icon is scaled down and shifted sideways the further it sits from the
// middle line, snapped to one of six bands at rest and continuously while the
// reels roll.
#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"

class Quiv7PostionChange : public engine::Component {
public:
    enum IconState : int32_t { NORMAL = 0, ONE = 1, TWO = 2, THREE = 3, FOUR = 4, FIVE = 5, TOP = 6 };

    int32_t m_iconDistance = 70;  // band height, anchored units
    int32_t m_row = 6;
    int32_t m_column = 3;
    // By column then row; sized by Init.
    std::vector<std::vector<IconState>> m_nowState;
    std::vector<std::vector<engine::Ref<engine::RectTransform>>> m_gridItemTransform;
    std::vector<std::vector<engine::Ref<engine::RectTransform>>> m_iconTransform;
    bool m_bCanRolling = false;
    std::array<int32_t, 3> m_vColumnOffset{-1, 0, 1};  // kept for the scenes; nothing reads it

    void onUpdate() override;

    void Init();
    void SetbRollingValue(bool bRool) { m_bCanRolling = bRool; }
    void SetObjState(int32_t column, int32_t row);
    void SetObjPostion(int32_t column, int32_t row);
    void SetObjPostionChange(int32_t column, int32_t row);
    static void setPivot(engine::RectTransform* rectItem, engine::RectTransform* rectIcon, int32_t num);

private:
    bool inGrid(int32_t column, int32_t row) const;
};
