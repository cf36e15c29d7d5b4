/*
 * Builds the script surface of the Qelt game by giving C++ classes, records, constants and static
 * fields the names that scripts look up. registerQeltBindings is the entry point: it brings in the
 * base library, adds a reset hook and runs the bind functions in a fixed order. That order puts
 * records and base classes ahead of the classes that use them, such as the timer classes before
 * the sound player and the game screen. The strings are the contract with the scripts: a C++
 * member can be renamed while its string stays, but a changed string breaks the scripts that use
 * it.
 */
#include "Game_Logic/Qelt/Bindings.h"

#include "Game_Logic/Utils/PlayerBindings.h"

#include "Game_Logic/Qelt/CdLayer/QELT_ActLayer.h"
#include "Game_Logic/Qelt/CdLayer/QELT_CdLayers.h"
#include "Game_Logic/Qelt/CdLayer/QELT_OtherHandCd.h"
#include "Game_Logic/Qelt/CdLayer/QELT_SelfHandCd.h"
#include "Game_Logic/Qelt/Game/QELT_CdMj.h"
#include "Game_Logic/Qelt/Game/QELT_GameUI.h"
#include "Game_Logic/Qelt/Game/QELT_SendCd.h"
#include "Game_Logic/Qelt/Game/QELT_SpriteCdManage.h"
#include "Game_Logic/Qelt/QELT_Define.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "PexaBase5/SpriteAtlas/SpriteAtlas.h"
#include "Game_Logic/Qelt/Qelt_GlobalData.h"
#include "Game_Logic/Qelt/Qelt_Loader.h"
#include "Game_Logic/Qelt/Qelt_LogicRunner.h"
#include "Game_Logic/Qelt/QELT_GameData.h"
#include "Game_Logic/Qelt/QELT_JudgeCd.h"
#include "Game_Logic/Qelt/QELT_PT.h"
#include "Game_Logic/Qelt/QELT_Sound.h"
#include "Game_Logic/Qelt/Qelt_MsgHandler.h"
#include "Game_Logic/Qelt/Qelt_MsgIds.h"
#include "Game_Logic/Qelt/Qelt_TimerHelper.h"
#include "PexaBase5/Bindings.h"
#include "PexaBase5/XRecordBinding.h"
#include "engine/core/EngineHost.h"
#include "engine/lua/Bind.h"

namespace reg = engine::reg;

