// The payline walks (left to right, right to left, weighted mix counts) and
// the ways modes of the slot evaluator, shared with the older framework.
#include "Game_Logic/SlotBase/SlotPrizeRules.h"
#include "Game_Logic/SlotBase/Slot_PrizeMain.h"

using Rules = slotprize::SlotPrizeRules<Slot_PrizeMain>;

bool Slot_PrizeMain::judgeLineInfo(PrizeLineInfo& L, PrizeLineInfo& P) const { return Rules::judgeLineInfo(*this, L, P); }

void Slot_PrizeMain::evalLines(int32_t mode, bool bothSidesTest) { Rules::lines(*this, mode, bothSidesTest); }

void Slot_PrizeMain::evalWays(bool mode8) { Rules::ways(*this, mode8, MODE8_MAX_COLS); }

void Slot_PrizeMain::evalWaysWeighted() { Rules::linkedWays(*this); }
