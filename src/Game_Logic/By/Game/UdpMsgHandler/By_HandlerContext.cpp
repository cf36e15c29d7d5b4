/*
 * Resolves what the message handlers need, starting from the table connection and going through
 * the main logic or the game container. It holds no state and looks everything up anew on each
 * call, so results follow the current session and table.
 */
#include "Game_Logic/By/Game/UdpMsgHandler/By_HandlerContext.h"

#include "Game_Logic/By/Game/By_FishMainLogic.h"
#include "Game_Logic/By/Game/FishLogic/By_FishUdpLogic.h"
#include "Game_Logic/By/Game/FishLogic/By_PlayerNode.h"
#include "Game_Logic/By/Game/FishLogic/By_TableItem.h"
#include "Game_Logic/By/Game/FishLogic/ItemManager/By_GameContain.h"
#include "PexaBase5/LogManager.h"

By_FishMainLogic* By_HandlerContext::Main(By_FishUdpLogic* udp) { return udp ? udp->getMainLogic() : nullptr; }

// Also null when the table item is of another type, because of the dynamic cast.
By_TableItem* By_HandlerContext::Table(By_FishUdpLogic* udp) {
    By_FishMainLogic* main = Main(udp);
    return main ? dynamic_cast<By_TableItem*>(main->getTableItem().get()) : nullptr;
}

// The connection's own container comes first; the global instance stands in when it is unset or
// udp is null, so Guns, Shots and FindFish can work without a connection.
By_GameContain* By_HandlerContext::Game(By_FishUdpLogic* udp) {
    if (udp && udp->gameContainer) return udp->gameContainer;
    return By_GameContain::Instance();
}

IBy_GunContain* By_HandlerContext::Guns(By_FishUdpLogic* udp) {
    By_GameContain* g = Game(udp);
    return g ? g->m_gunContain.get() : nullptr;
}

IBy_ShotContain* By_HandlerContext::Shots(By_FishUdpLogic* udp) {
    By_GameContain* g = Game(udp);
    return g ? g->m_shotContain.get() : nullptr;
}

// The range check comes before the lookup because seats are read straight from messages.
std::shared_ptr<By_PlayerNode> By_HandlerContext::Player(By_FishUdpLogic* udp, int32_t serverSeat) {
    By_FishMainLogic* main = Main(udp);
    if (!main || serverSeat < 0 || serverSeat >= By_TableItem::kSeats) return nullptr;
    return std::dynamic_pointer_cast<By_PlayerNode>(main->getPlayerNodeByServerIndex(serverSeat));
}

bool By_HandlerContext::IsOwnSeat(int32_t serverSeat) { return serverSeat == By_TableItem::g_iServerPos; }

By_FishBase* By_HandlerContext::FindFish(By_FishUdpLogic* udp, uint32_t fishType, uint32_t mainId, uint32_t subId) {
    By_GameContain* g = Game(udp);
    return g ? g->GetFishInfo(int32_t(fishType), int32_t(mainId), int32_t(subId)) : nullptr;
}

std::optional<std::string> By_HandlerContext::ReadFailure(const std::string& why, const char* what) {
    LogManager::getInst()->LogError(std::string(what) + ": " + why);
    return std::nullopt;
}
