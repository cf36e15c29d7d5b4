#pragma once
// Readers of the messages that are a head followed by counted entries. A
// count from the wire never reads past the received bytes: a message whose
// entries do not all fit is refused whole (logged), so no handler settles
// fish or props that were never sent. One definition for the games that lay
// these messages out alike; each game names it with its traits:
//   ShotNetReq, ShotDeadFishInfo, DeadFishExtraInfo   the net result (6, 7)
//   LoginRes, FishInTollGate                          the login result (2)
//   UserPropMsg                                       the table's prop list (116)
//   UserPropInfoRes                                   the main socket's props (37)
//   Packed   FishNumOf, HasDropInfo and FishNumOfDataLen of its packed fields
// The members are defined in FishUdpMsgReaderImpl.h, instantiated by each game.
#include <optional>
#include <span>
#include <vector>

#include "PexaBase5/CTcpBaseMsg.h"
#include "PexaBase5/XConvert.h"

// One fish of a net result, with its drops when bit 0 of iFishInfo says they follow.
template <class Game>
struct FishUdpDeadFish {
    typename Game::ShotDeadFishInfo info;
    std::optional<typename Game::DeadFishExtraInfo> extra;
};

// Messages 6 and 7 as received.
template <class Game>
struct FishUdpShotNetMsg {
    typename Game::ShotNetReq head;
    std::vector<FishUdpDeadFish<Game>> fish;
};

// Message 2: the login result and the fish alive at login.
template <class Game>
struct FishUdpLoginResMsg {
    typename Game::LoginRes res;
    std::vector<typename Game::FishInTollGate> fish;
};

// Message 116 (table) and 37 (main socket): a head and the player's props.
template <class Game>
struct FishUdpPropListMsg {
    typename Game::UserPropMsg head;
    std::vector<CTcpBaseMsg::PropInfoMDef> props;
};
template <class Game>
struct FishUserPropInfoMsg {
    typename Game::UserPropInfoRes head;
    std::vector<CTcpBaseMsg::PropInfoMDef> props;
};

template <class Game>
class FishUdpMsgReader {
public:
    static XResult<FishUdpShotNetMsg<Game>> ReadShotNet(std::span<const uint8_t> msg);
    static XResult<FishUdpLoginResMsg<Game>> ReadLoginRes(std::span<const uint8_t> msg);
    static XResult<FishUdpPropListMsg<Game>> ReadPropList(std::span<const uint8_t> msg);
    static XResult<FishUserPropInfoMsg<Game>> ReadUserPropInfo(std::span<const uint8_t> msg);
};
