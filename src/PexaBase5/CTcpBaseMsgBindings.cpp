/*
 * Exposes every record of the CTcpBaseMsg header, and the inner head they share, to Lua under
 * names that begin with "CTcpBaseMsg.". The exported function hands the whole list to runOnce
 * under one key.
 */
#include "PexaBase5/Bindings.h"

#include "PexaBase5/CTcpBaseMsg.h"
#include "PexaBase5/XRecordBinding.h"
#include "engine/lua/Bind.h"

namespace {

// The compiler checks the type argument but not the string beside it, so a copied line with the
// old name still builds. A new record in the header needs its own line here.
void bindRecords() {
    // Records used as members stand before their holders: the head first, PlayerInfoResExtraDef
    // before AuthenResDef, PropInfoMDef before ClientUtUserPropDef.
    bindRecord<CTcpBaseMsg::MsgHeadDef>("CTcpBaseMsg.MsgHeadDef");
    bindRecord<CTcpBaseMsg::PlayerInfoResExtraDef>("CTcpBaseMsg.PlayerInfoResExtraDef");
    bindRecord<CTcpBaseMsg::AuthenReqDef>("CTcpBaseMsg.AuthenReqDef");
    bindRecord<CTcpBaseMsg::AuthenResDef>("CTcpBaseMsg.AuthenResDef");
    bindRecord<CTcpBaseMsg::SitDownReqDef>("CTcpBaseMsg.SitDownReqDef");
    bindRecord<CTcpBaseMsg::SitDownResDef>("CTcpBaseMsg.SitDownResDef");
    bindRecord<CTcpBaseMsg::PropInfoMDef>("CTcpBaseMsg.PropInfoMDef");
    bindRecord<CTcpBaseMsg::UserPropInfoResDef>("CTcpBaseMsg.UserPropInfoResDef");
    bindRecord<CTcpBaseMsg::ClientUtUserPropDef>("CTcpBaseMsg.ClientUtUserPropDef");
    bindRecord<CTcpBaseMsg::PlayerInfoNoticeDef>("CTcpBaseMsg.PlayerInfoNoticeDef");
    bindRecord<CTcpBaseMsg::LoginAgainNoticeDef>("CTcpBaseMsg.LoginAgainNoticeDef");
    bindRecord<CTcpBaseMsg::ClientLeaveMsgDef>("CTcpBaseMsg.ClientLeaveMsgDef");
    bindRecord<CTcpBaseMsg::WaitLoginAgianNoticeDef>("CTcpBaseMsg.WaitLoginAgianNoticeDef");
    bindRecord<CTcpBaseMsg::ServerOrtherInfoDef>("CTcpBaseMsg.ServerOrtherInfoDef");
    bindRecord<CTcpBaseMsg::CenterServerResDef>("CTcpBaseMsg.CenterServerResDef");
    bindRecord<CTcpBaseMsg::ServerInfoDef>("CTcpBaseMsg.ServerInfoDef");
    bindRecord<CTcpBaseMsg::KeepAliveDef>("CTcpBaseMsg.KeepAliveDef");
    bindRecord<CTcpBaseMsg::RefreshMyReqDef>("CTcpBaseMsg.RefreshMyReqDef");
    bindRecord<CTcpBaseMsg::ChatNoticeDef>("CTcpBaseMsg.ChatNoticeDef");
    bindRecord<CTcpBaseMsg::ReadyReqDef>("CTcpBaseMsg.ReadyReqDef");
    bindRecord<CTcpBaseMsg::ReadyNoticeDef>("CTcpBaseMsg.ReadyNoticeDef");
    bindRecord<CTcpBaseMsg::LevelUpNoticeDef>("CTcpBaseMsg.LevelUpNoticeDef");
    bindRecord<CTcpBaseMsg::RefreshMyResDef>("CTcpBaseMsg.RefreshMyResDef");
    bindRecord<CTcpBaseMsg::ServerNoticeDef>("CTcpBaseMsg.ServerNoticeDef");
}

}  // namespace

// The lambda captures nothing, so it depends on no local state whenever it is run.
void registerCTcpBaseMsgBindings() { engine::reg::runOnce("PexaBase5.records.CTcpBaseMsg", [] { bindRecords(); }); }
