/*
 * Pairs a flat, storable form of the line-ups with the static table that the game queries. A
 * record's lists are parallel or nested by counts and become usable only through Decompression;
 * the table is shared by all callers and is replaced when the room type changes.
 */
#pragma once
// The line-up table and its packed record.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "Game_Logic/QARV/Game/FishLogic/Lineup/QARV_FishLineup.h"

class QARV_FishLineUpData {
public:
    static constexpr const char* kKind = "QARV_FishLineUpData";
    std::vector<int32_t> m_lisIndex;
    // Formations per line-up, parallel to m_lisIndex.
    std::vector<int32_t> m_lisLineupNum;
    // One entry per formation, with the line-ups back to back; m_lisEndFrame and
    // m_lisFishInLineupNum run parallel to it.
    std::vector<int32_t> m_lisStarFrame;
    std::vector<int32_t> m_lisEndFrame;
    std::vector<int32_t> m_lisFishInLineupNum;
    std::vector<int32_t> m_lisFishInLineupContent;  // script id, act frame, main id per group

    // False (table untouched) when the counts and lists disagree.
    bool Decompression(QARV_LineupTable& table) const;
    bool Compression(const QARV_LineupTable& table);
    std::vector<uint8_t> ToBytes() const;
    static std::unique_ptr<QARV_FishLineUpData> FromBytes(std::span<const uint8_t> bytes);
};

class QARV_FishLineupUtil {
public:
    static constexpr const char* LINE_UP_DATA_PATH = "torvekby1/game/fish_script/lineup";
    static inline QARV_LineupTable m_mapVCFishInLineup;
    // Parsed line-up groups are numbered from one above this, which keeps their main ids apart
    // from ids up to 100000.
    static constexpr int32_t g_iMaxSwatchFishID = 100000;
    static inline int32_t lastRoomType = 0;
    // Set by the callback of LoadAllFishLieupData; filling the table directly through
    // SetLineupData or SetLineupBytes leaves it alone.
    static inline bool g_bLoadLieupOk = false;

    static void LoadAllFishLieupData(int32_t roomTypeID);
    static void SetLineupData(const QARV_FishLineUpData& record);
    static bool SetLineupBytes(std::span<const uint8_t> bytes);
    static std::shared_ptr<const QARV_LineupList> GetLineUp(int32_t lineUpId);
    static const QARV_FishInLineupDef* JudgeIfHaveFish(int32_t lineupID, int32_t mainID);
    static bool JudgeIfInLineUpFrame(int32_t lineupID, int32_t start, int32_t end);
    static void GetLineUpUseAllScript(std::vector<int32_t>& ids);
    static void ClearAllFishLieupData() { m_mapVCFishInLineup.clear(); }

    // Tool side.
    static void ParseFishLineUpFile(const std::string& path, QARV_LineupTable& table);
    static void ParseFishLineUpText(std::span<const uint8_t> scrambled, QARV_LineupTable& table);
};
