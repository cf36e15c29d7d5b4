#pragma once
// The stage scheduler: from the stage, line-up and swatch ids the server sends
// and the stage frame, spawns the stage's fish by itself one logic frame at a
// time (line-up groups, swatch fish, special fish the server announces), so
// every fish gets the same main id on client and server. Joining a running
// stage rebuilds the fish still alive, each advanced by the frames swum.
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Game_Logic/By/Data/By_FishLineup.h"
#include "Game_Logic/By/Data/By_FishRandSwatch.h"
#include "Game_Logic/By/Game/FishLogic/ItemManager/By_GameContain.h"
#include "Game_Logic/By/Net/By_UdpSpareMsg.h"
#include "Game_Logic/By/Net/By_UdpTableMsg.h"

class By_FishGroup;
class By_FishMainLogic;
class By_FishUdpLogic;

// A failure reading the fish data; nothing raises it.
class ScriptReadException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class By_FishTollGate {
public:
    using generalType = By_GeneralType;
    static constexpr int32_t g_iMaxSwatchFishID = 50000;
    static constexpr int32_t g_iVardFishGroupID = 150050;
    static constexpr int32_t kFirstLineupMainID = 50000;
    static constexpr int32_t kFirstServerMainID = 150000;
    static constexpr int32_t kGroupFishType = 100;
    static constexpr const char* IN_MSG_STOP_TOLLGATEGLOBAL_STATUS = "IN_MSG_STOP_TOLLGATEGLOBAL_STATUS";

    By_FishTollGate(By_FishMainLogic* mainLogic, By_FishUdpLogic* udpLogic, By_GameContain* contain);
    virtual ~By_FishTollGate();
    By_FishTollGate(const By_FishTollGate&) = delete;
    By_FishTollGate& operator=(const By_FishTollGate&) = delete;

    int32_t m_iNowTollGateID = 0;
    int32_t m_iNowTollGateFrameIndex = 0;
    int32_t m_iNowTollGateMaxFrame = 0;
    int32_t m_iNowFishRandSwatchID = 0;
    int32_t m_iNowFishFixedLineupID = 0;
    int32_t frozenRemainFrames = 0;
    By_FishRandSwatch m_fishRandSwatch;
    By_FishLineup m_fishLineUp;
    std::vector<By_FishGroup*> m_vcFishGroup;
    std::vector<By_FishGroup*> m_vcFreeFishGroup;
    std::vector<By_FishGroup*> m_vcSpeFishGroup;
    std::vector<By_FishInLineupDef> m_vcCreateLineupFish;
    std::vector<By_FishInSwatchDef> m_vcTempCrateFishInfo;
    std::vector<By_RestorionFishFrameInfoDef> m_vcRestorionFishFrame;
    std::vector<By_SpeCreateInfo> m_vcSpeCreateInfo;
    By_FishMainLogic* fishMainLogic = nullptr;
    By_FishUdpLogic* fishUdpLogic = nullptr;
    By_GameContain* gameContainer = nullptr;

    virtual void Reset();
    virtual void Update();
    virtual int32_t GetNowTollGateFrameIndex() const { return m_iNowTollGateFrameIndex; }
    virtual void SetNowTollGateFrameIndex(int32_t frame) { m_iNowTollGateFrameIndex = frame; }

    void SetNowTollGateInfo(int32_t iNowTollGateID, int32_t iNowRandSwatchID, int32_t iNowFishLineupID,
                            int32_t iNowFrameIndex, const std::vector<int32_t>& vcMainID,
                            const std::vector<int32_t>& vcMultiFishFlag, const std::vector<int32_t>& vcFishUtFrames);
    void AddSpeFishCreateInfo(const By_SpeCreateInfo& speCreate) { m_vcSpeCreateInfo.push_back(speCreate); }
    By_FishGroup* CreatFishGroup(int32_t iScriptID, int32_t iTrackID, int32_t iMainID, int32_t iFrameIndex,
                                 int32_t iMultiFishFlag, generalType type);
    void CreateSpeFish(const By_SpeCreateInfo& speCreate);
    void JudgeIfNeedCreateLineupFish(bool& bInLineupFrame, std::vector<By_FishInLineupDef>& vcNeedCreateFish);
    void JudgeIfNeedCreatSwatchFish(bool bNeedCreate, std::vector<By_FishInSwatchDef>& vcNeedCreateFish);
    void ClearGroup();

    int32_t GetNowTollGateID() const { return m_iNowTollGateID; }
    int32_t GetNowTollGateRandSwatchID() const { return m_iNowFishRandSwatchID; }
    int32_t GetNowTollGateFixedLineupID() const { return m_iNowFishFixedLineupID; }
    // Whole seconds left, truncated toward zero; negative past the end.
    int32_t GetTollGateLeftTime() const;
    int32_t GetTollGateNowTime() const;

private:
    bool screenNormal() const;
    void queueSingleFish(int32_t iFishType, int32_t iMainID, int32_t iTrack, int32_t iCatchUp, int32_t iExtra,
                         generalType type);
    void handOn(By_FishGroup& group);
    // Tells the run's watcher of a fish the stage makes now.
    void made(int32_t iMainID, int32_t iFishType) const;
    std::vector<std::unique_ptr<By_FishGroup>> m_ownGroups;
};
