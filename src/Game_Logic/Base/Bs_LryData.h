#pragma once
// The logged-in user's ball-lottery data: the current draw, the player's balls
// and the earlier draws with their rankings. The user's record creates it
// empty; the scripts fill it. Every record also keeps free values by name.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Value.h"

// Free values by name: set replaces, get of a missing key is nil.
class Bs_LryMapData {
public:
    std::map<std::string, engine::Value> m_mapData;
    void set(const std::string& key, engine::Value o) { m_mapData.insert_or_assign(key, std::move(o)); }
    engine::Value get(const std::string& key) const {
        auto it = m_mapData.find(key);
        return it == m_mapData.end() ? engine::Value() : it->second;
    }
};

class Bs_LryData : public Bs_LryMapData {
public:
    class LryBaseData : public Bs_LryMapData {
    public:
        int32_t iSessionId = 1;
        int32_t iRewardBallId = 0;
        int32_t iRewardBallNum = 0;
        int32_t iStartTime = 0;
        int32_t iEndTime = 0;
        int32_t iPrizePool = 0;
        int32_t iOneBallReward = 0;
        int32_t iSelfRewardBallNum = 0;
        int32_t eLryOpenType = 1;
    };
    class LryBallData : public Bs_LryMapData {
    public:
        int32_t iBallId = 0;
        int32_t iBallNum = 0;
    };
    class LryRankData : public Bs_LryMapData {
    public:
        int32_t iPlayerId = 0;
        int32_t iRank = 0;
        std::string strName;
        int32_t iGoldNum = 0;
    };
    class LryHistoryData : public Bs_LryMapData {
    public:
        engine::Array<std::shared_ptr<LryRankData>> listLryRankData;
        engine::Array<int32_t> listSelfHistoryBall;
        int32_t iSelfHistoryBallReward = 0;
        std::shared_ptr<LryBaseData> currBaseLryData = std::make_shared<LryBaseData>();
        int32_t iCurrHistoryRankCount = 0;
    };

    // Earlier draws by session id, shared with the scripts.
    class HistoryMap {
    public:
        std::map<int32_t, std::shared_ptr<LryHistoryData>> items;
        std::shared_ptr<LryHistoryData> get(int32_t key) const {
            auto it = items.find(key);
            return it == items.end() ? nullptr : it->second;
        }
        void set(int32_t key, std::shared_ptr<LryHistoryData> v) { items.insert_or_assign(key, std::move(v)); }
        bool ContainsKey(int32_t key) const { return items.count(key) > 0; }
        bool Remove(int32_t key) { return items.erase(key) > 0; }
        void Clear() { items.clear(); }
        int32_t Count() const { return static_cast<int32_t>(items.size()); }
        engine::Array<int32_t> Keys() const {
            std::vector<int32_t> keys;
            for (const auto& [k, v] : items) keys.push_back(k);
            return engine::Array<int32_t>(std::move(keys));
        }
    };

    std::shared_ptr<LryBaseData> currLryData = std::make_shared<LryBaseData>();
    engine::Array<std::shared_ptr<LryBallData>> listMyBallData;
    std::shared_ptr<HistoryMap> dictHistoryLryData = std::make_shared<HistoryMap>();
};
