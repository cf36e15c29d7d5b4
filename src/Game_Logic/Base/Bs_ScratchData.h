/*
 * Holds the state of a scratch-card game as plain records with no logic beyond the named values
 * they inherit from ScratchValues. Bs_ScratchData is the outermost record: it points to the
 * current session, the player's own balls and the history records. The parts are held by
 * shared_ptr, so copying a record copies the pointers and both copies then share the same inner
 * records.
 */
#pragma once
// Scratch-card records the scripts create and fill; each also keeps named
// values (set replaces, get gives none when missing). Every contained record
// and collection is created empty with its owner.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/core/Value.h"

// Named values of one record.
class ScratchValues {
public:
    // Named values live beside the typed fields: setting "m_iRank" here does not change the field
    // m_iRank.
    void set(const std::string& key, engine::Value value) { m_mapData[key] = std::move(value); }
    engine::Value get(const std::string& key) const {
        // find is used because operator[] would add an empty entry for a missing key. A stored
        // empty value and a missing key look the same to the caller.
        auto it = m_mapData.find(key);
        return it == m_mapData.end() ? engine::Value() : it->second;
    }
    std::unordered_map<std::string, engine::Value> m_mapData;
};

class ScratchBallBaseData : public ScratchValues {
public:
    int32_t m_iBallId1 = 0, m_iBallId2 = 0, m_iBallId3 = 0;
};

class ScratchRankData : public ScratchValues {
public:
    int32_t m_iPlayerId = 0;
    int32_t m_iRank = 0;
    std::string m_strName;
    int32_t m_iGoldNum = 0;
};

class ScratchBaseData : public ScratchValues {
public:
    int32_t m_iSessionId = 1;
    std::string m_strFullSessionId;
    std::shared_ptr<ScratchBallBaseData> m_rewardBallData = std::make_shared<ScratchBallBaseData>();
    int32_t m_iOneBallPeople = 0, m_iTwoBallPeople = 0, m_iThreeBallPeople = 0;
    int64_t m_iOneBallMy = 0, m_iTwoBallMy = 0, m_iThreeBallMy = 0, m_iTotalWinMy = 0;
    int32_t m_iStartTime = 0, m_iEndTime = 0;
    int32_t m_iSelfOneBallNum = 0, m_iSelfTwoBallNum = 0, m_iSelfThreeBallNum = 0;
    int32_t m_eScratchOpenType = 1;
    int32_t m_iRewardOverdueTime = 0;
};

class ScratchSingleData : public ScratchValues {
public:
    int32_t m_eScratchType = 0;
    std::shared_ptr<ScratchBallBaseData> m_currAuBallData = std::make_shared<ScratchBallBaseData>();
    engine::Array<int64_t> m_listAgScoreNum;
    int64_t m_iRewardMy = 0;
};

class HistoryScratchData : public ScratchValues {
public:
    std::shared_ptr<ScratchBaseData> m_currScratchData = std::make_shared<ScratchBaseData>();
    engine::Array<std::shared_ptr<ScratchBallBaseData>> m_listSelfHistoryBall;
    engine::Array<std::shared_ptr<ScratchRankData>> m_listScratchRankData;
    int32_t m_iTotalRewardPeople = 0;
};

class Bs_ScratchData : public ScratchValues {
public:
    int32_t m_iAuCdNum = 0;
    int32_t m_iAgCdNum = 0;
    std::shared_ptr<ScratchBaseData> m_currScratchData = std::make_shared<ScratchBaseData>();
    engine::Array<std::shared_ptr<ScratchBallBaseData>> m_listMyBallData;
    // Being a std::map, it is walked in ascending key order.
    std::map<int32_t, std::shared_ptr<HistoryScratchData>> m_dictHistoryScratchData;
};
