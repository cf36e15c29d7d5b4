/*
 * Turns the server's toll gate and fish notices into table state and fish to create. Where a
 * handler uses its payload, it first reads it into a record; an unreadable one is logged and
 * dropped before any state changes. The toll gate notice sets the gate id and start time that
 * later special fish depend on: the time decides whether a boss is still announced, the id whether
 * a delayed boss may still appear. Special and filling fish are both converted to
 * QARV_SpeCreateInfo and queued on the gate, except god lamp fish, which go straight to the fish
 * container.
 */
#include "Game_Logic/QARV/Game/UdpMsgHandler/QARV_TollGateMsgHandler.h"

#include <algorithm>
#include <span>
#include <string>

#include "Game_Logic/QARV/Game/FishLogic/FishTrack/QARV_FishTrack.h"
#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_BackGroundContain.h"
#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_FishContain.h"
#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_GameContain.h"
#include "Game_Logic/QARV/Game/FishLogic/QARV_SeatSupport.h"
#include "Game_Logic/QARV/Game/FishLogic/TollGate/QARV_FishTollGate.h"
#include "Game_Logic/QARV/Game/UdpSocketMsg/QARV_UdpMsgReader.h"
#include "Game_Logic/QARV/Game/UdpSocketMsg/QARV_UdpPacked.h"
#include "Game_Logic/QARV/Game/UdpSocketMsg/QARV_UdpTableMsg.h"
#include "Game_Logic/QARV/Global/Tools/QARV_GlobalMethod.h"
#include "PexaBase5/LogManager.h"
#include "PexaBase5/XConvert.h"
#include "engine/core/Time.h"

using namespace qarv_seat;
using P = QARV_UdpPacked;

namespace {

LogManager& logs() { return *LogManager::getInst(); }

// Fills out only on success; on failure it logs the error under the given name and leaves out as
// it was.
template <class T>
bool readRecord(const engine::Bytes& msg, T& out, const char* what) {
    auto r = XConvert::ToObject<T>(std::span<const uint8_t>(msg.data(), msg.size()));
    if (!r) {
        logs().LogError(std::string(what) + " unreadable: " + r.error());
        return false;
    }
    out = std::move(*r);
    return true;
}

QARV_TableItem* tableOf(QARV_FishUdpLogic* udp) {
    QARV_FishMainLogic* m = udp ? udp->getMainLogic() : nullptr;
    return m ? m->getTableItem() : nullptr;
}
QARV_GameContain* containOf(QARV_FishUdpLogic* udp) { return udp ? udp->gameContainer : nullptr; }
// The container holds its parts by interface, so the cast gives null for a missing part or another
// implementation. Callers check the result before use.
QARV_FishTollGate* gateOf(QARV_GameContain* c) {
    return c ? dynamic_cast<QARV_FishTollGate*>(c->m_fishTollGate.get()) : nullptr;
}
QARV_FishContain* fishOf(QARV_GameContain* c) {
    return c ? dynamic_cast<QARV_FishContain*>(c->m_fishContain.get()) : nullptr;
}

// Shared by the immediate and the delayed path, so both route god lamp fish the same way.
void addSpecial(QARV_FishUdpLogic* udp, const QARV_SpeCreateInfo& info, bool godLamp) {
    QARV_GameContain* contain = containOf(udp);
    if (godLamp) {
        logs().Log("add god lamp fish!!! type:" + std::to_string(info.iFishType) + " seat:" +
                   std::to_string(info.iSourcePos));
        if (QARV_FishContain* fish = fishOf(contain)) fish->AddGodLampFish(info);
        return;
    }
    if (QARV_FishTollGate* gate = gateOf(contain)) gate->AddSpeFishCreateInfo(info);
}

// A fly snake announced after its appearance is already out: the life its
// track leaves it lets it swim on at once when it is made.
void rememberSnakeLife(QARV_TableItem& table, const QARV_SpeCreateInfo& info, int32_t age) {
    if (info.iFishType != 691 || age < QARV_TollGateMsgHandler::kFlySnakeAppearFrames) return;
    QARV_FishTrack track;
    track.Reset(info.iTrackOrScript, true);
    // The larger of the announced frame and the age counts as already swum. A track of 500 points
    // with frame 100 and age 180 leaves 320.
    const int32_t left = track.GetTrackPointSize() - std::max(info.iNowFrameIndex, age);
    if (left <= 0) return;
    const auto mainId = static_cast<uint32_t>(info.iMainID);
    // Keyed by main id, so a repeated notice replaces the earlier entry.
    table.m_dicLogicSpeLife[mainId] = QARV_SpeLifeInfo{mainId, left};
}

}  // namespace

