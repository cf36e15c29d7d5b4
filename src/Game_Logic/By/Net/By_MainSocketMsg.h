#pragma once
// Main-socket (play server) records of the first fishing game, under its
// names; two of them carry no prefix.
#include "Game_Logic/FishShared/FishMainSocketMsg.h"

using ServerUdpInfoRes = fish_msg::ServerUdpInfoRes<"">;
using By_ServerExtraInfoResDef = fish_msg::ServerExtraInfoResDef<"By_">;
using By_UserPropInfoResDef = fish_msg::UserPropInfoResDef<"By_">;
using FishMainInfoResDef = fish_msg::FishMainInfoResDef<"">;
using By_RefreshMyReq = fish_msg::RefreshMyReq<"By_">;
using By_RefreshMyRes = fish_msg::RefreshMyRes<"By_">;
using By_BullNoticeDef = fish_msg::BullNoticeDef<"By_">;
using By_UserWeaponRes = fish_msg::UserWeaponRes<"By_">;
