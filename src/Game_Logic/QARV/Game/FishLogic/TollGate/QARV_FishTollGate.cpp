/*
 * Decides, frame by frame, which fish a table creates, and sends each request through addFish to
 * the game container. Update advances the toll gate's frame and draws on delayed special fish,
 * lineup groups, the random swatch and running fish groups. A group is a script player whose
 * queued fish are collected at the end of each Update. SetNowTollGateInfo replaces this state when
 * a toll gate is set, and recreates the fish already on the table at their proper age. Two groups
 * of one lineup script are kept apart by a next-allowed frame per script.
 */
#include "Game_Logic/QARV/Game/FishLogic/TollGate/QARV_FishTollGate.h"

#include <algorithm>
#include <limits>
#include <string>

#include "Game_Logic/QARV/Game/FishLogic/FishScript/QARV_FishScriptUtil.h"
#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_FishContain.h"
#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_FishGroup.h"
#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/QARV_FlySnakeFish.h"
#include "Game_Logic/QARV/Game/FishLogic/Lineup/QARV_FishLineupUtil.h"
#include "Game_Logic/QARV/Game/FishLogic/QARV_TableItem.h"
#include "Game_Logic/QARV/Game/FishLogic/RandSwatch/QARV_FishRandSwatchUtil.h"
#include "Game_Logic/QARV/Game/FishLogic/TollGate/QARV_FishTollGateUtil.h"
#include "Game_Logic/QARV/Game/QARV_GameGlobalParam.h"
#include "Game_Logic/QARV/NewAdd/Fish/Base/QARV_RobotFish.h"
#include "PexaBase5/LogManager.h"

