/*
 * Connects the message handlers and the stage scheduler to the socket layer, the game container,
 * the session and the scripts. Socket messages come in through the installed handle hook and the
 * dispatcher's switch; script calls come in as a byte buffer and run the same handler functions on
 * the current table. Nothing here keeps a table or scheduler pointer: each call looks the current
 * one up and does nothing, or answers 0, when there is none.
 */
#include "Game_Logic/RIZoda1/Game/UdpMsgHandler/HandlerBindings.h"

#include <memory>

#include "Game_Logic/RIZoda1/Game/FishLogic/ItemManager/RiZoda1_GameContain.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/Session/RiZoda1_FishMainLogic.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/Session/RiZoda1_FishUdpLogic.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/Session/RiZoda1_TableCoreLink.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/TollGate/RiZoda1_FishTollGate.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/TollGate/RiZoda1_FishTollGateUtil.h"
#include "Game_Logic/RIZoda1/Game/UdpMsgHandler/RiZoda1_GunMsgHandler.h"
#include "Game_Logic/RIZoda1/Game/UdpMsgHandler/RiZoda1_HandlerHooks.h"
#include "Game_Logic/RIZoda1/Game/UdpMsgHandler/RiZoda1_SkillMsgHandler.h"
#include "Game_Logic/RIZoda1/Game/UdpMsgHandler/RiZoda1_TollGateMsgHandler.h"
#include "Game_Logic/RIZoda1/Game/UdpSocketMsg/RiZoda1_UdpSocketMsgId.h"
#include "engine/lua/Bind.h"

namespace reg = engine::reg;

