/*
 * Advances a stage one logic frame per Update and turns what falls due into fish for the table
 * root. SetNowTollGateInfo sets the stage, its frame and both fish sources, and rebuilds the fish
 * already swimming; Update then counts frames and asks the line-up and the swatch for new fish.
 * Single fish are queued on the table root at once, while a group keeps releasing its fish over
 * later updates until it is finished. Group pointers move between an active and a free list, and
 * m_ownGroups owns the objects throughout.
 */
#include "Game_Logic/By/Game/FishLogic/TollGate/By_FishTollGate.h"

#include <algorithm>

#include "Game_Logic/By/Data/By_FishLineupUtil.h"
#include "Game_Logic/By/Data/By_FishRandSwatchUtil.h"
#include "Game_Logic/By/Data/By_FishTollGateUtil.h"
#include "Game_Logic/By/Game/FishLogic/By_TableItem.h"
#include "Game_Logic/By/Game/FishLogic/ItemManager/By_FishGroup.h"
#include "Game_Logic/By/Shared/By_GameUI.h"
#include "PexaBase5/LogManager.h"

By_FishTollGate::By_FishTollGate(By_FishMainLogic* mainLogic, By_FishUdpLogic* udpLogic, By_GameContain* contain)
    : fishMainLogic(mainLogic), fishUdpLogic(udpLogic), gameContainer(contain) {}

// Defined here because By_FishGroup is only declared in the header, and destroying the owned
// groups needs the complete type.
By_FishTollGate::~By_FishTollGate() = default;

// Puts ids, frame counters and both fish sources back to zero. Active groups and announced fish
// still waiting are a separate matter, handled by ClearGroup.
void By_FishTollGate::Reset() {
    m_iNowTollGateID = 0;
    m_iNowTollGateFrameIndex = 0;
    m_iNowTollGateMaxFrame = 0;
    m_iNowFishRandSwatchID = 0;
    m_iNowFishFixedLineupID = 0;
    m_fishRandSwatch.Reset(0, 0);
    m_fishLineUp.Reset(0, 0);
    frozenRemainFrames = 0;
    m_vcRestorionFishFrame.clear();
}

bool By_FishTollGate::screenNormal() const {
    const By_TableItem* table = gameContainer ? gameContainer->tableItem : nullptr;
    // Without a table the screen counts as normal, so the stage can spawn fish with no table
    // attached.
    return !table || table->m_screenStatus == By_TollGateStatus::NORMAL;
}

int32_t By_FishTollGate::GetTollGateLeftTime() const {
    // A logic frame lasts 50 ms. With a maximum of 1200 and frame 1 this gives 1199 * 50 / 1000 =
    // 59; with a maximum of 100 and frame 130 it gives -1. The 64-bit arithmetic keeps the product
    // from overflowing.
    return static_cast<int32_t>((int64_t{m_iNowTollGateMaxFrame} - m_iNowTollGateFrameIndex) * 50 / 1000);
}

int32_t By_FishTollGate::GetTollGateNowTime() const {
    // Frame 39 gives 1950 / 1000 = 1 second, frame 40 gives 2.
    return static_cast<int32_t>(int64_t{m_iNowTollGateFrameIndex} * 50 / 1000);
}

// Retires the active groups for reuse instead of deleting them. Announced fish still waiting out
// their delay are dropped as well.
void By_FishTollGate::ClearGroup() {
    for (By_FishGroup* g : m_vcFishGroup) m_vcFreeFishGroup.push_back(g);
    m_vcFishGroup.clear();
    m_vcSpeCreateInfo.clear();
}

void By_FishTollGate::queueSingleFish(int32_t iFishType, int32_t iMainID, int32_t iTrack, int32_t iCatchUp,
                                      int32_t iExtra, generalType type) {
    if (!gameContainer) return;
    auto info = gameContainer->GetIdleFishGeneral();
    info->bBigFish = true;
    info->iFishType = iFishType;
    info->iMainID = iMainID;
    info->iSubID = 0;
    info->iTrackID = iTrack;
    info->iXMov = 0;
    info->iYMov = 0;
    // Zero for a fish made now; for one that should have appeared earlier, the frames it has
    // already swum.
    info->iNowFrameIndex = iCatchUp;
    info->iExtraInfo = iExtra;
    // The record is moved into the container, so info must not be used after this.
    gameContainer->AddFishGeneral(std::move(info), type);
}

