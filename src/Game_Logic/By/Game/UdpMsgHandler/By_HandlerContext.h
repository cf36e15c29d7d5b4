#pragma once
// What the table's message handlers reach through the table connection: the
// session, the table, the game container and its parts, the seats' players.
// Every lookup answers null when the part is not there yet.
#include <memory>
#include <optional>
#include <string>

#include "Game_Logic/By/Game/FishLogic/ItemManager/By_TableHooks.h"
#include "PexaBase5/NetTypes.h"
#include "PexaBase5/XConvert.h"

class By_FishBase;
class By_FishMainLogic;
class By_FishUdpLogic;
class By_GameContain;
class By_PlayerNode;
class By_TableItem;

class By_HandlerContext {
public:
    By_HandlerContext() = delete;

    static By_FishMainLogic* Main(By_FishUdpLogic* udp);
    static By_TableItem* Table(By_FishUdpLogic* udp);
    static By_GameContain* Game(By_FishUdpLogic* udp);
    static IBy_GunContain* Guns(By_FishUdpLogic* udp);
    static IBy_ShotContain* Shots(By_FishUdpLogic* udp);
    // The player of a server seat; none for a seat outside 0..3.
    static std::shared_ptr<By_PlayerNode> Player(By_FishUdpLogic* udp, int32_t serverSeat);
    static bool IsOwnSeat(int32_t serverSeat);
    static By_FishBase* FindFish(By_FishUdpLogic* udp, uint32_t fishType, uint32_t mainId, uint32_t subId);

    template <class T>
    static std::optional<T> Read(const NetBytes& msg, const char* what) {
        int32_t pos = 0;
        auto rec = XConvert::ToObject<T>(msg, pos);
        if (!rec) {
            ReadFailure(rec.error(), what);
            return std::nullopt;
        }
        return *rec;
    }

private:
    // Logs "<what>: <why>" and answers none for a record that does not parse.
    static std::optional<std::string> ReadFailure(const std::string& why, const char* what);
};