namespace {

// Registers the message ids, then the record types, then the handler class and the tile number
// conversions. A new message takes up to three edits here: its id, its record and its handler
// method.
void bindMessages() {
    using I = Qelt_MsgIds;
    // Each id is handed over as a value next to its script name, so scripts and C++ work with the
    // same number. The compiler does not compare the string with the member behind it, so a line
    // copied and only half changed still builds and gives scripts a wrong id.
    reg::Class<Qelt_MsgIds>("Qelt_MsgIds")
        .constant("YZ_READY_REQ", I::YZ_READY_REQ)
        .constant("USE_SEE_CD_ITEM_REQ_MSG", I::USE_SEE_CD_ITEM_REQ_MSG)
        .constant("USE_SEE_CD_ITEM_RES_MSG", I::USE_SEE_CD_ITEM_RES_MSG)
        .constant("QELT_INFO_NOTICE_MSG", I::QELT_INFO_NOTICE_MSG)
        .constant("MJ_DEAL_SERVER_MSG", I::MJ_DEAL_SERVER_MSG)
        .constant("CHANGE_MJ_REQ_MSG", I::CHANGE_MJ_REQ_MSG)
        .constant("CHANGE_MJ_RES_MSG", I::CHANGE_MJ_RES_MSG)
        .constant("MOPAI_REQ_MSG", I::MOPAI_REQ_MSG)
        .constant("SEND_MJ_SERVER_MSG", I::SEND_MJ_SERVER_MSG)
        .constant("SEND_MJ_REQ_MSG", I::SEND_MJ_REQ_MSG)
        .constant("SEND_MJ_NOTICE_MSG", I::SEND_MJ_NOTICE_MSG)
        .constant("SO_MJ_SERVER_MGS", I::SO_MJ_SERVER_MGS)
        .constant("SO_MJ_REQ_MSG", I::SO_MJ_REQ_MSG)
        .constant("CHEA_REQ_MSG", I::CHEA_REQ_MSG)
        .constant("CHEA_NOTICE_MSG", I::CHEA_NOTICE_MSG)
        .constant("PEN_REQ_MSG", I::PEN_REQ_MSG)
        .constant("PEN_NOTICE_MSG", I::PEN_NOTICE_MSG)
        .constant("GUN_REQ_MSG", I::GUN_REQ_MSG)
        .constant("GUN_NOTICE_MSG", I::GUN_NOTICE_MSG)
        .constant("WHO_PAI_REQ_MSG", I::WHO_PAI_REQ_MSG)
        .constant("SPC_SERVER_MSG", I::SPC_SERVER_MSG)
        .constant("HAIDI_GAME_SERVER", I::HAIDI_GAME_SERVER)
        .constant("DUIHUA_GAME_SERVER", I::DUIHUA_GAME_SERVER)
        .constant("RESULT_SERVER_MSG", I::RESULT_SERVER_MSG)
        .constant("FLUSH_HD_CD_SERVER_MSG", I::FLUSH_HD_CD_SERVER_MSG)
        .constant("PEI_PAI_REQ_MSG", I::PEI_PAI_REQ_MSG)
        .constant("LISTEN_CD_SERVER", I::LISTEN_CD_SERVER)
        .constant("AGAIN_LOGIN_RES_MSG", I::AGAIN_LOGIN_RES_MSG);

    // The start information, and the records the round data holds.
    bindRecord<CPGCdInfoDef>("CPGCdInfoDef");
    // The template argument picks the record type and the string is the name scripts see. Both are
    // written by hand, so a mismatch compiles and shows up only in a script.
    bindRecord<MjCds13>("MjCds13");
    // SetStartInfo takes this record whole, so it is bound before bindRoundData offers the
    // m_msgStart property.
    bindRecord<QeltInfoNoticeDef>("QeltInfoNoticeDef");
    bindRecord<SendMjServerMsgDef>("SendMjServerMsgDef");
    bindRecord<SpcSeverMsgDef>("SpcSeverMsgDef");
    bindRecord<SpcChiInfoDef>("SpcChiInfoDef");
    bindRecord<SpcPenInfoDef>("SpcPenInfoDef");
    bindRecord<SpcGunInfoDef>("SpcGunInfoDef");
    bindRecord<SpcTingInfoDef>("SpcTingInfoDef");
    bindRecord<DuiHuaGameSeverDef>("DuiHuaGameSeverDef");
    bindRecord<HaiDiGameServerDef>("HaiDiGameServerDef");
    bindRecord<ResultServerMsgDef>("ResultServerMsgDef");
    bindRecord<FlushHDCdServerDef>("FlushHDCdServerDef");

    using H = Qelt_MsgHandler;
    // The single handle methods are bound beside HandleMsg, so a script can call one handler
    // directly. They are member pointers and need the object from GetInst, while GetInst, Close
    // and getClientMsgHead are called on the class. Adding a C++ overload to a method bound this
    // way makes &H::name ambiguous; that entry then needs a lambda or a cast. The same holds for
    // the other classes bound below.
    reg::Class<H>("Qelt_MsgHandler")
        .staticMethod("GetInst", [] { return H::GetInst(); })
        .staticMethod("Close", [] { H::Close(); })
        .method("HandleMsg", &H::HandleMsg)
        .method("handleUseSeeCdItemRes", &H::handleUseSeeCdItemRes)
        .method("handleQeltInfoNotice", &H::handleQeltInfoNotice)
        .method("handleDealSever", &H::handleDealSever)
        .method("handleChangeMjRes", &H::handleChangeMjRes)
        .method("handleSendMjServer", &H::handleSendMjServer)
        .method("handleSendMjNotice", &H::handleSendMjNotice)
        .method("handleSoMjSever", &H::handleSoMjSever)
        .method("handleCheaNotice", &H::handleCheaNotice)
        .method("handlePenNotice", &H::handlePenNotice)
        .method("handleGunNotice", &H::handleGunNotice)
        .method("handleSpcSever", &H::handleSpcSever)
        .method("handleHaiDiGameSever", &H::handleHaiDiGameSever)
        .method("handleDuiHuaGameServer", &H::handleDuiHuaGameServer)
        .method("handleResultServer", &H::handleResultServer)
        .method("handleFlushHdCdServer", &H::handleFlushHdCdServer)
        .method("handleListenCdSever", &H::handleListenCdSever)
        .method("handleAgainLoginRes", &H::handleAgainLoginRes)
        .method("handle", &H::handle)
        .staticMethod("getClientMsgHead", [](int32_t type) { return H::getClientMsgHead(type); })
        .method("sendChangeMjReq", &H::sendChangeMjReq)
        .method("sendMoPaiReq", &H::sendMoPaiReq)
        .method("sendSendMjReq", &H::sendSendMjReq)
        .method("sendSoMjReq", &H::sendSoMjReq)
        .method("sendCheaReq", &H::sendCheaReq)
        .method("sendPenReq", &H::sendPenReq)
        .method("sendGunReq", &H::sendGunReq)
        .method("sendWhoPaiReq", &H::sendWhoPaiReq);

    // Both conversions take an int32_t, the char side included, so a script passes a character
    // code as a number and not a one-letter string.
    reg::Class<QELT_JudgeCd>("QELT_JudgeCd")
        .staticMethod("MakeCdNumToChar", [](int32_t n) { return QELT_JudgeCd::MakeCdNumToChar(n); })
        .staticMethod("MakeCharToCdNum", [](int32_t c) { return QELT_JudgeCd::MakeCharToCdNum(c); });
}

// Registers the round state, the limits, the points and the timer classes. It has to run before
// bindSound and bindGameUi, because QELT_Sound names Qelt_TimerHelper as its base and QELT_GameUI
// names Qelt_BaseLayer.
void bindRoundData() {
    using D = QELT_GameData;
    // Fields are bound by member address, so a script assignment changes the live round data with
    // no setter in between. m_msgStart is different: it is a property whose assignment calls
    // SetStartInfo with a whole QeltInfoNoticeDef. Its getter returns by value, so to change one
    // part a script reads the record, edits it and assigns it back. The bet index has no field
    // entry and is reached through GetBetIndex and SetBetIndex.
    reg::Class<D>("QELT_GameData")
        .constant("PS_WAIT_USERINFO", D::PS_WAIT_USERINFO)
        .constant("PS_WAIT_DESK", D::PS_WAIT_DESK)
        .constant("PS_WAIT_READY", D::PS_WAIT_READY)
        .constant("PS_WAIT_DEAL", D::PS_WAIT_DEAL)
        .constant("PS_WAIT_FIRST_CHANGE", D::PS_WAIT_FIRST_CHANGE)
        .constant("PS_WAIT_CHECK", D::PS_WAIT_CHECK)
        .constant("PS_WAIT_SEND", D::PS_WAIT_SEND)
        .constant("PS_WAIT_COMP_CHECK", D::PS_WAIT_COMP_CHECK)
        .constant("PS_WAIT_COMP_SEND", D::PS_WAIT_COMP_SEND)
        .constant("PS_WAIT_SO_MJ", D::PS_WAIT_SO_MJ)
        .constant("PS_DUI_HUA_GAME", D::PS_DUI_HUA_GAME)
        .constant("PS_HAI_DI_GAME", D::PS_HAI_DI_GAME)
        .constant("PS_GAME_END", D::PS_GAME_END)
        .constant("SPC_CHEA", D::SPC_CHEA)
        .constant("SPC_PON", D::SPC_PON)
        .constant("SPC_GUN", D::SPC_GUN)
        .constant("SPC_LISTEN", D::SPC_LISTEN)
        .constant("SPC_WHO", D::SPC_WHO)
        .constant("SPC_QIANG_WHO", D::SPC_QIANG_WHO)
        .staticMethod("GetInst", [] { return D::GetInst(); })
        .staticMethod("Close", [] { D::Close(); })
        .field("m_cSoundOpen", &D::m_cSoundOpen)
        .field("m_iStatu", &D::m_iStatu)
        .field("m_cSendType", &D::m_cSendType)
        .field("m_cLastSendMj", &D::m_cLastSendMj)
        .field("m_cLastTakeMj", &D::m_cLastTakeMj)
        .field("m_cUserListenFlag", &D::m_cUserListenFlag)
        .field("m_cUserListenCds", &D::m_cUserListenCds)
        .field("m_cCompListenFlag", &D::m_cCompListenFlag)
        .field("m_cCompListenCds", &D::m_cCompListenCds)
        .field("m_vcBaiPai", &D::m_vcBaiPai)
        .prop("m_msgStart", [](const D& d) { return d.StartInfo(); },
              [](D& d, const QeltInfoNoticeDef& m) { d.SetStartInfo(m); })
        .field("m_msgSendCdSever", &D::m_msgSendCdSever)
        .field("m_spcServer", &D::m_spcServer)
        .field("m_spcChi", &D::m_spcChi)
        .field("m_spcPen", &D::m_spcPen)
        .field("m_spcGun", &D::m_spcGun)
        .field("m_spcTing", &D::m_spcTing)
        .field("m_msgDuiHua", &D::m_msgDuiHua)
        .field("m_msgHaiDi", &D::m_msgHaiDi)
        .field("m_msgResult", &D::m_msgResult)
        .field("m_msgFlushHDCd", &D::m_msgFlushHDCd)
        .field("m_cHasDuiHua", &D::m_cHasDuiHua)
        .field("m_cHasHaiDi", &D::m_cHasHaiDi)
        .field("m_bAgainLogin", &D::m_bAgainLogin)
        .field("m_cCompCd", &D::m_cCompCd)
        .field("m_compCpgCd", &D::m_compCpgCd)
        .field("m_cUserCd", &D::m_cUserCd)
        .field("m_userCpgCd", &D::m_userCpgCd)
        .field("m_cSendCdComp", &D::m_cSendCdComp)
        .field("m_cSendCdUser", &D::m_cSendCdUser)
        .field("m_cUserListenCdIndex", &D::m_cUserListenCdIndex)
        .field("m_cCompListenCdIndex", &D::m_cCompListenCdIndex)
        .method("Init", &D::Init)
        .method("InitGame", &D::InitGame)
        .method("CleanSpecialInfo", &D::CleanSpecialInfo)
        .method("IsBaoPai", &D::IsBaoPai)
        .method("GetBetIndex", &D::GetBetIndex)
        .method("SetBetIndex", &D::SetBetIndex)
        .method("GetBetPoint", &D::GetBetPoint)
        .method("GetBetPointByBetIndex", &D::GetBetPointByBetIndex);

    // Exposes three limits and nothing else, so scripts use the class as a table of numbers and
    // need no object of it.
    reg::Class<QELT_Define>("QELT_Define")
        .constant("MAX_PLAY_NUM", QELT_Define::MAX_PLAY_NUM)
        .constant("MAX_HAND_MJ", QELT_Define::MAX_HAND_MJ)
        .constant("MAX_SEND_MJ", QELT_Define::MAX_SEND_MJ);

    // The g_pt entries take the address of each static, so scripts and C++ share one copy of the
    // value and a write on either side is seen by the other. AddPoint takes both pairs by const
    // reference and returns the result, so moving a point by a gap leaves the point and the gap as
    // they were.
    reg::Class<QELT_PT>("QELT_PT")
        .staticField("g_ptHandCdBegin", &QELT_PT::g_ptHandCdBegin)
        .staticField("g_ptHandCdGap", &QELT_PT::g_ptHandCdGap)
        .staticField("g_ptCPGCdBegin", &QELT_PT::g_ptCPGCdBegin)
        .staticField("g_ptCPGCdGap", &QELT_PT::g_ptCPGCdGap)
        .staticField("g_ptCPGCdTopGap", &QELT_PT::g_ptCPGCdTopGap)
        .staticField("g_ptCPGGap", &QELT_PT::g_ptCPGGap)
        .staticField("g_ptCPGEndGap", &QELT_PT::g_ptCPGEndGap)
        .staticField("g_ptHuCdBegin", &QELT_PT::g_ptHuCdBegin)
        .staticField("g_ptHuCdGap", &QELT_PT::g_ptHuCdGap)
        .staticField("g_ptLastCdGap", &QELT_PT::g_ptLastCdGap)
        .staticField("g_ptSendCdGap", &QELT_PT::g_ptSendCdGap)
        .staticField("g_ptSendCdRowGap", &QELT_PT::g_ptSendCdRowGap)
        .staticField("g_ptBaoCdBegin", &QELT_PT::g_ptBaoCdBegin)
        .staticField("g_ptBaoCdGap", &QELT_PT::g_ptBaoCdGap)
        .staticField("g_ptHaiDiCdBegin", &QELT_PT::g_ptHaiDiCdBegin)
        .staticField("g_ptHaiDiCdGap", &QELT_PT::g_ptHaiDiCdGap)
        .staticMethod("AddPoint", [](const QELT_PT::Pair& a, const QELT_PT::Pair& b) { return QELT_PT::AddPoint(a, b); });

    // Qelt_TimerHelper and Qelt_BaseLayer offer the same three timer names but are registered
    // separately: the layer belongs to the CustomBehaviour line, while the helper has no
    // registered base. A timer method added to one has to be added to the other by hand.
    reg::Class<Qelt_TimerHelper>("Qelt_TimerHelper")
        .method("SetTimer", &Qelt_TimerHelper::SetTimer)
        .method("KillTimer", &Qelt_TimerHelper::KillTimer)
        .method("KillAllTimer", &Qelt_TimerHelper::KillAllTimer);
    // The base named here is registered by registerPexaBase5Bindings, which is why that call comes
    // before this function runs.
    reg::Class<Qelt_BaseLayer>("Qelt_BaseLayer")
        .base<CustomBehaviour>()
        .method("SetTimer", &Qelt_BaseLayer::SetTimer)
        .method("KillTimer", &Qelt_BaseLayer::KillTimer)
        .method("KillAllTimer", &Qelt_BaseLayer::KillAllTimer);
}

// Registers the sound ids first, then the player whose calls take an id. A script call such as
// EffectSound(QELT_SoundType.EFT_BTN, 0.5) reaches C++ as the number of that constant and a delay
// of 0.5.
void bindSound() {
    using T = QELT_SoundType;
    // A sound added to QELT_SoundType stays unknown to scripts until it gets an entry here. The
    // values are read from the C++ type and not repeated as numbers, so renumbering the type needs
    // no edit in this list.
    reg::Class<T>("QELT_SoundType")
        .constant("MSC_BET", T::MSC_BET).constant("MSC_PLAY", T::MSC_PLAY).constant("MSC_TING", T::MSC_TING)
        .constant("EFT_SEND_MJ", T::EFT_SEND_MJ).constant("EFT_GET_MJ", T::EFT_GET_MJ)
        .constant("EFT_HU_FLASH", T::EFT_HU_FLASH).constant("EFT_NUM_ROLL", T::EFT_NUM_ROLL)
        .constant("EFT_BTN", T::EFT_BTN).constant("EFT_FAN_ITERM", T::EFT_FAN_ITERM)
        .constant("EFT_FANG_PAO", T::EFT_FANG_PAO).constant("EFT_LIUJU", T::EFT_LIUJU)
        .constant("EFT_CUO", T::EFT_CUO).constant("EFT_CUO_OK", T::EFT_CUO_OK)
        .constant("EFT_CUO_FLY", T::EFT_CUO_FLY).constant("EFT_ZIMO", T::EFT_ZIMO)
        .constant("EFT_HAIDI_NO", T::EFT_HAIDI_NO).constant("EFT_HAIDI_HU", T::EFT_HAIDI_HU)
        .constant("EFT_CLOCK", T::EFT_CLOCK).constant("EFT_WIN", T::EFT_WIN).constant("EFT_LOSE", T::EFT_LOSE)
        .constant("EFT_TING", T::EFT_TING).constant("EFT_CPG_ANIM", T::EFT_CPG_ANIM)
        .constant("EFT_LUCKYDRAW_BEGIN", T::EFT_LUCKYDRAW_BEGIN).constant("EFT_LUCKYDRAW_UP", T::EFT_LUCKYDRAW_UP)
        .constant("EFT_LUCKYDRAW_RUNNING", T::EFT_LUCKYDRAW_RUNNING)
        .constant("EFT_LUCKYDRAW_DOWN", T::EFT_LUCKYDRAW_DOWN).constant("EFT_LUCKYDRAW_ZJ", T::EFT_LUCKYDRAW_ZJ)
        .constant("EFT_AWARD_SHOW", T::EFT_AWARD_SHOW).constant("EFT_MAX", T::EFT_MAX)
        .constant("SPK_ZIMO", T::SPK_ZIMO).constant("SPK_BET", T::SPK_BET).constant("SPK_CHANGE", T::SPK_CHANGE)
        .constant("SPK_CHI", T::SPK_CHI).constant("SPK_GANG", T::SPK_GANG).constant("SPK_PEN", T::SPK_PEN)
        .constant("SPK_TING", T::SPK_TING).constant("SPK_CUO", T::SPK_CUO).constant("SPK_DMG", T::SPK_DMG)
        .constant("SPK_DUIHUA", T::SPK_DUIHUA).constant("SPK_FANPAO", T::SPK_FANPAO)
        .constant("SPK_HAIDI", T::SPK_HAIDI).constant("SPK_WELCOM", T::SPK_WELCOM)
        .constant("SPK_USER_HU_1", T::SPK_USER_HU_1).constant("SPK_USER_HU_2", T::SPK_USER_HU_2)
        .constant("SPK_USER_CPG1", T::SPK_USER_CPG1).constant("SPK_USER_CPG2", T::SPK_USER_CPG2)
        .constant("SPK_USER_CPG3", T::SPK_USER_CPG3).constant("SPK_USER_CPG4", T::SPK_USER_CPG4)
        .constant("SPK_USER_TING", T::SPK_USER_TING).constant("SPK_AI_TING", T::SPK_AI_TING)
        .constant("SPK_AI_HU1", T::SPK_AI_HU1).constant("SPK_AI_HU2", T::SPK_AI_HU2)
        .constant("SPK_GIRL_TOUCH_0", T::SPK_GIRL_TOUCH_0).constant("SPK_GIRL_TOUCH_1", T::SPK_GIRL_TOUCH_1)
        .constant("SPK_GIRL_TOUCH_2", T::SPK_GIRL_TOUCH_2).constant("SPK_GIRL_TOUCH_3", T::SPK_GIRL_TOUCH_3)
        .constant("SPK_MAX", T::SPK_MAX);

    using S = QELT_Sound;
    // The calls are static and go through lambdas that write out their parameters. A default
    // argument of the C++ function is not carried through a lambda, so delay is an ordinary
    // parameter here. The ForLua variants of PlayMusic, EffectSound and Speak take the same
    // parameters as the plain ones, and scripts can reach both sets. SpeekUserCPG and CallUpdata
    // are looked up exactly as spelled, so the strings must stay.
    reg::Class<S>("QELT_Sound")
        .base<Qelt_TimerHelper>()
        .staticMethod("Init", [] { S::Init(); })
        .staticMethod("AddSDName", [](int32_t id, const std::string& name, int32_t kind) { S::AddSDName(id, name, kind); })
        .staticMethod("PlayMusic", [](int32_t id) { S::PlayMusic(id); })
        .staticMethod("StopMusic", [] { S::StopMusic(); })
        .staticMethod("EffectSound", [](int32_t id, float delay) { S::EffectSound(id, delay); })
        .staticMethod("Speak", [](int32_t id, float delay) { S::Speak(id, delay); })
        .staticMethod("PlayEffectSound", [](const std::string& path, float delay) { S::PlayEffectSound(path, delay); })
        .staticMethod("SpeakHu", [](int32_t who, int32_t fanPao, float delay) { S::SpeakHu(who, fanPao, delay); })
        .staticMethod("SpeekUserCPG", [](int32_t count, float delay) { S::SpeekUserCPG(count, delay); })
        .staticMethod("SpeakWinIterm", [](int32_t type, float delay) { S::SpeakWinIterm(type, delay); })
        .staticMethod("SpeakCdType", [](int32_t tile, float delay) { S::SpeakCdType(tile, delay); })
        .staticMethod("PlayMusicForLua", [](int32_t id) { S::PlayMusicForLua(id); })
        .staticMethod("EffectSoundForLua", [](int32_t id, float delay) { S::EffectSoundForLua(id, delay); })
        .staticMethod("SpeakForLua", [](int32_t id, float delay) { S::SpeakForLua(id, delay); })
        .staticMethod("StopAllEffectSound", [] { S::StopAllEffectSound(); })
        .staticMethod("CallUpdata", [](float dt) { S::CallUpdata(dt); });
}

// Registers the shared globals, the loader and the runner component. The first two expose statics
// only, so scripts need no object for them; the runner is an object that scripts get from getInst
// or getGameRunner.
void bindScenes() {
    using G = Qelt_GlobalData;
    // The static fields are bound by address, so a script sees their current value on each read.
    // gameRunner has no field entry, only the getter, which lets scripts read it but not replace
    // it. The getter returns the pointer held by the reference, so a script has to be ready for an
    // empty result when there is no runner.
    reg::Class<G>("Qelt_GlobalData")
        .staticField("GAME_ID", &G::GAME_ID)
        .staticField("uiParent", &G::uiParent)
        .staticField("uiCamera", &G::uiCamera)
        .staticField("goCdMj", &G::goCdMj)
        .staticField("m_pAtalsCds", &G::m_pAtalsCds)
        .staticMethod("getGameRunner", [] { return G::gameRunner.get(); })
        .staticMethod("inLobby", [] { return G::inLobby(); })
        .staticMethod("inGame", [] { return G::inGame(); })
        .staticMethod("AddChild", [](engine::SceneObject* parent, engine::SceneObject* templ, bool visible) {
            // The parent comes first and the template second. Both are scene objects, so swapping
            // them in a script call is not caught by their type.
            return G::AddChild(parent, templ, visible);
        });
    using L = Qelt_Loader;
    // The script name "register" is a reserved word in C++, so the function behind it is spelled
    // Register. The other entries use the same name on both sides.
    reg::Class<L>("Qelt_Loader")
        .staticMethod("register", [] { L::Register(); })
        .staticMethod("loadQelt", [] { L::loadQelt(); })
        .staticMethod("loadLobby", [] { L::loadLobby(); })
        .staticMethod("loadGame", [] { L::loadGame(); })
        .staticMethod("ReturnToLobby", [] { L::ReturnToLobby(); });
    using R = Qelt_LogicRunner;
    // m_iType is the one field here marked as serialized, so it is stored with the component. The
    // remaining fields are run-time state that a script can read and set while the runner exists.
    reg::Class<R>("Qelt_LogicRunner")
        .base<CustomBehaviour>()
        .staticMethod("getInst", [] { return R::getInst(); })
        .method("getServerInfo", &R::getServerInfo)
        .method("LoadLanguage", &R::LoadLanguage)
        .method("UtMsg", &R::UtMsg)
        .method("DisConnect", &R::DisConnect)
        .method("returnToLobby", &R::returnToLobby)
        .field("m_iType", &R::m_iType, reg::serialized)
        .field("m_bEditor", &R::m_bEditor)
        .field("m_pGameLogic", &R::m_pGameLogic)
        .field("m_iRoomType", &R::m_iRoomType)
        .field("m_sIP", &R::m_sIP)
        .field("m_iPort", &R::m_iPort);
    // The class binding gives scripts the members; this separate call makes the class known to the
    // engine as a component type. The two strings are kept equal so that one name serves both.
    engine::registerComponentType<R>("Qelt_LogicRunner");
}

// Registers the tile classes and the components that hold tiles. Bases come before the classes
// derived from them: QELT_CdMj before QELT_CdMjSo, and QELT_SpriteCdManage before QELT_SendCd.
void bindTiles() {
    using C = QELT_CdMj;
    // CD_WIDTH, CD_HEIGHT and the two offsets are statics, so a script that writes one changes it
    // for all tiles at once, while iWidth and iHeight belong to a single tile. _Init and Init are
    // two separate methods and both names are bound, so a script has to pick the right one. The
    // SH_ and MJ_COLOR_ entries are constants taken from the class.
    reg::Class<C>("QELT_CdMj")
        .base<engine::Component>()
        .constant("HIDE_CD_NUM", C::HIDE_CD_NUM)
        .constant("SH_FACE", C::SH_FACE).constant("SH_FACE_DOWN", C::SH_FACE_DOWN)
        .constant("SH_BACK", C::SH_BACK).constant("SH_BACK_DOWN", C::SH_BACK_DOWN).constant("SH_MAX", C::SH_MAX)
        .constant("MJ_COLOR_NORMAL", C::MJ_COLOR_NORMAL).constant("MJ_COLOR_TING", C::MJ_COLOR_TING)
        .constant("MJ_COLOR_YELOW", C::MJ_COLOR_YELOW).constant("MJ_COLOR_BLUE", C::MJ_COLOR_BLUE)
        .staticField("CD_WIDTH", &C::CD_WIDTH)
        .staticField("CD_HEIGHT", &C::CD_HEIGHT)
        .staticField("FACE_NUM_OFFSET", &C::FACE_NUM_OFFSET)
        .staticField("FACE_DOWN_NUM_OFFSET", &C::FACE_DOWN_NUM_OFFSET)
        .staticMethod("Create", [](engine::SceneObject* parent) { return C::Create(parent); })
        .field("m_rectTransform", &C::m_rectTransform)
        .field("m_imgBg", &C::m_imgBg)
        .field("m_imgNum", &C::m_imgNum)
        .field("m_imgBao", &C::m_imgBao)
        .field("m_imgMask", &C::m_imgMask)
        .field("iWidth", &C::iWidth)
        .field("iHeight", &C::iHeight)
        .method("_Init", &C::_Init)
        .method("Init", &C::Init)
        .method("Flush", &C::Flush)
        .method("SetShowType", &C::SetShowType)
        .method("GetShowType", &C::GetShowType)
        .method("SetShadow", &C::SetShadow)
        .method("GetShadow", &C::GetShadow)
        .method("SetCdNum", &C::SetCdNum)
        .method("GetCdNum", &C::GetCdNum)
        .method("SetBaoPai", &C::SetBaoPai)
        .method("IsBaoPai", &C::IsBaoPai)
        .method("SetSelect", &C::SetSelect)
        .method("IsSelect", &C::IsSelect)
        .method("SetIndex", &C::SetIndex)
        .method("GetIndex", &C::GetIndex)
        .method("SetTingPai", &C::SetTingPai)
        .method("IsTingPai", &C::IsTingPai)
        .method("SetBackColor", &C::SetBackColor)
        .method("setVisible", &C::setVisible)
        .method("setScale", &C::setScale)
        .method("setPositionInPixels", &C::setPositionInPixels)
        .method("getPositionInPixels", &C::getPositionInPixels)
        .method("isTouchInCollider", &C::isTouchInCollider);
    // The tile methods come in through the base, so only the additions are listed. It has its own
    // Create entry, which makes QELT_CdMjSo.Create call the function of the derived class and not
    // that of QELT_CdMj.
    reg::Class<QELT_CdMjSo>("QELT_CdMjSo")
        .base<C>()
        .staticMethod("Create", [](engine::SceneObject* parent) { return QELT_CdMjSo::Create(parent); })
        .method("ShowSoType", &QELT_CdMjSo::ShowSoType)
        .method("GetSoType", &QELT_CdMjSo::GetSoType);
    // Create takes no parent, unlike Create of the two tile classes above, so a script cannot
    // choose the parent in this call.
    reg::Class<QELT_CdFlipZ>("QELT_CdFlipZ")
        .base<engine::Component>()
        .staticMethod("Create", [] { return QELT_CdFlipZ::Create(); })
        .method("SetMJScale", &QELT_CdFlipZ::SetMJScale)
        .method("SetCdNum", &QELT_CdFlipZ::SetCdNum)
        .method("SetCallBackFunc", [](QELT_CdFlipZ& f, engine::lua::Callback<void()> cb) {
            // The closure keeps its own copy of the script callback. The parameter cb ends with
            // this binding call, so capturing it by reference would leave the stored function
            // pointing at a dead object.
            f.SetCallBackFunc([cb] { cb(); });
        })
        .method("StartFlipAni", &QELT_CdFlipZ::StartFlipAni);
    // Of the three classes above, the plain tile alone is registered as a component type here;
    // scripts get the other two from their Create functions.
    engine::registerComponentType<C>("QELT_CdMj");

    using M = QELT_SpriteCdManage;
    // HIDE_CD_NUM is bound here and on QELT_CdMj, each time from the class itself, so a script
    // that mixes the two relies on their values being equal. GetHandleCds goes through a lambda
    // that takes the array by value and passes it on as a named variable, which a non-const
    // reference parameter could also accept.
    reg::Class<M>("QELT_SpriteCdManage")
        .base<engine::Component>()
        .constant("HIDE_CD_NUM", M::HIDE_CD_NUM)
        .method("AddCdMJ", &M::AddCdMJ)
        .method("RemoveOneCdByIndex", &M::RemoveOneCdByIndex)
        .method("RemoveOneCdByNum", &M::RemoveOneCdByNum)
        .method("RemoveAllCds", &M::RemoveAllCds)
        .method("GetHandleCdCount", &M::GetHandleCdCount)
        .method("GetHandleCds", [](M& m, engine::Array<int32_t> a) { return m.GetHandleCds(a); })
        .method("GetCdsByIndex", &M::GetCdsByIndex)
        .method("GetLastCd", &M::GetLastCd)
        .method("GetFrontBackCd", &M::GetFrontBackCd)
        .method("GetTailBackCd", &M::GetTailBackCd)
        .method("GetShowCds", &M::GetShowCds)
        .method("GetNeedLastCd", &M::GetNeedLastCd)
        .method("removeChild", &M::removeChild)
        .method("ReorderCd", &M::ReorderCd)
        .method("ResetAllCdPosition", &M::ResetAllCdPosition);
    // The methods to add, remove and find tiles come from the QELT_SpriteCdManage base.
    // m_iTablePos is serialized, so each stored instance can carry its own value without a script
    // setting it.
    reg::Class<QELT_SendCd>("QELT_SendCd")
        .base<M>()
        .field("m_iTablePos", &QELT_SendCd::m_iTablePos, reg::serialized)
        .method("RemoveLast", &QELT_SendCd::RemoveLast)
        .method("getNumCount", &QELT_SendCd::getNumCount);
    // The derived class is registered as a component type, while its base QELT_SpriteCdManage is
    // bound above as a script class only.
    engine::registerComponentType<QELT_SendCd>("QELT_SendCd");
    // Derives from engine::Component and not from QELT_SpriteCdManage, so list methods such as
    // AddCdMJ or RemoveAllCds cannot be called on it. Scripts use the BaoPai methods listed here.
    reg::Class<QELT_BaoPaiCd>("QELT_BaoPaiCd")
        .base<engine::Component>()
        .method("AddBaoPai", &QELT_BaoPaiCd::AddBaoPai)
        .method("RemoveAllBaoPai", &QELT_BaoPaiCd::RemoveAllBaoPai)
        .method("setVisible", &QELT_BaoPaiCd::setVisible);
    engine::registerComponentType<QELT_BaoPaiCd>("QELT_BaoPaiCd");
}

// Registers the game screen first and then five layer classes, each followed by its component
// type. A new layer needs both calls: the class for its members and the component type for its
// name in the engine.
void bindGameUi() {
    using U = QELT_GameUI;
    // Scripts reach the screen through the static OpenUI, Close and Instance; no component type is
    // registered for it here. The timer methods come from Qelt_BaseLayer and are not listed again.
    // m_fMsgLockTime and m_iMsgLockCnt are the two fields marked read-only: a script can watch the
    // message lock but not overwrite its time or count, and has to use the lock methods. The other
    // fields have no such mark.
    reg::Class<U>("QELT_GameUI")
        .base<Qelt_BaseLayer>()
        .staticMethod("OpenUI", [] { return U::OpenUI(); })
        .staticMethod("Close", [] { U::Close(); })
        .staticMethod("Instance", [] { return U::Instance(); })
        .field("m_pObjStart", &U::m_pObjStart)
        .field("m_pObjGame", &U::m_pObjGame)
        .field("m_pObjEffect", &U::m_pObjEffect)
        .field("m_pBaoPaiCd", &U::m_pBaoPaiCd)
        .field("m_pHandCdComp", &U::m_pHandCdComp)
        .field("m_pHandCdSelf", &U::m_pHandCdSelf)
        .field("m_pSendCdComp", &U::m_pSendCdComp)
        .field("m_pSendCdSelf", &U::m_pSendCdSelf)
        .field("m_pActLayer", &U::m_pActLayer)
        .field("m_pChiSelectLayer", &U::m_pChiSelectLayer)
        .field("m_pGunSelectLayer", &U::m_pGunSelectLayer)
        .field("m_pSelfListenCd", &U::m_pSelfListenCd)
        .field("m_pCompListenCd", &U::m_pCompListenCd)
        .field("m_pImgTingWoodSelf", &U::m_pImgTingWoodSelf)
        .field("m_pImgTingWoodComp", &U::m_pImgTingWoodComp)
        .field("m_pObjMask", &U::m_pObjMask)
        .field("m_fMsgLockTime", &U::m_fMsgLockTime, reg::readOnly)
        .field("m_iMsgLockCnt", &U::m_iMsgLockCnt, reg::readOnly)
        .method("CallLuaFunc", &U::CallLuaFunc)
        .method("SetStartVisible", &U::SetStartVisible)
        .method("SetGameVisible", &U::SetGameVisible)
        .method("AddMy", &U::AddMy)
        .method("RefreshUI", &U::RefreshUI)
        .method("ShowStart", &U::ShowStart)
        .method("CallbackGoCreate", &U::CallbackGoCreate)
        .method("StartClock", &U::StartClock)
        .method("CloseClock", &U::CloseClock)
        .method("SetBetPoint", &U::SetBetPoint)
        .method("SetBetVisible", &U::SetBetVisible)
        .method("AddExp", &U::AddExp)
        .method("ShowQiangHuUI", &U::ShowQiangHuUI)
        .method("ShakeCamera", &U::ShakeCamera)
        .method("SetMaskVisible", &U::SetMaskVisible)
        .method("_LockMsg", &U::_LockMsg)
        .method("_GetLockStatus", &U::_GetLockStatus)
        .method("LockMsg", &U::LockMsg)
        .method("UnLockMsg", &U::UnLockMsg);

    using A = QELT_ActLayer;
    // The BTN_ constants let scripts name a button and not depend on its number. A button added to
    // QELT_ActLayer needs its constant here before scripts can refer to it by name.
    reg::Class<A>("QELT_ActLayer")
        .base<engine::Component>()
        .constant("BTN_CHI", A::BTN_CHI).constant("BTN_PENG", A::BTN_PENG).constant("BTN_GANG", A::BTN_GANG)
        .constant("BTN_TING", A::BTN_TING).constant("BTN_HU", A::BTN_HU).constant("BTN_MOPAI", A::BTN_MOPAI)
        .constant("BTN_CANCAL", A::BTN_CANCAL).constant("BTN_MAX", A::BTN_MAX)
        .method("Init", &A::Init)
        .method("ResetActButton", &A::ResetActButton)
        .method("SetBtnEnable", &A::SetBtnEnable)
        .method("Show", &A::Show)
        .method("AutoSendCd", &A::AutoSendCd);
    engine::registerComponentType<A>("QELT_ActLayer");
    using W = QELT_WillListenCdLayer;
    reg::Class<W>("QELT_WillListenCdLayer")
        .base<engine::Component>()
        .method("_Init", &W::_Init)
        .method("ShowTingCd", &W::ShowTingCd)
        .method("Hidden", &W::Hidden)
        .method("setVisible", &W::setVisible);
    engine::registerComponentType<W>("QELT_WillListenCdLayer");
    // The lambdas take the layer type itself. A pointer to an inherited member has the type of the
    // base class, so calling through the object works whether _Init and setVisible are declared in
    // this class or in a base.
    reg::Class<QELT_ChiSelectLayer>("QELT_ChiSelectLayer")
        .base<engine::Component>()
        .method("_Init", [](QELT_ChiSelectLayer& l) { l._Init(); })
        .method("setVisible", [](QELT_ChiSelectLayer& l, bool b) { l.setVisible(b); });
    engine::registerComponentType<QELT_ChiSelectLayer>("QELT_ChiSelectLayer");
    // The two select layers have no common base registered except engine::Component, so a method
    // bound for one does not appear on the other and has to be added to both.
    reg::Class<QELT_GunSelectLayer>("QELT_GunSelectLayer")
        .base<engine::Component>()
        .method("_Init", [](QELT_GunSelectLayer& l) { l._Init(); })
        .method("setVisible", [](QELT_GunSelectLayer& l, bool b) { l.setVisible(b); });
    engine::registerComponentType<QELT_GunSelectLayer>("QELT_GunSelectLayer");
    using P = QELT_CompListenCd;
    // Offers the same four names as QELT_WillListenCdLayer, so a script can address either layer
    // in the same way. The names are bound separately, so a rename in one class has to be repeated
    // in the other to keep them alike.
    reg::Class<P>("QELT_CompListenCd")
        .base<engine::Component>()
        .method("_Init", &P::_Init)
        .method("ShowTingCd", &P::ShowTingCd)
        .method("Hidden", &P::Hidden)
        .method("setVisible", &P::setVisible);
    engine::registerComponentType<P>("QELT_CompListenCd");
}

}  // namespace

