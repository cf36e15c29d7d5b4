#include "Game_Logic/Base/RoomPyBindings.h"

#include "Game_Logic/Base/Bs_PyLogic.h"
#include "Game_Logic/Base/Bs_RoomLogic.h"
#include "Game_Logic/Base/PyConnector.h"
#include "PexaBase5/Bindings.h"
#include "engine/lua/Bind.h"

namespace reg = engine::reg;

void RegisterRoomPyBindings() {
    registerPexaBase5Bindings();
    reg::runOnce("Game_Logic.Base.roompy", [] {
        reg::Class<Bs_RoomLogic>("Bs_RoomLogic")
            .constant("ROOM_INFO_MSG", int64_t(Bs_RoomLogic::ROOM_INFO_MSG))
            .method("initialise", [](Bs_RoomLogic& r) { r.initialise(); })
            .method("pickRoomInfo", [](Bs_RoomLogic& r) { r.pickRoomInfo(); });

        reg::Class<Bs_PyLogic::PyInfo>("Bs_PyLogic.PyInfo")
            .ctor<>()
            .field("szIP", &Bs_PyLogic::PyInfo::szIP)
            .field("iPort", &Bs_PyLogic::PyInfo::iPort)
            .method("Equal", [](Bs_PyLogic::PyInfo& a, const Bs_PyLogic::PyInfo& b) { a.Equal(b); });
        reg::Class<Bs_PyLogic>("Bs_PyLogic")
            .constant("GET_PY_LIST_MSG", int64_t(Bs_PyLogic::GET_PY_LIST_MSG))
            .staticProp("Instance", [] { return Bs_PyLogic::Instance(); })
            .field("m_iGetTimes", &Bs_PyLogic::m_iGetTimes)
            .field("m_bGetPyOK", &Bs_PyLogic::m_bGetPyOK)
            .field("m_fPyCacheTime", &Bs_PyLogic::m_fPyCacheTime)
            .field("m_bUsePy", &Bs_PyLogic::m_bUsePy)
            .staticField("m_fLastGetPyTime", &Bs_PyLogic::m_fLastGetPyTime)
            .staticField("m_fPyConnectTimeOut", &Bs_PyLogic::m_fPyConnectTimeOut)
            .staticProp("m_listPy", [] { return Bs_PyLogic::m_listPy; })
            .method("Init", [](Bs_PyLogic& p, int32_t game, Bs_PyLogic::ResultFunc f) { p.Init(game, std::move(f)); })
            .method("IsNeedGetPy", [](const Bs_PyLogic& p) { return p.IsNeedGetPy(); })
            .method("GetPyList", [](Bs_PyLogic& p, Bs_PyLogic::ResultFunc f) { p.GetPyList(std::move(f)); })
            .staticMethod("GetPyInfo", [] {
                auto info = Bs_PyLogic::GetPyInfo();
                return info ? std::vector<std::string>{info->first, info->second} : std::vector<std::string>{};
            })
            .staticMethod("PyFailed", [] { Bs_PyLogic::PyFailed(); });

        reg::Class<PyConnector>("PyConnector")
            .base<ServerConnector>()
            .ctor<>()
            .method("ConnectFailed", [](PyConnector& c) { c.ConnectFailed(); })
            .method("ConnectResult", [](PyConnector& c, bool ok) { c.ConnectResult(ok); });
    });
}
