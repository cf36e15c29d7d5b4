/*
 * Runs a stage frame by frame and turns whatever falls due into fish records or fish groups.
 * Update first handles a freeze, then advances the frame, releases announced fish, asks the
 * line-up and the swatch for new ones and finally steps the running groups. A living boss or a
 * screen that is not normal cuts the tick short after the announced fish. Single fish go straight
 * to the container, while groups queue theirs until runGroups drains them. SetNowTollGateInfo
 * replaces the stage and rebuilds the fish already on screen, each moved forward by the frames it
 * has missed.
 */
#include "Game_Logic/RIZoda1/Game/FishLogic/TollGate/RiZoda1_FishTollGate.h"

#include <algorithm>
#include <limits>

#include "Game_Logic/Base/Bs_GlobalData.h"
#include "Game_Logic/Lobby/Lb_EventLog.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/FishScript/RiZoda1_FishScriptUtil.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/ItemManager/RiZoda1_FishGroup.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/ItemManager/RiZoda1_GameContain.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/RandSwatch/RiZoda1_FishRandSwatchUtil.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/Session/RiZoda1_FishMainLogic.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/Session/RiZoda1_TableItem.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/TollGate/RiZoda1_FishTollGateUtil.h"
#include "Game_Logic/RIZoda1/Global/RiZoda1_GlobalData.h"
#include "PexaBase5/LogManager.h"

