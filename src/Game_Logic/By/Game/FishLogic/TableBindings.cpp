/*
 * Describes the table's C++ classes to the script engine: seats, table, containers, stage
 * scheduler, fish statuses and user interface bridges. registerByTableBindings runs the binders
 * behind a once-only guard, and each binder opens a class under its script name and chains its
 * fields, properties and methods onto it. Most entries point straight at a member; lambdas stand
 * where a smart pointer, an enum or an output parameter must be turned into something a script can
 * hold. Notices that scripts hand over as raw bytes go through passOn, which checks their size and
 * decodes them before a message handler sees them.
 */
#include "Game_Logic/By/Game/FishLogic/TableBindings.h"

#include "Game_Logic/By/Game/By_FishMainLogic.h"
#include "Game_Logic/By/Game/FishLogic/By_PlayerNode.h"
#include "Game_Logic/By/Game/FishLogic/By_TableItem.h"
#include "Game_Logic/By/Game/FishLogic/ItemManager/By_FishContain.h"
#include "Game_Logic/By/Game/FishLogic/ItemManager/By_GameContain.h"
#include "Game_Logic/By/Game/FishLogic/ItemManager/By_GameFishData.h"
#include "Game_Logic/By/Game/FishLogic/ItemManager/By_GunContain.h"
#include "Game_Logic/By/Fish/By_FishBase.h"
#include "Game_Logic/By/Game/FishLogic/TollGate/By_FishTollGate.h"
#include "Game_Logic/By/Game/UdpMsgHandler/By_HandlerContext.h"
#include "Game_Logic/By/Game/UdpMsgHandler/By_SkillMsgHandler.h"
#include "Game_Logic/By/Game/UdpMsgHandler/By_TollGateMsgHandler.h"
#include "Game_Logic/By/Shared/By_GameUI.h"
#include "Game_Logic/By/Shared/By_GuideUI.h"
#include "Game_Logic/FishShared/FishSeatBinding.h"
#include "Game_Logic/FishShared/FishTableBinding.h"
#include "PexaBase5/Bindings.h"
#include "PexaBase5/LogManager.h"
#include "PexaBase5/XConvert.h"
#include "engine/lua/Bind.h"
#include "engine/render/Camera.h"

namespace reg = engine::reg;

