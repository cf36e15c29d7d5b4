/*
 * Drives the change of toll gates, the arrival of special fish and the lists that limit or mark
 * fish. A gate notice first rewrites the table's gate state and then tells the game's parts to
 * clear the old fish or start the new gate. Special fish are packed into a By_SpeCreateInfo and
 * passed to the toll gate or, for god lamp fish, directly to the fish container. Status and forbid
 * notices change only data held by the table.
 */
#include "Game_Logic/By/Game/UdpMsgHandler/By_TollGateMsgHandler.h"

#include "Game_Logic/By/Data/By_FishProfiles.h"
#include "Game_Logic/By/Game/FishLogic/By_FishUdpLogic.h"
#include "Game_Logic/By/Game/FishLogic/By_TableItem.h"
#include "Game_Logic/By/Game/FishLogic/ItemManager/By_FishContain.h"
#include "Game_Logic/By/Game/FishLogic/ItemManager/By_GameContain.h"
#include "Game_Logic/By/Game/FishLogic/TollGate/By_FishTollGate.h"
#include "Game_Logic/By/Game/UdpMsgHandler/By_HandlerContext.h"
#include "Game_Logic/By/Net/By_UdpPacked.h"
#include "Game_Logic/By/Shared/By_SoundPlayer.h"
#include "PexaBase5/LogManager.h"

using C = By_HandlerContext;
using P = By_UdpPacked;

namespace {
void log(const std::string& s) { LogManager::getInst()->Log(s); }
IBy_EffectManager* effects() { return By_GameContain::effectManager(); }
}  // namespace

// The effect value selects the phase: 0 sends the fish away and announces the wave, 1 starts the
// new gate. The table is updated even when there is no game container yet.
void By_TollGateMsgHandler::handleTollGateNotice(By_FishUdpLogic* udp, const NetBytes& msg, int32_t) {
    auto rec = C::Read<By_UdpTollGateNoticeDef>(msg, "By_UdpTollGateNoticeDef");
    By_TableItem* table = C::Table(udp);
    if (!rec || !table) return;
    const uint32_t effect = P::ShowEffectOf(rec->cShowEffect);
    // Any nonzero effect restarts the gate clock and the server frame count; during the leaving
    // phase both keep their old values.
    if (effect != 0) {
        table->m_screenStatus = By_TollGateStatus::NORMAL;
        table->m_iTollGateStartTime = By_GameContain::GetNowTime();
        table->m_iServerFrameIndex = 0;
    } else {
        table->m_screenStatus = By_TollGateStatus::ALL_FISH_LEAVE;
    }
    table->m_iTollGateId = int32_t(P::TollGateOf(rec->cShowEffect));
    log("关卡通知 UDP_TOLL_GATE_NOTICE_MSG cEffect:" + std::to_string(effect) + "  TollGateID:" +
        std::to_string(table->m_iTollGateId) + " time:" + std::to_string(By_GameContain::GetNowTime() / 1000));
    table->m_iLineupId = int32_t(P::LineupOf(rec->cTGSwatchAndLineup));
    table->m_iRandSwatchId = int32_t(P::SwatchOf(rec->cTGSwatchAndLineup));
    log("关卡通知 UDP_TOLL_GATE_NOTICE_MSG m_iRandSwatchId:" + std::to_string(table->m_iRandSwatchId) + "  m_iLineupId:" +
        std::to_string(table->m_iLineupId));
    // Emptied before SetNowTollGateInfo receives them below, so the new gate does not start with
    // the last gate's entries.
    table->m_iEnterMainIDs.clear();
    table->m_iEnterSubIDs.clear();
    table->m_iEnterFrames.clear();
    // A coefficient still waiting for its delay takes effect at once when the gate changes.
    // Zeroing the delay keeps it from being applied again at the next notice.
    if (table->m_iDelayInfluenceTime > 0) {
        table->m_iCurInfluenceCoefficient = table->m_iNextInfluenceCoefficient;
        table->m_iDelayInfluenceTime = 0;
    }
    By_GameContain* game = C::Game(udp);
    if (!game) return;
    // Runs for every effect value, before either phase starts its own work.
    game->ClearFishGeneral();
    if (effect == 1) {
        By_SoundPlayer::RandomBGM();
        if (game->m_fishTollGate)
            game->m_fishTollGate->SetNowTollGateInfo(table->m_iTollGateId, table->m_iRandSwatchId, table->m_iLineupId, 0,
                                                     table->m_iEnterMainIDs, table->m_iEnterSubIDs, table->m_iEnterFrames);
        if (game->m_fishContain) game->m_fishContain->TollGateEnd();
    } else if (effect == 0) {
        if (game->m_fishContain) game->m_fishContain->TollGate();
        if (game->m_bgContain) game->m_bgContain->ReadyChangeTollGate();
        if (IBy_EffectManager* fx = effects()) fx->ShowWaveCome();
    }
}

