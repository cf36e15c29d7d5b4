#pragma once
// Readers of the messages that are a head followed by counted entries. A
// count from the wire never reads past the received bytes: a message whose
// entries do not all fit is refused whole (logged), so no handler settles
// fish or props that were never sent.
#include <optional>
#include <span>
#include <vector>

#include "Game_Logic/By/Net/By_MainSocketMsg.h"
#include "Game_Logic/By/Net/By_UdpTableMsg.h"
#include "PexaBase5/CTcpBaseMsg.h"

// One fish of a net result, with its drops when bit 0 of iFishInfo says they follow.
struct By_UdpDeadFish {
    By_UdpShotDeadFishInfoDef info;
    std::optional<By_DeadFishExtraInfoDef> extra;
};

// Messages 6 and 7 as received.
struct By_UdpShotNetMsg {
    By_UdpShotNetReqDef head;
    std::vector<By_UdpDeadFish> fish;
};

// Message 2: the login result and the fish alive at login.
struct By_UdpLoginResMsg {
    By_UdpLoginResDef res;
    std::vector<By_UdpFishInTollGateDef> fish;
};

// Message 116 (table) and 37 (main socket): a head and the player's props.
struct By_UdpPropListMsg {
    By_UdpUserPropMsgDef head;
    std::vector<CTcpBaseMsg::PropInfoMDef> props;
};
struct By_UserPropInfoMsg {
    By_UserPropInfoResDef head;
    std::vector<CTcpBaseMsg::PropInfoMDef> props;
};

class By_UdpMsgReader {
public:
    static XResult<By_UdpShotNetMsg> ReadShotNet(std::span<const uint8_t> msg);
    static XResult<By_UdpLoginResMsg> ReadLoginRes(std::span<const uint8_t> msg);
    static XResult<By_UdpPropListMsg> ReadPropList(std::span<const uint8_t> msg);
    static XResult<By_UserPropInfoMsg> ReadUserPropInfo(std::span<const uint8_t> msg);
};