namespace {

// A notice the script hands on, read as its record; false when there is no
// table or the bytes are no such record (logged).
template <class Notice, class Handler>
bool passOn(const engine::Bytes& notice, Handler handler, const char* what = "fish status notice") {
    // Looks up the udp logic through the main logic. When either is null the call ends with false
    // and no log line, which tells this case apart from a malformed notice.
    By_FishMainLogic* main = By_FishMainLogic::instanceIfAny();
    By_FishUdpLogic* udp = main ? main->getUdpLogic() : nullptr;
    if (!udp) return false;
    // A notice cut short would be read with zeros for the fish it names.
    if (notice.size() < size_t(XConvert::GetObjectSize<Notice>())) {
        // Only short notices are refused. For a record of 12 bytes, 11 bytes are logged and
        // dropped, while 12 or 20 go on to the read below.
        LogManager::getInst()->LogError(std::string(what) + " of " + std::to_string(notice.size()) +
                                        " bytes dropped: " + Notice::recordName + " takes " +
                                        std::to_string(XConvert::GetObjectSize<Notice>()));
        return false;
    }
    // A notice of sufficient size can still fail to decode, so the optional has to be tested
    // before the handler may use the record.
    const std::optional<Notice> rec = By_HandlerContext::Read<Notice>(notice.vec(), what);
    if (!rec) return false;
    handler(udp, *rec);
    // True means that the record was decoded and handed over. Whatever the handler made of it is
    // not reported back.
    return true;
}

// Binds the seat and then the table. Each class first takes the fields shared with the other fish
// games from fish_binding, and the chain then goes on with what belongs to this game.
void bindSeats() {
    using P = By_PlayerNode;
    reg::Class<P> seat("By_PlayerNode");
    seat.base<PlayerNodeBase>();
    fish_binding::seatFields(seat)
        .prop("IsSelf", [](const P& p) { return p.IsSelf(); })
        .prop("NextBetValue", [](const P& p) { return p.NextBetValue(); })
        .prop("PrevBetValue", [](const P& p) { return p.PrevBetValue(); })
        .method("AddGold", &P::AddGold)
        .method("ReduceGold", &P::ReduceGold)
        .method("ResetGold", &P::ResetGold)
        .method("ReduceGem", &P::ReduceGem)
        .method("JudgeUseSkill", [](P& p, int32_t skill) {
            // The cost is an output parameter, which a script cannot pass, so the lambda supplies
            // it. It starts at 0, the value the script sees if the call leaves it alone.
            int32_t cost = 0;
            const int32_t r = p.JudgeUseSkill(skill, cost);
            // The order is fixed for the scripts: the result code comes first, the cost second.
            return engine::ValueArray(std::vector<engine::Value>{engine::Value(r), engine::Value(cost)});
        })
        .method("UseSkillReq", &P::UseSkillReq)
        .method("UnlockBet", &P::UnlockBet)
        .method("GetPropNum", &P::GetPropNum)
        .method("ChangeBetReq", &P::ChangeBetReq)
        .method("ChangeGunReq", &P::ChangeGunReq)
        .method("SetCurrBet", &P::SetCurrBet)
        .method("GetMaxBetIndex", &P::GetMaxBetIndex)
        .method("GetMaxBetValue", &P::GetMaxBetValue)
        .method("GetViolent", &P::GetViolent)
        .method("GetAvatar", &P::GetAvatar)
        .method("FroceAccountReq", &P::FroceAccountReq)
        .method("SendSkillStatusNotice", &P::SendSkillStatusNotice)
        .method("SendLockFishNotice", &P::SendLockFishNotice)
        .method("ExecSendOneShot", &P::ExecSendOneShot)
        .method("Reset", &P::Reset)
        .method("Update", &P::Update);
    using T = By_TableItem;
    reg::Class<T> table("By_TableItem");
    table.base<TableItemBase>();
    // The m_screenStatus property crosses to the scripts as a number. Its setter turns 1 into
    // ALL_FISH_LEAVE and every other number into NORMAL, so writing 7 gives NORMAL, and a script
    // cannot store a number outside these two states. A new state needs its own case in the
    // setter.
    fish_binding::tableFields(table)
        .staticField("g_iServerPos", &T::g_iServerPos)
        .staticProp("g_pSelfNode", [] { return T::SelfNode(); })
        .prop("m_screenStatus", [](const T& t) { return static_cast<int32_t>(t.m_screenStatus); },
              [](T& t, int32_t v) { t.m_screenStatus = v == 1 ? By_TollGateStatus::ALL_FISH_LEAVE : By_TollGateStatus::NORMAL; })
        .method("Update", &T::Update)
        .method("AddNetExplosionGold", &T::AddNetExplosionGold)
        .method("ReduceNetExplosionGold", &T::ReduceNetExplosionGold)
        .method("CheckNetExplosionGold", &T::CheckNetExplosionGold)
        .method("SetPlayerSIndex", &T::SetPlayerSIndex)
        .method("GetPlayerSIndex", &T::GetPlayerSIndex);
}

// Binds the table root and the objects a script reaches through it, then the message handlers that
// take raw notices.
void bindContainers() {
    using C = By_GameContain;
    // The container properties have getters only, so a script can use these objects but not
    // replace them. Where get() is called, the script receives a plain pointer and ownership stays
    // with the table root, so it must not be kept beyond the root's life. m_gunContain is cast to
    // By_GunContain and reads as null when the root holds another kind of gun container or none.
    reg::Class<C>("By_GameContain")
        .base<engine::Component>()
        .staticProp("Instance", [] { return C::Instance(); })
        .staticMethod("Close", [] { C::Close(); })
        .staticMethod("IsPointerOverGameObject", [] { return C::IsPointerOverGameObject(); })
        .prop("fishMainLogic", [](const C& c) { return c.fishMainLogic; })
        .prop("tableItem", [](const C& c) { return c.tableItem; })
        .prop("m_fishContain", [](const C& c) { return c.m_fishContain.get(); })
        .prop("m_fishTollGate", [](const C& c) { return c.m_fishTollGate.get(); })
        .prop("m_gunContain", [](const C& c) { return dynamic_cast<By_GunContain*>(c.m_gunContain.get()); })
        .field("m_gunCamera", &C::m_gunCamera)
        .field("m_uiCamera", &C::m_uiCamera)
        .field("m_fishCamera", &C::m_fishCamera)
        .field("m_iThresholdFrame", &C::m_iThresholdFrame)
        .field("m_iNormalThresholdFrame", &C::m_iNormalThresholdFrame)
        .method("GameStart", &C::GameStart)
        .method("SkipFrame", &C::SkipFrame)
        .method("Next", &C::Next)
        .method("FastNext", &C::FastNext)
        .method("GetGameObject", &C::GetGameObject)
        .method("ReturnGameObject", &C::ReturnGameObject)
        .method("GetFishInfo", &C::GetFishInfo)
        .method("FrozenTollGate", &C::FrozenTollGate)
        .method("JudgeContainFish", &C::JudgeContainFish)
        .method("ClearFishGeneral", &C::ClearFishGeneral)
        .method("ClearShotGeneral", &C::ClearShotGeneral)
        .method("ClearNetGeneral", &C::ClearNetGeneral)
        .method("ClearFishShotGeneral", &C::ClearFishShotGeneral)
        .method("ClearPropGeneral", &C::ClearPropGeneral)
        .method("ClearSupportGeneralInfo", &C::ClearSupportGeneralInfo);
    // Types with engine::Component as their base are registered a second time as component types.
    // The plain classes bound below, such as By_FishContain, have no such step.
    engine::registerComponentType<C>("By_GameContain");
    using F = By_FishContain;
    reg::Class<F>("By_FishContain")
        .field("m_iGodLampCount", &F::m_iGodLampCount)
        .field("loadOk", &F::loadOk)
        .method("GetGodLampCount", &F::GetGodLampCount)
        .method("AddGodLampNum", &F::AddGodLampNum)
        .method("FindNewLockFish", &F::FindNewLockFish)
        .method("getFishUnderMouse", &F::getFishUnderMouse)
        .method("TollGate", &F::TollGate)
        .method("TollGateEnd", &F::TollGateEnd)
        .method("SpeakFinal", &F::SpeakFinal)
        // The special statuses the table script passes on (defence, electric, violence).
        .method("AddSpeStatus", [](F& f, int32_t mainId, int32_t subId, int32_t status) {
            // The script passes the status as a number and the cast takes it unchanged, so the
            // number must be one of the By_FishSpeStatus values. Renumbering that enum would
            // change what existing scripts ask for.
            f.AddSpeStatus(mainId, subId, static_cast<By_FishSpeStatus>(status));
        })
        .method("RemoveSpeStatus", [](F& f, int32_t mainId, int32_t subId, int32_t status) {
            // Takes the same ids and status number as AddSpeStatus, so a script can undo a status
            // with the arguments it used to set it.
            f.RemoveSpeStatus(mainId, subId, static_cast<By_FishSpeStatus>(status));
        })
        // The attack orders the table script passes on (31): the fish of both
        // ids attacks; false when none lives or it refused the attack.
        .method("Attack",
                [](F& f, int32_t mainId, int32_t subId, int32_t target, int32_t shotId, int32_t shotType) {
                    // Both ids have to match, because a main id alone need not name a single fish:
                    // an order for main id 50001, sub id 2 passes over main id 50001, sub id 0.
                    for (By_FishBase* fish : f.m_lisFishs)
                        if (fish->m_iMainID == mainId && fish->m_iSubID == subId) {
                            // The outcome is read from the fish's status after the call, so Attack
                            // has to set ATTACK_FISH_STATUS before it returns for the script to
                            // see true. The search stops at this fish.
                            fish->Attack(target, shotId, shotType);
                            return fish->m_fishStatus == By_FishBase::FishStatus::ATTACK_FISH_STATUS;
                        }
                    // Reached only when the whole list holds no fish with both ids, including when
                    // the list is empty.
                    return false;
                })
        .method("AdjustPosition", &F::AdjustPosition);
    // The support weapons the table script takes up and throws for a seat (40).
    using Gu = By_GunContain;
    // Scripts get this object from the m_gunContain property of By_GameContain, so they have to
    // allow for null there before calling these methods.
    reg::Class<Gu>("By_GunContain")
        .method("ChangeToSpeGun", &Gu::ChangeToSpeGun)
        .method("ThrowMine", &Gu::ThrowMine)
        .method("ThrowNuclear", &Gu::ThrowNuclear);
    using G = By_FishTollGate;
    // Units differ within this class: the frame fields count logic frames, while
    // GetTollGateLeftTime and GetTollGateNowTime give whole seconds. The m_iNowTollGateFrameIndex
    // field reads the member directly, whereas GetNowTollGateFrameIndex is a virtual call, so a
    // derived scheduler that overrides it is seen only through the method.
    reg::Class<G>("By_FishTollGate")
        .field("m_iNowTollGateID", &G::m_iNowTollGateID)
        .field("m_iNowTollGateFrameIndex", &G::m_iNowTollGateFrameIndex)
        .field("m_iNowTollGateMaxFrame", &G::m_iNowTollGateMaxFrame)
        .field("frozenRemainFrames", &G::frozenRemainFrames)
        .method("GetNowTollGateID", &G::GetNowTollGateID)
        .method("GetNowTollGateFrameIndex", [](const G& g) { return g.GetNowTollGateFrameIndex(); })
        .method("GetNowTollGateRandSwatchID", &G::GetNowTollGateRandSwatchID)
        .method("GetNowTollGateFixedLineupID", &G::GetNowTollGateFixedLineupID)
        .method("GetTollGateLeftTime", &G::GetTollGateLeftTime)
        .method("GetTollGateNowTime", &G::GetTollGateNowTime)
        .method("ClearGroup", &G::ClearGroup);
    using D = By_GameFishData;
    // GetSpeed and GetPause go through a const reference, so only const members can be chosen and
    // a script's query cannot pick a variant that modifies the data.
    reg::Class<D>("By_GameFishData")
        .method("RemoveFishAllSpeStatus", &D::RemoveFishAllSpeStatus)
        .method("RemoveAllFish", &D::RemoveAllFish)
        .method("GetSpeed", [](const D& d, int32_t m, int32_t s) { return d.GetSpeed(m, s); })
        .method("GetPause", [](const D& d, int32_t m, int32_t s) { return d.GetPause(m, s); });
    // The fish-status notices (55, 54) reach only the table script, which
    // passes on to the table's fish data the statuses it keeps.
    using H = By_TollGateMsgHandler;
    reg::Class<H>("By_TollGateMsgHandler")
        .staticMethod("handleFishStatusAppearNotice", [](engine::Bytes notice) {
            // The template argument decides both the size check and the decoding, so it has to be
            // the record type that the handler takes. The default label is used in the log.
            return passOn<By_FishStatusAppearNoticeDef>(notice, H::handleFishStatusAppearNotice);
        })
        .staticMethod("handleFishStatusDisappearNotice", [](engine::Bytes notice) {
            // The disappear notice has a record type of its own; only the log label is shared with
            // the appear notice.
            return passOn<By_FishStatusDisappearNoticeDef>(notice, H::handleFishStatusDisappearNotice);
        });
    // So does the freeze shot the table fires from a seat (84).
    reg::Class<By_SkillMsgHandler>("By_SkillMsgHandler").staticMethod("handleUdpFreezeReq", [](engine::Bytes req) {
        // Passes its own label, so a dropped freeze request can be told from a dropped fish status
        // notice in the log.
        return passOn<By_UdpFreezeReqDef>(req, By_SkillMsgHandler::handleUdpFreezeReq, "freeze shot");
    });
}

// Binds the two user interface bridges. Both are components, so each also needs its component type
// registered.
void bindShell() {
    using U = By_GameUI;
    reg::Class<U>("By_GameUI")
        .base<engine::Component>()
        .staticProp("Instance", [] { return U::Instance.get(); })
        .field("luaTable", &U::luaTable)
        .field("uiText", &U::uiText, reg::serialized)
        .method("CallLuaFunc", &U::CallLuaFunc);
    engine::registerComponentType<U>("By_GameUI");
    using Gd = By_GuideUI;
    reg::Class<Gd>("By_GuideUI")
        .base<engine::Component>()
        .staticProp("Instance", [] { return Gd::Instance(); })
        .staticMethod("isShowedCatchTip", [] { return Gd::isShowedCatchTip(); })
        .staticMethod("isShowedCannon", [] { return Gd::isShowedCannon(); })
        .staticMethod("isShowedSummon", [] { return Gd::isShowedSummon(); })
        .staticMethod("isShowedUnlock", [] { return Gd::isShowedUnlock(); })
        .field("luaTable", &Gd::luaTable)
        .field("useLua", &Gd::useLua, reg::serialized)
        .method("CallFunc", [](Gd& g, const std::string& name, const engine::ValueArray& args) {
            // The arguments arrive as one array and the result of the call goes back to the
            // calling script.
            return g.CallFunc(name, args);
        });
    engine::registerComponentType<Gd>("By_GuideUI");
}

}  // namespace

// Safe to call repeatedly in effect: runOnce goes by the name it is given, so the binders run the
// first time and later calls add nothing. A new binder has to be called inside this block.
void registerByTableBindings() {
    reg::runOnce("Game_Logic.By.table", [] {
        RegisterSessionBindings();
        bindSeats();
        bindContainers();
        bindShell();
    });
}