namespace {

using Id = RiZoda1_UdpSocketMsgId;
using H = RiZoda1_HandlerHooks;

// Null when there is no container, when it has no scheduler yet, or when its scheduler is of
// another type, since the cast is checked at run time. Callers must test the result on every call
// and not store it.
RiZoda1_FishTollGate* currentTollGate() {
    RiZoda1_GameContain* c = RiZoda1_GameContain::Instance();
    return c ? dynamic_cast<RiZoda1_FishTollGate*>(c->m_fishTollGate.get()) : nullptr;
}

// Scripts pass no table, so their calls go to the session found here; without a running main logic
// the result is null and the call is dropped.
RiZoda1_FishUdpLogic* currentUdp() {
    RiZoda1_FishMainLogic* m = RiZoda1_FishMainLogic::g_pInst.get();
    return m ? m->getUdpLogic() : nullptr;
}

// A script hands a whole message to a handler of the running table.
template <void (*Fn)(RiZoda1_FishUdpLogic*, const NetBytes&, int32_t)>
void fromScript(engine::Bytes b) {
    // The length is taken from the buffer itself, so a script cannot pass one that disagrees with
    // its bytes.
    if (RiZoda1_FishUdpLogic* udp = currentUdp()) Fn(udp, b.vec(), static_cast<int32_t>(b.size()));
}

void bindHandlers() {
    reg::Class<RiZoda1_GunMsgHandler>("RiZoda1_GunMsgHandler")
        .staticMethod("handleUdpChangeBetReq", &fromScript<&RiZoda1_GunMsgHandler::handleUdpChangeBetReq>)
        .staticMethod("handleUdpShotFailedNotice", &fromScript<&RiZoda1_GunMsgHandler::handleUdpShotFailedNotice>)
        .staticMethod("handleUdpVirtualNetReq", &fromScript<&RiZoda1_GunMsgHandler::handleUdpVirtualNetReq>)
        .staticMethod("handleUdpShotNetReq",
                      [](int32_t type, engine::Bytes b) {
                          // This one needs its own lambda because the handler also takes the
                          // message type, which decides whether the result ends a shot; fromScript
                          // only fits the three-argument handlers.
                          if (RiZoda1_FishUdpLogic* udp = currentUdp())
                              RiZoda1_GunMsgHandler::handleUdpShotNetReq(udp, type, b.vec(),
                                                                         static_cast<int32_t>(b.size()));
                      })
        .staticMethod("GetDelayDeadFrame", [](int32_t t) { return RiZoda1_GunMsgHandler::GetDelayDeadFrame(t); });
    reg::Class<RiZoda1_SkillMsgHandler>("RiZoda1_SkillMsgHandler")
        .staticMethod("handleUdpFreezeReq", &fromScript<&RiZoda1_SkillMsgHandler::handleUdpFreezeReq>);
    using T = RiZoda1_TollGateMsgHandler;
    reg::Class<T>("RiZoda1_TollGateMsgHandler")
        .staticMethod("handleTollGateNotice", &fromScript<&T::handleTollGateNotice>)
        .staticMethod("handleSpeFishCreateNotice", &fromScript<&T::handleSpeFishCreateNotice>)
        .staticMethod("handleBossAppearNotice", &fromScript<&T::handleBossAppearNotice>)
        .staticMethod("handleFishStatusAppearNotice", &fromScript<&T::handleFishStatusAppearNotice>)
        .staticMethod("handleFishStatusDisappearNotice", &fromScript<&T::handleFishStatusDisappearNotice>)
        .staticMethod("handleForbidRandswatchCreateFishNotice", &fromScript<&T::handleForbidRandswatchCreateFishNotice>)
        .staticMethod("handleClearForbidRandswatchCreateFishNotice",
                      &fromScript<&T::handleClearForbidRandswatchCreateFishNotice>)
        .staticMethod("judgeBossFish", [](int32_t t) { return T::judgeBossFish(t); });
}

void bindTollGate() {
    using U = RiZoda1_FishTollGateUtil;
    // The flag is bound through a getter, so a script reads the current value at each access and
    // is given no setter here.
    reg::Class<U>("RiZoda1_FishTollGateUtil")
        .staticMethod("GetNextTollGateID", [](int32_t id) { return U::GetNextTollGateID(id); })
        .staticMethod("CheckData", [] { U::CheckData(); })
        .staticProp("g_bLoadTollGateOk", [] { return U::g_bLoadTollGateOk; });
    // The scheduler itself is reached through the handlers, not the scripts:
    // it owns its groups and cannot travel in a script value.
}

}  // namespace

// True means that the id belongs to this switch, not that the message was well formed or had an
// effect. A record that fails to decode still returns true, so the caller does not take it for an
// unknown id.
bool dispatchRiZoda1TableMsg(RiZoda1_FishUdpLogic& udp, int32_t type, const NetBytes& msg, int32_t len) {
    switch (type) {
        case Id::UDP_CHANGE_GUN_REQ_MSG: RiZoda1_GunMsgHandler::handleUdpChangeBetReq(&udp, msg, len); return true;
        case Id::UDP_SHOT_REQ_MSG: {
            RiZoda1_UdpShotReqDef r;
            // Passed as not local: this is the server's word on a shot, so for the own seat the
            // handler settles its counters instead of firing a plain shot again.
            if (H::read(msg, len, r, "shot")) RiZoda1_GunMsgHandler::handleUdpShotReq(&udp, &r, len, false);
            return true;
        }
        case Id::UDP_SHOT_FAILED_MSG: RiZoda1_GunMsgHandler::handleUdpShotFailedNotice(&udp, msg, len); return true;
        case Id::UDP_SHOT_NET_REQ_MSG:
        // Both results share one layout and one handler; the type goes along because only the net
        // result ends a shot.
        case Id::UDP_SHOT_BOX_REQ_MSG: RiZoda1_GunMsgHandler::handleUdpShotNetReq(&udp, type, msg, len); return true;
        case Id::UDP_UNLOCK_BET_MSG: {
            RiZoda1_UdpUnlockBetDef r;
            if (H::read(msg, len, r, "unlock bet")) RiZoda1_GunMsgHandler::handleUdpUnlockBetNotice(&udp, r, len);
            return true;
        }
        case Id::UDP_USE_SKILL_MSG: {
            RiZoda1_UdpUseSkillMsgDef r;
            if (H::read(msg, len, r, "use skill")) RiZoda1_SkillMsgHandler::handleUdpUseSkillMsg(&udp, r, len);
            return true;
        }
        case Id::UDP_LOCK_FISH_NOTICE: {
            RiZoda1_UdpLockFishDef r;
            if (H::read(msg, len, r, "lock fish")) RiZoda1_SkillMsgHandler::handleUdpLockFishNotice(&udp, r, len);
            return true;
        }
        case Id::UDP_SKILL_STATUS_NOTICE: {
            RiZoda1_UdpSkillStatusDef r;
            if (H::read(msg, len, r, "skill status")) RiZoda1_SkillMsgHandler::handleUdpSkillStatusNotice(&udp, r, len);
            return true;
        }
        case Id::UDP_TOLL_GATE_NOTICE_MSG: RiZoda1_TollGateMsgHandler::handleTollGateNotice(&udp, msg, len); return true;
        case Id::UDP_SPE_FISH_CREATE_NOTICE:
            RiZoda1_TollGateMsgHandler::handleSpeFishCreateNotice(&udp, msg, len);
            return true;
        case Id::UDP_BOSS_APPEAR_NOTICE: RiZoda1_TollGateMsgHandler::handleBossAppearNotice(&udp, msg, len); return true;
        default: return false;
    }
}

