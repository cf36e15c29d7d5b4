#pragma once
// The depth-to-scale table every track controller reads: three (depth,
// scale) points in ascending depth once loaded, and two catch depths that are
// loaded and ordered for callers that want them.
#include <cstdint>
#include <string>

class RiZoda1_TrackInfo {
public:
    RiZoda1_TrackInfo() = delete;

    struct DepthInfo {
        int32_t depth = 0;
        float scale = 1;
        DepthInfo(int32_t d, float s) : depth(d), scale(s) {}
    };

    static inline int32_t iCloseupZDepath = -1;
    static inline int32_t iFarAwayZDepth = -26;
    static inline int32_t iFarFarAwayZDepth = -70;
    static inline float fCloseupScale = 1;
    static inline float fFarAwayScale = 1;
    static inline float fFarFarAwayScale = 1;
    static inline int32_t iCloseupCatchZDepth = 3;
    static inline int32_t iFarAwayCatchZDepth = -14;

    // Reads bundleName + "/Conf/track_info"; without that file the table stays.
    static void LoadConf(const std::string& bundleName);
    // The starting table (tests, a new run).
    static void Reset();
};