namespace {

// Frame sums are worked out in 64 bits and brought back here, so they stop at the int32 limits
// instead of overflowing: 2147483640 + 100 gives 2147483647.
int32_t clampFrame(int64_t v) {
    return static_cast<int32_t>(std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

}  // namespace

QARV_FishTollGate::QARV_FishTollGate(IQARV_MainLogic* mainLogic, QARV_FishUdpLogic* udpLogic,
                                     QARV_GameContain* container)
    : fishMainLogic(mainLogic), fishUdpLogic(udpLogic), gameContainer(container) {}

// Defined here, where QARV_FishGroup is a complete type, as the lists of unique_ptr need it to
// destroy their groups.
QARV_FishTollGate::~QARV_FishTollGate() = default;

// Goes back to no toll gate and frame 0. Running groups, delayed special fish and pending arrivals
// are not touched; ClearGroup drops those.
void QARV_FishTollGate::Reset() {
    m_iNowTollGateID = 0;
    m_iNowFishRandSwatchID = 0;
    m_iNowFishFixedLineupID = 0;
    m_iNowTollGateFrameIndex = 0;
    m_iNowTollGateMaxFrame = 0;
    m_fishRandSwatch.Reset(0, 0);
    m_fishLineUp.Reset(0, 0);
    m_vcPendingLineupGroup.clear();
    m_dicNextLineupGroupCreateFrame.clear();
    m_vcRestorionFishFrame.clear();
    frozenRemainFrames = 0;
}

// With no main logic or no table item this answers false, so fish creation goes on.
bool QARV_FishTollGate::fishLeaving() const {
    QARV_TableItem* table = fishMainLogic ? fishMainLogic->getTableItem() : nullptr;
    return table && table->m_screenStatus != QARV_TollGateStatus::NORMAL;
}

// Without a container a new record is made, so the gate can still produce requests for
// onFishRequested.
std::shared_ptr<QARV_FishGeneralInfo> QARV_FishTollGate::GetIdleFishGeneral() {
    return gameContainer ? gameContainer->GetIdleFishGeneral() : std::make_shared<QARV_FishGeneralInfo>();
}

void QARV_FishTollGate::addFish(std::shared_ptr<QARV_FishGeneralInfo> info, generalType type) {
    // The listener has to come first, since the record is moved into the container on the next
    // line. Without a container the listener is the only one to see the fish.
    if (onFishRequested) onFishRequested(*info, type);
    if (gameContainer) gameContainer->AddFishGeneral(std::move(info), type);
}

// Writes the fields outright, whatever an idle record held before, with zero offsets and sub id 0.
void QARV_FishTollGate::addSingleFish(int32_t fishType, int32_t mainId, int32_t track, int32_t nowFrame, int32_t extra,
                                      generalType type) {
    auto r = GetIdleFishGeneral();
    r->iFishType = fishType;
    r->bBigFish = true;
    r->iMainID = mainId;
    r->iSubID = 0;
    r->iTrackID = track;
    r->fXMov = r->fYMov = r->fZMov = 0;
    r->iNowFrameIndex = nowFrame;
    r->iExtraInfo = extra;
    addFish(std::move(r), type);
}

void QARV_FishTollGate::Update() {
    if (const auto& ui = QARV_GameContain::s_services.callGameUI)
        ui("ShowTollgateFrame", {engine::Value(m_iNowTollGateID), engine::Value(m_iNowTollGateFrameIndex),
                                 engine::Value(m_iNowFishFixedLineupID), engine::Value(m_iNowFishRandSwatchID)});
    // A frozen update stops before the frame index moves, so the swatch and lineup cursors stand
    // still too. With 3 frozen frames, three updates only count down and the fourth advances. The
    // UI call above still happens each time.
    if (frozenRemainFrames >= 1) {
        --frozenRemainFrames;
        return;
    }
    if (m_iNowTollGateFrameIndex < std::numeric_limits<int32_t>::max()) ++m_iNowTollGateFrameIndex;
    // While fish are leaving, the frame index goes on counting but nothing below is created or
    // moved on.
    if (fishLeaving()) return;

    for (size_t i = 0; i < m_vcSpeCreateInfo.size();) {
        QARV_SpeCreateInfo& info = m_vcSpeCreateInfo[i];
        if (info.iCurDelayTime > std::numeric_limits<int32_t>::min()) --info.iCurDelayTime;
        if (info.iCurDelayTime <= 0) {
            // Copied first, because info refers into the vector and erase would leave it naming
            // another entry. The index stays put after an erase, as the next entry has moved into
            // this place. A delay of 1 or less is due in this same update, a delay of 3 in the
            // third.
            const QARV_SpeCreateInfo due = info;
            m_vcSpeCreateInfo.erase(m_vcSpeCreateInfo.begin() + static_cast<std::ptrdiff_t>(i));
            CreateSpeFish(due);
        } else {
            ++i;
        }
    }

    // Comes after the special fish, so an arrival queued by CreateSpeFish with no wait is already
    // tried in this update.
    PlayArrivals();
    // Waiting groups go before this frame's new ones, so an older group gets its script's free
    // slot first.
    ProcessPendingLineupGroups();

    m_vcCreateLineupFish.clear();
    bool inWindow = false;
    JudgeIfNeedCreateLineupFish(inWindow, m_vcCreateLineupFish);
    for (const QARV_FishInLineupDef& g : m_vcCreateLineupFish) {
        LogManager::getInst()->Log("lineup group script:" + std::to_string(g.iScriptID) + " main:" +
                                   std::to_string(g.iMainID) + " frame:" + std::to_string(g.iActFrame));
        // Starts at script frame 0. iActFrame has already been turned into a toll gate frame by
        // JudgeIfNeedCreateLineupFish.
        ScheduleLineupFishGroup(g, 0, 0, g.iActFrame);
    }

    m_vcTempCrateFishInfo.clear();
    // Inside the lineup's window no swatch fish are created, yet the swatch still counts the
    // frame, so it stays in step with the gate.
    JudgeIfNeedCreatSwatchFish(!inWindow, m_vcTempCrateFishInfo);
    for (const QARV_FishInSwatchDef* e : m_vcTempCrateFishInfo) {
        // For type 100 the track-or-script field is a script id and the last field a track for the
        // whole group; for a single fish the same field is its track.
        if (e->iFishType == 100)
            CreatFishGroup(e->iTrackOrScriptID, e->iExistFramesOrTrack, e->iMainID, 0, 0, generalType::RANDSWITCH);
        else
            addSingleFish(e->iFishType, e->iMainID, e->iTrackOrScriptID, 0, 0, generalType::RANDSWITCH);
    }

    for (size_t i = 0; i < m_vcFishGroup.size();) {
        QARV_FishGroup& g = *m_vcFishGroup[i];
        g.Update(0);
        // The queue is emptied before the group can be retired below, so the fish of its last
        // frame are not left behind.
        while (!g.m_queFishGenerals.empty()) {
            auto r = std::move(g.m_queFishGenerals.front());
            g.m_queFishGenerals.pop_front();
            addFish(std::move(r), g.m_generalType);
        }
        // A finished group moves to the free list, where CreatFishGroup picks it up again.
        if (g.IsAllFishCreate()) {
            m_vcFreeFishGroup.push_back(std::move(m_vcFishGroup[i]));
            m_vcFishGroup.erase(m_vcFishGroup.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
}

// Takes a retired group if there is one, or makes a new one, and winds it forward by frameIndex
// frames. The returned pointer stays good while the list grows, since the list holds unique_ptrs;
// the group may later be retired, reused or cleared.
QARV_FishGroup* QARV_FishTollGate::CreatFishGroup(int32_t scriptID, int32_t trackID, int32_t mainID, int32_t frameIndex,
                                                  int32_t multiFishFlag, generalType type) {
    std::unique_ptr<QARV_FishGroup> g;
    if (!m_vcFreeFishGroup.empty()) {
        g = std::move(m_vcFreeFishGroup.front());
        m_vcFreeFishGroup.erase(m_vcFreeFishGroup.begin());
    } else {
        g = std::make_unique<QARV_FishGroup>(this);
    }
    QARV_FishGroup* raw = g.get();
    m_vcFishGroup.push_back(std::move(g));
    // Reset has to come before RunFrames, as a reused group still carries its last script. Its ids
    // go in as main, script, track, not in this method's order.
    raw->Reset(mainID, scriptID, trackID, multiFishFlag, type, false);
    raw->RunFrames(frameIndex);
    return raw;
}

void QARV_FishTollGate::CreateSpeFish(const QARV_SpeCreateInfo& info) {
    // Frames gone by since the fish was meant to appear, at least 0: at gate frame 120, a create
    // frame of 100 gives 20 and one of 130 gives 0.
    const int32_t frameIndex =
        clampFrame(std::max<int64_t>(0, static_cast<int64_t>(m_iNowTollGateFrameIndex) - info.iCreateFrame));
    if (info.iFishType == 100) {
        LogManager::getInst()->Log("special group script:" + std::to_string(info.iTrackOrScript) +
                                   " main:" + std::to_string(info.iMainID) + " frame:" + std::to_string(frameIndex));
        CreatFishGroup(info.iTrackOrScript, 0, info.iMainID, frameIndex, info.iMultiFlag, generalType::SPECIAL);
        return;
    }
    // Uses the larger of the index given and the frames gone by, so a fish that waited does not
    // start too far back on its track.
    addSingleFish(info.iFishType, info.iMainID, info.iTrackOrScript, std::max(info.iNowFrameIndex, frameIndex),
                  info.iExtraInfo, generalType::SPECIAL);
    if (info.iFishType == 691 || info.iFishType == QARV_GameGlobalParam::g_iMachineRobotFish) {
        const int32_t wait = info.iFishType == 691 ? 0 : QARV_RobotFish::kBossEnterTimes;
        // These two types need a follow-up once the fish exists. Type 691 is due at once, the
        // robot type after kBossEnterTimes frames; both are given up kArrivalWaitFrames after
        // that.
        m_vcPendingArrival.push_back({info.iMainID, info.iFishType, clampFrame(int64_t(m_iNowTollGateFrameIndex) + wait),
                                      clampFrame(int64_t(m_iNowTollGateFrameIndex) + wait + kArrivalWaitFrames)});
    }
}

void QARV_FishTollGate::PlayArrivals() {
    QARV_FishContain* fish = QARV_FishContain::m_instance;
    for (size_t i = 0; i < m_vcPendingArrival.size();) {
        const PendingArrival& a = m_vcPendingArrival[i];
        // Given up once the last frame has passed, or straight away when there is no fish
        // container to search.
        bool done = m_iNowTollGateFrameIndex > a.lastFrame || !fish;
        if (!done && m_iNowTollGateFrameIndex >= a.dueFrame) {
            // The fish may not exist yet. Then made is null, none of the branches below applies,
            // and the entry is tried again next frame.
            QARV_FishBase* made = fish->GetFishByMainIDAndType(a.mainId, a.fishType);
            if (auto* snake = dynamic_cast<QARV_FlySnakeFish*>(made)) {
                done = true;
                // The step is played only for a snake still entering with animation status 0; one
                // that has moved on just loses its entry.
                if (snake->m_fishStatus == FishStatus::ENTER_SCREEN_STATUS && snake->m_iAniStatus == 0)
                    fish->OnFlySnakeStep(4, 0);
            } else if (auto* robot = dynamic_cast<QARV_RobotFish*>(made)) {
                done = true;
                robot->ShowUpPlayed();
            } else if (made) {
                done = true;  // a plain fish of the type: nothing waits
            }
        }
        if (done)
            m_vcPendingArrival.erase(m_vcPendingArrival.begin() + static_cast<std::ptrdiff_t>(i));
        else
            ++i;
    }
}

void QARV_FishTollGate::JudgeIfNeedCreateLineupFish(bool& inWindow, std::vector<QARV_FishInLineupDef>& list) {
    m_fishLineUp.Update(inWindow, list);
    // The lineup gives frames counted from its own start; adding the start turns them into gate
    // frames, so 30 in a lineup started at 200 becomes 230. The whole list is shifted, so it must
    // come in empty, which is why Update clears it first.
    for (auto& g : list) g.iActFrame = clampFrame(static_cast<int64_t>(g.iActFrame) + m_fishLineUp.m_iNowStartFrame);
}

void QARV_FishTollGate::JudgeIfNeedCreatSwatchFish(bool bNeedCreate, std::vector<const QARV_FishInSwatchDef*>& list) {
    m_fishRandSwatch.ut(bNeedCreate, list);
}

// Creates the group now if its script is free by createFrame, otherwise queues it for the first
// free frame. A script not used since the last clearing has 0 as its next frame and is not held
// up.
void QARV_FishTollGate::ScheduleLineupFishGroup(const QARV_FishInLineupDef& fishGroup, int32_t frameIndex,
                                                int32_t multiFishFlag, int32_t createFrame) {
    const int32_t next = GetNextLineupGroupCreateFrame(fishGroup.iScriptID);
    if (createFrame >= next)
        CreateScheduledLineupFishGroup(fishGroup.iScriptID, fishGroup.iMainID, frameIndex, multiFishFlag, createFrame);
    else
        m_vcPendingLineupGroup.emplace_back(fishGroup.iScriptID, fishGroup.iMainID, frameIndex, multiFishFlag, next);
}

void QARV_FishTollGate::ProcessPendingLineupGroups() {
    for (size_t i = 0; i < m_vcPendingLineupGroup.size();) {
        QARV_PendingLineupGroupCreate& p = m_vcPendingLineupGroup[i];
        if (m_iNowTollGateFrameIndex < p.iCreateFrame) {
            ++i;
            continue;
        }
        // Asked again, because another group of the same script may have been created meanwhile.
        // With two groups waiting for frame 150, the first is created and the second moves on to
        // the new next frame.
        const int32_t next = GetNextLineupGroupCreateFrame(p.iScriptID);
        if (next > m_iNowTollGateFrameIndex) {
            p.iCreateFrame = next;
            ++i;
            continue;
        }
        // A copy, since erase ends the use of p.
        const QARV_PendingLineupGroupCreate due = p;
        m_vcPendingLineupGroup.erase(m_vcPendingLineupGroup.begin() + static_cast<std::ptrdiff_t>(i));
        CreateScheduledLineupFishGroup(due.iScriptID, due.iMainID, due.iFrameIndex, due.iMultiFishFlag, due.iCreateFrame);
    }
}

void QARV_FishTollGate::CreateScheduledLineupFishGroup(int32_t scriptID, int32_t mainID, int32_t frameIndex,
                                                       int32_t multiFishFlag, int32_t createFrame) {
    CreatFishGroup(scriptID, 0, mainID, frameIndex, multiFishFlag, generalType::LINEUP);
    // Blocks the script until this run's last action plus the gap: created at 300 with a last
    // action at 80, it is free again at 380 + LINEUP_SCRIPT_SAFE_GAP_FRAME.
    m_dicNextLineupGroupCreateFrame[scriptID] = clampFrame(static_cast<int64_t>(createFrame) +
                                                           GetScriptLastActFrame(scriptID) + LINEUP_SCRIPT_SAFE_GAP_FRAME);
}

int32_t QARV_FishTollGate::GetNextLineupGroupCreateFrame(int32_t scriptID) const {
    auto it = m_dicNextLineupGroupCreateFrame.find(scriptID);
    return it == m_dicNextLineupGroupCreateFrame.end() ? 0 : it->second;
}

int32_t QARV_FishTollGate::GetScriptLastActFrame(int32_t scriptID) {
    // An unknown or empty script counts as ending at 0, so the gap alone separates its groups.
    int32_t last = 0;
    if (auto list = QARV_FishScriptUtil::GetScriptInfoByID(scriptID))
        for (const auto& e : *list) last = std::max<int32_t>(last, e.iActFrameIndex);
    return last;
}

// Running groups are destroyed, not retired; those already on the free list stay for reuse. The
// swatch and lineup cursors keep their places.
void QARV_FishTollGate::ClearGroup() {
    m_vcFishGroup.clear();
    m_vcSpeCreateInfo.clear();
    m_vcPendingArrival.clear();
    m_vcPendingLineupGroup.clear();
    m_dicNextLineupGroupCreateFrame.clear();
}

int32_t QARV_FishTollGate::GetTollGateLeftTime() const {
    // A frame counts as 50 ms and the result is in whole seconds: 1000 frames left give 50. Past
    // the end it turns negative, so 30 frames over gives -1.
    return clampFrame((static_cast<int64_t>(m_iNowTollGateMaxFrame) - m_iNowTollGateFrameIndex) * 50 / 1000);
}

int32_t QARV_FishTollGate::GetTollGateNowTime() const {
    // Rounded down to whole seconds: frame 199 is 9950 ms and gives 9.
    return clampFrame(static_cast<int64_t>(m_iNowTollGateFrameIndex) * 50 / 1000);
}

void QARV_FishTollGate::SetNowTollGateInfo(int32_t iNowTollGateID, int32_t iNowRandSwatchID, int32_t iNowFishLineupID,
                                           int32_t iNowFrameIndex, const std::vector<int32_t>& vcMainID,
                                           const std::vector<int32_t>& vcMultiFishFlag,
                                           const std::vector<int32_t>& vcFishUtFrames) {
    m_iNowTollGateID = iNowTollGateID;
    m_iNowFishRandSwatchID = iNowRandSwatchID;
    m_iNowFishFixedLineupID = iNowFishLineupID;
    SetNowTollGateFrameIndex(iNowFrameIndex);
    m_fishRandSwatch.Reset(iNowRandSwatchID, iNowFrameIndex);
    // Must come before the loop below, which reads this lineup's start frame to place its groups.
    m_fishLineUp.Reset(iNowFishLineupID, iNowFrameIndex);
    // Has to run before the fish are recreated, or it would wipe the groups just made. It also
    // frees the lineup scripts, so old waiting times do not delay the new groups.
    ClearGroup();
    if (const QARV_TollGateInfoDef* t = QARV_FishTollGateUtil::GetTollGate(iNowTollGateID))
        m_iNowTollGateMaxFrame = clampFrame(static_cast<int64_t>(t->iTollGateConTime) * 1000 / 50);
    LogManager::getInst()->Log("SetNowTollGateInfo tollgate:" + std::to_string(iNowTollGateID) + " swatch:" +
                               std::to_string(iNowRandSwatchID) + " lineup:" + std::to_string(iNowFishLineupID) +
                               " frame:" + std::to_string(iNowFrameIndex) + " fish:" + std::to_string(vcMainID.size()));
    // The flag list may be shorter than the id list; a missing flag counts as 0.
    auto multiOf = [&](size_t i) { return i < vcMultiFishFlag.size() ? vcMultiFishFlag[i] : 0; };
    for (size_t i = 0; i < vcMainID.size(); ++i) {
        const int32_t m = vcMainID[i];
        // The id itself tells the source: up to 99999 is a swatch entry, 100000 to 199999 a lineup
        // group, and larger ids are passed over.
        if (m <= 99999) {
            const QARV_FishInSwatchDef* e = QARV_FishRandSwatchUtil::JudgeIfHaveFish(iNowRandSwatchID, m);
            if (!e) {
                LogManager::getInst()->Log("ERROR:SetTGInfoForEnterInGame no find this RandSwatchID:swatchid[" +
                                           std::to_string(iNowRandSwatchID) + "],mainid[" + std::to_string(m) + "]");
                continue;
            }
            // The age is the frames since the entry was due: at frame 500 an entry for 420 is 80
            // frames old. A value in vcFishUtFrames at this position replaces it.
            int32_t f = clampFrame(static_cast<int64_t>(iNowFrameIndex) - e->iActFrame);
            if (i < vcFishUtFrames.size()) f = vcFishUtFrames[i];
            if (e->iFishType == 100)
                CreatFishGroup(e->iTrackOrScriptID, e->iExistFramesOrTrack, m, f, multiOf(i), generalType::SPECIAL);
            else
                addSingleFish(e->iFishType, m, e->iTrackOrScriptID, f, 0, generalType::SPECIAL);
        } else if (m <= 199999) {
            const QARV_FishInLineupDef* g = QARV_FishLineupUtil::JudgeIfHaveFish(iNowFishLineupID, m);
            if (!g) {
                LogManager::getInst()->LogError(
                    "=====AAAAA====KKK=SetTGInfoForEnterInGame no find this FishFixedLineupID:linup[" +
                    std::to_string(iNowFishLineupID) + "],mainid[" + std::to_string(m) + "]");
                continue;
            }
            const int32_t start = m_fishLineUp.m_iNowStartFrame;
            // With frame 500, lineup start 200 and group frame 120, the group is 180 frames old
            // and its create frame is 320. Scheduling it rather than creating it directly keeps
            // the gap between groups of one script, so a second group of that script may have to
            // wait.
            ScheduleLineupFishGroup(*g, clampFrame(static_cast<int64_t>(iNowFrameIndex) - start - g->iActFrame),
                                    multiOf(i), clampFrame(static_cast<int64_t>(start) + g->iActFrame));
        }
    }
}
