#pragma once
// One plate of the prize wheel: a record the scripts fill; no behaviour.
#include <cstdint>

#include "engine/core/Component.h"

class TurnTableItem : public engine::Component {
public:
    int32_t Type = 0;
    int32_t TableIndex = 0;
    int32_t CharId = -1;
    int32_t Value = 0;
    bool IsUsed = false;
    bool IsChanged = false;
    int32_t iExtendData1 = 0;
    int32_t iExtendData2 = 0;
    int32_t iExtendData3 = 0;
    int32_t iExtendData4 = 0;
};
