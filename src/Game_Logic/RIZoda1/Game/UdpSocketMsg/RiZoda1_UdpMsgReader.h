#pragma once
// Readers of the messages that are a head followed by counted entries. A
// count from the wire never reads past the received bytes: a message whose
// entries do not all fit is refused whole (logged), so no handler settles
// fish or props that were never sent.
#include <optional>
#include <span>
#include <vector>

#include "Game_Logic/RIZoda1/Game/UdpSocketMsg/RiZoda1_MainSocketMsg.h"
#include "Game_Logic/RIZoda1/Game/UdpSocketMsg/RiZoda1_UdpTableMsg.h"
#include "PexaBase5/CTcpBaseMsg.h"

// One fish of a net result, with its drops when bit 0 of iFishInfo says they follow.
struct RiZoda1_UdpDeadFish {
    RiZoda1_UdpShotDeadFishInfoDef info;
    std::optional<RiZoda1_DeadFishExtraInfoDef> extra;
};

// Messages 6 and 7 as received.
struct RiZoda1_UdpShotNetMsg {
    RiZoda1_UdpShotNetReqDef head;
    std::vector<RiZoda1_UdpDeadFish> fish;
};

// Message 2: the login result and the fish alive at login.
struct RiZoda1_UdpLoginResMsg {
    RiZoda1_UdpLoginResDef res;
    std::vector<RiZoda1_UdpFishInTollGateDef> fish;
};

// Message 116 (table) and 37 (main socket): a head and the player's props.
struct RiZoda1_UdpPropListMsg {
    RiZoda1_UdpUserPropMsgDef head;
    std::vector<CTcpBaseMsg::PropInfoMDef> props;
};
struct RiZoda1_UserPropInfoMsg {
    RiZoda1_UserPropInfoResDef head;
    std::vector<CTcpBaseMsg::PropInfoMDef> props;
};

class RiZoda1_UdpMsgReader {
public:
    static XResult<RiZoda1_UdpShotNetMsg> ReadShotNet(std::span<const uint8_t> msg);
    static XResult<RiZoda1_UdpLoginResMsg> ReadLoginRes(std::span<const uint8_t> msg);
    static XResult<RiZoda1_UdpPropListMsg> ReadPropList(std::span<const uint8_t> msg);
    static XResult<RiZoda1_UserPropInfoMsg> ReadUserPropInfo(std::span<const uint8_t> msg);
};
