// The game's composition root: the hooks its table reads beyond those its
// parts set while they live, filled when the hall's loader enters the game and
// when its runner starts.
#include <string>

#include "Game_Logic/Lobby/Lb_EventLog.h"
#include "Game_Logic/RIZoda1/Game/Effects/RiZoda1_ThroughGunDrop.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/ItemManager/RiZoda1_GameContain.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/Session/RiZoda1_FishMainLogic.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/Session/RiZoda1_TableCoreLink.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/TollGate/RiZoda1_FishTollGate.h"
#include "Game_Logic/RIZoda1/Global/RiZoda1_GlobalData.h"

void RiZoda1_GlobalData::InstallGameHooks() {
    using Link = RiZoda1_TableCoreLink;
    // The skill checks read the stage of the session's table and the props of its prop map.
    Link::table = []() -> RiZoda1_TableItem* {
        RiZoda1_FishMainLogic* logic = RiZoda1_FishMainLogic::g_pInst.get();
        return logic ? logic->getTableItem() : nullptr;
    };
    Link::sessionPropNum = [](int32_t propId) {
        RiZoda1_FishMainLogic* logic = RiZoda1_FishMainLogic::g_pInst.get();
        const CTcpBaseMsg::PropInfoMDef* prop = logic ? logic->GetPropInfo(propId) : nullptr;
        return prop ? prop->iPropNum : 0;
    };
    RiZoda1_FishTollGate::s_sendEventLog = [](int32_t pos, int32_t type, const std::string& text) {
        Lb_EventLog::sendEventLog(pos, type, text);
    };
    RiZoda1_ThroughGunDrop::changeThroughGunBody = [](int32_t seat) {
        if (RiZoda1_GameContain* c = RiZoda1_GameContain::Instance())
            if (c->m_gunContain) c->m_gunContain->ChangeThroughGunBody(seat);
    };
}
