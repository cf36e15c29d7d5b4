/*
 * Turns server notices about the stage and its fish into changes on the table, the fish container,
 * the toll gate and the UI. A stage notice moves m_screenStatus: effect 0 sends the fish away,
 * while 1 and 2 start a normal or a boss stage and restart its frame count and clock. An announced
 * fish goes either to the fish container as a god lamp fish or to the toll gate's queue with a
 * delay. The status and forbidden-swatch notices update data kept on the table.
 */
#include "Game_Logic/RIZoda1/Game/UdpMsgHandler/RiZoda1_TollGateMsgHandler.h"

#include <string>

#include "Game_Logic/RIZoda1/FishingGame/RiZoda1_FishConfig.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/ItemManager/RiZoda1_BackGroundContain.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/ItemManager/RiZoda1_FishContain.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/ItemManager/RiZoda1_GameContain.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/PersistProfiles/RiZoda1_FishProfiles.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/Session/RiZoda1_TableItem.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/TollGate/RiZoda1_FishTollGate.h"
#include "Game_Logic/RIZoda1/Game/UdpMsgHandler/RiZoda1_HandlerHooks.h"
#include "Game_Logic/RIZoda1/Game/UdpSocketMsg/RiZoda1_UdpPacked.h"
#include "Game_Logic/RIZoda1/Game/UdpSocketMsg/RiZoda1_UdpSpareMsg.h"
#include "Game_Logic/RIZoda1/Game/UdpSocketMsg/RiZoda1_UdpTableMsg.h"
#include "Game_Logic/RIZoda1/Global/RiZoda1_GlobalData.h"
#include "Game_Logic/RIZoda1/Shared/RiZoda1_SoundPlayer.h"
#include "PexaBase5/LogManager.h"
#include "engine/core/Time.h"

