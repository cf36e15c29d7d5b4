#pragma once
// Table records of the second fishing game that the client neither sends nor
// handles today: their layouts only, so scripts can read and build them.
#include "Game_Logic/FishShared/FishSpareMsg.h"
#include "PexaBase5/XConvert.h"

// The family's records under this game's names.
using RiZoda1_BrokeReq = fish_msg::BrokeReq<"RiZoda1_">;
using RiZoda1_BuyPropReq = fish_msg::BuyPropReq<"RiZoda1_">;
using RiZoda1_ChangeBetReq = fish_msg::ChangeBetReq<"RiZoda1_">;
using RiZoda1_CurrentPlayerLevel = fish_msg::CurrentPlayerLevel<"RiZoda1_">;
using RiZoda1_FishStatusAppearNoticeDef = fish_msg::FishStatusAppearNoticeDef<"RiZoda1_">;
using RiZoda1_FishStatusDisappearNoticeDef = fish_msg::FishStatusDisappearNoticeDef<"RiZoda1_">;
using RiZoda1_ForbidRandSwatchCreateFish = fish_msg::ForbidRandSwatchCreateFish<"RiZoda1_">;
using RiZoda1_LryChooseReq = fish_msg::LryChooseReq<"RiZoda1_">;
using RiZoda1_LryReq = fish_msg::LryReq<"RiZoda1_">;
using RiZoda1_MissionFinishNotice = fish_msg::MissionFinishNotice<"RiZoda1_">;
using RiZoda1_MissionStartNotice = fish_msg::MissionStartNotice<"RiZoda1_">;
using RiZoda1_MyselfExtraRes = fish_msg::MyselfExtraRes<"RiZoda1_">;
using RiZoda1_PickPropReq = fish_msg::PickPropReq<"RiZoda1_">;
using RiZoda1_ReleaseFishReq = fish_msg::ReleaseFishReq<"RiZoda1_">;
using RiZoda1_SelectSeatReq = fish_msg::SelectSeatReq<"RiZoda1_">;
using RiZoda1_ShoutReq = fish_msg::ShoutReq<"RiZoda1_">;
using RiZoda1_SlowDownFishReq = fish_msg::SlowDownFishReq<"RiZoda1_">;
using RiZoda1_UdpBuyShotReqDef = fish_msg::UdpBuyShotReqDef<"RiZoda1_">;
using RiZoda1_UdpFreezeReqDef = fish_msg::UdpFreezeReqDef<"RiZoda1_">;
using RiZoda1_UdpLryCdReq = fish_msg::UdpLryCdReq<"RiZoda1_">;
using RiZoda1_UdpPhoneAwardReq = fish_msg::UdpPhoneAwardReq<"RiZoda1_">;
using RiZoda1_UdpPhoneAwardRes = fish_msg::UdpPhoneAwardRes<"RiZoda1_">;
using RiZoda1_UdpUpgradeAwardRes = fish_msg::UdpUpgradeAwardRes<"RiZoda1_">;
using RiZoda1_UseEquipmentNotice = fish_msg::UseEquipmentNotice<"RiZoda1_">;
using RiZoda1_UsePropReq = fish_msg::UsePropReq<"RiZoda1_">;
using RiZoda1_UseSkillNoticeDef = fish_msg::UseSkillNoticeDef<"RiZoda1_">;
using RiZoda1_VirtualNetReq = fish_msg::VirtualNetReq<"RiZoda1_">;
using RiZoda1_RestorionFishFrameInfoDef = fish_msg::RestorionFishFrameInfoDef<"RiZoda1_">;
using RiZoda1_PreAggresiveFishDef = fish_msg::PreAggresiveFishDef<"RiZoda1_">;
