#include "Game_Logic/Lobby/HttpMsg/Lb_HttpMsgRecords.h"

#include "PexaBase5/XRecordBinding.h"
#include "engine/core/Registry.h"

void registerLobbyHttpRecordBindings() {
    engine::reg::runOnce("Lobby.httpRecords", [] {
        bindRecord<Lb_AppLoginLogReq>("Lb_AppLoginLogReq");
        bindRecord<Lb_DailyLoginAwardReq>("Lb_DailyLoginAwardReq");
        bindRecord<Lb_DailyLoginAwardRes>("Lb_DailyLoginAwardRes");
        bindRecord<Lb_DailyLoginAwardReq3>("Lb_DailyLoginAwardReq3");
        bindRecord<Lb_DailyLoginConfReq>("Lb_DailyLoginConfReq");
        bindRecord<Lb_DailyLoginConfRes>("Lb_DailyLoginConfRes");
        bindRecord<Lb_EgConfReq>("Lb_EgConfReq");
        bindRecord<Lb_EgConfRes>("Lb_EgConfRes");
        bindRecord<Lb_FuzhiOrderReq>("Lb_FuzhiOrderReq");
        bindRecord<Lb_FuzhiOrderRes>("Lb_FuzhiOrderRes");
        bindRecord<Lb_FuzhiFinishReq>("Lb_FuzhiFinishReq");
        bindRecord<Lb_FuzhiFinishRes>("Lb_FuzhiFinishRes");
        bindRecord<Lb_GetFreeMyReq>("Lb_GetFreeMyReq");
        bindRecord<Lb_GetFreeMyRes>("Lb_GetFreeMyRes");
        bindRecord<Lb_GetRoomInfoReq>("Lb_GetRoomInfoReq");
        bindRecord<Lb_GetRoomInfoRes>("Lb_GetRoomInfoRes");
        bindRecord<Lb_RoomInfoEntity>("Lb_RoomInfoEntity");
        bindRecord<Lb_RefreshMyReq>("Lb_RefreshMyReq");
        bindRecord<Lb_RefreshMyRes>("Lb_RefreshMyRes");
        bindRecord<Lb_SpiritConfig>("Lb_SpiritConfig");
        bindRecord<Lb_TraceGameStateUserReq>("Lb_TraceGameStateUserReq");
        bindRecord<Lb_TraceGameStateMacReq>("Lb_TraceGameStateMacReq");
        bindRecord<Lb_TraceGameStateRes>("Lb_TraceGameStateRes");
        bindRecord<Lb_UserLoginReq>("Lb_UserLoginReq");
        bindRecord<Lb_UserLogin2ResHeader>("Lb_UserLogin2ResHeader");
        bindRecord<Lb_UserLogin2Res>("Lb_UserLogin2Res");
        bindRecord<Lb_OpenWebUrlReq>("Lb_OpenWebUrlReq");
        bindRecord<GameRefreshMyRes>("GameRefreshMyRes");
    });
}
