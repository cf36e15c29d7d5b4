#pragma once
// The shared table records that headers name by reference only.
#include "Game_Logic/FishShared/FishRecordName.h"

namespace fish_msg {
template <FishRecordPrefix P>
struct DeadFishExtraInfoDef;
}  // namespace fish_msg
