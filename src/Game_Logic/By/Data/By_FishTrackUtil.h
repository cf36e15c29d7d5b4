#pragma once
// The four track tables (big, small, special, grampus) by track id, loaded
// once per run from the packed asset TRACK_DATA_PATH; the source reader is
// for the tools.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "Game_Logic/By/Data/By_FishTrack.h"

class By_FishTrackData;

using By_TrackTable = std::map<int32_t, By_TrackInfo>;

class By_FishTrackUtil {
public:
    By_FishTrackUtil() = delete;

    static constexpr const char* TRACK_DATA_PATH = "by/game/fish_script/track";
    // Source units (the 1200 x 720 board) to world units: the largest float below 0.0125.
    static constexpr float CHANGE_SCALE = 0.01249999925494194f;

    static inline By_TrackTable m_mapVcBigTrackPoint;
    static inline By_TrackTable m_mapVcSmallTrackPoint;
    static inline By_TrackTable m_mapVcSpeTrackPoint;
    static inline By_TrackTable m_mapVcGrampusTrackPoint;
    static inline bool g_bLoadTrackOk = false;

    // The fish's own table first (big or small), then special, then grampus.
    static By_FishTrack::TrackType GetTrackInfoByID(int32_t iTrackID, bool bBigFish, By_TrackInfo& vecInfo);

    static void LoadAllTrackData();
    static bool SetFishTrackData(const By_FishTrackData& trackData);
    static void ClearAllTrackData();
    static bool IsAlreadyLoaded() { return !m_mapVcBigTrackPoint.empty(); }
    // Logs "Data Check1..3 size:", " sum1:" (points) and " sum2:" for the big,
    // small and grampus tables.
    static void DataCheck();
    // Tool side: reads a scrambled source into dicData; false (logged) when
    // the file is empty or a record is malformed (what was read stays).
    static bool ParseFishTrackFile(const std::string& theSrcPath, By_TrackTable& dicData);
    static bool ParseFishTrackText(std::vector<uint8_t> bytes, By_TrackTable& dicData);
};