void QARV_TollGateMsgHandler::handleTollGateNotice(QARV_FishUdpLogic* udpLogic, const engine::Bytes& pMsg, int32_t) {
    QARV_UdpTollGateNoticeDef msg;
    if (!readRecord(pMsg, msg, "toll gate notice")) return;
    const uint32_t kind = P::ShowEffectOf(msg.cShowEffect);
    QARV_TableItem* table = tableOf(udpLogic);
    QARV_GameContain* contain = containOf(udpLogic);
    IQARV_TableEffects* fx = effects();
    if (!table) return;
    // Kind 0 sends the old fish away; any other kind marks the table normal and restarts the clock
    // that the boss grace period is measured from.
    if (kind == 0) {
        table->m_screenStatus = QARV_TollGateStatus::ALL_FISH_LEAVE;
    } else {
        table->m_screenStatus = QARV_TollGateStatus::NORMAL;
        table->m_iTollGateStartTime = engine::WallClock::unixMs();
        table->m_dicLogicSpeLife.clear();  // a new toll gate's fish are all new
        table->m_iServerFrameIndex = 0;
    }
    if (contain) contain->m_IsNeedFastUpdate = true;
    table->m_iTollGateId = int32_t(P::TollGateOf(msg.cShowEffect));
    table->m_iLineupId = int32_t(P::LineupOf(msg.cTGSwatchAndLineup));
    table->m_iRandSwatchId = int32_t(P::SwatchOf(msg.cTGSwatchAndLineup));
    logs().Log("toll gate notice kind:" + std::to_string(kind) + " gate:" + std::to_string(table->m_iTollGateId) +
               " lineup:" + std::to_string(table->m_iLineupId) + " swatch:" + std::to_string(table->m_iRandSwatchId));
    // These lists are handed to the gate below, so entries of the previous gate must be gone by
    // then.
    table->m_iEnterMainIDs.clear();
    table->m_iEnterSubIDs.clear();
    table->m_iEnterFrames.clear();
    // A coefficient still waiting out its delay takes effect now, with the change of gate.
    if (table->m_iDelayInfluenceTime > 0) {
        table->m_iDelayInfluenceTime = 0;
        table->m_iCurInfluenceCoefficient = table->m_iNextInfluenceCoefficient;
    }
    if (contain) contain->ClearFishGeneral();
    QARV_FishContain* fish = fishOf(contain);
    QARV_FishTollGate* gate = gateOf(contain);
    // The leaving phase clears what is on the table and shows the wave, then returns; the gate
    // receives its new ids only with a kind 1 notice.
    if (kind == 0) {
        if (contain) contain->ClearAllGameObjectPool();
        if (fish) fish->TollGate();
        if (gate) gate->ClearGroup();
        if (QARV_BackGroundContain* bg = QARV_BackGroundContain::Current()) bg->ReadyChangeTollGate();
        if (fx) fx->ShowWaveCome();
        return;
    }
    // Kinds other than 0 and 1 have updated the table and cleared the general fish state, but
    // start no gate.
    if (kind != 1) return;
    // Fish can still be alive here, for instance when no kind 0 notice came first. They are
    // removed before the gate gets its new info, so old and new fish do not mix, and the wave is
    // shown now.
    if (fish && fish->GetAliveFishCount() > 0) {
        logs().Log("toll gate start with fish alive: " + std::to_string(fish->GetAliveFishCount()));
        fish->TollGate();
        fish->ForceClearAllFish();
        fish->ForceCleanupDeadFish();
        if (gate) gate->ClearGroup();
        if (fx) fx->ForceStopBossMusic(false);
        if (fx) fx->ShowWaveCome();
    }
    // While a performance holds the background music, the normal track must not replace it.
    if (fx && !fx->IsPerformBgmLocked()) {
        fx->ForceStopBossMusic(false);
        fx->PlayNormalBGM(true);
    }
    // The frame index was set to 0 and the enter lists emptied above, so the gate starts from its
    // beginning.
    if (gate)
        gate->SetNowTollGateInfo(table->m_iTollGateId, table->m_iRandSwatchId, table->m_iLineupId,
                                 table->m_iServerFrameIndex, table->m_iEnterMainIDs, table->m_iEnterSubIDs,
                                 table->m_iEnterFrames);
    if (fish) fish->TollGateEnd();
    if (fx) fx->PreInitEff();
    // An optional hook, run only when one is set and there is a container.
    if (contain && s_preloadPerformFish) s_preloadPerformFish();
}

