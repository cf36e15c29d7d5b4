/*
 * Fills the shared static depth table from a bundle's configuration, or puts the starting values
 * back. LoadConf gathers the three depth and scale pairs in a local array and sorts them before
 * writing them out, and it returns before any write when the file or its parsed form is not there.
 */
#include "Game_Logic/RIZoda1/Game/FishLogic/FishTrack/RiZoda1_TrackInfo.h"

#include <algorithm>
#include <array>
#include <memory>

#include "Game_Logic/RIZoda1/FishingGame/Tools/GCConf.h"
#include "PexaBase5/LogManager.h"
#include "PexaBase5/Loader/AssetCache.h"
#include "engine/assets/Asset.h"
#include "engine/core/Numeric.h"

void RiZoda1_TrackInfo::Reset() {
    iCloseupZDepath = -1;
    iFarAwayZDepth = -26;
    iFarFarAwayZDepth = -70;
    fCloseupScale = fFarAwayScale = fFarFarAwayScale = 1;
    iCloseupCatchZDepth = 3;
    iFarAwayCatchZDepth = -14;
}

void RiZoda1_TrackInfo::LoadConf(const std::string& bundleName) {
    const std::string file = bundleName + "/Conf/track_info";
    // The cached reader makes an empty table of a missing file; a missing file keeps ours.
    if (!std::dynamic_pointer_cast<engine::TextAsset>(AssetCache::Instance()->GetAssetSync(file))) {
        LogManager::getInst()->LogWarning("RiZoda1_TrackInfo: no " + file + ", the depth scales stay");
        return;
    }
    auto conf = Common::Util::GCConf::GetConfPare(file, true, true);
    if (!conf) return;
    // Z_DEPTH is read as a float and cut toward zero, so -26.7 becomes -26; 0 is the fallback.
    const auto depth = [&](const char* section) {
        return engine::truncToInt32(conf->GetFloat(section, "Z_DEPTH", 0));
    };
    std::array<DepthInfo, 3> points{DepthInfo(depth("FISH_CLOSEUP"), conf->GetFloat("FISH_CLOSEUP", "SCALE", 1)),
                                    DepthInfo(depth("FISH_FARAWAY"), conf->GetFloat("FISH_FARAWAY", "SCALE", 1)),
                                    DepthInfo(depth("FISH_FARFARAWAY"), conf->GetFloat("FISH_FARFARAWAY", "SCALE", 1))};
    iCloseupCatchZDepth = depth("CATCH_CLOSEUP");
    iFarAwayCatchZDepth = depth("CATCH_FARAWAY");
    // The smaller catch depth goes first: 3 and -14 become -14 and 3.
    if (iCloseupCatchZDepth > iFarAwayCatchZDepth) std::swap(iCloseupCatchZDepth, iFarAwayCatchZDepth);
    // The order comes from the depths, not the section names: -1, -26 and -70 end as -70, -26, -1,
    // so the closeup fields then hold -70 with its scale. Equal depths keep their section order.
    std::stable_sort(points.begin(), points.end(), [](const DepthInfo& a, const DepthInfo& b) { return a.depth < b.depth; });
    iCloseupZDepath = points[0].depth;
    fCloseupScale = points[0].scale;
    iFarAwayZDepth = points[1].depth;
    fFarAwayScale = points[1].scale;
    iFarFarAwayZDepth = points[2].depth;
    fFarFarAwayScale = points[2].scale;
}
