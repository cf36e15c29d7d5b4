// The session's own answers over arbitrary bytes: the login (232) and sit-down
// (233) answers through a session whose table's fixed position the first byte
// picks, and the server list (240) through a connector. Each is taken, refused
// with its box or ends the session; none may crash, index outside the table or
// connect anywhere.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "PexaBase5/CMsgBox.h"
#include "PexaBase5/GameLogicBase.h"
#include "PexaBase5/IMsgBox.h"
#include "PexaBase5/ServerConnector.h"
#include "engine/core/Log.h"

namespace {

struct NullBox : IMsgBox {
    void show(const std::string&, VoidFunc, VoidFunc, bool, int32_t) override {}
    void SetDefTime(int32_t) override {}
    int32_t GetDefTime() override { return 0; }
    bool IsVisible() override { return false; }
    void SetDefFun(VoidFunc) override {}
    void SetDefFun(VoidFunc, engine::Ref<engine::Object>) override {}
};

class FuzzSession : public GameLogicBase {
public:
    int32_t GetMaxPlayers() override { return 4; }
    void HandleAgainLoginRes(const NetBytes&, int32_t) override {}
    bool CallWillEnterOtherRoom(int32_t, int32_t, int32_t) override { return false; }
};

// Reads a list without the pass over it (which would connect).
struct ListReader : ServerConnector {
    using ServerConnector::TakeServerList;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static NullBox box;
    static const bool ready = [] {
        engine::log::setStderrEnabled(false);
        CMsgBox::sharedInst().ImpMsgBox(&box);
        ServerConnector::s_iServerListPauseMs = 0;
        GameLogicBase::s_iAccountLockedPauseMs = 0;
        return true;
    }();
    (void)ready;
    if (size == 0) return 0;
    const NetBytes msg(data + 1, data + size);
    switch (data[0] % 3) {
        case 0:
        case 1: {
            FuzzSession session;
            session.Initialise();
            session.GetTableItem()->m_iFixedPos = int32_t(data[0] / 3 % 12) - 1;
            const int32_t type = data[0] % 3 == 0 ? 232 : 233;
            session.HandleMsg(1, type, MsgContent(msg), int32_t(msg.size()));
            if (session.GetGameStatus() == 2 && !session.GetTableItem()) std::abort();
            break;
        }
        default: {
            ListReader connector;
            connector.m_bCentServer = true;
            if (connector.TakeServerList(msg, "base.msgbox.room.maintain") && connector.GetServers().empty())
                std::abort();
            if (connector.GetServers().size() > msg.size()) std::abort();
            break;
        }
    }
    return 0;
}
