#pragma once
// The class-wide track table, filled from the stored track asset.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "Game_Logic/RIZoda1/Game/FishLogic/FishTrack/RiZoda1_TrackPointDef.h"
#include "engine/core/Vector.h"

class RiZoda1_FishTrackData;

class RiZoda1_FishTrackUtil {
public:
    RiZoda1_FishTrackUtil() = delete;

    static constexpr int32_t TMP_TRACK_ID = -9999;
    static inline RiZoda1_TrackTable m_mapVcTrackPoint;
    static inline std::map<std::string, bool> m_dicTrackLoaded;
    static inline std::string tracks_data_path;
    static inline bool g_bLoadTrackOk = false;

    // Empties the table and reloads it from FISH_SCRIPT_LOAD + "track"; the
    // flag rises only when that asset is a track asset.
    static void LoadAllTrackData();
    static bool SetFishTrackData(const RiZoda1_FishTrackData& data);
    static const RiZoda1_VectorTrackInfo* GetTrack(int32_t trackId);
    // Zero for an unknown track or an index outside it.
    static engine::Vector3 GetTrackPoint(int32_t trackId, int32_t index);
    static RiZoda1_TrackType GetTrackInfoByID(int32_t trackId, bool bigFish);
    static std::vector<int32_t> GetTrackIds();
    static int32_t AddTmpTrack(int32_t id, RiZoda1_VectorTrackInfo track);
    static void ClearAllTrackData();
};
