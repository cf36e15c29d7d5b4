/*
 * Declares the packed record and a static-only holder of the shared swatch table, which the
 * record's Decompression fills and the lookups read.
 */
#pragma once
// The random-swatch table and its packed record.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "Game_Logic/QARV/Game/FishLogic/RandSwatch/QARV_FishRandSwatch.h"

// The four lists after the index run in parallel: position n in each describes the same entry.
// Swatches follow one another in index order, so the counts in m_lisIndexAndSize are needed to
// tell where one ends.
class QARV_FishRandSwatchData {
public:
    static constexpr const char* kKind = "QARV_FishRandSwatchData";
    std::vector<int32_t> m_lisIndexAndSize;  // swatch id x 65536 + entry count
    // Main id in the upper 16 bits, act frame in the lower.
    std::vector<int32_t> m_lisMainIDActFrame;
    std::vector<int32_t> m_lisFishType;
    std::vector<int32_t> m_listTrackOrSrciptId;
    std::vector<int32_t> m_listExistFramesOrTrack;

    bool Decompression(QARV_SwatchTable& table) const;
    bool Compression(const QARV_SwatchTable& table);
    std::vector<uint8_t> ToBytes() const;
    static std::unique_ptr<QARV_FishRandSwatchData> FromBytes(std::span<const uint8_t> bytes);
};

class QARV_FishRandSwatchUtil {
public:
    static constexpr const char* RAND_SWATCH_DATA_PATH = "torvekby1/game/fish_script/rand_swatch";
    static inline QARV_SwatchTable m_mapVCFishInSwatch;
    static inline int32_t lastRoomType = 0;
    // True once the callback of the latest requested load has run.
    static inline bool g_bLoadRandSwatchOk = false;

    static void LoadAllRandSwatchData(int32_t roomTypeID);
    static void SetRandSwatchData(const QARV_FishRandSwatchData& record);
    static bool SetRandSwatchBytes(std::span<const uint8_t> bytes);
    static std::shared_ptr<const QARV_SwatchList> GetRandSwatch(int32_t id);
    static const QARV_FishInSwatchDef* JudgeIfHaveFish(int32_t swatchID, int32_t mainID);
    static void CheckData();
    // Leaves lastRoomType and the ok flag as they are; the next load sees the empty table and
    // requests the data again.
    static void ClearAllRandSwatchData() { m_mapVCFishInSwatch.clear(); }

    // Tool side.
    static void ParseFishRandSwatchFile(const std::string& path, QARV_SwatchTable& table);
    static void ParseFishRandSwatchText(std::span<const uint8_t> scrambled, QARV_SwatchTable& table,
                                        const std::string& backupPath = {});
};
