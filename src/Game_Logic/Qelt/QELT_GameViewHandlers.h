#pragma once
// What the table view does with each decoded message. The dispatcher calls
// these after the message parsed whole; the view overrides the ones it uses.
#include <cstdint>

#include "Game_Logic/Qelt/QeltMsgRecords.h"

class QELT_GameViewHandlers {
public:
    virtual ~QELT_GameViewHandlers() = default;
    virtual void HandleDealSever(const MJDealServerMsgDef&) {}
    virtual void HandleChangeMjRes(const ChangeMjResMsgDef&) {}
    virtual void HandleSendMjServer(const SendMjServerMsgDef&) {}
    virtual void HandleSendMjNotice(const SendMjNoticeMsgDef&) {}
    virtual void HandleSoMjSever(const SoMjServerMsgDef&) {}
    virtual void HandleCheaNotice(const CheaNoticeMsgDef&) {}
    virtual void HandlePenNotice(const PenNoticeMsgDef&) {}
    virtual void HandleGunNotice(const GunNoticeMsgDef&) {}
    // After the offered actions are in the round data.
    virtual void HandleSpcSever(const SpcSeverMsgDef&) {}
    virtual void HandleHaiDiGameSever(const HaiDiGameServerDef&) {}
    virtual void HandleDuiHuaGameServer(const DuiHuaGameSeverDef&) {}
    virtual void HandleResultServer(const ResultServerMsgDef&) {}
    virtual void HandleFlushHdCdServer(const FlushHDCdServerDef&) {}
    virtual void HandleListenCdSever(const ListenCdSeverDef&) {}
    // The reconnection restore.
    virtual void HandleAgainLoginRes(const AgainLoginResDef&) {}

    // What the table's buttons and choice layers report.
    virtual void CallSpecialBtn(int32_t /*iBtnID*/) {}
    virtual void CallChiSelect(int32_t /*iIndex*/) {}
    virtual void CallSendGangReq(int32_t /*iCdNum*/) {}
};
