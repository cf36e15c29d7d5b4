/*
 * Finds the parts of a running table from its udp logic, so that message handlers need not repeat
 * the null checks. Lookups go step by step, udp to main logic to table or player, or udp to
 * container to guns, and give null at the first missing link. The pointers returned do not own
 * what they point to.
 */
#include "Game_Logic/RIZoda1/Game/UdpMsgHandler/RiZoda1_HandlerHooks.h"

#include "Game_Logic/RIZoda1/Game/FishLogic/ItemManager/RiZoda1_GameContain.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/Session/RiZoda1_FishMainLogic.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/Session/RiZoda1_FishUdpLogic.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/Session/RiZoda1_PlayerNode.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/Session/RiZoda1_TableItem.h"

// Scripts know a player by user id; an empty seat is passed as 0.
engine::Value RiZoda1_HandlerHooks::player(const RiZoda1_PlayerNode* node) { return engine::Value(node ? node->iUserID : 0); }

RiZoda1_FishMainLogic* RiZoda1_HandlerHooks::mainLogic(RiZoda1_FishUdpLogic* udp) {
    return udp ? udp->getMainLogic() : nullptr;
}

RiZoda1_GameContain* RiZoda1_HandlerHooks::container(RiZoda1_FishUdpLogic* udp) {
    return udp ? udp->gameContainer : nullptr;
}

RiZoda1_TableItem* RiZoda1_HandlerHooks::table(RiZoda1_FishUdpLogic* udp) {
    RiZoda1_FishMainLogic* m = mainLogic(udp);
    return m ? m->getTableItem() : nullptr;
}

IRiZoda1_GunContain* RiZoda1_HandlerHooks::guns(RiZoda1_FishUdpLogic* udp) {
    RiZoda1_GameContain* c = container(udp);
    return c ? c->m_gunContain.get() : nullptr;
}

IRiZoda1_EffectManager* RiZoda1_HandlerHooks::effects() {
    const auto& e = RiZoda1_GameContain::s_services.effectManager;
    return e ? e() : nullptr;
}

RiZoda1_PlayerNode* RiZoda1_HandlerHooks::seatPlayer(RiZoda1_FishUdpLogic* udp, int32_t seat) {
    RiZoda1_FishMainLogic* m = mainLogic(udp);
    // Seats run from 0 to 3; the check keeps a number taken from a message from reaching the
    // player lookup.
    if (!m || seat < 0 || seat > 3) return nullptr;
    return m->getPlayerNodeByServerIndex(seat).get();
}

RiZoda1_PlayerNode* RiZoda1_HandlerHooks::ownPlayer() { return RiZoda1_TableItem::g_pSelfNode.get(); }

bool RiZoda1_HandlerHooks::isOwnSeat(int32_t seat) { return seat == RiZoda1_TableItem::g_iServerPos; }