// Calling this again repeats the steps ahead of the runOnce block, while the class bindings inside
// that block are held to a single run by their key.
void registerQeltBindings() {
    // The records' heads and the timer layer's base come from the base library.
    registerPexaBase5Bindings();
    // The players and delayed shows of the game's panels.
    registerPlayerBindings();
    // A host that ends takes the game's statics back to the start of the app.
    engine::EngineHost::addResetHook("Qelt.statics", [] {
        // The hook captures nothing and calls static functions only, so it needs no object to be
        // alive when the host ends. A static added to the game needs its own reset here, or the
        // next host in the same process starts with the old value.
        Qelt_MsgHandler::Close();
        QELT_GameData::Close();
        QELT_Sound::StopAllEffectSound();
        QELT_PT::Reset();
    });
    // The key has to be unique among modules: with a key that is already taken, for example
    // "Game_Logic.QZ", this block would be skipped and the Qelt classes would be missing from the
    // scripts.
    reg::runOnce("Game_Logic.Qelt", [] {
        // Records go first because the round data hands one out.
        bindMessages();
        // Has to precede the sound and screen bindings, which build on the timer classes
        // registered here.
        bindRoundData();
        bindSound();
        bindScenes();
        bindTiles();
        bindGameUi();
        // Runs last, when the tile, screen and layer classes are already registered.
        registerQeltTableBindings();
    });
}