void QARV_TollGateMsgHandler::handleSpeFishCreateNotice(QARV_FishUdpLogic* udpLogic, const engine::Bytes& pMsg,
                                                        int32_t) {
    QARV_SpeFishCreateNoticeDef msg;
    if (!readRecord(pMsg, msg, "special fish notice")) return;
    QARV_SpeCreateInfo info;
    info.iCreateFrame = msg.iCreateFrame;
    info.iCurDelayTime = 0;
    info.iFishType = msg.cFishType;
    info.iMainID = int32_t(msg.iMainID);
    info.iMultiFlag = int32_t(msg.iMultiFishFlag);
    // Track and frame share one packed field.
    info.iNowFrameIndex = int32_t(P::FrameOf(msg.iTrackAndFrame));
    info.iTrackOrScript = int32_t(P::TrackOf(msg.iTrackAndFrame));
    info.iExtraInfo = int32_t(msg.iExtraInfo);
    info.iSourcePos = msg.iSourcePos;
    const bool godLamp = P::IsGodLampFish(msg.iExtraInfo);
    const bool boss = P::IsBossArrival(msg.iExtraInfo);
    QARV_GameContain* contain = containOf(udpLogic);
    QARV_FishTollGate* gate = gateOf(contain);
    // Frames since the fish was due: gate frame 130 and create frame 100 give 30. It is negative
    // when creation still lies ahead, and without a gate the current frame counts as 0.
    const int32_t age = (gate ? gate->GetNowTollGateFrameIndex() : 0) - info.iCreateFrame;
    QARV_TableItem* table = tableOf(udpLogic);
    // Measured in wall clock milliseconds from the last notice that was not of kind 0.
    const bool grace = table && engine::WallClock::unixMs() - table->m_iTollGateStartTime < kBossGraceMs;
    logs().Log("special fish type:" + std::to_string(info.iFishType) + " main:" + std::to_string(info.iMainID) +
               " lamp:" + (godLamp ? "1" : "0") + " boss:" + (boss ? "1" : "0") + " age:" + std::to_string(age) +
               " grace:" + (grace ? "1" : "0"));
    // Done before the boss branch, which may return early.
    if (table) rememberSnakeLife(*table, info, age);
    if (boss) {
        IQARV_TableEffects* fx = effects();
        // A boss is announced if the gate has just started or the boss itself is young, and it is
        // then added after the delay. Without table effects there is nothing to show or time it
        // with, so it is added at once.
        if ((grace || age < kBossGraceFrames) && fx) {
            fx->ShowBossCome(QARV_GlobalMethod::GetNormalFishValue(info.iFishType), info.iFishType);
            DelayAddSpeFish(udpLogic, info, godLamp, kBossDelaySeconds);
            return;
        }
        logs().Log("boss already there, no announcement: " + std::to_string(info.iFishType));
    }
    addSpecial(udpLogic, info, godLamp);
}

// Needs table effects for the timer and a table for the gate id; without either, no fish is added.
// The info is copied into the callback, but udpLogic is held as a plain pointer and has to stay
// valid until the timer runs.
void QARV_TollGateMsgHandler::DelayAddSpeFish(QARV_FishUdpLogic* udpLogic, const QARV_SpeCreateInfo& speCreate,
                                              bool isGodLamp, float delay) {
    IQARV_TableEffects* fx = effects();
    QARV_TableItem* table = tableOf(udpLogic);
    if (!fx || !table) return;
    const int32_t tollGate = table->m_iTollGateId;
    fx->RunAfter(delay, [udpLogic, speCreate, isGodLamp, tollGate] {
        QARV_TableItem* now = tableOf(udpLogic);
        // If the gate changed during the delay, the boss belongs to the old one and is dropped.
        if (!now || now->m_iTollGateId != tollGate) return;
        QARV_SpeCreateInfo info = speCreate;
        // The creation frame moves to the moment the delay ends, so the wait does not count as
        // time already swum. A boss due at frame 100 whose timer fires at 160 is created as of
        // 160.
        if (QARV_FishTollGate* gate = gateOf(containOf(udpLogic))) info.iCreateFrame = gate->GetNowTollGateFrameIndex();
        addSpecial(udpLogic, info, isGodLamp);
    });
}

