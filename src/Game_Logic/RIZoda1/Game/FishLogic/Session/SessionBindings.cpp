/*
 * Registers the session's player node, table, main logic, runner and UDP logic with the engine's
 * reflection registry, under the names scripts use. The public function first runs the base
 * registration, then the four bind functions inside a run-once block. Most entries are thin
 * lambdas that forward to the C++ object, so the rules of the game stay in those classes. The
 * accessors that index a fixed per-barrel or per-seat array check the index themselves, so a wrong
 * index from a script reads a default or writes nothing.
 */
#include "Game_Logic/RIZoda1/Game/FishLogic/Session/SessionBindings.h"

#include "Game_Logic/RIZoda1/Game/FishLogic/Session/RiZoda1_FishMainLogic.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/ItemManager/RiZoda1_GameContain.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/Session/RiZoda1_FishUdpLogic.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/Session/RiZoda1_GameLogicRunner.h"
#include "Game_Logic/FishShared/FishSeatBinding.h"
#include "Game_Logic/FishShared/FishTableBinding.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/Session/RiZoda1_PlayerNode.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/Session/RiZoda1_TableItem.h"
#include "PexaBase5/Bindings.h"
#include "engine/core/SceneObject.h"
#include "engine/lua/Bind.h"

namespace reg = engine::reg;

