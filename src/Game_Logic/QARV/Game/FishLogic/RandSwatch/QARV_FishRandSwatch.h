#pragma once
// Random swatches: lists of single fish and fish groups generated in advance,
// each due at a toll-gate frame; and the toll gate's cursor on one.
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

class QARV_FishInSwatchDef {
public:
    uint16_t iMainID = 0;    // 1 and up within one swatch
    uint16_t iFishType = 0;  // 100: a fish group
    uint16_t iActFrame = 0;
    uint16_t iTrackOrScriptID = 0;
    uint16_t iExistFramesOrTrack = 0;  // type 100: the track of all its fish, 0 each its own
};

class QARV_FishInSwatchInfo {
public:
    std::vector<QARV_FishInSwatchDef> m_lisFishInSwatch;
};

using QARV_SwatchList = std::vector<QARV_FishInSwatchDef>;
using QARV_SwatchTable = std::map<int32_t, std::shared_ptr<const QARV_SwatchList>>;

class QARV_FishRandSwatch {
public:
    void Reset(int32_t swatchID, int32_t frame);
    // Advances one frame; when asked, the entries due in it go to `list`.
    void ut(bool bNeedCreate, std::vector<const QARV_FishInSwatchDef*>& list);

    int32_t m_iNowFrmameIndex = 0;
    int32_t m_iNowSwatchID = 0;
    int32_t m_ivcIndexInSwatch = 0;
};
