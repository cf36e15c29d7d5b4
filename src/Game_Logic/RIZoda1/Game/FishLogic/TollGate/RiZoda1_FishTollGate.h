/*
 * Holds the state of one running stage and the calls that drive it. SetNowTollGateInfo loads or
 * restores a stage, AddSpeFishCreateInfo queues announced fish, and Update then advances the frame
 * and passes on what is due. Loading a stage empties both the queue and the running groups, so
 * announcements that belong to it have to be added afterwards.
 */
#pragma once
// The stage scheduler of the second fishing game: once per 50 ms logic frame
// it follows the server's stage frame and releases the fish that the random
// swatch, the line-up, the server's announcements and running fish groups
// make due in it. It draws no random number: every client of the table shows
// the same fish at the same frame.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Game_Logic/RIZoda1/Game/FishLogic/ItemManager/RiZoda1_CreationRecords.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/ItemManager/RiZoda1_LogicRecords.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/ItemManager/RiZoda1_TableHooks.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/Lineup/RiZoda1_FishLineup.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/RandSwatch/RiZoda1_FishRandSwatch.h"
#include "Game_Logic/RIZoda1/Game/UdpSocketMsg/RiZoda1_UdpSpareMsg.h"
#include "engine/core/Hook.h"

class RiZoda1_FishGroup;
class RiZoda1_FishMainLogic;
class RiZoda1_FishUdpLogic;
class RiZoda1_GameContain;
class RiZoda1_TableItem;

// The groups are owned here, while the main logic, the UDP logic and the container are plain
// pointers that this class does not delete. The main logic and the container may be null; the code
// tests them before use.
class RiZoda1_FishTollGate : public IRiZoda1_FishTollGate {
public:
    using generalType = RiZoda1_FishGeneralType;
    // Only BOSS_ALIVE changes what the scheduler does; the other three states are treated alike
    // and differ just in the log text.
    enum bossType : int32_t { BOSS_DEFAULT = 0, BOSS_ALIVE = 1, BOSS_DEAD = 2, BOSS_LEAVE = 3 };

    // An exclusive limit: main ids from 0 to 49999 are looked up in the swatch when a stage is
    // restored, and 50000 and above are skipped.
    static constexpr int32_t g_iMaxSwatchFishID = 50000;
    static constexpr int32_t g_iVardFishGroupID = 150050;
    static constexpr int32_t m_iDebugTargetCounter = 100;
    static constexpr const char* IN_MSG_STOP_TOLLGATEGLOBAL_STATUS = "IN_MSG_STOP_TOLLGATEGLOBAL_STATUS";
    static constexpr int32_t kEventLogPos = 56;
    static constexpr int32_t kEventLogType = 337;

    // The game UI's stage display, and the hall's event log (the lobby's
    // sender when unset).
    static inline engine::Hook<void(int32_t tollGate, int32_t frame, int32_t lineup, int32_t swatch)>
        s_showTollgateFrame{"RiZoda1_FishTollGate::s_showTollgateFrame", "RIZoda1"};
    static inline engine::Hook<void(int32_t pos, int32_t type, const std::string& text)> s_sendEventLog{"RiZoda1_FishTollGate::s_sendEventLog", "RIZoda1"};

    RiZoda1_FishTollGate(RiZoda1_FishMainLogic* mainLogic, RiZoda1_FishUdpLogic* udpLogic, RiZoda1_GameContain* container);
    ~RiZoda1_FishTollGate() override;

    virtual void Reset();
    void Update() override;
    int32_t GetNowTollGateFrameIndex() override { return m_iNowTollGateFrameIndex; }
    // Sets the stage frame alone. The swatch and the line-up keep their own position, which is why
    // SetNowTollGateInfo resets them with the same frame.
    virtual void SetNowTollGateFrameIndex(int32_t frame) { m_iNowTollGateFrameIndex = frame; }

    void SetNowTollGateInfo(int32_t iNowTollGateID, int32_t iNowRandSwatchID, int32_t iNowFishLineupID,
                            int32_t iNowFrameIndex, const std::vector<int32_t>& vcMainID,
                            const std::vector<int32_t>& vcMultiFishFlag, const std::vector<int32_t>& vcFishUtFrames);
    // Only queues the entry. Its delay starts to count at the next Update that is not frozen.
    void AddSpeFishCreateInfo(const RiZoda1_SpeCreateInfo& info) { m_vcSpeCreateInfo.push_back(info); }
    // Null when the script is unknown (logged; nothing is started).
    RiZoda1_FishGroup* CreatFishGroup(int32_t scriptID, int32_t trackID, int32_t mainID, int32_t frameIndex,
                                      uint32_t multiFishFlag, generalType type);
    void CreateSpeFish(const RiZoda1_SpeCreateInfo& info);
    void ClearGroup();
    void JudgeIfNeedCreateLineupFish(bool& inLineup, std::vector<RiZoda1_FishInLineupDef>& list);
    void JudgeIfNeedCreatSwatchFish(bool bNeedCreate, std::vector<RiZoda1_FishInSwatchDef>& list);
    void ResetFishRandSwatch(int32_t swatchId, int32_t frame) { m_fishRandSwatch.Reset(swatchId, frame); }