namespace {

using H = RiZoda1_HandlerHooks;
using P = RiZoda1_UdpPacked;
using Status = RiZoda1_TollGateStatus;
using engine::Value;

LogManager& logs() { return *LogManager::getInst(); }

// Null without a container, without a gate, or when the gate is of another class, since
// dynamic_cast answers null for both of the last two. Callers test the pointer before use.
RiZoda1_FishTollGate* tollGate(RiZoda1_FishUdpLogic* udp) {
    RiZoda1_GameContain* c = H::container(udp);
    return c ? dynamic_cast<RiZoda1_FishTollGate*>(c->m_fishTollGate.get()) : nullptr;
}

RiZoda1_FishContain* fishContain(RiZoda1_FishUdpLogic* udp) {
    RiZoda1_GameContain* c = H::container(udp);
    return c ? c->m_fishContain.get() : nullptr;
}

// Dividing by 10,000 turns ticks into whole milliseconds and drops the rest: 25,999 ticks give 2.
int64_t nowMs() { return engine::WallClock::utcTicks() / 10'000; }

std::string statusName(Status s) { return RiZoda1_FishTollGate::ScreenStatusName(static_cast<int32_t>(s)); }

// A type that is not listed gives 0. find is used because operator[] would insert the type and
// make later contains checks true.
int32_t bossRelation(int32_t type) {
    const auto it = RiZoda1_FishConfig::dictBossRelateIds.find(type);
    return it == RiZoda1_FishConfig::dictBossRelateIds.end() ? 0 : it->second;
}

}  // namespace

// ---- stage notice (8) ----

void RiZoda1_TollGateMsgHandler::handleTollGateNotice(RiZoda1_FishUdpLogic* udpLogic, const NetBytes& pMsg,
                                                      int32_t iMsgLen) {
    RiZoda1_UdpTollGateNoticeDef n;
    if (!H::read(pMsg, iMsgLen, n, "toll gate notice")) return;
    RiZoda1_TableItem* table = H::table(udpLogic);
    if (!table) {
        logs().LogError("toll gate notice without a table");
        return;
    }
    RiZoda1_GameContain* game = H::container(udpLogic);
    RiZoda1_FishTollGate* gate = tollGate(udpLogic);
    const auto effect = static_cast<int32_t>(P::ShowEffectOf(n.cShowEffect));
    logs().Log("handleTollGateNotice screen status before: " + statusName(table->m_screenStatus));
    // Shared start of a normal or boss stage. The frame index and start time are reset together so
    // that both count from the same moment.
    const auto startStage = [&](Status status, int32_t bossState) {
        table->m_screenStatus = status;
        table->m_iServerFrameIndex = 0;
        table->m_iTollGateStartTime = nowMs();
        if (game) game->setTollgateBossState(bossState);
    };
    switch (effect) {
        case 2:
            // Tested before startStage overwrites the status: after an all-fish-leave notice the
            // boss music has already been asked for, so it is not asked for twice.
            if (table->m_screenStatus != Status::ALL_FISH_LEAVE) H::ui("ShowBossComeBgm", {});
            startStage(Status::BOSS, RiZoda1_FishTollGate::BOSS_ALIVE);
            if (gate) gate->m_bCanShootBuff = false;
            if (RiZoda1_FishContain* f = fishContain(udpLogic)) f->ResetGodLampNum();
            logs().Log("handleTollGateNotice: boss stage");
            break;
        case 1:
            startStage(Status::NORMAL, RiZoda1_FishTollGate::BOSS_DEFAULT);
            H::ui("ChangeBg", {Value(0), Value(3)});
            break;
        case 0:
            // The frame index and start time are left alone, because no new stage begins until a
            // notice with effect 1 or 2.
            table->m_screenStatus = Status::ALL_FISH_LEAVE;
            H::ui("ShowBossComeBgm", {});
            break;
        // An unknown effect keeps the status, yet the lists and general fish below are still
        // cleared.
        default: break;
    }
    const auto stage = static_cast<int32_t>(P::TollGateOf(n.cShowEffect));
    const auto lineup = static_cast<int32_t>(P::LineupOf(n.cTGSwatchAndLineup));
    const auto swatch = static_cast<int32_t>(P::SwatchOf(n.cTGSwatchAndLineup));
    logs().Log("handleTollGateNotice screen status now: " + statusName(table->m_screenStatus) + " tollgate:" +
               std::to_string(stage) + " lineup:" + std::to_string(lineup) + " swatch:" + std::to_string(swatch) +
               " roomType:" + std::to_string(RiZoda1_FishConfig::iRoomType));
    // Emptied before SetNowTollGateInfo is handed these lists, so entries of the previous stage do
    // not reach the new one.
    table->m_iEnterMainIDs.clear();
    table->m_iEnterSubIDs.clear();
    table->m_iEnterFrames.clear();
    // A coefficient change still counting down takes effect at once: with 30 left and a next value
    // of 2, the delay becomes 0 and the current value 2.
    if (table->m_iDelayInfluenceTime > 0) {
        table->m_iDelayInfluenceTime = 0;
        table->m_iCurInfluenceCoefficient = table->m_iNextInfluenceCoefficient;
    }
    if (game) game->ClearFishGeneral();
    if (effect == 0) {
        if (RiZoda1_FishContain* f = fishContain(udpLogic)) f->TollGate();
        if (game && game->m_bgContain) game->m_bgContain->ReadyChangeTollGate();
        // Room type 2 announces boss 125; room type 5 announces 127, not 128.
        H::ui("ShowBossCome", {Value(RoomBossType(RiZoda1_FishConfig::iRoomType))});
        return;
    }
    if (effect == 1) {
        RiZoda1_SoundPlayer::RandomBGM();
        if (gate)
            gate->SetNowTollGateInfo(stage, swatch, lineup, table->m_iServerFrameIndex, table->m_iEnterMainIDs,
                                     table->m_iEnterSubIDs, table->m_iEnterFrames);
    }
    // Ends the change begun by f->TollGate() under effect 0.
    if (effect == 1 || effect == 2)
        if (RiZoda1_FishContain* f = fishContain(udpLogic)) f->TollGateEnd();
}

// ---- an announced fish (21) ----

void RiZoda1_TollGateMsgHandler::handleSpeFishCreateNotice(RiZoda1_FishUdpLogic* udpLogic, const NetBytes& pMsg,
                                                           int32_t iMsgLen) {
    RiZoda1_SpeFishCreateNoticeDef n;
    if (!H::read(pMsg, iMsgLen, n, "special fish notice")) return;
    RiZoda1_SpeCreateInfo p;
    p.iCurDelayTime = 0;
    p.iCreateFrame = n.iCreateFrame;
    p.iFishType = static_cast<int32_t>(n.iFishType);
    p.iMainID = static_cast<int32_t>(n.iMainID);
    p.iMultiFlag = n.iMultiFishFlag;
    p.iNowFrameIndex = static_cast<int32_t>(P::FrameOf(n.iTrackAndFrame));
    p.iTrackOrScript = static_cast<int32_t>(P::TrackOf(n.iTrackAndFrame));
    p.iExtraInfo = static_cast<int32_t>(n.iExtraInfo);
    const int32_t type = p.iFishType;
    logs().Log("handleSpeFishCreateNotice type:" + std::to_string(type) + " main:" + std::to_string(p.iMainID) +
               " create frame:" + std::to_string(p.iCreateFrame) + " track:" + std::to_string(p.iTrackOrScript) +
               " frame:" + std::to_string(p.iNowFrameIndex) + " extra:" + std::to_string(p.iExtraInfo));
    // Kept apart from the relation value, because bossRelation gives 0 both for an unlisted type
    // and for one listed with 0.
    const bool related = RiZoda1_FishConfig::dictBossRelateIds.contains(type);
    const int32_t relation = bossRelation(type);
    const bool godLampBit = P::IsGodLampFish(n.iExtraInfo);
    IRiZoda1_EffectManager* effects = H::effects();
    const int32_t gold = RiZoda1_FishProfiles::GetFishGoldNum(type);
    // A god lamp fish outside the boss relation table is complete here and never reaches the toll
    // gate's queue. A related one falls through and is queued below.
    if (godLampBit && !related) {
        logs().Log("add god lamp fish!!!" + std::to_string(type));
        if (RiZoda1_FishContain* f = fishContain(udpLogic)) f->AddGodLampFish(p);
        if (effects) {
            // Type 125 is shown as a boss, type 40 as a function fish.
            if (judgeBossFish(type))
                effects->ShowBossCome(gold, type);
            else
                effects->ShowFuncFishCome(gold, type);
        }
        return;
    }
    if (P::IsBossArrival(n.iExtraInfo)) {
        // Dropped only when the type has neither a gold value nor a boss relation.
        if (gold == 0 && relation == 0) return;
        if (effects) effects->ShowBossCome(gold, type);
    } else {
        const auto it = RiZoda1_FishConfig::dictNewBonusFish.find(type);
        if (it == RiZoda1_FishConfig::dictNewBonusFish.end()) return;
        // Types 8 to 11 pass even with nothing to show: type 9 with gold 0 and table value 0 is
        // still queued, while type 12 with the same values is dropped.
        if (gold == 0 && it->second == 0 && !(type >= 8 && type <= 11)) return;
        // Only table value 2 brings an announcement; other listed fish are queued without one.
        if (it->second == 2 && effects) effects->ShowFuncFishCome(gold, type);
    }
    RiZoda1_FishTollGate* gate = tollGate(udpLogic);
    // On a reconnect the usual delays are skipped and the fish is queued with delay 0. Without a
    // gate this is false.
    const bool reconnect = gate && gate->m_bReconnect;
    if (relation == 2) {
        if (!reconnect) p.iCurDelayTime = kBossDelayFrames;
    } else if (relation == 1) {
        // A summoned soul fish waits 50 frames even on a reconnect; an ordinary one waits 200, or
        // 0 when reconnecting.
        if (godLampBit) {
            logs().Log("=======KKK123==== summon soul fish!!!" + std::to_string(type));
            p.iCurDelayTime = kBossDelayFrames;
        } else if (!reconnect) {
            p.iCurDelayTime = kSoulDelayFrames;
        }
    }
    if (gate) gate->AddSpeFishCreateInfo(p);
}

// ---- boss arrival (64) ----

void RiZoda1_TollGateMsgHandler::handleBossAppearNotice(RiZoda1_FishUdpLogic*, const NetBytes& pMsg, int32_t iMsgLen) {
    int32_t type = 0;
    // The game id alone selects the layout, so the bytes must not be read as the other record.
    // Game 56 passes the boss's leaving time and four room buffs to the UI; it shows no arrival
    // effect, since that is limited to game 550 below.
    if (RiZoda1_GlobalData::GAME_ID == 56) {
        RiZoda1_UdpStoneBossAppearNoticeDef n;
        if (!H::read(pMsg, iMsgLen, n, "stone boss appear notice")) return;
        H::ui("SetBossDisapTime", {Value(n.iBossDisapStamp), Value(n.iRoomBuffType[0]), Value(n.iRoomBuffType[1]),
                                   Value(n.iRoomBuffType[2]), Value(n.iRoomBuffType[3])});
        type = n.cFishType;
    } else {
        RiZoda1_UdpBossAppearNoticeDef n;
        if (!H::read(pMsg, iMsgLen, n, "boss appear notice")) return;
        type = n.cFishType;
    }
    const int32_t gold = RiZoda1_FishProfiles::GetFishGoldNum(type);
    if (gold != 0 && RiZoda1_GlobalData::GAME_ID == 550)
        if (IRiZoda1_EffectManager* e = H::effects()) e->ShowBossCome(gold, type);
}

// ---- fish states and forbidden swatch fish (54, 55, 102, 103) ----

void RiZoda1_TollGateMsgHandler::handleFishStatusAppearNotice(RiZoda1_FishUdpLogic* udpLogic, const NetBytes& pMsg,
                                                              int32_t iMsgLen) {
    logs().Log("handleFishStatusAppearNotice ");
    RiZoda1_FishStatusAppearNoticeDef n;
    if (!H::read(pMsg, iMsgLen, n, "fish status appear notice")) return;
    // Statuses are kept on the table, so a notice without one is dropped after reading. Adding
    // also takes the game container, while removal works from the record alone.
    if (RiZoda1_TableItem* table = H::table(udpLogic)) table->m_fishSpeStatusData.AddFishSpeStatus(n, H::container(udpLogic));
}

void RiZoda1_TollGateMsgHandler::handleFishStatusDisappearNotice(RiZoda1_FishUdpLogic* udpLogic, const NetBytes& pMsg,
                                                                 int32_t iMsgLen) {
    logs().Log("handleFishStatusDisappearNotice");
    RiZoda1_FishStatusDisappearNoticeDef n;
    if (!H::read(pMsg, iMsgLen, n, "fish status disappear notice")) return;
    if (RiZoda1_TableItem* table = H::table(udpLogic)) table->m_fishSpeStatusData.RemoveFishSpeStatus(n);
}

void RiZoda1_TollGateMsgHandler::handleForbidRandswatchCreateFishNotice(RiZoda1_FishUdpLogic* udpLogic,
                                                                        const NetBytes& pMsg, int32_t iMsgLen) {
    RiZoda1_TableItem* table = H::table(udpLogic);
    if (!table) return;
    // Cleared before the read, so an unreadable notice leaves an empty list and not the old one. A
    // readable notice replaces the list and does not add to it.
    table->m_lisForbidRandSwitchFishType.clear();
    RiZoda1_ForbidRandSwatchCreateFish n;
    if (!H::read(pMsg, iMsgLen, n, "forbid swatch fish notice")) return;
    // Zero marks an unused slot and may stand between used ones: 12, 0, 30 and seven zeros give
    // the list 12, 30. Repeated types are kept.
    for (size_t i = 0; i < 10; ++i)
        if (n.usFishType[i] != 0) table->m_lisForbidRandSwitchFishType.push_back(n.usFishType[i]);
}

void RiZoda1_TollGateMsgHandler::handleClearForbidRandswatchCreateFishNotice(RiZoda1_FishUdpLogic* udpLogic,
                                                                             const NetBytes&, int32_t) {
    logs().Log("UDP_CLEAR_FORBID_RANDSWATCH_CREATE_FISH_NOTICE");
    // The message id says everything needed, so the payload is not read.
    if (RiZoda1_TableItem* table = H::table(udpLogic)) table->m_lisForbidRandSwitchFishType.clear();
}
