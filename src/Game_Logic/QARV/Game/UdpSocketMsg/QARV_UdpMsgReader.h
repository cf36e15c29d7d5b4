#pragma once
// Readers of the table messages that are a head followed by counted records.
// A count from the wire never reads past the received bytes: the reader hands
// back the records that fit whole and logs the shortfall, so a short or lying
// message cannot make the handlers settle fish that were never sent.
#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <vector>

#include "Game_Logic/QARV/Game/UdpSocketMsg/QARV_MainSocketMsg.h"
#include "Game_Logic/QARV/Game/UdpSocketMsg/QARV_UdpTableMsg.h"
#include "PexaBase5/CTcpBaseMsg.h"

// One fish of a settlement, with its drops when its bit 16 says they follow.
struct QARV_UdpDeadFish {
    QARV_UdpShotDeadFishInfoDef info;
    std::optional<QARV_DeadFishExtraInfoDef> extra;
};

// Messages 6, 7 and 68 as received.
struct QARV_UdpShotNetMsg {
    QARV_UdpShotNetReqDef head;
    std::vector<QARV_UdpDeadFish> fish;
    bool complete = true;  // every record the head announces was there
};

// Message 2: the login result and the fish alive at login.
struct QARV_UdpLoginResMsg {
    QARV_UdpLoginResDef res;
    std::vector<QARV_UdpFishInTollGateDef> fish;
    bool complete = true;
};

// Message 116 (table) and 37 (main socket): a head and the player's props.
struct QARV_UdpPropListMsg {
    QARV_UdpUserPropMsgDef head;
    std::vector<CTcpBaseMsg::PropInfoMDef> props;
    bool complete = true;
};
struct QARV_UserPropInfoMsg {
    QARV_UserPropInfoResDef head;
    std::vector<CTcpBaseMsg::PropInfoMDef> props;
    bool complete = true;
};

class QARV_UdpMsgReader {
public:
    static QARV_UdpShotNetMsg ReadShotNet(std::span<const uint8_t> msg);
    static QARV_UdpLoginResMsg ReadLoginRes(std::span<const uint8_t> msg);
    static QARV_UdpPropListMsg ReadPropList(std::span<const uint8_t> msg);
    static QARV_UserPropInfoMsg ReadUserPropInfo(std::span<const uint8_t> msg);
    // The ten fish of a fill notice, word 0 split into type and creation frame.
    static std::array<QARV_FillFishCreateNoticeNodeDef, 10> FillFishNodes(const QARV_FillFishCreateNoticePackDef& pack);
};
