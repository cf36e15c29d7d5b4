#pragma once
// The track tables, decoded once per run from the two track assets and shared
// read-only by every fish.
#include <cstdint>
#include <span>
#include <string>

#include "Game_Logic/QARV/Game/FishLogic/FishTrack/QARV_FishTrack.h"

class QARV_FishTrackData;

class QARV_FishTrackUtil {
public:
    using TrackType = QARV_FishTrack::TrackType;
    static constexpr const char* TRACK_DATA_PATH = "torvekby1/game/fish_script/track";
    static constexpr const char* TRACK_DATA_PATH_2 = "torvekby1/game/fish_script/track_old";
    static constexpr float CHANGE_SCALE = 0.0125f;

    static inline QARV_TrackTable m_mapVcBigTrackPoint;
    static inline QARV_TrackTable m_mapVcSmallTrackPoint;
    static inline QARV_TrackTable m_mapVcGrampusTrackPoint;
    static inline bool g_bLoadTrackOk = false;

    static void LoadAllTrackData();
    static void SetFishTrackData(const QARV_FishTrackData& record);
    // The asset's bytes; false (tables untouched) when they do not decode.
    static bool SetFishTrackBytes(std::span<const uint8_t> bytes);
    static bool IsAlreadyLoaded() { return !m_mapVcBigTrackPoint.empty(); }
    static void ClearAllTrackData();
    static TrackType GetTrackInfoByAllID(int32_t trackID, bool bBigFish, std::shared_ptr<const QARV_VectorTrackInfo>& track);
    static TrackType GetTrackInfoByID(int32_t trackID, bool bBigFish, std::shared_ptr<const QARV_VectorTrackInfo>& track);

    // Tool side.
    static void ParseFishTrackFile(const std::string& path, QARV_TrackTable& table);
    static void ParseFishTrackText(std::span<const uint8_t> scrambled, QARV_TrackTable& table);

private:
    static inline int32_t s_pending = 0;
};
