/*
 * Registers the fishing game's socket message types with the engine's binding registry: message id
 * constants, the helpers that split packed fields, the wire records and the convert component. One
 * public function runs the three bind steps and then adds the component, all under a single
 * run-once key. Every entry pairs a C++ name with a string, and the compiler checks only the C++
 * half, so a mistyped string still builds and registers the entry under the wrong name. Nothing
 * here sends, reads or dispatches a message.
 */
#include "Game_Logic/RIZoda1/Game/UdpSocketMsg/Bindings.h"

#include "Game_Logic/RIZoda1/Game/UdpSocketMsg/RiZoda1_MainSocketMsg.h"
#include "Game_Logic/RIZoda1/Game/UdpSocketMsg/RiZoda1_MainSocketMsgId.h"
#include "Game_Logic/RIZoda1/Game/UdpSocketMsg/RiZoda1_UdpNetMsgConvert.h"
#include "Game_Logic/RIZoda1/Game/UdpSocketMsg/RiZoda1_UdpPacked.h"
#include "Game_Logic/RIZoda1/Game/UdpSocketMsg/RiZoda1_UdpSocketMsgId.h"
#include "Game_Logic/RIZoda1/Game/UdpSocketMsg/RiZoda1_UdpSpareMsg.h"
#include "Game_Logic/RIZoda1/Game/UdpSocketMsg/RiZoda1_UdpTableMsg.h"
#include "PexaBase5/XRecordBinding.h"
#include "engine/lua/Bind.h"

namespace reg = engine::reg;

