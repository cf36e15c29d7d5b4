#pragma once
// Table records of the first fishing game that the client neither sends nor
// handles today: their layouts only, so scripts can read and build them.
#include "Game_Logic/FishShared/FishSpareMsg.h"
#include "PexaBase5/XConvert.h"

// The family's records under this game's names.
using By_BrokeReq = fish_msg::BrokeReq<"By_">;
using By_BuyPropReq = fish_msg::BuyPropReq<"By_">;
using By_ChangeBetReq = fish_msg::ChangeBetReq<"By_">;
using By_CurrentPlayerLevel = fish_msg::CurrentPlayerLevel<"By_">;
using By_FishStatusAppearNoticeDef = fish_msg::FishStatusAppearNoticeDef<"By_">;
using By_FishStatusDisappearNoticeDef = fish_msg::FishStatusDisappearNoticeDef<"By_">;
using By_ForbidRandSwatchCreateFish = fish_msg::ForbidRandSwatchCreateFish<"By_">;
using By_LryChooseReq = fish_msg::LryChooseReq<"By_">;
using By_LryReq = fish_msg::LryReq<"By_">;
using By_MissionFinishNotice = fish_msg::MissionFinishNotice<"By_">;
using By_MissionStartNotice = fish_msg::MissionStartNotice<"By_">;
using By_MyselfExtraRes = fish_msg::MyselfExtraRes<"By_">;
using By_PickPropReq = fish_msg::PickPropReq<"By_">;
using By_ReleaseFishReq = fish_msg::ReleaseFishReq<"By_">;
using By_SelectSeatReq = fish_msg::SelectSeatReq<"By_">;
using By_ShoutReq = fish_msg::ShoutReq<"By_">;
using By_SlowDownFishReq = fish_msg::SlowDownFishReq<"By_">;
using By_UdpBuyShotReqDef = fish_msg::UdpBuyShotReqDef<"By_">;
using By_UdpFreezeReqDef = fish_msg::UdpFreezeReqDef<"By_">;
using By_UdpLryCdReq = fish_msg::UdpLryCdReq<"By_">;
using By_UdpPhoneAwardReq = fish_msg::UdpPhoneAwardReq<"By_">;
using By_UdpPhoneAwardRes = fish_msg::UdpPhoneAwardRes<"By_">;
using By_UdpUpgradeAwardRes = fish_msg::UdpUpgradeAwardRes<"By_">;
using By_UseEquipmentNotice = fish_msg::UseEquipmentNotice<"By_">;
using By_UsePropReq = fish_msg::UsePropReq<"By_">;
using By_UseSkillNoticeDef = fish_msg::UseSkillNoticeDef<"By_">;
using By_VirtualNetReq = fish_msg::VirtualNetReq<"By_">;
using By_RestorionFishFrameInfoDef = fish_msg::RestorionFishFrameInfoDef<"By_">;
using By_PreAggresiveFishDef = fish_msg::PreAggresiveFishDef<"By_">;