namespace {

// A per-barrel entry, or the given default outside 0..2.
template <class A>
auto barrel(const A& a, int32_t i, typename A::value_type fallback) {
    // The range is tested while the index is still signed; cast first, -1 would become a huge
    // size_t. The result is returned by value, so a script gets the entry as it was at the call
    // and can't write through it. Barrel 2 reads the last entry, barrel 3 the fallback.
    return i >= 0 && i < 3 ? a[static_cast<size_t>(i)] : fallback;
}

// Exposes the seated player. NextBetValue and PrevBetValue are methods in C++ but properties for
// scripts: they are computed at each read and, having no setter, can't be assigned. The per-barrel
// arrays are reached through methods taking an index; last shot time and lock waiting get only a
// getter here, while the shot request flag can also be set.
void bindPlayerNode() {
    using N = RiZoda1_PlayerNode;
    reg::Class<N> node("RiZoda1_PlayerNode");
    // Scripts see PlayerNodeBase as the parent, although the class derives directly from the
    // FishPlayerSeat template. The members of that shared seat are added by seatFields on the same
    // builder, and the chain then goes on with what this game adds.
    node.base<PlayerNodeBase>().ctor<>();
    fish_binding::seatFields(node)
        .field("m_lWindBuffState", &N::m_lWindBuffState)
        .field("blessRemainFrame", &N::blessRemainFrame)
        .field("m_iFireBuffState", &N::m_iFireBuffState)
        .field("powerUp2RemainFrame", &N::powerUp2RemainFrame)
        .constant("iMaxLen", N::iMaxLen)
        .field("m_iTmpStartGold", &N::m_iTmpStartGold)
        .field("m_iTmpGoldRecordIndex", &N::m_iTmpGoldRecordIndex)
        .prop("NextBetValue", [](const N& n) { return n.NextBetValue(); })
        .prop("PrevBetValue", [](const N& n) { return n.PrevBetValue(); })
        .method("IsSelf", [](const N& n) { return n.IsSelf(); })
        .method("GetShotBeingRequested", [](const N& n, int32_t i) { return barrel(n.shotBeingRequested, i, false); })
        .method("SetShotBeingRequested", [](N& n, int32_t i, bool v) {
            // A barrel outside 0..2 is ignored without an error, matching the getter, which reads
            // false there.
            if (i >= 0 && i < 3) n.shotBeingRequested[size_t(i)] = v;
        })
        .method("GetLastShotTime", [](const N& n, int32_t i) { return barrel(n.lastShotTime, i, int64_t(0)); })
        .method("GetWaitForLockFish", [](const N& n, int32_t i) { return barrel(n.waitForLockFish, i, false); })
        .method("GetMaxBetIndex", [](const N& n) { return n.GetMaxBetIndex(); })
        .method("GetMaxBetValue", [](const N& n) { return n.GetMaxBetValue(); })
        .method("ChangeBetReq", [](N& n, int64_t v) { n.ChangeBetReq(v); })
        .method("SetCurrBet", [](N& n, int64_t v) { n.SetCurrBet(v); })
        .method("UnlockBet", [](N& n) { n.UnlockBet(); })
        .method("ChangeGunReq", [](N& n, int32_t w) { n.ChangeGunReq(w); })
        .method("CheckUnchangeableState", [](const N& n) { return n.CheckUnchangeableState(); })
        .method("AddGold", [](N& n, int64_t v) { n.AddGold(v); })
        .method("ReduceGold", [](N& n, int64_t v) { n.ReduceGold(v); })
        .method("ResetGold", [](N& n, int64_t v) { n.ResetGold(v); })
        .method("ReduceGem", [](N& n, int64_t v) { n.ReduceGem(v); })
        .method("RecordGoldNum", [](N& n, int64_t v, int32_t step) { n.RecordGoldNum(v, step); })
        .method("SendRecordGoldEvent", [](N& n) { n.SendRecordGoldEvent(); })
        .method("ResetGoldNumList", [](N& n) { n.ResetGoldNumList(); })
        .method("IsOpenTracker", [](const N& n) { return n.IsOpenTracker(); })
        // The cost type is written back: the script gets (code, cost type).
        .method("JudgeUseSkill", [](N& n, int32_t skill, int32_t& cost) { return n.JudgeUseSkill(skill, cost); })
        .method("UseSkillReq", [](N& n, int32_t skill, int32_t cost) { n.UseSkillReq(skill, cost); })
        .method("SendSkillStatusNotice", [](N& n, int32_t skill, int32_t flag) { n.SendSkillStatusNotice(skill, flag); })
        .method("SendLockFishNotice",
                [](N& n, int32_t info, int32_t b, int32_t type) { n.SendLockFishNotice(info, b, type); })
        .staticMethod("GetViolent", [] { return N::GetViolent(); })
        .staticMethod("GetAvatar", [] { return N::GetAvatar(); })
        .method("SetWindBuff", [](N& n, int32_t s) { n.SetWindBuff(s); })
        .method("SetFireBuff", [](N& n, int32_t s) { n.SetFireBuff(s); })
        .method("FroceAccountReq", [](N& n) { n.FroceAccountReq(); })
        .method("GetPropNum", [](const N& n, int32_t id) { return n.GetPropNum(id); })
        .method("ExecSendOneShot", [](N& n) { n.ExecSendOneShot(); })
        .method("Reset", [](N& n) { n.Reset(); })
        .method("Update", [](N& n) { n.Update(); });
}

// Exposes the table. The seat position and the local player's node are statics, so setting them
// through the class changes them for every table object at once. The node is held by shared_ptr:
// assigning one keeps it alive until it is replaced, and with an empty pointer the table's Update
// does nothing.
void bindTable() {
    using T = RiZoda1_TableItem;
    reg::Class<T> table("RiZoda1_TableItem");
    table.base<TableItemBase>().ctor<>();
    // The shared table fields come first. In the chain that follows, m_screenStatus crosses as a
    // plain integer, cast both ways, so scripts compare it with the values of the enum registered
    // at the end of this function.
    fish_binding::tableFields(table)
        .staticField("g_iServerPos", &T::g_iServerPos)
        .staticProp("g_pSelfNode", [] { return T::g_pSelfNode; },
                    [](std::shared_ptr<RiZoda1_PlayerNode> n) { T::g_pSelfNode = std::move(n); })
        .prop("m_screenStatus", [](const T& t) { return static_cast<int32_t>(t.m_screenStatus); },
              [](T& t, int32_t s) { t.m_screenStatus = static_cast<RiZoda1_TollGateStatus>(s); })
        .method("GetPlayerShotNum", [](const T& t, int32_t seat) {
            // Scripts can read the shot counts but not set them here; a seat outside 0..3 reads as
            // 0, the same as a seat without shots.
            return seat >= 0 && seat < 4 ? t.m_playerShotNumArr[size_t(seat)] : 0;
        })
        // The scripts keep each seat's index (-1: empty); the fish bullets burst only at a kept seat.
        .method("GetPlayerSIndex", [](const T& t, int32_t seat) {
            // A seat outside 0..3 gives the same -1 as an empty one, so callers need only one
            // test.
            return seat >= 0 && seat < 4 ? t.m_arrPlayerSIndex[size_t(seat)] : -1;
        })
        .method("SetPlayerSIndex", [](T& t, int32_t seat, int32_t index) {
            // Writes to a seat outside 0..3 are dropped, and the four kept entries stay as they
            // were.
            if (seat >= 0 && seat < 4) t.m_arrPlayerSIndex[size_t(seat)] = index;
        })
        .method("Update", [](T& t) { t.Update(); })
        .method("AddNetExplosionGold", [](T& t, int32_t net, int32_t gold) { t.AddNetExplosionGold(net, gold); })
        .method("ReduceNetExplosionGold", [](T& t, int32_t net, int32_t gold) { t.ReduceNetExplosionGold(net, gold); })
        .method("CheckNetExplosionGold", [](T& t) { t.CheckNetExplosionGold(); });
    // Gives scripts names for the integers that m_screenStatus carries; a new status in C++ needs
    // its own value line here to be visible by name.
    reg::Enum<RiZoda1_TollGateStatus>("RiZoda1_TollGateStatus")
        .value("NORMAL", RiZoda1_TollGateStatus::NORMAL)
        .value("ALL_FISH_LEAVE", RiZoda1_TollGateStatus::ALL_FISH_LEAVE)
        .value("BOSS", RiZoda1_TollGateStatus::BOSS);
}

// Exposes the main logic and the runner component. getTableItem casts the base table pointer
// dynamically, so it yields an empty pointer both when no table is set and when the table is of
// another type; callers have to allow for that.
void bindMainLogic() {
    using M = RiZoda1_FishMainLogic;
    // No constructor is registered, so scripts get the object through sharedInst instead of making
    // their own. The static fields belong to the class and can be read or set without that
    // instance.
    reg::Class<M>("RiZoda1_FishMainLogic")
        .base<GameLogicBase>()
        .field("m_iSelectRoom", &M::m_iSelectRoom)
        .staticField("local_mode", &M::local_mode)
        .staticField("g_iTestUserID", &M::g_iTestUserID)
        .staticField("g_strTestToken", &M::g_strTestToken)
        .staticField("g_iServerPort", &M::g_iServerPort)
        .staticField("g_strTestIP", &M::g_strTestIP)
        .field("iUdpMainPort", &M::iUdpMainPort)
        .field("iStartTableId", &M::iStartTableId)
        .field("iMaxTableForOnePort", &M::iMaxTableForOnePort)
        .field("iClientKickLimit", &M::iClientKickLimit)
        .staticProp("sharedInst", [] { return M::sharedInst(); })
        .staticMethod("Close", [] { M::Close(); })
        .method("getRunner", [](const M& m) { return m.getRunner(); })
        .method("setRunner", [](M& m, engine::Component* r) { m.setRunner(r); })
        .method("getTableItem", [](const M& m) { return std::dynamic_pointer_cast<RiZoda1_TableItem>(m.m_sTableItem); })
        .method("getPlayerNodeByClientIndex", [](const M& m, int32_t i) { return m.getPlayerNodeByClientIndex(i); })
        .method("getPlayerNodeByServerIndex", [](M& m, int32_t i) { return m.getPlayerNodeByServerIndex(i); })
        .method("LoginGame", [](M& m, int32_t room) { return m.LoginGame(room); })
        .method("StartConnect", [](M& m, bool ok) { m.StartConnect(ok); })
        .method("ConnectServer", [](M& m, std::string host, int32_t port) { m.ConnectServer(host, port); })
        .method("TestLogin", [](M& m) { m.TestLogin(); })
        .method("PyConnectUdpSocket", [](M& m) { m.PyConnectUdpSocket(); })
        .method("SendMsgFromLua", [](M& m, int32_t type, engine::Bytes body) { return m.SendMsgFromLua(type, body); })
        .method("sendRefreshMyReq", [](M& m) { return m.sendRefreshMyReq(); })
        .method("AllStackForceDisconnect", [](M& m, bool remote) { m.AllStackForceDisconnect(remote); })
        .method("ClearTablePlayerWhenOtherPlayerLeave", [](M& m, int32_t seat) { m.ClearTablePlayerWhenOtherPlayerLeave(seat); })
        .method("GetMaxPlayers", [](M& m) { return m.GetMaxPlayers(); })
        .method("getUdpLogic", [](const M& m) { return m.getUdpLogic(); });
    using R = RiZoda1_GameLogicRunner;
    // Unlike the main logic, the runner has a constructor here and counts as an engine component.
    reg::Class<R>("RiZoda1_GameLogicRunner")
        .base<engine::Component>()
        .ctor<>()
        .method("Disconnect", [](R& r) { r.Disconnect(); })
        .method("OnPlayStop", [](R& r, std::string clip, bool byHand) { r.OnPlayStop(clip, byHand); });
    // The class entry above describes the runner's script methods; this separate call enters the
    // same type, under the same name, as a component type.
    engine::registerComponentType<R>("RiZoda1_GameLogicRunner");
}

// Exposes the UDP side of the session. It has no constructor here; scripts reach it through the
// main logic's getUdpLogic. gameContainer has a getter only, so it can't be replaced from a
// script. Message bodies arrive as engine::Bytes and are handed on as their underlying vector.
void bindUdpLogic() {
    using U = RiZoda1_FishUdpLogic;
    reg::Class<U>("RiZoda1_FishUdpLogic")
        .field("m_iLastKeepAliveTM", &U::m_iLastKeepAliveTM)
        .field("m_iKeepAliveInterval", &U::m_iKeepAliveInterval)
        .prop("gameContainer", [](const U& u) { return u.gameContainer; })
        .method("getMainLogic", [](U& u) { return u.getMainLogic(); })
        .method("LoopLogic", [](U& u) { u.LoopLogic(); })
        .method("SendKeepAlive", [](U& u) { return u.SendKeepAlive(); })
        .method("SendMsgFromLua", [](U& u, int32_t type, engine::Bytes body) { return u.SendMsgFromLua(type, body.vec()); })
        .method("connect", [](U& u, std::string host, int32_t port) {
            // The port is checked before it is narrowed to 16 bits, where 70000 would wrap to 4464
            // and reach a different port. Outside 0..65535 no connection is started, and the
            // script gets no result telling it so.
            if (port >= 0 && port <= 65535) u.connect(host, static_cast<uint16_t>(port));
        })
        .method("sendUdpLoginReq", [](U& u) { return u.sendUdpLoginReq(); })
        .method("onPlayerEnter", [](U& u, int32_t seat) { u.onPlayerEnter(seat); })
        .method("handleMainMsg", [](U& u, int32_t type, engine::Bytes body) { return u.handleMainMsg(type, body.vec()); })
        .method("SetBombDeadFish", [](U& u, int32_t seat, int64_t bet, std::vector<int32_t> fish) {
            u.SetBombDeadFish(seat, bet, fish);
        });
}

}  // namespace

void registerRiZoda1SessionBindings() {
    // Comes before the classes below because they name PlayerNodeBase, TableItemBase and
    // GameLogicBase as their parents. It stands outside the run-once block, so it is called each
    // time.
    registerPexaBase5Bindings();
    // The string is the key of the block: repeated calls of this function register the session's
    // classes once. Another block needs a different key, or it would be skipped.
    reg::runOnce("Game_Logic.RIZoda1.Session", [] {
        bindPlayerNode();
        bindTable();
        bindMainLogic();
        bindUdpLogic();
    });
}
