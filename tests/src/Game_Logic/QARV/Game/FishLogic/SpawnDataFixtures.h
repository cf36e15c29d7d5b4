/*
 * Empties the static spawning tables and builds the in-memory lists and scrambled bytes that the
 * tables and their parsers take.
 */
#pragma once
// Shared helpers of the spawning-data tests: empty tables per test and small
// builders for tracks, scripts and scrambled texts.
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "Game_Logic/QARV/Game/FishLogic/FishScript/QARV_AesOperation.h"
#include "Game_Logic/QARV/Game/FishLogic/FishScript/QARV_FishScriptUtil.h"
#include "Game_Logic/QARV/Game/FishLogic/FishTrack/QARV_FishTrackUtil.h"
#include "Game_Logic/QARV/Game/FishLogic/Lineup/QARV_FishLineupUtil.h"
#include "Game_Logic/QARV/Game/FishLogic/RandSwatch/QARV_FishRandSwatchUtil.h"
#include "Game_Logic/QARV/Game/FishLogic/TollGate/QARV_FishTollGateUtil.h"

namespace spawnfixtures {

inline void clearAllTables() {
    QARV_FishTrackUtil::ClearAllTrackData();
    QARV_FishScriptUtil::ClearAllScriptData();
    QARV_FishLineupUtil::ClearAllFishLieupData();
    QARV_FishRandSwatchUtil::ClearAllRandSwatchData();
    QARV_FishTollGateUtil::ClearAllTollGate();
    // The remembered room types are zeroed too, so a test does not start with the one loaded
    // before it.
    QARV_FishLineupUtil::lastRoomType = 0;
    QARV_FishRandSwatchUtil::lastRoomType = 0;
}

inline std::shared_ptr<const QARV_VectorTrackInfo> straightTrack(int points) {
    auto t = std::make_shared<QARV_VectorTrackInfo>(points);
    // The first value grows by 0.01 a point, so point 50 lies at 0.5 and a position tells its
    // index.
    for (int i = 0; i < points; ++i) t->vTrackPoint.push_back({static_cast<float>(i) / 100.0f, -98.0f, 0.0f, 90.0f});
    return t;
}

struct Entry {
    bool big;
    int act;
    int track;
    int type;
};

inline std::shared_ptr<const QARV_ScriptFrameList> script(const std::vector<Entry>& entries) {
    auto list = std::make_shared<QARV_ScriptFrameList>();
    for (const Entry& e : entries) {
        QARV_ScriptFrameDef d;
        d.bBigFish = e.big;
        // The numbers are cut to 16 bits here without a message: 65537 would become 1.
        d.iActFrameIndex = static_cast<uint16_t>(e.act);
        d.iTrackID = static_cast<uint16_t>(e.track);
        d.iFishType = static_cast<uint16_t>(e.type);
        list->push_back(d);
    }
    return list;
}

// Lets a test write its input as plain text although the parsers take scrambled bytes.
inline std::vector<uint8_t> scrambled(const std::string& plain) {
    return QARV_AesOperation::Scramble(std::vector<uint8_t>(plain.begin(), plain.end()));
}

}  // namespace spawnfixtures
