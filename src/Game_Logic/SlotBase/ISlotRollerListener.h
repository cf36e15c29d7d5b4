#pragma once
// What a reel reports to its owner and asks it for symbol ids. The reel
// controller implements it for all its reels and icons.
#include <cstdint>

class Slot_Roller;
class Slot_Icon;

class ISlotRollerListener {
public:
    virtual ~ISlotRollerListener() = default;
    virtual void SingleRollStart(Slot_Roller* roller) = 0;
    virtual void SingleRollRealStart(Slot_Roller* roller) = 0;
    virtual void SingleRollReBound(Slot_Roller* roller) = 0;
    virtual void OneGridResultShow(Slot_Roller* roller, int32_t index) = 0;
    virtual void SingleRollStartOutBound(Slot_Roller* roller) = 0;
    virtual void SingleRollOver(Slot_Roller* roller) = 0;
    virtual int32_t SetTopId(Slot_Roller* roller) = 0;
    virtual int32_t SetBottomId(Slot_Roller* roller) = 0;
    virtual void BackRollOver(Slot_Roller* roller) = 0;
    virtual void SetGridInfo(Slot_Icon* icon, int32_t id) = 0;
    virtual void SetGridVisible(Slot_Icon* icon, bool visible) = 0;
    virtual int32_t RandGridId(int32_t colIndex, int32_t id) = 0;
    virtual void SetSubGridInfo(Slot_Icon* icon, int32_t id) = 0;
    virtual int32_t SetBallGridInfo(Slot_Icon* icon, int32_t id) = 0;
    virtual int32_t SetLargeExtraId(Slot_Roller* roller, int32_t index) = 0;
    virtual int32_t SetExtraId(Slot_Roller* roller, int32_t index, int32_t id, int32_t idBelow) = 0;
};
