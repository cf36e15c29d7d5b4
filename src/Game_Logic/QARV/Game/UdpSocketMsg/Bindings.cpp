/*
 * Makes the vocabulary of the table and main-server messages available to scripts: message ids,
 * helpers for packed fields, and the message records. registerQARVUdpSocketMsgBindings is the way
 * in; it runs the three bind functions and registers the convert component under a run-once key.
 * The three functions share no data and only add entries to the registry, so no message is read or
 * sent here. Scripts find everything by the registered strings, which are written by hand beside
 * the C++ names and have to be kept equal to them.
 */
#include "Game_Logic/QARV/Game/UdpSocketMsg/Bindings.h"

#include "Game_Logic/QARV/Game/UdpSocketMsg/QARV_MainSocketMsg.h"
#include "Game_Logic/QARV/Game/UdpSocketMsg/QARV_MainSocketMsgId.h"
#include "Game_Logic/QARV/Game/UdpSocketMsg/QARV_UdpNetMsgConvert.h"
#include "Game_Logic/QARV/Game/UdpSocketMsg/QARV_UdpPacked.h"
#include "Game_Logic/QARV/Game/UdpSocketMsg/QARV_UdpSocketMsgId.h"
#include "Game_Logic/QARV/Game/UdpSocketMsg/QARV_UdpSpareMsg.h"
#include "Game_Logic/QARV/Game/UdpSocketMsg/QARV_UdpTableMsg.h"
#include "PexaBase5/XRecordBinding.h"
#include "engine/lua/Bind.h"

namespace reg = engine::reg;

