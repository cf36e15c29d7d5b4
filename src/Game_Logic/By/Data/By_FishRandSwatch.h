#pragma once
// A random swatch is a stage's background population: single fish and small
// groups, each at its own stage frame. By_FishRandSwatch plays one swatch.
#include <cstdint>
#include <memory>
#include <vector>

struct By_FishInSwatchDef {
    uint16_t iMainID = 0;  // from 1 within a swatch
    uint16_t iFishType = 0;  // 100: a fish group
    uint16_t iActFrame = 0;
    uint16_t iTrackOrScriptID = 0;
    uint16_t iExistFramesOrTrack = 0;  // a group's track override (0 none); carried for a single fish
};

using By_SwatchEntries = std::shared_ptr<const std::vector<By_FishInSwatchDef>>;

// Holds entries; nothing reads it.
class By_FishInSwatchInfo {
public:
    std::vector<By_FishInSwatchDef> m_lisFishInSwatch;
};

class By_FishRandSwatch {
public:
    int32_t m_iNowFrmameIndex = 0;
    int32_t m_iNowSwatchID = 0;
    int32_t m_ivcIndexInSwatch = 0;  // the first entry not yet passed

    void Reset(int32_t iSwatchID, int32_t iNowActFrame);
    // One frame on; with bNeedCraeteFish false nothing is emitted and the scan
    // stays, so entries passed meanwhile are skipped, never released late.
    void ut(bool bNeedCraeteFish, std::vector<By_FishInSwatchDef>& vcNeedCreateFish);
};