namespace {

// Registers the ids of the two sockets as named constants. The values come from the id classes and
// are not typed again, so changing a number there carries over by itself. Renaming does not: the
// C++ half then fails to build until it is corrected, but the string beside it stays as it was.
// Spellings such as UDP_REALSE_FISH_REQ and UDP_PLAYERNUM_INFULUENCE_COEFFICIENT match their C++
// names letter for letter and are part of what callers look up, so changing a string breaks
// whoever uses it.
void bindIds() {
    // The whole list is one chained statement that ends with the semicolon after
    // UDP_THROUGH_SHOT_OVER_NOTICE, so a new id goes before that. Order carries no meaning, since
    // each entry has its own name. An entry here only publishes a number and does not make a
    // handler run: the fish-status and forbidden-swatch ids are listed too, although no message id
    // reaches their handlers.
    reg::Class<RiZoda1_UdpSocketMsgId>("RiZoda1_UdpSocketMsgId")
        .constant("UDP_LOGIN_REQ_MSG", RiZoda1_UdpSocketMsgId::UDP_LOGIN_REQ_MSG)
        .constant("UDP_LOGIN_RES_MSG", RiZoda1_UdpSocketMsgId::UDP_LOGIN_RES_MSG)
        .constant("HEART_BEAT_NOTICE_MSG", RiZoda1_UdpSocketMsgId::HEART_BEAT_NOTICE_MSG)
        .constant("UDP_SHOT_FAILED_MSG", RiZoda1_UdpSocketMsgId::UDP_SHOT_FAILED_MSG)
        .constant("UDP_SHOT_REQ_MSG", RiZoda1_UdpSocketMsgId::UDP_SHOT_REQ_MSG)
        .constant("UDP_SHOT_NET_REQ_MSG", RiZoda1_UdpSocketMsgId::UDP_SHOT_NET_REQ_MSG)
        .constant("UDP_SHOT_BOX_REQ_MSG", RiZoda1_UdpSocketMsgId::UDP_SHOT_BOX_REQ_MSG)
        .constant("UDP_TOLL_GATE_NOTICE_MSG", RiZoda1_UdpSocketMsgId::UDP_TOLL_GATE_NOTICE_MSG)
        .constant("UDP_CHANGE_GUN_REQ_MSG", RiZoda1_UdpSocketMsgId::UDP_CHANGE_GUN_REQ_MSG)
        .constant("UDP_PLAYER_LEAVE", RiZoda1_UdpSocketMsgId::UDP_PLAYER_LEAVE)
        .constant("UDP_USE_SKILL_MSG", RiZoda1_UdpSocketMsgId::UDP_USE_SKILL_MSG)
        .constant("UDP_PLAYER_EXTRA_INFO_NOTICE", RiZoda1_UdpSocketMsgId::UDP_PLAYER_EXTRA_INFO_NOTICE)
        .constant("UDP_SPE_FISH_CREATE_NOTICE", RiZoda1_UdpSocketMsgId::UDP_SPE_FISH_CREATE_NOTICE)
        .constant("UDP_BOMB_FISH_REQ", RiZoda1_UdpSocketMsgId::UDP_BOMB_FISH_REQ)
        .constant("UDP_BOSS_APPEAR_NOTICE", RiZoda1_UdpSocketMsgId::UDP_BOSS_APPEAR_NOTICE)
        .constant("UDP_PHONE_AWARD_REQ", RiZoda1_UdpSocketMsgId::UDP_PHONE_AWARD_REQ)
        .constant("UDP_PHONE_AWARD_RES", RiZoda1_UdpSocketMsgId::UDP_PHONE_AWARD_RES)
        .constant("UDP_KEEP_ALIVE_REQ", RiZoda1_UdpSocketMsgId::UDP_KEEP_ALIVE_REQ)
        .constant("UDP_LOCK_FISH_NOTICE", RiZoda1_UdpSocketMsgId::UDP_LOCK_FISH_NOTICE)
        .constant("UDP_SKILL_STATUS_NOTICE", RiZoda1_UdpSocketMsgId::UDP_SKILL_STATUS_NOTICE)
        .constant("UDP_UPGRAD_AWARD_RES", RiZoda1_UdpSocketMsgId::UDP_UPGRAD_AWARD_RES)
        .constant("UDP_GAME_CONF_SER", RiZoda1_UdpSocketMsgId::UDP_GAME_CONF_SER)
        .constant("UDP_GET_PROP_LIST_MSG", RiZoda1_UdpSocketMsgId::UDP_GET_PROP_LIST_MSG)
        .constant("UDP_LRY_CD_GET_REQ_MSG", RiZoda1_UdpSocketMsgId::UDP_LRY_CD_GET_REQ_MSG)
        .constant("UDP_UNLOCK_BET_MSG", RiZoda1_UdpSocketMsgId::UDP_UNLOCK_BET_MSG)
        .constant("UDP_SHOUT_REQ", RiZoda1_UdpSocketMsgId::UDP_SHOUT_REQ)
        .constant("UDP_SLOW_DOWN_FISH_REQ", RiZoda1_UdpSocketMsgId::UDP_SLOW_DOWN_FISH_REQ)
        .constant("UDP_FAST_MATCH_RANK_NOTICE", RiZoda1_UdpSocketMsgId::UDP_FAST_MATCH_RANK_NOTICE)
        .constant("UDP_FAST_MATCH_TURN_OVER_NOTICE", RiZoda1_UdpSocketMsgId::UDP_FAST_MATCH_TURN_OVER_NOTICE)
        .constant("UDP_FAST_MATCH_RESULT_NOTICE", RiZoda1_UdpSocketMsgId::UDP_FAST_MATCH_RESULT_NOTICE)
        .constant("BUY_SHOT_REQ", RiZoda1_UdpSocketMsgId::BUY_SHOT_REQ)
        .constant("UDP_BROKE_REQ", RiZoda1_UdpSocketMsgId::UDP_BROKE_REQ)
        .constant("UDP_CHAT_REQ", RiZoda1_UdpSocketMsgId::UDP_CHAT_REQ)
        .constant("UDP_QUICK_EXTRA_INFO_NOTICE", RiZoda1_UdpSocketMsgId::UDP_QUICK_EXTRA_INFO_NOTICE)
        .constant("UDP_MYSELF_EXTRA_RES", RiZoda1_UdpSocketMsgId::UDP_MYSELF_EXTRA_RES)
        .constant("UDP_USE_PROP_REQ", RiZoda1_UdpSocketMsgId::UDP_USE_PROP_REQ)
        .constant("UDP_PICK_PROP_REQ", RiZoda1_UdpSocketMsgId::UDP_PICK_PROP_REQ)
        .constant("UDP_KICK_OUT_FISH_SERVER", RiZoda1_UdpSocketMsgId::UDP_KICK_OUT_FISH_SERVER)
        .constant("UDP_LIFE_BLOOD_NOTICE", RiZoda1_UdpSocketMsgId::UDP_LIFE_BLOOD_NOTICE)
        .constant("UDP_PLAYER_EXPRESSION_REQ", RiZoda1_UdpSocketMsgId::UDP_PLAYER_EXPRESSION_REQ)
        .constant("UDP_FISH_ATTACK_NOTICE", RiZoda1_UdpSocketMsgId::UDP_FISH_ATTACK_NOTICE)
        .constant("UDP_FISH_SHOT_HIT_GUN_REQ", RiZoda1_UdpSocketMsgId::UDP_FISH_SHOT_HIT_GUN_REQ)
        .constant("UDP_GUN_STATUS_DISAPPEAR_NOTICE", RiZoda1_UdpSocketMsgId::UDP_GUN_STATUS_DISAPPEAR_NOTICE)
        .constant("UDP_GUN_STATUS_APPEAR_NOTICE", RiZoda1_UdpSocketMsgId::UDP_GUN_STATUS_APPEAR_NOTICE)
        .constant("UDP_MELEE_ATTACK_REQ", RiZoda1_UdpSocketMsgId::UDP_MELEE_ATTACK_REQ)
        .constant("UDP_MELEE_ATTACK_NOTICE", RiZoda1_UdpSocketMsgId::UDP_MELEE_ATTACK_NOTICE)
        .constant("UDP_USE_SKILL_REQ", RiZoda1_UdpSocketMsgId::UDP_USE_SKILL_REQ)
        .constant("UDP_USE_SKILL_NOTICE", RiZoda1_UdpSocketMsgId::UDP_USE_SKILL_NOTICE)
        .constant("UDP_SUPPORT_REQ", RiZoda1_UdpSocketMsgId::UDP_SUPPORT_REQ)
        .constant("UDP_ELECTRIC_FISH_REQ", RiZoda1_UdpSocketMsgId::UDP_ELECTRIC_FISH_REQ)
        .constant("UDP_PLAYER_EXP_VALE_REQ_RES", RiZoda1_UdpSocketMsgId::UDP_PLAYER_EXP_VALE_REQ_RES)
        .constant("UDP_NEXT_UNLOCK_BET_REQ", RiZoda1_UdpSocketMsgId::UDP_NEXT_UNLOCK_BET_REQ)
        .constant("UDP_NEXT_UNLOCK_BET_NOTICE", RiZoda1_UdpSocketMsgId::UDP_NEXT_UNLOCK_BET_NOTICE)
        .constant("UDP_LRY_REQ", RiZoda1_UdpSocketMsgId::UDP_LRY_REQ)
        .constant("UDP_LRY_RES", RiZoda1_UdpSocketMsgId::UDP_LRY_RES)
        .constant("UDP_LRY_CD_READY_NOTICE", RiZoda1_UdpSocketMsgId::UDP_LRY_CD_READY_NOTICE)
        .constant("UDP_LRY_CHOOSE_REQ", RiZoda1_UdpSocketMsgId::UDP_LRY_CHOOSE_REQ)
        .constant("UDP_VIRTUAL_NET_REQ_RES", RiZoda1_UdpSocketMsgId::UDP_VIRTUAL_NET_REQ_RES)
        .constant("UDP_FISH_STATUS_DISAPPEAR_NOTICE", RiZoda1_UdpSocketMsgId::UDP_FISH_STATUS_DISAPPEAR_NOTICE)
        .constant("UDP_FISH_STATUS_APPEAR_NOTICE", RiZoda1_UdpSocketMsgId::UDP_FISH_STATUS_APPEAR_NOTICE)
        .constant("UDP_MATCH_REQ", RiZoda1_UdpSocketMsgId::UDP_MATCH_REQ)
        .constant("UDP_MATCH_RES", RiZoda1_UdpSocketMsgId::UDP_MATCH_RES)
        .constant("UDP_MATCH_STATUS_NOTICE", RiZoda1_UdpSocketMsgId::UDP_MATCH_STATUS_NOTICE)
        .constant("UDP_MATCH_SIGN_UP", RiZoda1_UdpSocketMsgId::UDP_MATCH_SIGN_UP)
        .constant("UDP_MATCH_USER_END_NOTICE", RiZoda1_UdpSocketMsgId::UDP_MATCH_USER_END_NOTICE)
        .constant("UDP_FORCEACCOUNT_REQ", RiZoda1_UdpSocketMsgId::UDP_FORCEACCOUNT_REQ)
        .constant("UDP_IL_CANCEL_NOTICE", RiZoda1_UdpSocketMsgId::UDP_IL_CANCEL_NOTICE)
        .constant("UDP_RELIEF_REQ", RiZoda1_UdpSocketMsgId::UDP_RELIEF_REQ)
        .constant("UDP_RELIEF_RES", RiZoda1_UdpSocketMsgId::UDP_RELIEF_RES)
        .constant("UDP_FREEZE_REQ_MSG", RiZoda1_UdpSocketMsgId::UDP_FREEZE_REQ_MSG)
        .constant("UDP_FREEZE_NET_REQ_MSG", RiZoda1_UdpSocketMsgId::UDP_FREEZE_NET_REQ_MSG)
        .constant("UDP_CHANGE_BET_REQ", RiZoda1_UdpSocketMsgId::UDP_CHANGE_BET_REQ)
        .constant("UDP_USE_EQUIPMENT_REQ", RiZoda1_UdpSocketMsgId::UDP_USE_EQUIPMENT_REQ)
        .constant("UDP_SELECT_SEAT_REQ", RiZoda1_UdpSocketMsgId::UDP_SELECT_SEAT_REQ)
        .constant("UDP_REALSE_FISH_REQ", RiZoda1_UdpSocketMsgId::UDP_REALSE_FISH_REQ)
        .constant("UDP_BUY_PROP_REQ", RiZoda1_UdpSocketMsgId::UDP_BUY_PROP_REQ)
        .constant("UDP_FORBID_RANDSWATCH_CREATE_FISH_NOTICE", RiZoda1_UdpSocketMsgId::UDP_FORBID_RANDSWATCH_CREATE_FISH_NOTICE)
        .constant("UDP_CLEAR_FORBID_RANDSWATCH_CREATE_FISH_NOTICE", RiZoda1_UdpSocketMsgId::UDP_CLEAR_FORBID_RANDSWATCH_CREATE_FISH_NOTICE)
        .constant("UDP_PLAYERNUM_INFLUENCE_FISHTYPE", RiZoda1_UdpSocketMsgId::UDP_PLAYERNUM_INFLUENCE_FISHTYPE)
        .constant("UDP_PLAYERNUM_INFULUENCE_COEFFICIENT", RiZoda1_UdpSocketMsgId::UDP_PLAYERNUM_INFULUENCE_COEFFICIENT)
        .constant("UDP_USE_EQUIPMENT_NOTICE", RiZoda1_UdpSocketMsgId::UDP_USE_EQUIPMENT_NOTICE)
        .constant("UDP_BLOOD_UPPER_LIMIT_NOTICE", RiZoda1_UdpSocketMsgId::UDP_BLOOD_UPPER_LIMIT_NOTICE)
        .constant("UDP_THROUGH_SHOT_OVER_NOTICE", RiZoda1_UdpSocketMsgId::UDP_THROUGH_SHOT_OVER_NOTICE);
    // The main socket has a class of its own, so its ids stay apart from the UDP ids and a number
    // may occur in both sets without a clash. A number is therefore meaningful only together with
    // the socket it belongs to, and a new id has to be added to the class of that socket.
    reg::Class<RiZoda1_MainSocketMsgId>("RiZoda1_MainSocketMsgId")
        .constant("GET_USER_SKILL_RES", RiZoda1_MainSocketMsgId::GET_USER_SKILL_RES)
        .constant("GET_USER_PLANE_RES", RiZoda1_MainSocketMsgId::GET_USER_PLANE_RES)
        .constant("USER_EXTRA_INFO_MSG", RiZoda1_MainSocketMsgId::USER_EXTRA_INFO_MSG)
        .constant("ASK_ACCOUNT_INFO_REQ", RiZoda1_MainSocketMsgId::ASK_ACCOUNT_INFO_REQ)
        .constant("PLAYER_EXTRA_INFO_MSG", RiZoda1_MainSocketMsgId::PLAYER_EXTRA_INFO_MSG)
        .constant("ASK_ACCOUNT_INFO_RES", RiZoda1_MainSocketMsgId::ASK_ACCOUNT_INFO_RES)
        .constant("QUICK_MATCH_NOTICE_MSG", RiZoda1_MainSocketMsgId::QUICK_MATCH_NOTICE_MSG)
        .constant("QUICK_MATCH_PLAYER_NUM_MSG", RiZoda1_MainSocketMsgId::QUICK_MATCH_PLAYER_NUM_MSG)
        .constant("QUICK_ESCAPE_REQ", RiZoda1_MainSocketMsgId::QUICK_ESCAPE_REQ)
        .constant("GET_USER_WEAPON_RES", RiZoda1_MainSocketMsgId::GET_USER_WEAPON_RES)
        .constant("GET_USER_EXTRA_INFO_RES", RiZoda1_MainSocketMsgId::GET_USER_EXTRA_INFO_RES)
        .constant("USER_ADD_EQUIPMENT_RES", RiZoda1_MainSocketMsgId::USER_ADD_EQUIPMENT_RES)
        .constant("RADIUS_USER_TASK_DAY_RES", RiZoda1_MainSocketMsgId::RADIUS_USER_TASK_DAY_RES)
        .constant("SERVER_UDP_INFO_RES_MSG", RiZoda1_MainSocketMsgId::SERVER_UDP_INFO_RES_MSG)
        .constant("SERVER_EXTRA_INFO_MSG", RiZoda1_MainSocketMsgId::SERVER_EXTRA_INFO_MSG)
        .constant("RADIUS_GET_USER_PROP_RES", RiZoda1_MainSocketMsgId::RADIUS_GET_USER_PROP_RES)
        .constant("RADIUS_FISH_MAIN_INFO_RES", RiZoda1_MainSocketMsgId::RADIUS_FISH_MAIN_INFO_RES)
        .constant("CLIENT_REFRESH_MY_MSG", RiZoda1_MainSocketMsgId::CLIENT_REFRESH_MY_MSG)
        .constant("SHOUT_INFO_MSG", RiZoda1_MainSocketMsgId::SHOUT_INFO_MSG);
}

// Publishes the packed-field helpers as static methods, callable without an object. Each is passed
// by its plain address, which works while the name has a single overload; a second overload would
// make the address ambiguous, and the entry would then need a cast that picks one. Parameter and
// return types are not repeated here, so a changed signature changes what callers of the binding
// must pass.
void bindPacked() {
    // These are the same functions the C++ message handlers use, so both sides split a field in
    // the same way and a layout change is made in one place. SeatOf and ValueOf, for instance,
    // take the seat and the result out of cResultAndPos in the use-skill message. A helper added
    // to the C++ class stays unknown to the registry until it gets a line here.
    reg::Class<RiZoda1_UdpPacked>("RiZoda1_UdpPacked")
        .staticMethod("SeatByte", &RiZoda1_UdpPacked::SeatByte)
        .staticMethod("SeatOf", &RiZoda1_UdpPacked::SeatOf)
        .staticMethod("ValueOf", &RiZoda1_UdpPacked::ValueOf)
        .staticMethod("PackFish", &RiZoda1_UdpPacked::PackFish)
        .staticMethod("PackFishWithType", &RiZoda1_UdpPacked::PackFishWithType)
        .staticMethod("FishMainId", &RiZoda1_UdpPacked::FishMainId)
        .staticMethod("FishSubId", &RiZoda1_UdpPacked::FishSubId)
        .staticMethod("FishTypeOf", &RiZoda1_UdpPacked::FishTypeOf)
        .staticMethod("HasDropInfo", &RiZoda1_UdpPacked::HasDropInfo)
        .staticMethod("IsPoolShare", &RiZoda1_UdpPacked::IsPoolShare)
        .staticMethod("PosAndFishNum", &RiZoda1_UdpPacked::PosAndFishNum)
        .staticMethod("PosOf", &RiZoda1_UdpPacked::PosOf)
        .staticMethod("FishNumOf", &RiZoda1_UdpPacked::FishNumOf)
        .staticMethod("KilledFishType", &RiZoda1_UdpPacked::KilledFishType)
        .staticMethod("KilledFishMultiple", &RiZoda1_UdpPacked::KilledFishMultiple)
        .staticMethod("KilledFishDelay", &RiZoda1_UdpPacked::KilledFishDelay)
        .staticMethod("RageSecondsOf", &RiZoda1_UdpPacked::RageSecondsOf)
        .staticMethod("MultiBarrelSecondsOf", &RiZoda1_UdpPacked::MultiBarrelSecondsOf)
        .staticMethod("LockSecondsOf", &RiZoda1_UdpPacked::LockSecondsOf)
        .staticMethod("FramesOfSeconds", &RiZoda1_UdpPacked::FramesOfSeconds)
        .staticMethod("FishNumDataLen", &RiZoda1_UdpPacked::FishNumDataLen)
        .staticMethod("FishNumOfDataLen", &RiZoda1_UdpPacked::FishNumOfDataLen)
        .staticMethod("MessageLenOf", &RiZoda1_UdpPacked::MessageLenOf)
        .staticMethod("LoginResultOf", &RiZoda1_UdpPacked::LoginResultOf)
        .staticMethod("ShowEffectOf", &RiZoda1_UdpPacked::ShowEffectOf)
        .staticMethod("TollGateOf", &RiZoda1_UdpPacked::TollGateOf)
        .staticMethod("SwatchOf", &RiZoda1_UdpPacked::SwatchOf)
        .staticMethod("LineupOf", &RiZoda1_UdpPacked::LineupOf)
        .staticMethod("TrackOf", &RiZoda1_UdpPacked::TrackOf)
        .staticMethod("FrameOf", &RiZoda1_UdpPacked::FrameOf)
        .staticMethod("IsGodLampFish", &RiZoda1_UdpPacked::IsGodLampFish)
        .staticMethod("IsBossArrival", &RiZoda1_UdpPacked::IsBossArrival)
        .staticMethod("UseGunBetIndexOf", &RiZoda1_UdpPacked::UseGunBetIndexOf)
        .staticMethod("BombPosAndNum", &RiZoda1_UdpPacked::BombPosAndNum);
}

// Registers one record type per line, with the type as the template argument and its name as the
// string. No fields are listed, so what a record exposes follows from its type and not from this
// list. The two halves of a line must name the same record: with a copied line whose string was
// not changed, the code would still build but register one type under another's name. The C++
// handlers use the record types directly and do not depend on these names.
void bindRecords() {
    bindRecord<RiZoda1_UdpPlayerExtraInfoDef>("RiZoda1_UdpPlayerExtraInfoDef");
    bindRecord<RiZoda1_UdpLoginReqDef>("RiZoda1_UdpLoginReqDef");
    bindRecord<RiZoda1_UdpLoginResDef>("RiZoda1_UdpLoginResDef");
    bindRecord<RiZoda1_UdpFishInTollGateDef>("RiZoda1_UdpFishInTollGateDef");
    bindRecord<RiZoda1_UdpHeartBeatNoticeDef>("RiZoda1_UdpHeartBeatNoticeDef");
    bindRecord<RiZoda1_UdpShotFailedNotice>("RiZoda1_UdpShotFailedNotice");
    bindRecord<RiZoda1_UdpShotReqDef>("RiZoda1_UdpShotReqDef");
    bindRecord<RiZoda1_UdpShotNetReqDef>("RiZoda1_UdpShotNetReqDef");
    bindRecord<RiZoda1_UdpShotDeadFishInfoDef>("RiZoda1_UdpShotDeadFishInfoDef");
    bindRecord<RiZoda1_DeadFishExtraInfoDef>("RiZoda1_DeadFishExtraInfoDef");
    // Registered with its fields still packed: cShowEffect holds both the effect and the stage,
    // and cTGSwatchAndLineup holds both swatch and lineup. A reader of the record needs
    // ShowEffectOf, TollGateOf, SwatchOf and LineupOf from bindPacked to get the four values.
    bindRecord<RiZoda1_UdpTollGateNoticeDef>("RiZoda1_UdpTollGateNoticeDef");
    bindRecord<RiZoda1_UdpChangeGunReq>("RiZoda1_UdpChangeGunReq");
    bindRecord<RiZoda1_UdpPlayerLeaveNoticeDef>("RiZoda1_UdpPlayerLeaveNoticeDef");
    bindRecord<RiZoda1_UdpUseSkillMsgDef>("RiZoda1_UdpUseSkillMsgDef");
    bindRecord<RiZoda1_PlayerExtraInfoNoticeDef>("RiZoda1_PlayerExtraInfoNoticeDef");
    // The track and the current frame share iTrackAndFrame, to be split with TrackOf and FrameOf,
    // while iExtraInfo is tested with IsGodLampFish and IsBossArrival. The create frame has its
    // own field and needs no helper.
    bindRecord<RiZoda1_SpeFishCreateNoticeDef>("RiZoda1_SpeFishCreateNoticeDef");
    // The boss arrival has two layouts, and both are registered whatever game is running, because
    // nothing here looks at the game id. The choice falls to the reader: handleBossAppearNotice
    // takes the stone layout, registered next, for game 56 and this one for all others.
    bindRecord<RiZoda1_UdpBossAppearNoticeDef>("RiZoda1_UdpBossAppearNoticeDef");
    bindRecord<RiZoda1_UdpStoneBossAppearNoticeDef>("RiZoda1_UdpStoneBossAppearNoticeDef");
    bindRecord<RiZoda1_UdpLockFishDef>("RiZoda1_UdpLockFishDef");
    bindRecord<RiZoda1_UdpSkillStatusDef>("RiZoda1_UdpSkillStatusDef");
    bindRecord<RiZoda1_UdpGameConfSer>("RiZoda1_UdpGameConfSer");
    bindRecord<RiZoda1_UdpUserPropMsgDef>("RiZoda1_UdpUserPropMsgDef");
    bindRecord<RiZoda1_UdpThroughShotOverNotice>("RiZoda1_UdpThroughShotOverNotice");
    bindRecord<RiZoda1_UdpUnlockBetDef>("RiZoda1_UdpUnlockBetDef");
    bindRecord<RiZoda1_FishShotHitGunDef>("RiZoda1_FishShotHitGunDef");
    bindRecord<RiZoda1_UdpMeleeAttackDef>("RiZoda1_UdpMeleeAttackDef");
    bindRecord<RiZoda1_UdpBombFishReq>("RiZoda1_UdpBombFishReq");
    bindRecord<RiZoda1_ForceAccountReq>("RiZoda1_ForceAccountReq");
    bindRecord<RiZoda1_UdpKeepAliveReqDef>("RiZoda1_UdpKeepAliveReqDef");
    bindRecord<RiZoda1_UdpFreezeNetReqDef>("RiZoda1_UdpFreezeNetReqDef");
    bindRecord<RiZoda1_BrokeReq>("RiZoda1_BrokeReq");
    bindRecord<RiZoda1_BuyPropReq>("RiZoda1_BuyPropReq");
    bindRecord<RiZoda1_ChangeBetReq>("RiZoda1_ChangeBetReq");
    bindRecord<RiZoda1_CurrentPlayerLevel>("RiZoda1_CurrentPlayerLevel");
    // This record and the two after it belong to notices whose handlers no message id reaches.
    // They are registered all the same, so their types can be used by name.
    bindRecord<RiZoda1_FishStatusAppearNoticeDef>("RiZoda1_FishStatusAppearNoticeDef");
    bindRecord<RiZoda1_FishStatusDisappearNoticeDef>("RiZoda1_FishStatusDisappearNoticeDef");
    bindRecord<RiZoda1_ForbidRandSwatchCreateFish>("RiZoda1_ForbidRandSwatchCreateFish");
    bindRecord<RiZoda1_LryChooseReq>("RiZoda1_LryChooseReq");
    bindRecord<RiZoda1_LryReq>("RiZoda1_LryReq");
    bindRecord<RiZoda1_MissionFinishNotice>("RiZoda1_MissionFinishNotice");
    bindRecord<RiZoda1_MissionStartNotice>("RiZoda1_MissionStartNotice");
    bindRecord<RiZoda1_MyselfExtraRes>("RiZoda1_MyselfExtraRes");
    bindRecord<RiZoda1_PickPropReq>("RiZoda1_PickPropReq");
    bindRecord<RiZoda1_ReleaseFishReq>("RiZoda1_ReleaseFishReq");
    bindRecord<RiZoda1_SelectSeatReq>("RiZoda1_SelectSeatReq");
    bindRecord<RiZoda1_ShoutReq>("RiZoda1_ShoutReq");
    bindRecord<RiZoda1_SlowDownFishReq>("RiZoda1_SlowDownFishReq");
    bindRecord<RiZoda1_UdpBuyShotReqDef>("RiZoda1_UdpBuyShotReqDef");
    // The request the freeze-shot handler reads, with the seat, the shot id and an extra value.
    // RiZoda1_UdpFreezeNetReqDef above is a separate record, so the two names must not be
    // exchanged.
    bindRecord<RiZoda1_UdpFreezeReqDef>("RiZoda1_UdpFreezeReqDef");
    bindRecord<RiZoda1_UdpLryCdReq>("RiZoda1_UdpLryCdReq");
    bindRecord<RiZoda1_UdpPhoneAwardReq>("RiZoda1_UdpPhoneAwardReq");
    bindRecord<RiZoda1_UdpPhoneAwardRes>("RiZoda1_UdpPhoneAwardRes");
    bindRecord<RiZoda1_UdpUpgradeAwardRes>("RiZoda1_UdpUpgradeAwardRes");
    bindRecord<RiZoda1_UseEquipmentNotice>("RiZoda1_UseEquipmentNotice");
    bindRecord<RiZoda1_UsePropReq>("RiZoda1_UsePropReq");
    bindRecord<RiZoda1_UseSkillNoticeDef>("RiZoda1_UseSkillNoticeDef");
    bindRecord<RiZoda1_VirtualNetReq>("RiZoda1_VirtualNetReq");
    bindRecord<RiZoda1_ServerUdpInfoRes>("RiZoda1_ServerUdpInfoRes");
    bindRecord<RiZoda1_ServerExtraInfoResDef>("RiZoda1_ServerExtraInfoResDef");
    bindRecord<RiZoda1_UserPropInfoResDef>("RiZoda1_UserPropInfoResDef");
    bindRecord<RiZoda1_FishMainInfoResDef>("RiZoda1_FishMainInfoResDef");
    bindRecord<RiZoda1_RefreshMyReq>("RiZoda1_RefreshMyReq");
    bindRecord<RiZoda1_RefreshMyRes>("RiZoda1_RefreshMyRes");
    bindRecord<RiZoda1_BullNoticeDef>("RiZoda1_BullNoticeDef");
    bindRecord<RiZoda1_UserWeaponRes>("RiZoda1_UserWeaponRes");
    // Opens a class that bindRecord has already registered above, to add two member functions that
    // the record line has no place for. The type and the string must be the same in both places,
    // or the methods would land under a different name from the record itself. Other records get
    // no methods here, so a record with functions of its own needs a block like this one after its
    // bindRecord line.
    reg::Class<RiZoda1_DeadFishExtraInfoDef>("RiZoda1_DeadFishExtraInfoDef")
        .method("Clear", &RiZoda1_DeadFishExtraInfoDef::Clear)
        .method("CopyFrom", &RiZoda1_DeadFishExtraInfoDef::CopyFrom);
}

}  // namespace

// The only function here visible outside, because the bind steps sit in an unnamed namespace. It
// has to run before anything looks up one of these names; until then none of them has been
// registered from here.
void registerRiZoda1UdpSocketMsgBindings() {
    // The string is the key by which runOnce knows this group, so repeated calls do not register
    // everything again. Another group of bindings needs a different key. The lambda captures
    // nothing and so depends on no state of the caller.
    reg::runOnce("Game_Logic.RIZoda1.UdpSocketMsg", [] {
        bindIds();
        bindPacked();
        bindRecords();
        // Unlike the types above, this one is registered with a base, engine::Component, and with
        // no constants or methods of its own. Its C++ class must therefore really derive from
        // engine::Component, and a member added to it has to be bound here before it can be
        // reached by name.
        reg::Class<RiZoda1_UdpNetMsgConvert>("RiZoda1_UdpNetMsgConvert").base<engine::Component>();
    });
}
