#pragma once
// Small reaches shared by the seats, the gun container and the message
// handlers: the table screen's script calls, the table socket and the
// running table's pieces. Each answers none (or does nothing) when its piece
// is not there.
#include <cstdint>
#include <string>

#include "Game_Logic/QARV/Game/FishLogic/QARV_FishMainLogic.h"
#include "Game_Logic/QARV/Game/FishLogic/QARV_FishUdpLogic.h"
#include "Game_Logic/QARV/Game/FishLogic/QARV_TableEffects.h"
#include "Game_Logic/QARV/Game/FishLogic/QARV_TableItem.h"
#include "Game_Logic/QARV/Game/UI/QARV_GameUI.h"

namespace qarv_seat {

template <class... A>
void callUI(const std::string& name, const A&... args) {
    QARV_GameUI* ui = QARV_GameUI::Instance();
    if (!ui) return;
    if constexpr (sizeof...(A) == 0)
        ui->CallLuaFunc(name);
    else
        ui->CallLuaFunc(name, args...);
}

inline QARV_FishMainLogic* mainLogic() { return QARV_FishMainLogic::existingInst(); }
inline QARV_FishUdpLogic* udpLogic() {
    QARV_FishMainLogic* m = mainLogic();
    return m ? m->getUdpLogic() : nullptr;
}
inline QARV_TableItem* tableItem() {
    QARV_FishMainLogic* m = mainLogic();
    return m ? m->getTableItem() : nullptr;
}
inline IQARV_TableEffects* effects() { return IQARV_TableEffects::s_current; }

// The record as a table message of its id; the result is not looked at.
template <class R>
void sendTable(int32_t id, const R& record) {
    if (QARV_FishUdpLogic* udp = udpLogic()) udp->SendMsg(id, record);
}

}  // namespace qarv_seat