// Fills static service slots, so it has to run before a container or session calls through them.
// Running it again just assigns the same functions.
void installRiZoda1TableHandlers() {
    auto& udp = RiZoda1_FishUdpLogic::s_services;
    // The dispatcher's answer is dropped here, so an id outside the switch passes silently on this
    // path.
    udp.handle = [](RiZoda1_FishUdpLogic& u, int32_t type, const NetBytes& msg, int32_t len) {
        dispatchRiZoda1TableMsg(u, type, msg, len);
    };
    udp.setNowTollGateInfo = [](int32_t tollGate, int32_t swatch, int32_t lineup, int32_t frame,
                                const std::vector<int32_t>& mainIds, const std::vector<int32_t>& multiFlags,
                                const std::vector<int32_t>& frames) {
        // The scheduler is looked up when the stage message arrives, not when the hook is
        // installed, so a new table's scheduler is picked up without installing again. With no
        // scheduler the stage info is discarded.
        if (RiZoda1_FishTollGate* g = currentTollGate())
            g->SetNowTollGateInfo(tollGate, swatch, lineup, frame, mainIds, multiFlags, frames);
    };
    auto& game = RiZoda1_GameContain::s_services;
    game.makeTollGate = [](RiZoda1_GameContain& c) {
        // The new scheduler is owned by the caller through the unique_ptr and is built with raw
        // pointers to that container and its two logics, so these must outlive it.
        return std::make_unique<RiZoda1_FishTollGate>(c.fishMainLogic, c.fishUdpLogic, &c);
    };
    game.loadAllTollGateData = [] { RiZoda1_FishTollGateUtil::LoadAllTollGateData(); };
    // Reads the flag at call time; it is false until the load hook above has run.
    game.tollGateDataLoaded = [] { return RiZoda1_FishTollGateUtil::g_bLoadTollGateOk; };
    RiZoda1_TableCoreLink::tollGateLeftTime = [] {
        const RiZoda1_FishTollGate* g = currentTollGate();
        // 0 stands both for a stage that has run out and for a table without a scheduler.
        return g ? g->GetTollGateLeftTime() : 0;
    };
}

void registerRiZoda1HandlerBindings() {
    reg::runOnce("Game_Logic.RIZoda1.Handlers", [] {
        bindHandlers();
        bindTollGate();
    });
}