void QARV_TollGateMsgHandler::handleFillFishCreateNotice(QARV_FishUdpLogic* udpLogic, const engine::Bytes& pMsg,
                                                         int32_t) {
    QARV_FillFishCreateNoticePackDef pack;
    if (!readRecord(pMsg, pack, "fill fish notice")) return;
    QARV_FishTollGate* gate = gateOf(containOf(udpLogic));
    for (const QARV_FillFishCreateNoticeNodeDef& node : QARV_UdpMsgReader::FillFishNodes(pack)) {
        // Type 0 marks an empty slot in the pack.
        if (node.cFishType == 0) continue;
        QARV_SpeCreateInfo info;
        info.iFishType = node.cFishType;
        // The cast reads the low 16 bits as signed, so 65526 becomes -10. The frame in the next
        // line is also read as signed, unlike in the special fish notice.
        info.iCreateFrame = int16_t(node.iCreateFrame);
        info.iNowFrameIndex = P::SignedFrameOf(node.iTrackAndFrame);
        info.iTrackOrScript = int32_t(P::TrackOf(node.iTrackAndFrame));
        info.iMainID = int32_t(node.iMainID);
        info.iMultiFlag = int32_t(node.iMultiFishFlag);
        info.iExtraInfo = int32_t(node.iExtraInfo);
        info.iSourcePos = int32_t(node.iSourcePos);
        info.iCurDelayTime = 0;
        // Filling fish go directly to the gate, with no boss announcement, god lamp routing or
        // snake life entry.
        if (gate) gate->AddSpeFishCreateInfo(info);
    }
}

void QARV_TollGateMsgHandler::handleFishStatusAppearNotice(QARV_FishUdpLogic* udpLogic, const engine::Bytes& pMsg,
                                                           int32_t) {
    logs().Log("handleFishStatusAppearNotice ");
    QARV_FishStatusAppearNoticeDef msg;
    if (!readRecord(pMsg, msg, "fish status notice")) return;
    // The statuses are kept on the table; without one the record is read and then ignored.
    if (QARV_TableItem* table = tableOf(udpLogic)) table->m_fishSpeStatusData.AddFishSpeStatus(msg, containOf(udpLogic));
}

void QARV_TollGateMsgHandler::handleFishStatusDisappearNotice(QARV_FishUdpLogic* udpLogic, const engine::Bytes& pMsg,
                                                              int32_t) {
    logs().Log("handleFishStatusDisappearNotice");
    QARV_FishStatusDisappearNoticeDef msg;
    if (!readRecord(pMsg, msg, "fish status removal")) return;
    if (QARV_TableItem* table = tableOf(udpLogic)) table->m_fishSpeStatusData.RemoveFishSpeStatus(msg);
}

void QARV_TollGateMsgHandler::handleForbidRandswatchCreateFishNotice(QARV_FishUdpLogic* udpLogic,
                                                                     const engine::Bytes& pMsg, int32_t) {
    QARV_ForbidRandSwatchCreateFish msg;
    if (!readRecord(pMsg, msg, "forbid swatch notice")) return;
    QARV_TableItem* table = tableOf(udpLogic);
    if (!table) return;
    // Each notice replaces the whole list, so types from an earlier one do not linger.
    table->m_lisForbidRandSwitchFishType.clear();
    // Zeros are unused slots: 12, 0, 30 leaves 12 and 30.
    for (uint16_t type : msg.usFishType)
        if (type != 0) table->m_lisForbidRandSwitchFishType.push_back(type);
}

// The payload is not read, since the arrival of the notice is all that matters; it lifts the ban
// on every type at once.
void QARV_TollGateMsgHandler::handleClearForbidRandswatchCreateFishNotice(QARV_FishUdpLogic* udpLogic,
                                                                          const engine::Bytes&, int32_t) {
    logs().Log("UDP_CLEAR_FORBID_RANDSWATCH_CREATE_FISH_NOTICE");
    if (QARV_TableItem* table = tableOf(udpLogic)) table->m_lisForbidRandSwitchFishType.clear();
}