namespace {

// Copies the message ids into the registry as constants on two script classes, one per C++ id
// class. Each line names an id twice, once as the script's string and once as the C++ constant.
// The compiler checks only the second, so a typing error in the string still builds and leaves
// scripts without the name they look for. A new id has to be added here by hand before scripts can
// use it.
void bindIds() {
    // A constant in this list does not mean that the client acts on the message. The swatch-ban
    // ids are here, for example, while the toll gate handler's header says that no message id
    // reaches those notices. Spellings such as UDP_REALSE_FISH_REQ and
    // UDP_PLAYERNUM_INFULUENCE_COEFFICIENT are what scripts must write; correcting only the string
    // would break each script that uses the old one.
    reg::Class<QARV_UdpSocketMsgId>("QARV_UdpSocketMsgId")
        .constant("UDP_LOGIN_REQ_MSG", QARV_UdpSocketMsgId::UDP_LOGIN_REQ_MSG)
        .constant("UDP_LOGIN_RES_MSG", QARV_UdpSocketMsgId::UDP_LOGIN_RES_MSG)
        .constant("HEART_BEAT_NOTICE_MSG", QARV_UdpSocketMsgId::HEART_BEAT_NOTICE_MSG)
        .constant("UDP_SHOT_FAILED_MSG", QARV_UdpSocketMsgId::UDP_SHOT_FAILED_MSG)
        .constant("UDP_SHOT_REQ_MSG", QARV_UdpSocketMsgId::UDP_SHOT_REQ_MSG)
        .constant("UDP_SHOT_NET_REQ_MSG", QARV_UdpSocketMsgId::UDP_SHOT_NET_REQ_MSG)
        .constant("UDP_SHOT_BOX_REQ_MSG", QARV_UdpSocketMsgId::UDP_SHOT_BOX_REQ_MSG)
        .constant("UDP_TOLL_GATE_NOTICE_MSG", QARV_UdpSocketMsgId::UDP_TOLL_GATE_NOTICE_MSG)
        .constant("UDP_CHANGE_GUN_REQ_MSG", QARV_UdpSocketMsgId::UDP_CHANGE_GUN_REQ_MSG)
        .constant("UDP_PLAYER_LEAVE", QARV_UdpSocketMsgId::UDP_PLAYER_LEAVE)
        .constant("UDP_SLOW_DOWN_FISH_REQ", QARV_UdpSocketMsgId::UDP_SLOW_DOWN_FISH_REQ)
        .constant("UDP_USE_SKILL_MSG", QARV_UdpSocketMsgId::UDP_USE_SKILL_MSG)
        .constant("UDP_BROKE_REQ", QARV_UdpSocketMsgId::UDP_BROKE_REQ)
        .constant("UDP_CHAT_REQ", QARV_UdpSocketMsgId::UDP_CHAT_REQ)
        .constant("UDP_PLAYER_EXTRA_INFO_NOTICE", QARV_UdpSocketMsgId::UDP_PLAYER_EXTRA_INFO_NOTICE)
        .constant("UDP_QUICK_EXTRA_INFO_NOTICE", QARV_UdpSocketMsgId::UDP_QUICK_EXTRA_INFO_NOTICE)
        .constant("UDP_SPE_FISH_CREATE_NOTICE", QARV_UdpSocketMsgId::UDP_SPE_FISH_CREATE_NOTICE)
        .constant("UDP_MYSELF_EXTRA_RES", QARV_UdpSocketMsgId::UDP_MYSELF_EXTRA_RES)
        .constant("UDP_FILL_FISH_CREATE_NOTICE", QARV_UdpSocketMsgId::UDP_FILL_FISH_CREATE_NOTICE)
        .constant("UDP_USE_PROP_REQ", QARV_UdpSocketMsgId::UDP_USE_PROP_REQ)
        .constant("UDP_PICK_PROP_REQ", QARV_UdpSocketMsgId::UDP_PICK_PROP_REQ)
        .constant("UDP_KICK_OUT_FISH_SERVER", QARV_UdpSocketMsgId::UDP_KICK_OUT_FISH_SERVER)
        .constant("UDP_LIFE_BLOOD_NOTICE", QARV_UdpSocketMsgId::UDP_LIFE_BLOOD_NOTICE)
        .constant("UDP_PLAYER_EXPRESSION_REQ", QARV_UdpSocketMsgId::UDP_PLAYER_EXPRESSION_REQ)
        .constant("UDP_FISH_ATTACK_NOTICE", QARV_UdpSocketMsgId::UDP_FISH_ATTACK_NOTICE)
        .constant("UDP_FISH_SHOT_HIT_GUN_REQ", QARV_UdpSocketMsgId::UDP_FISH_SHOT_HIT_GUN_REQ)
        .constant("UDP_GUN_STATUS_DISAPPEAR_NOTICE", QARV_UdpSocketMsgId::UDP_GUN_STATUS_DISAPPEAR_NOTICE)
        .constant("UDP_GUN_STATUS_APPEAR_NOTICE", QARV_UdpSocketMsgId::UDP_GUN_STATUS_APPEAR_NOTICE)
        .constant("UDP_MELEE_ATTACK_REQ", QARV_UdpSocketMsgId::UDP_MELEE_ATTACK_REQ)
        .constant("UDP_USE_SKILL_REQ", QARV_UdpSocketMsgId::UDP_USE_SKILL_REQ)
        .constant("UDP_USE_SKILL_NOTICE", QARV_UdpSocketMsgId::UDP_USE_SKILL_NOTICE)
        .constant("UDP_BOMB_FISH_REQ", QARV_UdpSocketMsgId::UDP_BOMB_FISH_REQ)
        .constant("UDP_SUPPORT_REQ", QARV_UdpSocketMsgId::UDP_SUPPORT_REQ)
        .constant("UDP_ELECTRIC_FISH_REQ", QARV_UdpSocketMsgId::UDP_ELECTRIC_FISH_REQ)
        .constant("UDP_PLAYER_EXP_VALE_REQ_RES", QARV_UdpSocketMsgId::UDP_PLAYER_EXP_VALE_REQ_RES)
        .constant("UDP_NEXT_UNLOCK_BET_REQ", QARV_UdpSocketMsgId::UDP_NEXT_UNLOCK_BET_REQ)
        .constant("UDP_NEXT_UNLOCK_BET_NOTICE", QARV_UdpSocketMsgId::UDP_NEXT_UNLOCK_BET_NOTICE)
        .constant("UDP_LRY_REQ", QARV_UdpSocketMsgId::UDP_LRY_REQ)
        .constant("UDP_LRY_RES", QARV_UdpSocketMsgId::UDP_LRY_RES)
        .constant("UDP_LRY_CD_READY_NOTICE", QARV_UdpSocketMsgId::UDP_LRY_CD_READY_NOTICE)
        .constant("UDP_LRY_CHOOSE_REQ", QARV_UdpSocketMsgId::UDP_LRY_CHOOSE_REQ)
        .constant("UDP_VIRTUAL_NET_REQ_RES", QARV_UdpSocketMsgId::UDP_VIRTUAL_NET_REQ_RES)
        .constant("UDP_FISH_STATUS_DISAPPEAR_NOTICE", QARV_UdpSocketMsgId::UDP_FISH_STATUS_DISAPPEAR_NOTICE)
        .constant("UDP_BOSS_APPEAR_NOTICE", QARV_UdpSocketMsgId::UDP_BOSS_APPEAR_NOTICE)
        .constant("UDP_FORCEACCOUNT_REQ", QARV_UdpSocketMsgId::UDP_FORCEACCOUNT_REQ)
        .constant("UDP_IL_CANCEL_NOTICE", QARV_UdpSocketMsgId::UDP_IL_CANCEL_NOTICE)
        .constant("UDP_BY_PERFORM_FISH_MSG", QARV_UdpSocketMsgId::UDP_BY_PERFORM_FISH_MSG)
        .constant("UDP_BY_PERFORM_BOMB_FISH_MSG", QARV_UdpSocketMsgId::UDP_BY_PERFORM_BOMB_FISH_MSG)
        .constant("UDP_KEEP_ALIVE_REQ", QARV_UdpSocketMsgId::UDP_KEEP_ALIVE_REQ)
        .constant("UDP_RELIEF_REQ", QARV_UdpSocketMsgId::UDP_RELIEF_REQ)
        .constant("UDP_LOCK_FISH_NOTICE", QARV_UdpSocketMsgId::UDP_LOCK_FISH_NOTICE)
        .constant("UDP_BY_FISH_RISE_SYNC_NOTICE", QARV_UdpSocketMsgId::UDP_BY_FISH_RISE_SYNC_NOTICE)
        .constant("UDP_SKILL_STATUS_NOTICE", QARV_UdpSocketMsgId::UDP_SKILL_STATUS_NOTICE)
        .constant("UDP_FREEZE_REQ_MSG", QARV_UdpSocketMsgId::UDP_FREEZE_REQ_MSG)
        .constant("UDP_FREEZE_NET_REQ_MSG", QARV_UdpSocketMsgId::UDP_FREEZE_NET_REQ_MSG)
        .constant("UDP_CHANGE_BET_REQ", QARV_UdpSocketMsgId::UDP_CHANGE_BET_REQ)
        .constant("UDP_USE_EQUIPMENT_REQ", QARV_UdpSocketMsgId::UDP_USE_EQUIPMENT_REQ)
        .constant("UDP_SELECT_SEAT_REQ", QARV_UdpSocketMsgId::UDP_SELECT_SEAT_REQ)
        .constant("UDP_REALSE_FISH_REQ", QARV_UdpSocketMsgId::UDP_REALSE_FISH_REQ)
        .constant("UDP_BUY_PROP_REQ", QARV_UdpSocketMsgId::UDP_BUY_PROP_REQ)
        .constant("UDP_FORBID_RANDSWATCH_CREATE_FISH_NOTICE", QARV_UdpSocketMsgId::UDP_FORBID_RANDSWATCH_CREATE_FISH_NOTICE)
        .constant("UDP_CLEAR_FORBID_RANDSWATCH_CREATE_FISH_NOTICE", QARV_UdpSocketMsgId::UDP_CLEAR_FORBID_RANDSWATCH_CREATE_FISH_NOTICE)
        .constant("UDP_PLAYERNUM_INFLUENCE_FISHTYPE", QARV_UdpSocketMsgId::UDP_PLAYERNUM_INFLUENCE_FISHTYPE)
        .constant("UDP_PLAYERNUM_INFULUENCE_COEFFICIENT", QARV_UdpSocketMsgId::UDP_PLAYERNUM_INFULUENCE_COEFFICIENT)
        .constant("UDP_USE_EQUIPMENT_NOTICE", QARV_UdpSocketMsgId::UDP_USE_EQUIPMENT_NOTICE)
        .constant("UDP_GAME_CONF_SER", QARV_UdpSocketMsgId::UDP_GAME_CONF_SER)
        .constant("UDP_BLOOD_UPPER_LIMIT_NOTICE", QARV_UdpSocketMsgId::UDP_BLOOD_UPPER_LIMIT_NOTICE)
        .constant("UDP_GET_PROP_LIST_MSG", QARV_UdpSocketMsgId::UDP_GET_PROP_LIST_MSG)
        .constant("UDP_LRY_CD_GET_REQ_MSG", QARV_UdpSocketMsgId::UDP_LRY_CD_GET_REQ_MSG)
        .constant("UDP_UNLOCK_BET_MSG", QARV_UdpSocketMsgId::UDP_UNLOCK_BET_MSG);
    // The prefix of an id does not tell its class: UDP_LD_FISH_NOTICE is registered here and not
    // on QARV_UdpSocketMsgId, so a script has to read it from QARV_MainSocketMsgId. Ids of the two
    // classes are kept apart on purpose of lookup only; compare an id with constants of the class
    // it was read from, as nothing here keeps the numbers distinct between them.
    reg::Class<QARV_MainSocketMsgId>("QARV_MainSocketMsgId")
        .constant("GET_USER_SKILL_RES", QARV_MainSocketMsgId::GET_USER_SKILL_RES)
        .constant("GET_USER_PLANE_RES", QARV_MainSocketMsgId::GET_USER_PLANE_RES)
        .constant("USER_EXTRA_INFO_MSG", QARV_MainSocketMsgId::USER_EXTRA_INFO_MSG)
        .constant("ASK_ACCOUNT_INFO_REQ", QARV_MainSocketMsgId::ASK_ACCOUNT_INFO_REQ)
        .constant("PLAYER_EXTRA_INFO_MSG", QARV_MainSocketMsgId::PLAYER_EXTRA_INFO_MSG)
        .constant("ASK_ACCOUNT_INFO_RES", QARV_MainSocketMsgId::ASK_ACCOUNT_INFO_RES)
        .constant("QUICK_MATCH_NOTICE_MSG", QARV_MainSocketMsgId::QUICK_MATCH_NOTICE_MSG)
        .constant("QUICK_MATCH_PLAYER_NUM_MSG", QARV_MainSocketMsgId::QUICK_MATCH_PLAYER_NUM_MSG)
        .constant("QUICK_ESCAPE_REQ", QARV_MainSocketMsgId::QUICK_ESCAPE_REQ)
        .constant("GET_USER_WEAPON_RES", QARV_MainSocketMsgId::GET_USER_WEAPON_RES)
        .constant("GET_USER_EXTRA_INFO_RES", QARV_MainSocketMsgId::GET_USER_EXTRA_INFO_RES)
        .constant("USER_ADD_EQUIPMENT_RES", QARV_MainSocketMsgId::USER_ADD_EQUIPMENT_RES)
        .constant("RADIUS_USER_TASK_DAY_RES", QARV_MainSocketMsgId::RADIUS_USER_TASK_DAY_RES)
        .constant("SERVER_UDP_INFO_RES_MSG", QARV_MainSocketMsgId::SERVER_UDP_INFO_RES_MSG)
        .constant("SERVER_EXTRA_INFO_MSG", QARV_MainSocketMsgId::SERVER_EXTRA_INFO_MSG)
        .constant("RADIUS_GET_USER_PROP_RES", QARV_MainSocketMsgId::RADIUS_GET_USER_PROP_RES)
        .constant("UDP_LD_FISH_NOTICE", QARV_MainSocketMsgId::UDP_LD_FISH_NOTICE)
        .constant("RADIUS_FISH_MAIN_INFO_RES", QARV_MainSocketMsgId::RADIUS_FISH_MAIN_INFO_RES)
        .constant("CLIENT_REFRESH_MY_MSG", QARV_MainSocketMsgId::CLIENT_REFRESH_MY_MSG)
        .constant("SHOUT_INFO_MSG", QARV_MainSocketMsgId::SHOUT_INFO_MSG);
}

// Binds the packed-field helpers as static methods. Scripts call the very functions the C++ side
// uses, so a change to how a field is packed reaches both without a second copy of the bit work in
// script code. Changing a parameter or return type, however, also changes what scripts must pass
// or receive.
void bindPacked() {
    // Each function is bound by its plain address, which works only while its name has a single
    // overload. If one of them gains a second, the address becomes ambiguous and the line needs a
    // cast or a lambda with the wanted parameters.
    reg::Class<QARV_UdpPacked>("QARV_UdpPacked")
        .staticMethod("PackFish", &QARV_UdpPacked::PackFish)
        .staticMethod("FishType", &QARV_UdpPacked::FishType)
        .staticMethod("FishSubId", &QARV_UdpPacked::FishSubId)
        .staticMethod("FishMainId", &QARV_UdpPacked::FishMainId)
        .staticMethod("RandomMultiple", &QARV_UdpPacked::RandomMultiple)
        .staticMethod("HasExtraInfo", &QARV_UdpPacked::HasExtraInfo)
        .staticMethod("IsAwardPoolFish", &QARV_UdpPacked::IsAwardPoolFish)
        .staticMethod("SeatByte", &QARV_UdpPacked::SeatByte)
        .staticMethod("SeatOf", &QARV_UdpPacked::SeatOf)
        .staticMethod("ValueOf", &QARV_UdpPacked::ValueOf)
        .staticMethod("PosAndFishNum", &QARV_UdpPacked::PosAndFishNum)
        .staticMethod("PosOf", &QARV_UdpPacked::PosOf)
        .staticMethod("FishNumOf", &QARV_UdpPacked::FishNumOf)
        .staticMethod("FishNumDataLen", &QARV_UdpPacked::FishNumDataLen)
        .staticMethod("FishNumOfDataLen", &QARV_UdpPacked::FishNumOfDataLen)
        .staticMethod("MessageLenOf", &QARV_UdpPacked::MessageLenOf)
        .staticMethod("LoginResultOf", &QARV_UdpPacked::LoginResultOf)
        .staticMethod("ShowEffectOf", &QARV_UdpPacked::ShowEffectOf)
        .staticMethod("TollGateOf", &QARV_UdpPacked::TollGateOf)
        .staticMethod("SwatchOf", &QARV_UdpPacked::SwatchOf)
        .staticMethod("LineupOf", &QARV_UdpPacked::LineupOf)
        .staticMethod("TrackOf", &QARV_UdpPacked::TrackOf)
        .staticMethod("FrameOf", &QARV_UdpPacked::FrameOf)
        .staticMethod("SignedFrameOf", &QARV_UdpPacked::SignedFrameOf)
        .staticMethod("IsGodLampFish", &QARV_UdpPacked::IsGodLampFish)
        .staticMethod("IsBossArrival", &QARV_UdpPacked::IsBossArrival)
        .staticMethod("UseGunBetIndexOf", &QARV_UdpPacked::UseGunBetIndexOf)
        .staticMethod("ContinueFramesOf", &QARV_UdpPacked::ContinueFramesOf)
        .staticMethod("ImmuneBulletOf", &QARV_UdpPacked::ImmuneBulletOf)
        .staticMethod("FastTimesOf", &QARV_UdpPacked::FastTimesOf)
        .staticMethod("SlowTimesOf", &QARV_UdpPacked::SlowTimesOf)
        .staticMethod("StopOf", &QARV_UdpPacked::StopOf)
        .staticMethod("SpeStatusOf", &QARV_UdpPacked::SpeStatusOf);
}

// Registers each message record by one bindRecord call, which takes the type as template argument
// and the script name as string. The two are not tied together: a wrong string compiles and
// publishes the right layout under the wrong name, so copy both when adding a record. A record
// left out of this list gets no script name from this function, even if its message id is bound
// above.
void bindRecords() {
    // Nothing here links a record to a message id, so a script has to choose the matching pair
    // itself. The names do not follow one pattern either: QARV_UdpChangeGunReq carries Udp after
    // the game prefix, QARV_ChangeBetReq does not.
    bindRecord<QARV_UdpLoginReqDef>("QARV_UdpLoginReqDef");
    bindRecord<QARV_UdpPlayerExtraInfoDef>("QARV_UdpPlayerExtraInfoDef");
    bindRecord<QARV_UdpLoginResDef>("QARV_UdpLoginResDef");
    bindRecord<QARV_UdpFishInTollGateDef>("QARV_UdpFishInTollGateDef");
    bindRecord<QARV_PlayerExtraInfoNoticeDef>("QARV_PlayerExtraInfoNoticeDef");
    bindRecord<QARV_UdpHeartBeatNoticeDef>("QARV_UdpHeartBeatNoticeDef");
    bindRecord<QARV_UdpKeepAliveReqDef>("QARV_UdpKeepAliveReqDef");
    bindRecord<QARV_UdpShotFailedNotice>("QARV_UdpShotFailedNotice");
    bindRecord<QARV_UdpShotReqDef>("QARV_UdpShotReqDef");
    bindRecord<QARV_UdpShotNetReqDef>("QARV_UdpShotNetReqDef");
    bindRecord<QARV_UdpShotDeadFishInfoDef>("QARV_UdpShotDeadFishInfoDef");
    bindRecord<QARV_DeadFishExtraInfoDef>("QARV_DeadFishExtraInfoDef");
    bindRecord<QARV_UdpChangeGunReq>("QARV_UdpChangeGunReq");
    bindRecord<QARV_UdpPlayerLeaveNoticeDef>("QARV_UdpPlayerLeaveNoticeDef");
    bindRecord<QARV_UdpUseSkillMsgDef>("QARV_UdpUseSkillMsgDef");
    bindRecord<QARV_UdpLockFishDef>("QARV_UdpLockFishDef");
    bindRecord<QARV_UdpSkillStatusDef>("QARV_UdpSkillStatusDef");
    bindRecord<QARV_UdpUnlockBetDef>("QARV_UdpUnlockBetDef");
    bindRecord<QARV_UdpTollGateNoticeDef>("QARV_UdpTollGateNoticeDef");
    bindRecord<QARV_SpeFishCreateNoticeDef>("QARV_SpeFishCreateNoticeDef");
    bindRecord<QARV_FillFishCreateNoticeNodeDef>("QARV_FillFishCreateNoticeNodeDef");
    bindRecord<QARV_FillFishCreateNoticePackDef>("QARV_FillFishCreateNoticePackDef");
    bindRecord<QARV_UdpGameConfSer>("QARV_UdpGameConfSer");
    bindRecord<QARV_UdpUserPropMsgDef>("QARV_UdpUserPropMsgDef");
    bindRecord<QARV_FishShotHitGunDef>("QARV_FishShotHitGunDef");
    // Spelled Force here, while the player node's script method is FroceAccountReq. Scripts need
    // each name as registered.
    bindRecord<QARV_ForceAccountReq>("QARV_ForceAccountReq");
    // A different type from QARV_UdpFreezeReqDef further down, just as the freeze ids come as a
    // REQ and a NET_REQ constant. Take care not to swap the two in a script.
    bindRecord<QARV_UdpFreezeNetReqDef>("QARV_UdpFreezeNetReqDef");
    bindRecord<QARV_VirtualNetReq>("QARV_VirtualNetReq");
    bindRecord<QARV_FishStatusDisappearNoticeDef>("QARV_FishStatusDisappearNoticeDef");
    bindRecord<QARV_FishStatusAppearNoticeDef>("QARV_FishStatusAppearNoticeDef");
    // Written with a capital S in Swatch, unlike the Randswatch of the handler methods. The string
    // has to match exactly when a script looks the record up.
    bindRecord<QARV_ForbidRandSwatchCreateFish>("QARV_ForbidRandSwatchCreateFish");
    bindRecord<QARV_UdpBossAppearNoticeDef>("QARV_UdpBossAppearNoticeDef");
    bindRecord<QARV_ChangeBetReq>("QARV_ChangeBetReq");
    // This record and the next have no QARV_ prefix, so their script names do not show which game
    // they belong to. Before adding a record with such a general name, check that the string is
    // not already taken by another type.
    bindRecord<KillSpecialFishDetailhNoticeDef>("KillSpecialFishDetailhNoticeDef");
    bindRecord<FishRiseSyncNotice>("FishRiseSyncNotice");
    bindRecord<QARV_ServerUdpInfoRes>("QARV_ServerUdpInfoRes");
    bindRecord<QARV_ServerExtraInfoResDef>("QARV_ServerExtraInfoResDef");
    bindRecord<QARV_UserPropInfoResDef>("QARV_UserPropInfoResDef");
    bindRecord<QARV_FishMainInfoResDef>("QARV_FishMainInfoResDef");
    bindRecord<QARV_RefreshMyReq>("QARV_RefreshMyReq");
    bindRecord<QARV_RefreshMyRes>("QARV_RefreshMyRes");
    // Another name without the game prefix; the id bound for scripts under a similar name is
    // UDP_LD_FISH_NOTICE, on the main-socket class.
    bindRecord<LdFishNotice>("LdFishNotice");
    bindRecord<QARV_BullNoticeDef>("QARV_BullNoticeDef");
    bindRecord<QARV_BrokeReq>("QARV_BrokeReq");
    bindRecord<QARV_BuyPropReq>("QARV_BuyPropReq");
    bindRecord<QARV_ContinueShotNoticeDef>("QARV_ContinueShotNoticeDef");
    bindRecord<QARV_CurrentPlayerLevel>("QARV_CurrentPlayerLevel");
    bindRecord<QARV_LryChooseReq>("QARV_LryChooseReq");
    bindRecord<QARV_LryReq>("QARV_LryReq");
    bindRecord<QARV_UdpLryCdReq>("QARV_UdpLryCdReq");
    bindRecord<QARV_MissionStartNotice>("QARV_MissionStartNotice");
    bindRecord<QARV_MissionFinishNotice>("QARV_MissionFinishNotice");
    bindRecord<QARV_MyselfExtraRes>("QARV_MyselfExtraRes");
    bindRecord<QARV_PerformBombReq>("QARV_PerformBombReq");
    bindRecord<QARV_PickPropReq>("QARV_PickPropReq");
    bindRecord<QARV_ReleaseFishReq>("QARV_ReleaseFishReq");
    bindRecord<QARV_SelectSeatReq>("QARV_SelectSeatReq");
    bindRecord<QARV_ShoutReq>("QARV_ShoutReq");
    bindRecord<QARV_SlowDownFishReq>("QARV_SlowDownFishReq");
    bindRecord<QARV_UdpBombFishReq>("QARV_UdpBombFishReq");
    bindRecord<QARV_UdpBuyShotReqDef>("QARV_UdpBuyShotReqDef");
    bindRecord<QARV_UdpFreezeReqDef>("QARV_UdpFreezeReqDef");
    bindRecord<QARV_UdpMeleeAttackDef>("QARV_UdpMeleeAttackDef");
    bindRecord<QARV_UdpUpgradeAwardRes>("QARV_UdpUpgradeAwardRes");
    bindRecord<QARV_UseEquipmentNotice>("QARV_UseEquipmentNotice");
    bindRecord<QARV_UsePropReq>("QARV_UsePropReq");
    bindRecord<QARV_UseSkillNoticeDef>("QARV_UseSkillNoticeDef");
    // Not a short form of FishRiseSyncNotice: both are registered, as two types with two script
    // names.
    bindRecord<SyncNotice>("SyncNotice");
    bindRecord<KillSpecialFishBroadCast>("KillSpecialFishBroadCast");
    bindRecord<QARV_UserWeaponRes>("QARV_UserWeaponRes");
}

}  // namespace

// Call this before running scripts that use these names; until then the ids, helpers and records
// are not registered by this code.
void registerQARVUdpSocketMsgBindings() {
    // The string is the key under which the run is remembered, so it has to be unique among
    // runOnce users: a second block with the same key would be taken for a repeat and skipped. The
    // lambda captures nothing, as the bind functions need no input.
    reg::runOnce("Game_Logic.QARV.UdpSocketMsg", [] {
        bindIds();
        bindPacked();
        bindRecords();
        // Registered with its engine::Component base and no members of its own, so through this
        // entry scripts can name the type and use what the base offers, but none of its own
        // methods.
        reg::Class<QARV_UdpNetMsgConvert>("QARV_UdpNetMsgConvert").base<engine::Component>();
    });
}