// Sorts arrivals into three ways: god lamp fish, ordinary special fish and bosses. The last two
// are announced and then queued at the toll gate.
void By_TollGateMsgHandler::handleSpeFishCreateNotice(By_FishUdpLogic* udp, const NetBytes& msg, int32_t) {
    log("0x15 特殊鱼/鱼群生成通知(boss等单鱼以及变种鱼群)");
    auto rec = C::Read<By_SpeFishCreateNoticeDef>(msg, "By_SpeFishCreateNoticeDef");
    By_GameContain* game = C::Game(udp);
    if (!rec || !game) return;
    By_SpeCreateInfo info;
    info.iFishType = rec->cFishType;
    info.iMainID = int32_t(rec->iMainID);
    info.iCreateFrame = rec->iCreateFrame;
    info.iMultiFlag = rec->iMultiFishFlag;
    // Track and frame share one packed word and are split here.
    info.iNowFrameIndex = int32_t(P::FrameOf(rec->iTrackAndFrame));
    info.iTrackOrScript = int32_t(P::TrackOf(rec->iTrackAndFrame));
    info.iExtraInfo = int32_t(rec->iExtraInfo);
    info.iCurDelayTime = 0;
    const int32_t type = info.iFishType;
    const int32_t gold = By_FishProfiles::GetFishGoldNum(type);
    // God lamp fish leave early: they are added directly, whatever their gold, and must not reach
    // the toll gate queue as well.
    if (P::IsGodLampFish(rec->iExtraInfo)) {
        log("add god lamp fish!!! " + std::to_string(type));
        if (game->m_fishContain) game->m_fishContain->AddGodLampFish(info);
        if (IBy_EffectManager* fx = effects()) fx->ShowFuncFishCome(gold, type);
        return;
    }
    if (!P::IsBossArrival(rec->iExtraInfo)) {
        // A type with no gold in its profile is dropped, except the four that are let through by
        // number. Type 55 with gold 0 is announced and queued; type 30 with gold 0 is not.
        if (gold == 0 && type != 55 && type != 91 && type != 92 && type != 93) return;
        if (IBy_EffectManager* fx = effects()) fx->ShowFuncFishCome(gold, type);
    } else {
        // On the boss path only type 90 may have gold 0; without the boss flag that same fish
        // would be dropped above.
        if (type != 90 && gold == 0) return;
        if (IBy_EffectManager* fx = effects()) fx->ShowBossCome(gold, type);
    }
    if (game->m_fishTollGate) game->m_fishTollGate->AddSpeFishCreateInfo(info);
}

// Only announces the boss and creates no fish; a type whose profile gold is 0 is not announced.
void By_TollGateMsgHandler::handleBossAppearNotice(By_FishUdpLogic*, const NetBytes& msg, int32_t) {
    auto rec = C::Read<By_UdpBossAppearNoticeDef>(msg, "By_UdpBossAppearNoticeDef");
    if (!rec) return;
    const int32_t gold = By_FishProfiles::GetFishGoldNum(rec->cFishType);
    if (gold != 0)
        if (IBy_EffectManager* fx = effects()) fx->ShowBossCome(gold, rec->cFishType);
}

void By_TollGateMsgHandler::handleFishStatusAppearNotice(By_FishUdpLogic* udp, const By_FishStatusAppearNoticeDef& msg) {
    log("handleFishStatusAppearNotice ");
    if (By_TableItem* table = C::Table(udp)) table->m_fishSpeStatusData.AddFishSpeStatus(msg, C::Game(udp));
}

void By_TollGateMsgHandler::handleFishStatusDisappearNotice(By_FishUdpLogic* udp, const By_FishStatusDisappearNoticeDef& msg) {
    log("handleFishStatusDisappearNotice");
    if (By_TableItem* table = C::Table(udp)) table->m_fishSpeStatusData.RemoveFishSpeStatus(msg);
}

// Replaces the whole list instead of adding to it, so types from an earlier notice no longer
// apply.
void By_TollGateMsgHandler::handleForbidRandswatchCreateFishNotice(By_FishUdpLogic* udp, const By_ForbidRandSwatchCreateFish& msg) {
    By_TableItem* table = C::Table(udp);
    if (!table) return;
    table->m_lisForbidRandSwitchFishType.clear();
    // Zero marks an unused slot: 12, 0, 40 leaves 12 and 40. A message of zeros empties the list,
    // just as the clear notice does.
    for (uint16_t t : msg.usFishType)
        if (t != 0) table->m_lisForbidRandSwitchFishType.push_back(t);
}

void By_TollGateMsgHandler::handleClearForbidRandswatchCreateFishNotice(By_FishUdpLogic* udp) {
    log("UDP_CLEAR_FORBID_RANDSWATCH_CREATE_FISH_NOTICE");
    if (By_TableItem* table = C::Table(udp)) table->m_lisForbidRandSwitchFishType.clear();
}