namespace {

LogManager& logs() { return *LogManager::getInst(); }

// Frame sums are made in 64 bits and saturated here, so 2147483647 + 1 stays at 2147483647 where
// 32-bit arithmetic would overflow.
int32_t clamp32(int64_t v) {
    return static_cast<int32_t>(
        std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

}  // namespace

RiZoda1_FishTollGate::RiZoda1_FishTollGate(RiZoda1_FishMainLogic* mainLogic, RiZoda1_FishUdpLogic* udpLogic,
                                           RiZoda1_GameContain* container)
    : fishMainLogic(mainLogic), fishUdpLogic(udpLogic), gameContainer(container) {
    m_iTollGateBossState = BOSS_DEFAULT;
}

// Defined here and not in the header because the vectors of unique_ptr need the complete
// RiZoda1_FishGroup to destroy it, and the header only declares that class.
RiZoda1_FishTollGate::~RiZoda1_FishTollGate() = default;

RiZoda1_TableItem* RiZoda1_FishTollGate::table() const { return fishMainLogic ? fishMainLogic->getTableItem() : nullptr; }

// Having no table counts as normal, so the stage still runs without a main logic or a table item.
bool RiZoda1_FishTollGate::screenNormal() const {
    const RiZoda1_TableItem* t = table();
    return !t || t->m_screenStatus == RiZoda1_TollGateStatus::NORMAL;
}

const char* RiZoda1_FishTollGate::BossStateName(int32_t state) {
    switch (state) {
        case BOSS_DEFAULT: return "BOSS_DEFAULT";
        case BOSS_ALIVE: return "BOSS_ALIVE";
        case BOSS_DEAD: return "BOSS_DEAD";
        case BOSS_LEAVE: return "BOSS_LEAVE";
        default: return "?";
    }
}

// Takes the raw number, as debugLog casts the table's status; a value without a name gives "?" and
// does not fail.
const char* RiZoda1_FishTollGate::ScreenStatusName(int32_t status) {
    switch (status) {
        case 0: return "NORMAL";
        case 1: return "ALL_FISH_LEAVE";
        case 2: return "BOSS";
        default: return "?";
    }
}

// Clears the stage's ids, frames and freeze. The boss state, the running groups and the announced
// fish are not touched; ClearGroup drops the latter two.
void RiZoda1_FishTollGate::Reset() {
    m_iNowTollGateID = 0;
    m_iNowFishRandSwatchID = 0;
    m_iNowFishFixedLineupID = 0;
    m_iNowTollGateFrameIndex = 0;
    m_iNowTollGateMaxFrame = 0;
    m_fishRandSwatch.Reset(0, 0);
    m_fishLineUp.Reset(0, 0);
    frozenRemainFrames = 0;
    m_iDebugLogCounter = 0;
    m_vcRestorionFishFrame.clear();
}

// ---- the frame ----

void RiZoda1_FishTollGate::Update() {
    // The display gets the frame as it stood before this tick advances it.
    if (s_showTollgateFrame)
        s_showTollgateFrame(m_iNowTollGateID, m_iNowTollGateFrameIndex, m_iNowFishFixedLineupID, m_iNowFishRandSwatchID);
    debugLog();
    // A freeze holds the stage frame and all releases: with 3 frames left, the next three calls
    // only count down and the fourth advances again. If the screen stops being normal meanwhile,
    // the rest of the freeze is dropped and this same tick goes on.
    if (frozenRemainFrames > 0) {
        if (screenNormal()) {
            --frozenRemainFrames;
            return;
        }
        frozenRemainFrames = 0;
    }
    if (m_iNowTollGateFrameIndex < std::numeric_limits<int32_t>::max()) ++m_iNowTollGateFrameIndex;
    // This has to come before the return below, because announced bosses are released while the
    // boss state is BOSS_ALIVE. Line-up, swatch and running groups all wait during that time,
    // although the stage frame keeps counting.
    releasePending();
    if (m_iTollGateBossState == BOSS_ALIVE || !screenNormal()) return;

    bool inLineup = false;
    if (RiZoda1_GlobalData::GAME_ID == 550) {
        // The list is a member reused from tick to tick, so without the clear the fish of earlier
        // frames would be released again.
        m_vcCreateLineupFish.clear();
        JudgeIfNeedCreateLineupFish(inLineup, m_vcCreateLineupFish);
        for (const RiZoda1_FishInLineupDef& g : m_vcCreateLineupFish) {
            spawned(m_iNowTollGateFrameIndex, g.iMainID, 100);
            CreatFishGroup(g.iScriptID, 0, g.iMainID, 0, 0, generalType::LINEUP);
        }
    }
    m_vcTempCrateFishInfo.clear();
    // The swatch is called on line-up frames as well, with the flag false, so it is told to hold
    // back and is not skipped.
    JudgeIfNeedCreatSwatchFish(!inLineup, m_vcTempCrateFishInfo);
    for (const RiZoda1_FishInSwatchDef& e : m_vcTempCrateFishInfo) {
        spawned(m_iNowTollGateFrameIndex, e.iMainID, e.iFishType);
        // Type 100 marks a group, and the fields change meaning with it: iTrackOrScriptID is then
        // the script and iExistFramesOrTrack the track. For a single fish iTrackOrScriptID is the
        // track.
        if (e.iFishType == 100)
            CreatFishGroup(e.iTrackOrScriptID, e.iExistFramesOrTrack, e.iMainID, 0, 0, generalType::RANDSWITCH);
        else
            addSingleFish(e.iFishType, e.iMainID, e.iTrackOrScriptID, 0, 0, generalType::RANDSWITCH);
    }
    // Runs last, so a group started earlier in this tick gets its first step in the same tick.
    runGroups();
}

void RiZoda1_FishTollGate::debugLog() {
    const Bs_GlobalData* g = Bs_GlobalData::current();
    if (!g || g->iIsTrackerMyOpen <= 0 || !g->isOpenTracker()) return;
    // The 100th call sends and restarts the count, which at 50 ms per frame is about every five
    // seconds. Frozen ticks count too, since Update calls this before it looks at the freeze.
    if (++m_iDebugLogCounter < m_iDebugTargetCounter) return;
    m_iDebugLogCounter = 0;
    const RiZoda1_TableItem* t = table();
    const std::string text = "RiZoda1_FishTollGate_DebugLog:tid" + std::to_string(m_iNowTollGateID) +
                             ",frame:" + std::to_string(m_iNowTollGateFrameIndex) +
                             ",swatchId:" + std::to_string(m_iNowFishRandSwatchID) +
                             ",frozefm:" + std::to_string(frozenRemainFrames) +
                             ",bossState:" + BossStateName(m_iTollGateBossState) + ",screenStatus:" +
                             ScreenStatusName(t ? static_cast<int32_t>(t->m_screenStatus) : 0);
    if (s_sendEventLog)
        s_sendEventLog(kEventLogPos, kEventLogType, text);
    else
        Lb_EventLog::sendEventLog(kEventLogPos, kEventLogType, text);
}

void RiZoda1_FishTollGate::releasePending() {
    const bool bossAlive = m_iTollGateBossState == BOSS_ALIVE;
    // The index moves on only when an entry stays; after an erase the next entry has slid into the
    // same place.
    for (size_t i = 0; i < m_vcSpeCreateInfo.size();) {
        RiZoda1_SpeCreateInfo& info = m_vcSpeCreateInfo[i];
        // The delay drops before it is tested, so 1 is released on this tick and 3 on the third.
        // An entry held back by the boss rule keeps counting below zero, hence the floor that
        // prevents overflow.
        if (info.iCurDelayTime > std::numeric_limits<int32_t>::min()) --info.iCurDelayTime;
        // During a boss only spirits and bosses come out; otherwise only the rest.
        if (info.iCurDelayTime > 0 || IsBossFish(info.iFishType) != bossAlive) {
            ++i;
            continue;
        }
        // Copied because the erase invalidates the reference. The entry is gone from the queue
        // before the fish is made.
        const RiZoda1_SpeCreateInfo due = info;
        m_vcSpeCreateInfo.erase(m_vcSpeCreateInfo.begin() + static_cast<std::ptrdiff_t>(i));
        CreateSpeFish(due);
    }
}

void RiZoda1_FishTollGate::runGroups() {
    for (size_t i = 0; i < m_vcFishGroup.size();) {
        RiZoda1_FishGroup& g = *m_vcFishGroup[i];
        g.Update(0);
        // The queue is drained before the group can be retired, so fish from its last step still
        // reach the container.
        while (!g.m_queFishGenerals.empty()) {
            auto r = std::move(g.m_queFishGenerals.front());
            g.m_queFishGenerals.pop_front();
            addFish(std::move(r), g.m_generalType);
        }
        if (!g.m_bAllFishCreate) {
            ++i;
            continue;
        }
        // A finished group is kept for reuse by CreatFishGroup. The move leaves an empty pointer
        // in the running list, which the erase then removes.
        m_vcFreeFishGroup.push_back(std::move(m_vcFishGroup[i]));
        m_vcFishGroup.erase(m_vcFishGroup.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

void RiZoda1_FishTollGate::JudgeIfNeedCreateLineupFish(bool& inLineup, std::vector<RiZoda1_FishInLineupDef>& list) {
    m_fishLineUp.Update(inLineup, list);
    // Line-up entries count from the start of the line-up; with a start frame of 400, an act frame
    // of 25 becomes stage frame 425. The whole list is shifted, so callers must pass it in empty.
    for (auto& g : list) g.iActFrame = clamp32(int64_t(g.iActFrame) + m_fishLineUp.m_iNowStartFrame);
}

void RiZoda1_FishTollGate::JudgeIfNeedCreatSwatchFish(bool bNeedCreate, std::vector<RiZoda1_FishInSwatchDef>& list) {
    m_fishRandSwatch.ut(bNeedCreate, list);
}

// ---- releasing fish ----

void RiZoda1_FishTollGate::spawned(int32_t frame, int32_t mainId, int32_t type) {
    if (const auto& watch = RiZoda1_GameContain::s_services.onSpawn) watch(frame, mainId, type);
}

void RiZoda1_FishTollGate::addFish(std::shared_ptr<RiZoda1_FishGeneralInfo> info, generalType type) {
    if (gameContainer) gameContainer->AddFishGeneral(std::move(info), type);
}

void RiZoda1_FishTollGate::addSingleFish(int32_t fishType, int32_t mainId, int32_t track, int32_t nowFrame,
                                         int32_t extra, generalType type, int32_t state) {
    // Without a container a new record is filled all the same, and addFish then drops it.
    auto r = gameContainer ? gameContainer->GetIdleFishGeneral() : std::make_shared<RiZoda1_FishGeneralInfo>();
    r->iFishType = fishType;
    r->bBigFish = true;
    r->iMainID = mainId;
    // Zeros and flags are written out too, so the fish does not depend on what these fields held
    // in the idle record.
    r->iSubID = 0;
    r->iTrackID = track;
    r->iXMov = r->iYMov = r->iZMov = 0;
    r->iNowFrameIndex = nowFrame;
    r->iState = state;
    r->bGroupSubFish = false;
    r->iExtraInfo = extra;
    addFish(std::move(r), type);
}

// Starts a group, reusing a finished one when there is any, and steps it forward if it should
// already have been running. The returned pointer is borrowed: ClearGroup destroys the group, and
// runGroups may hand it on for reuse once it is finished.
RiZoda1_FishGroup* RiZoda1_FishTollGate::CreatFishGroup(int32_t scriptID, int32_t trackID, int32_t mainID,
                                                        int32_t frameIndex, uint32_t multiFishFlag, generalType type) {
    std::unique_ptr<RiZoda1_FishGroup> g;
    if (!m_vcFreeFishGroup.empty()) {
        g = std::move(m_vcFreeFishGroup.back());
        m_vcFreeFishGroup.pop_back();
    } else {
        g = std::make_unique<RiZoda1_FishGroup>(this, gameContainer);
    }
    // An unknown script would never finish and be stepped for the rest of the stage.
    if (!g->Reset(mainID, scriptID, trackID, static_cast<int32_t>(multiFishFlag), type)) {
        m_vcFreeFishGroup.push_back(std::move(g));
        return nullptr;
    }
    RiZoda1_FishGroup* raw = g.get();
    m_vcFishGroup.push_back(std::move(g));
    // Catch-up steps past the script's last frame release nothing: a frame
    // index from the wire never costs more steps than the script is long.
    int32_t last = 0;
    if (const auto* frames = RiZoda1_FishScriptUtil::GetScriptInfoByID(scriptID))
        for (const auto& f : *frames) last = std::max<int32_t>(last, f.iActFrameIndex);
    // With frame index 30 and a last act frame of 12 this gives 12 steps; a zero or negative index
    // gives none.
    const int32_t steps = std::min(frameIndex, last);
    // Fish queued by these steps are not drained here; they wait in the group until runGroups next
    // reaches it.
    for (int32_t i = 0; i < steps && !raw->m_bAllFishCreate; ++i) raw->Update(frameIndex);
    return raw;
}

void RiZoda1_FishTollGate::CreateSpeFish(const RiZoda1_SpeCreateInfo& info) {
    // An announcement that arrives after its create frame starts part of the way along: stage
    // frame 130 and create frame 100 give an offset of 30. While the screen is not normal the
    // offset is 0.
    const bool late = screenNormal() && m_iNowTollGateFrameIndex >= info.iCreateFrame;
    const int32_t offset = late ? clamp32(int64_t(m_iNowTollGateFrameIndex) - info.iCreateFrame) : 0;
    logs().Log("生成特殊鱼 " + std::to_string(info.iFishType));
    // The watcher is told the planned frame and not the current one, unlike for swatch and line-up
    // fish.
    spawned(info.iCreateFrame, info.iMainID, info.iFishType);
    if (info.iFishType == 100) {
        CreatFishGroup(info.iTrackOrScript, 0, info.iMainID, offset, info.iMultiFlag, generalType::SPECIAL);
        return;
    }
    // Only types 124 to 127 can start in state 500, and only while a boss is alive and this is not
    // a reconnect; types 8 to 11 start in state 0 like the rest.
    const bool waitingBoss = IsBossFish2(info.iFishType) && m_iTollGateBossState == BOSS_ALIVE && !m_bReconnect;
    addSingleFish(info.iFishType, info.iMainID, info.iTrackOrScript, offset, info.iExtraInfo, generalType::SPECIAL,
                  waitingBoss ? 500 : 0);
}

// Destroys the running groups together with any fish still queued in them. The free groups are
// kept for reuse.
void RiZoda1_FishTollGate::ClearGroup() {
    m_vcFishGroup.clear();
    m_vcSpeCreateInfo.clear();
}

int32_t RiZoda1_FishTollGate::GetTollGateLeftTime() const {
    // At 50 ms per frame, 200 frames left give 10 seconds. The result turns negative once the
    // frame is a full second past the maximum: 30 frames over gives -1.
    return clamp32((int64_t(m_iNowTollGateMaxFrame) - m_iNowTollGateFrameIndex) * 50 / 1000);
}

int32_t RiZoda1_FishTollGate::GetTollGateNowTime() const { return clamp32(int64_t(m_iNowTollGateFrameIndex) * 50 / 1000); }

// ---- a stage starts or is restored ----

void RiZoda1_FishTollGate::SetNowTollGateInfo(int32_t iNowTollGateID, int32_t iNowRandSwatchID,
                                              int32_t iNowFishLineupID, int32_t iNowFrameIndex,
                                              const std::vector<int32_t>& vcMainID,
                                              const std::vector<int32_t>& vcMultiFishFlag,
                                              const std::vector<int32_t>&) {
    logs().Log("SetNowTollGateInfo tollgate:" + std::to_string(iNowTollGateID) + " swatch:" +
               std::to_string(iNowRandSwatchID) + " lineup:" + std::to_string(iNowFishLineupID) +
               " frame:" + std::to_string(iNowFrameIndex));
    m_iNowTollGateID = iNowTollGateID;
    m_iNowFishRandSwatchID = iNowRandSwatchID;
    m_iNowFishFixedLineupID = iNowFishLineupID;
    SetNowTollGateFrameIndex(iNowFrameIndex);
    ResetFishRandSwatch(iNowRandSwatchID, iNowFrameIndex);
    if (RiZoda1_GlobalData::GAME_ID == 550) m_fishLineUp.Reset(iNowFishLineupID, iNowFrameIndex);
    // Must come before the loop below, which starts new groups that would otherwise be thrown away
    // with the old ones.
    ClearGroup();
    if (RiZoda1_TollGateInfoDef* row = RiZoda1_FishTollGateUtil::GetTollGateForUpdate(iNowTollGateID)) {
        // This writes into the shared stage table and not into a copy, so later lookups of this
        // stage see the swatch given here.
        if (RiZoda1_GlobalData::GAME_ID == 56) row->iFishRandSwatchID = iNowRandSwatchID;
        logs().Log("tollgatexxxx pTollGateInfo id=" + std::to_string(iNowTollGateID) +
                   ",swatch=" + std::to_string(row->iFishRandSwatchID));
        // Seconds to 50 ms frames: 90 seconds become 1800.
        m_iNowTollGateMaxFrame = clamp32(int64_t(row->iTollGateConTime) * 1000 / 50);
        logs().Log("tollgatexxxx vcMainID.Count=" + std::to_string(vcMainID.size()));
    }
    const bool bossAlive = m_iTollGateBossState == BOSS_ALIVE;
    // Rebuilds the fish already on screen from their main ids. These fish are not reported to the
    // spawn watcher.
    for (size_t i = 0; i < vcMainID.size(); ++i) {
        const int32_t mainId = vcMainID[i];
        if (mainId >= g_iMaxSwatchFishID) continue;  // announced and line-up fish come again by message
        // The id alone carries no type or track, so both come from the swatch's own entry; an id
        // the swatch does not know is logged and skipped.
        const RiZoda1_FishInSwatchDef* e = RiZoda1_FishRandSwatchUtil::JudgeIfHaveFish(iNowRandSwatchID, mainId);
        if (!e) {
            logs().Log("tollgatexxxx ERROR:SetTGInfoForEnterInGame no find this RandSwatchID:swatchid[" +
                       std::to_string(iNowRandSwatchID) + "],mainid[" + std::to_string(mainId) + "]");
            continue;
        }
        // At stage frame 500 a fish with act frame 420 starts 80 frames in; one whose act frame is
        // still ahead starts at 0.
        const int32_t offset = clamp32(std::max<int64_t>(0, int64_t(iNowFrameIndex) - e->iActFrame));
        if (e->iFishType == 100) {
            // The flags pair with the main ids by index, and a shorter flag list counts as 0 for
            // the rest.
            const int32_t multi = i < vcMultiFishFlag.size() ? vcMultiFishFlag[i] : 0;
            CreatFishGroup(e->iTrackOrScriptID, e->iExistFramesOrTrack, mainId, offset, static_cast<uint32_t>(multi),
                           generalType::SPECIAL);
        } else if (!bossAlive || IsBossFish(e->iFishType)) {
            // While a boss is alive, single fish come back only if they are bosses themselves;
            // groups above are restored either way.
            addSingleFish(e->iFishType, mainId, e->iTrackOrScriptID, offset, 0, generalType::SPECIAL);
        }
    }
}
