#include "PexaBase5/Bindings.h"

#include "PexaBase5/CHttpBaseMsg.h"
#include "PexaBase5/XRecordBinding.h"
#include "engine/lua/Bind.h"

namespace {

void bindRecords() {
    bindRecord<CHttpBaseMsg::OrdinaryRegMsg>("CHttpBaseMsg.OrdinaryRegMsg");
    bindRecord<CHttpBaseMsg::UserLoginMsg>("CHttpBaseMsg.UserLoginMsg");
    bindRecord<CHttpBaseMsg::UserLoginRes>("CHttpBaseMsg.UserLoginRes");
    bindRecord<CHttpBaseMsg::LobbyLoginLogMsg>("CHttpBaseMsg.LobbyLoginLogMsg");
    bindRecord<CHttpBaseMsg::UserInfo>("CHttpBaseMsg.UserInfo");
    bindRecord<CHttpBaseMsg::PhoneRegMsg>("CHttpBaseMsg.PhoneRegMsg");
    bindRecord<CHttpBaseMsg::PhoneRegRes>("CHttpBaseMsg.PhoneRegRes");
    bindRecord<CHttpBaseMsg::GetPhoneRegSeqMsg>("CHttpBaseMsg.GetPhoneRegSeqMsg");
    bindRecord<CHttpBaseMsg::GetPhoneRegSeqRes>("CHttpBaseMsg.GetPhoneRegSeqRes");
    bindRecord<CHttpBaseMsg::EnterGameMsg>("CHttpBaseMsg.EnterGameMsg");
    bindRecord<CHttpBaseMsg::EnterGameRes>("CHttpBaseMsg.EnterGameRes");
    bindRecord<CHttpBaseMsg::FuzhiCheckMsgDef>("CHttpBaseMsg.FuzhiCheckMsgDef");
    bindRecord<CHttpBaseMsg::FuzhiCommonMsgDef>("CHttpBaseMsg.FuzhiCommonMsgDef");
    bindRecord<CHttpBaseMsg::CheckFuzhiMyResDef>("CHttpBaseMsg.CheckFuzhiMyResDef");
    bindRecord<CHttpBaseMsg::UserLoginDataDef>("CHttpBaseMsg.UserLoginDataDef");
    bindRecord<CHttpBaseMsg::HttpRoomInfoDef>("CHttpBaseMsg.HttpRoomInfoDef");
    bindRecord<CHttpBaseMsg::RoomInfoMsgDef>("CHttpBaseMsg.RoomInfoMsgDef");
    bindRecord<CHttpBaseMsg::RoomInfoResDef>("CHttpBaseMsg.RoomInfoResDef");
    bindRecord<CHttpBaseMsg::RandRegMsg>("CHttpBaseMsg.RandRegMsg");
    bindRecord<CHttpBaseMsg::RandRegRes>("CHttpBaseMsg.RandRegRes");
    bindRecord<CHttpBaseMsg::GameRefreshUserDataMsg>("CHttpBaseMsg.GameRefreshUserDataMsg");
    bindRecord<CHttpBaseMsg::GameRefreshUserDataRes>("CHttpBaseMsg.GameRefreshUserDataRes");
}

}  // namespace

void registerCHttpBaseMsgBindings() { engine::reg::runOnce("PexaBase5.records.CHttpBaseMsg", [] { bindRecords(); }); }
