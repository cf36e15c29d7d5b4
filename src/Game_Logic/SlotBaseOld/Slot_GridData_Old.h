#pragma once
// What an icon of the older reel shows, and the script-visible copy of one
// entry of a reel's stop sequence.
#include <cstdint>
#include <memory>

#include "engine/core/Object.h"

class Slot_Icon_Old;

class Slot_GridData_Old {
public:
    int32_t iItemId = 0;
    int32_t iType = 0;       // 0 normal, 1 one part of a full-size item
    int32_t iTypeIndex = 0;  // part number, 1 = the lowest part (carries the tall icon)
    bool bValid = false;
    engine::Ref<Slot_Icon_Old> grid;

    static std::shared_ptr<Slot_GridData_Old> create(int32_t itemId, int32_t type, int32_t typeIndex);
    // Id 4, not valid: what icons show between two uses (one shared record).
    static const std::shared_ptr<Slot_GridData_Old>& DefaultData();
    // A later part of a full-size item (carried by the icon of part 1).
    bool isContinuation() const { return iType == 1 && iTypeIndex != 1; }
};

class Slot_RollerData_Old {
public:
    int32_t iRow = 0;
    engine::Ref<Slot_Icon_Old> grid;
    int32_t iType = 0;
    int32_t iTypeIndex = 0;
    int32_t iItemId = 0;

    static std::shared_ptr<Slot_RollerData_Old> createByGridData(const Slot_GridData_Old& data);
    void setDataByGridData(const Slot_GridData_Old& data);
};
