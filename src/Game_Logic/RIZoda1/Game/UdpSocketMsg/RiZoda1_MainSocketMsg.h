#pragma once
// Main-socket (play server) records of the second fishing game, under its
// names.
#include "Game_Logic/FishShared/FishMainSocketMsg.h"

using RiZoda1_ServerUdpInfoRes = fish_msg::ServerUdpInfoRes<"RiZoda1_">;
using RiZoda1_ServerExtraInfoResDef = fish_msg::ServerExtraInfoResDef<"RiZoda1_">;
using RiZoda1_UserPropInfoResDef = fish_msg::UserPropInfoResDef<"RiZoda1_">;
using RiZoda1_FishMainInfoResDef = fish_msg::FishMainInfoResDef<"RiZoda1_">;
using RiZoda1_RefreshMyReq = fish_msg::RefreshMyReq<"RiZoda1_">;
using RiZoda1_RefreshMyRes = fish_msg::RefreshMyRes<"RiZoda1_">;
using RiZoda1_BullNoticeDef = fish_msg::BullNoticeDef<"RiZoda1_">;
using RiZoda1_UserWeaponRes = fish_msg::UserWeaponRes<"RiZoda1_">;
