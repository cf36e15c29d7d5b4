#pragma once
// The game-progress messages (41105 per user, 41104 per device) and their
// answer, in the hall's HTTP wire form (XConvert): a request begins with the
// plain hall head, which the hall's upper packer writes. The lobby's message
// set knows the same records as Lb_TraceGameStateUserReq,
// Lb_TraceGameStateMacReq and Lb_TraceGameStateRes.
#include "PexaBase5/HallMsgHead.h"
#include "PexaBase5/XConvert.h"

namespace Utilities {

struct MobOrPCUserGameStateDef {
    static constexpr const char* recordName = "MobOrPCUserGameStateDef";
    HallMsgHead pMsgHead;
    int32_t iGameID = 0;
    int32_t iUserID = 0;
    int32_t iAgentID = 0;
    int32_t iVerNum = 0;
    FixedArray<int32_t, 8> iState;
    FixedText<16> szUserName;
    int32_t iPlatformType = 0;
    static constexpr auto fields() {
        return std::tuple{field("pMsgHead", &MobOrPCUserGameStateDef::pMsgHead),
                          field("iGameID", &MobOrPCUserGameStateDef::iGameID),
                          field("iUserID", &MobOrPCUserGameStateDef::iUserID),
                          field("iAgentID", &MobOrPCUserGameStateDef::iAgentID),
                          field("iVerNum", &MobOrPCUserGameStateDef::iVerNum),
                          field("iState", &MobOrPCUserGameStateDef::iState),
                          field("szUserName", &MobOrPCUserGameStateDef::szUserName),
                          field("iPlatformType", &MobOrPCUserGameStateDef::iPlatformType)};
    }
};

struct MobMacGameStateDef {
    static constexpr const char* recordName = "MobMacGameStateDef";
    HallMsgHead pMsgHead;
    int32_t iGameID = 0;
    int32_t iAgentID = 0;
    int32_t iVerNum = 0;
    FixedArray<int32_t, 8> iState;
    FixedText<40> cMac;
    static constexpr auto fields() {
        return std::tuple{field("pMsgHead", &MobMacGameStateDef::pMsgHead), field("iGameID", &MobMacGameStateDef::iGameID),
                          field("iAgentID", &MobMacGameStateDef::iAgentID), field("iVerNum", &MobMacGameStateDef::iVerNum),
                          field("iState", &MobMacGameStateDef::iState), field("cMac", &MobMacGameStateDef::cMac)};
    }
};

struct RecordGameStateResDef {
    static constexpr const char* recordName = "RecordGameStateResDef";
    int32_t iRt = 0;  // 0: accepted
    FixedArray<int32_t, 8> iNowState;
    static constexpr auto fields() {
        return std::tuple{field("iRt", &RecordGameStateResDef::iRt), field("iNowState", &RecordGameStateResDef::iNowState)};
    }
};

}  // namespace Utilities
