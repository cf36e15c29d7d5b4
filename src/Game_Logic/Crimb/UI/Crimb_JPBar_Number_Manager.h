#pragma once
// The Crimb jackpot bar: ten digit cells filled right-aligned with thousands
// separators; the bar slides 12 units left for every cell left empty. A value
// with more digits than the cells hold shows the largest value that fits.
#include <cstdint>

#include "Game_Logic/Crimb/UI/Crimb_JPBar_Number.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Value.h"
#include "engine/ui/RectTransform.h"

class Crimb_JPBar_Number_Manager : public engine::Component {
public:
    static constexpr int32_t kCells = 10;

    engine::Array<engine::Ref<Crimb_JPBar_Number>> crimb_JPBar_Number;
    int32_t stateType = 0;
    engine::Ref<engine::RectTransform> m_Transform;
    int32_t myTr = 0;
    float originX = 0;

    void onStart() override;
    void SetNumbers(int64_t number, int32_t type);
    void AlignedNumbers();

private:
    bool started_ = false;
};