    // Whole seconds, truncated toward zero.
    int32_t GetTollGateLeftTime() const;
    // Based on the current frame: 39 frames are 1950 ms and give 1.
    int32_t GetTollGateNowTime() const;
    // Decides which fish may come out during a boss, so it covers 8 to 11 as well as the range of
    // IsBossFish2.
    static bool IsBossFish(int32_t type) { return IsBossFish2(type) || (type >= 8 && type <= 11); }
    static bool IsBossFish2(int32_t type) { return type >= 124 && type <= 127; }
    static const char* ScreenStatusName(int32_t status);

    int32_t GetNowTollGateID() const { return m_iNowTollGateID; }
    void SetNowTollGateID(int32_t id) { m_iNowTollGateID = id; }
    int32_t GetNowTollGateRandSwatchID() const { return m_iNowFishRandSwatchID; }
    void SetNowTollGateRandSwatchID(int32_t id) { m_iNowFishRandSwatchID = id; }
    int32_t GetNowTollGateFixedLineupID() const { return m_iNowFishFixedLineupID; }
    // Takes effect at the next Update: BOSS_ALIVE stops line-up, swatch and groups and lets only
    // announced bosses out, and any other value turns that round.
    void setTollgateBossState(int32_t state) { m_iTollGateBossState = state; }
    int32_t getTollgateBossState() const { return m_iTollGateBossState; }

    int32_t m_iNowTollGateFrameIndex = 0;
    // Worked out from the stage row's seconds when a stage is set; GetTollGateLeftTime measures
    // against it.
    int32_t m_iNowTollGateMaxFrame = 0;
    int32_t m_iNowFishRandSwatchID = 0;
    int32_t m_iNowFishFixedLineupID = 0;
    RiZoda1_FishRandSwatch m_fishRandSwatch;
    RiZoda1_FishLineup m_fishLineUp;
    // The vector holds pointers, so a group keeps its address when the vector grows and the result
    // of CreatFishGroup stays usable.
    std::vector<std::unique_ptr<RiZoda1_FishGroup>> m_vcFishGroup;
    // Finished groups, and those whose Reset refused the script, wait here for the next
    // CreatFishGroup.
    std::vector<std::unique_ptr<RiZoda1_FishGroup>> m_vcFreeFishGroup;
    std::vector<std::unique_ptr<RiZoda1_FishGroup>> m_vcSpeFishGroup;  // never filled
    // This list and the next are working space for one tick, kept as members so their memory is
    // reused; Update clears each before filling it.
    std::vector<RiZoda1_FishInLineupDef> m_vcCreateLineupFish;
    std::vector<RiZoda1_FishInSwatchDef> m_vcTempCrateFishInfo;
    std::vector<RiZoda1_RestorionFishFrameInfoDef> m_vcRestorionFishFrame;
    // Announced fish in order of arrival. Entries that are due in the same tick are released in
    // that order.
    std::vector<RiZoda1_SpeCreateInfo> m_vcSpeCreateInfo;
    RiZoda1_FishMainLogic* fishMainLogic = nullptr;
    RiZoda1_FishUdpLogic* fishUdpLogic = nullptr;
    RiZoda1_GameContain* gameContainer = nullptr;
    int32_t m_iDebugLogCounter = 0;

private:
    static const char* BossStateName(int32_t state);
    RiZoda1_TableItem* table() const;
    bool screenNormal() const;
    void debugLog();
    void releasePending();
    void runGroups();
    // Tells the table's watcher of a fish or group the stage makes.
    static void spawned(int32_t frame, int32_t mainId, int32_t type);
    void addFish(std::shared_ptr<RiZoda1_FishGeneralInfo> info, generalType type);
    // state goes unchanged into the record's iState; CreateSpeFish is the caller that passes
    // something other than the default.
    void addSingleFish(int32_t fishType, int32_t mainId, int32_t track, int32_t nowFrame, int32_t extra,
                       generalType type, int32_t state = 0);
};