// vcMainID and vcMultiFishFlag run in parallel: entry i of the second belongs to fish i of the
// first. The last parameter is unnamed and not read.
void By_FishTollGate::SetNowTollGateInfo(int32_t iNowTollGateID, int32_t iNowRandSwatchID, int32_t iNowFishLineupID,
                                         int32_t iNowFrameIndex, const std::vector<int32_t>& vcMainID,
                                         const std::vector<int32_t>& vcMultiFishFlag, const std::vector<int32_t>&) {
    LogManager::getInst()->Log("SetNowTollGateInfo tollGate:" + std::to_string(iNowTollGateID) +
                               " swatch:" + std::to_string(iNowRandSwatchID) + " lineup:" +
                               std::to_string(iNowFishLineupID) + " frame:" + std::to_string(iNowFrameIndex));
    m_iNowTollGateID = iNowTollGateID;
    m_iNowFishRandSwatchID = iNowRandSwatchID;
    m_iNowFishFixedLineupID = iNowFishLineupID;
    // The frame has to be in place before the loop below, which measures from it how far each fish
    // has swum.
    SetNowTollGateFrameIndex(iNowFrameIndex);
    m_fishRandSwatch.Reset(iNowRandSwatchID, iNowFrameIndex);
    m_fishLineUp.Reset(iNowFishLineupID, iNowFrameIndex);
    // Must come before the loop, which adds the groups of the new stage to the list emptied here.
    ClearGroup();
    // The stage length is given in seconds and kept in 50 ms frames: 60 seconds become 60 * 1000 /
    // 50 = 1200.
    if (const By_TollGateInfoDef* gate = By_FishTollGateUtil::GetTollGate(iNowTollGateID))
        m_iNowTollGateMaxFrame = static_cast<int32_t>(int64_t{gate->iTollGateConTime} * 1000 / 50);
    else
        LogManager::getInst()->Log("pTollGateInfo=");
    const int32_t frame = GetNowTollGateFrameIndex();
    for (size_t i = 0; i < vcMainID.size(); ++i) {
        const int32_t mainId = vcMainID[i];
        // A flag list shorter than the id list counts as 0 for the remaining fish.
        const int32_t flag = i < vcMultiFishFlag.size() ? vcMultiFishFlag[i] : 0;
        // The main id tells where a fish came from: below 50000 the swatch, from 50000 to 149999
        // the line-up. Ids from 150000 up match neither branch and create nothing here.
        if (mainId < kFirstLineupMainID) {
            const By_FishInSwatchDef* fish = By_FishRandSwatchUtil::JudgeIfHaveFish(iNowRandSwatchID, mainId);
            if (!fish) {
                LogManager::getInst()->LogError("ERROR:SetTGInfoForEnterInGame no find this RandSwatchID:swatchid[" +
                                                std::to_string(iNowRandSwatchID) + "],mainid[" +
                                                std::to_string(mainId) + "]");
                // An unknown id costs only that fish; the rest of the list is still rebuilt.
                continue;
            }
            // A fish due at frame 120 when the stage is at frame 300 starts 180 frames along.
            const int32_t catchUp = frame - fish->iActFrame;
            // The fish type decides how the two shared columns are read: for a group they are
            // script and track, for a single fish the first one is the track.
            if (fish->iFishType == kGroupFishType)
                CreatFishGroup(fish->iTrackOrScriptID, fish->iExistFramesOrTrack, mainId, catchUp, flag,
                               generalType::SPECIAL);
            else
                queueSingleFish(fish->iFishType, mainId, fish->iTrackOrScriptID, catchUp, 0, generalType::SPECIAL);
        } else if (mainId < kFirstServerMainID) {
            const By_FishInLineupDef* fish = By_FishLineupUtil::JudgeIfHaveFish(iNowFishLineupID, mainId);
            if (!fish) {
                LogManager::getInst()->LogError("SetTGInfoForEnterInGame no find this FishFixedLineupID:linup[" +
                                                std::to_string(iNowFishLineupID) + "],mainid[" +
                                                std::to_string(mainId) + "]");
                continue;
            }
            // Line-up times count from the start of the line-up, not of the stage. At stage frame
            // 1000, with the line-up started at 600 and the fish due at 150, the catch-up is 250.
            // This relies on m_fishLineUp having been reset above.
            const int32_t catchUp = frame - m_fishLineUp.GetNowStartFrame() - fish->iActFrame;
            CreatFishGroup(fish->iScriptID, 0, mainId, catchUp, flag, generalType::LINEUP);
        }
    }
}

