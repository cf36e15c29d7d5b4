#pragma once
// The spawning driver: once per logic frame it advances the toll-gate frame
// shared with the server and requests the fish that the prepared data makes
// due in it. Draws no random number: client and server agree by frame index.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_CreationRecords.h"
#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_GameContain.h"
#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_TableInterfaces.h"
#include "Game_Logic/QARV/Game/FishLogic/Lineup/QARV_FishLineup.h"
#include "Game_Logic/QARV/Game/FishLogic/RandSwatch/QARV_FishRandSwatch.h"

class QARV_FishGroup;

// A special fish or group announced by the server.
struct QARV_SpeCreateInfo {
    int32_t iFishType = 0;  // 100: a fish group
    int32_t iMainID = 0;
    int32_t iCreateFrame = 0;
    int32_t iTrackOrScript = 0;
    int32_t iMultiFlag = 0;
    int32_t iNowFrameIndex = 0;
    int32_t iCurDelayTime = 0;  // logic frames before creation
    int32_t iExtraInfo = 0;
    int32_t iSourcePos = 0;
};

struct QARV_RestorionFishFrameInfoDef {
    uint8_t cFishType = 0, cSubID = 0;
    uint32_t iMainID = 0;
    uint16_t iNowUtFrame = 0;
    uint8_t cFishSkillStatus = 0;
    uint16_t sEnterSpeFrame = 0, sSpeLastFrame = 0;
};

class QARV_FishTollGate : public IQARV_FishTollGate {
public:
    using generalType = QARV_FishGeneralType;
    static constexpr int32_t LINEUP_SCRIPT_SAFE_GAP_FRAME = 20;
    static constexpr int32_t g_iMaxSwatchFishID = 100000;
    static constexpr int32_t g_iVardFishGroupID = 300050;

    struct QARV_PendingLineupGroupCreate {
        QARV_PendingLineupGroupCreate(int32_t script, int32_t mainId, int32_t frame, int32_t multi, int32_t create)
            : iScriptID(script), iMainID(mainId), iFrameIndex(frame), iMultiFishFlag(multi), iCreateFrame(create) {}
        int32_t iScriptID, iMainID, iFrameIndex, iMultiFishFlag, iCreateFrame;
    };

    QARV_FishTollGate(IQARV_MainLogic* mainLogic, QARV_FishUdpLogic* udpLogic, QARV_GameContain* container);
    ~QARV_FishTollGate() override;

    virtual void Reset();
    void Update() override;
    virtual int32_t GetNowTollGateFrameIndex() { return m_iNowTollGateFrameIndex; }
    virtual void SetNowTollGateFrameIndex(int32_t frame) { m_iNowTollGateFrameIndex = frame; }

    // The container's frame and watchdog.
    void SetFrozenFrame(int32_t remainFrames) override { frozenRemainFrames = remainFrames; }
    int32_t TollGateId() override { return m_iNowTollGateID; }
    int32_t FrameIndex() override { return m_iNowTollGateFrameIndex; }

    void SetNowTollGateInfo(int32_t iNowTollGateID, int32_t iNowRandSwatchID, int32_t iNowFishLineupID,
                            int32_t iNowFrameIndex, const std::vector<int32_t>& vcMainID,
                            const std::vector<int32_t>& vcMultiFishFlag, const std::vector<int32_t>& vcFishUtFrames);
    void ClearGroup();
    void AddSpeFishCreateInfo(const QARV_SpeCreateInfo& info) { m_vcSpeCreateInfo.push_back(info); }
    int32_t GetNowTollGateID() const { return m_iNowTollGateID; }
    int32_t GetNowTollGateRandSwatchID() const { return m_iNowFishRandSwatchID; }
    int32_t GetNowTollGateFixedLineupID() const { return m_iNowFishFixedLineupID; }
    int32_t GetTollGateLeftTime() const;
    int32_t GetTollGateNowTime() const;

    QARV_FishGroup* CreatFishGroup(int32_t scriptID, int32_t trackID, int32_t mainID, int32_t frameIndex,
                                   int32_t multiFishFlag, generalType type);
    void CreateSpeFish(const QARV_SpeCreateInfo& info);
    void JudgeIfNeedCreateLineupFish(bool& inWindow, std::vector<QARV_FishInLineupDef>& list);
    void JudgeIfNeedCreatSwatchFish(bool bNeedCreate, std::vector<const QARV_FishInSwatchDef*>& list);
    void ScheduleLineupFishGroup(const QARV_FishInLineupDef& fishGroup, int32_t frameIndex, int32_t multiFishFlag,
                                 int32_t createFrame);
    void ProcessPendingLineupGroups();
    void CreateScheduledLineupFishGroup(int32_t scriptID, int32_t mainID, int32_t frameIndex, int32_t multiFishFlag,
                                        int32_t createFrame);
    int32_t GetNextLineupGroupCreateFrame(int32_t scriptID) const;
    static int32_t GetScriptLastActFrame(int32_t scriptID);

    // An idle record from the container's pool (a new one without a container).
    std::shared_ptr<QARV_FishGeneralInfo> GetIdleFishGeneral();
    // Every request, as handed to the container (traces and the table peer).
    std::function<void(const QARV_FishGeneralInfo&, generalType)> onFishRequested;

    int32_t m_iNowTollGateID = 0;
    int32_t m_iNowTollGateFrameIndex = 0;
    int32_t m_iNowTollGateMaxFrame = 0;
    int32_t m_iNowFishRandSwatchID = 0;
    int32_t m_iNowFishFixedLineupID = 0;
    int32_t frozenRemainFrames = 0;
    QARV_FishRandSwatch m_fishRandSwatch;
    QARV_FishLineup m_fishLineUp;
    std::vector<std::unique_ptr<QARV_FishGroup>> m_vcFishGroup;
    std::vector<std::unique_ptr<QARV_FishGroup>> m_vcFreeFishGroup;
    std::vector<std::unique_ptr<QARV_FishGroup>> m_vcSpeFishGroup;
    std::vector<QARV_FishInLineupDef> m_vcCreateLineupFish;
    std::vector<QARV_PendingLineupGroupCreate> m_vcPendingLineupGroup;
    std::map<int32_t, int32_t> m_dicNextLineupGroupCreateFrame;
    std::vector<const QARV_FishInSwatchDef*> m_vcTempCrateFishInfo;
    std::vector<QARV_RestorionFishFrameInfoDef> m_vcRestorionFishFrame;
    std::vector<QARV_SpeCreateInfo> m_vcSpeCreateInfo;
    IQARV_MainLogic* fishMainLogic = nullptr;
    QARV_FishUdpLogic* fishUdpLogic = nullptr;
    QARV_GameContain* gameContainer = nullptr;

    // Special fish whose arrival the table plays after they are made: the fly
    // snake's appearance starts once it waits on the board; a robot made at
    // the start of its life shows when its appearance's frames have passed.
    struct PendingArrival {
        int32_t mainId = 0, fishType = 0, dueFrame = 0, lastFrame = 0;
    };
    std::vector<PendingArrival> m_vcPendingArrival;
    static constexpr int32_t kArrivalWaitFrames = 100;  // a fish not made by then is dropped

private:
    void PlayArrivals();
    void addFish(std::shared_ptr<QARV_FishGeneralInfo> info, generalType type);
    void addSingleFish(int32_t fishType, int32_t mainId, int32_t track, int32_t nowFrame, int32_t extra, generalType type);
    bool fishLeaving() const;
};