void By_FishTollGate::JudgeIfNeedCreateLineupFish(bool& bInLineupFrame,
                                                  std::vector<By_FishInLineupDef>& vcNeedCreateFish) {
    m_fishLineUp.Update(bInLineupFrame, vcNeedCreateFish);
    // Turns line-up times into stage frames, such as 600 + 150 = 750. The list must be empty on
    // entry, or entries left from an earlier call would be shifted again.
    for (auto& fish : vcNeedCreateFish) fish.iActFrame += m_fishLineUp.GetNowStartFrame();
}

void By_FishTollGate::JudgeIfNeedCreatSwatchFish(bool bNeedCreate, std::vector<By_FishInSwatchDef>& vcNeedCreateFish) {
    m_fishRandSwatch.ut(bNeedCreate, vcNeedCreateFish);
}

void By_FishTollGate::Update() {
    By_GameUI::ShowTollgateFrame(m_iNowTollGateID, m_iNowTollGateFrameIndex, m_iNowFishFixedLineupID,
                                 m_iNowFishRandSwatchID);
    // A freeze stops the whole stage clock: with 3 frames remaining, three updates return here and
    // the fourth advances the frame.
    if (frozenRemainFrames >= 1) {
        --frozenRemainFrames;
        return;
    }
    SetNowTollGateFrameIndex(GetNowTollGateFrameIndex() + 1);
    for (size_t i = 0; i < m_vcSpeCreateInfo.size();) {
        By_SpeCreateInfo& spe = m_vcSpeCreateInfo[i];
        // Counted down before the test, so a delay of 0 or 1 spawns in this update and a delay of
        // 3 in the third.
        if (--spe.iCurDelayTime <= 0) {
            // Copied because the erase below invalidates the reference spe. The index stays put
            // afterwards, since the next entry moves into its place.
            const By_SpeCreateInfo due = spe;
            m_vcSpeCreateInfo.erase(m_vcSpeCreateInfo.begin() + static_cast<std::ptrdiff_t>(i));
            CreateSpeFish(due);
        } else {
            ++i;
        }
    }
    // While the fish are leaving, the frame counter and announced fish go on, but line-up, swatch
    // and the release of group fish wait.
    if (!screenNormal()) return;
    m_vcCreateLineupFish.clear();
    bool inLineup = false;
    // Runs before the swatch because it sets inLineup, which holds back swatch fish during a
    // line-up.
    JudgeIfNeedCreateLineupFish(inLineup, m_vcCreateLineupFish);
    for (const auto& fish : m_vcCreateLineupFish) {
        made(fish.iMainID, kGroupFishType);
        CreatFishGroup(fish.iScriptID, 0, fish.iMainID, 0, 0, generalType::LINEUP);
    }
    m_vcTempCrateFishInfo.clear();
    JudgeIfNeedCreatSwatchFish(!inLineup, m_vcTempCrateFishInfo);
    for (const auto& fish : m_vcTempCrateFishInfo) {
        made(fish.iMainID, fish.iFishType);
        if (fish.iFishType == kGroupFishType)
            CreatFishGroup(fish.iTrackOrScriptID, fish.iExistFramesOrTrack, fish.iMainID, 0, 0, generalType::RANDSWITCH);
        else
            queueSingleFish(fish.iFishType, fish.iMainID, fish.iTrackOrScriptID, 0, 0, generalType::RANDSWITCH);
    }
    for (size_t i = 0; i < m_vcFishGroup.size();) {
        By_FishGroup* group = m_vcFishGroup[i];
        // Groups created earlier in this same update are already in the list, so they get their
        // first step now.
        group->Update(0);
        handOn(*group);
        if (group->IsAllFishCreate()) {
            // The queue was emptied by handOn just before, so a finished group goes back to the
            // free list with no fish left in it.
            m_vcFreeFishGroup.push_back(group);
            m_vcFishGroup.erase(m_vcFishGroup.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
}

void By_FishTollGate::handOn(By_FishGroup& group) {
    while (!group.m_queFishGenerals.empty()) {
        auto info = std::move(group.m_queFishGenerals.front());
        group.m_queFishGenerals.pop_front();
        // Without a container the fish is discarded, but it has left the queue, so the loop still
        // ends.
        if (gameContainer) gameContainer->AddFishGeneral(std::move(info), group.m_generalType);
    }
}

By_FishGroup* By_FishTollGate::CreatFishGroup(int32_t iScriptID, int32_t iTrackID, int32_t iMainID,
                                              int32_t iFrameIndex, int32_t iMultiFishFlag, generalType type) {
    By_FishGroup* group = nullptr;
    // Reuses the group that has been free the longest and allocates only when none is free.
    if (!m_vcFreeFishGroup.empty()) {
        group = m_vcFreeFishGroup.front();
        m_vcFreeFishGroup.erase(m_vcFreeFishGroup.begin());
    } else {
        // The vector holds pointers to the groups, so its growth does not move them and the raw
        // pointers in the other lists stay valid.
        m_ownGroups.push_back(std::make_unique<By_FishGroup>(this));
        group = m_ownGroups.back().get();
    }
    m_vcFishGroup.push_back(group);
    // A reused group still carries its previous run, so it is reset before any update.
    group->Reset(iMainID, iScriptID, iTrackID, iMultiFishFlag, type);
    // Catches up one step at a time; zero or a negative count runs none. Fish released meanwhile
    // wait in the group's queue until the stage's Update hands them on.
    for (int32_t i = 0; i < iFrameIndex; ++i) group->Update(iFrameIndex);
    return group;
}

void By_FishTollGate::made(int32_t iMainID, int32_t iFishType) const {
    // The watcher is optional and is skipped when none is set.
    if (const auto& watch = By_GameContain::s_services.onSpawn) watch(GetNowTollGateFrameIndex(), iMainID, iFishType);
}

void By_FishTollGate::CreateSpeFish(const By_SpeCreateInfo& speCreate) {
    const int32_t frame = GetNowTollGateFrameIndex();
    // An announced fish counts at the frame the table made it.
    if (const auto& watch = By_GameContain::s_services.onSpawn)
        watch(speCreate.iCreateFrame, speCreate.iMainID, speCreate.iFishType);
    // At frame 500, a fish created at 480 starts 20 frames along. One dated later than the current
    // frame, or arriving while the screen is not normal, starts at 0.
    const int32_t catchUp = (!screenNormal() || frame < speCreate.iCreateFrame) ? 0 : frame - speCreate.iCreateFrame;
    if (speCreate.iFishType == kGroupFishType) {
        LogManager::getInst()->Log("CreateSpeFish group script:" + std::to_string(speCreate.iTrackOrScript) +
                                   " mainid:" + std::to_string(speCreate.iMainID));
        // iTrackOrScript is a script here and a track for a single fish below. iExtraInfo reaches
        // single fish only.
        CreatFishGroup(speCreate.iTrackOrScript, 0, speCreate.iMainID, catchUp,
                       static_cast<int32_t>(speCreate.iMultiFlag), generalType::SPECIAL);
        return;
    }
    queueSingleFish(speCreate.iFishType, speCreate.iMainID, speCreate.iTrackOrScript, catchUp, speCreate.iExtraInfo,
                    generalType::SPECIAL);
    LogManager::getInst()->Log("CreateSpeFish type:" + std::to_string(speCreate.iFishType) +
                               " mainid:" + std::to_string(speCreate.iMainID));
}
