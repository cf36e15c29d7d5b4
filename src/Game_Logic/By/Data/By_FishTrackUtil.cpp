/*
 * Owns the four track tables, fills them from the packed asset and parses text sources for the
 * tools. LoadAllTrackData passes the asset bytes through FromBytes to SetFishTrackData, which
 * replaces all four tables or none. Loading is skipped while the big table has entries, so a
 * reload needs ClearAllTrackData first.
 */
#include "Game_Logic/By/Data/By_FishTrackUtil.h"

#include <climits>

#include "Game_Logic/By/Data/By_DataLoad.h"
#include "Game_Logic/By/Data/By_FishTrackData.h"
#include "Game_Logic/By/Data/By_SourceText.h"
#include "PexaBase5/LogManager.h"

namespace {

// On a miss the output is left alone, which lets GetTrackInfoByID try several tables with the same
// variable.
bool find(const By_TrackTable& table, int32_t id, By_TrackInfo& out) {
    auto it = table.find(id);
    if (it == table.end()) return false;
    out = it->second;
    return true;
}

void check(const char* name, const By_TrackTable& table) {
    int64_t points = 0, sum = 0;
    for (const auto& [id, info] : table) {
        if (!info) continue;
        points += static_cast<int64_t>(info->vTrackPoint.size());
        for (const auto& p : info->vTrackPoint)
            sum += static_cast<int64_t>(p.iX) + static_cast<int64_t>(p.iY) + static_cast<int64_t>(p.dAngleValue);
    }
    LogManager::getInst()->Log(std::string(name) + std::to_string(table.size()) + " sum1:" + std::to_string(points) +
                               " sum2:" + std::to_string(sum));
}

}  // namespace

By_FishTrack::TrackType By_FishTrackUtil::GetTrackInfoByID(int32_t iTrackID, bool bBigFish, By_TrackInfo& vecInfo) {
    using T = By_FishTrack::TrackType;
    // Only the table chosen by bBigFish is searched here; an id found solely in the other one
    // falls through to the special and grampus tables.
    if (bBigFish ? find(m_mapVcBigTrackPoint, iTrackID, vecInfo) : find(m_mapVcSmallTrackPoint, iTrackID, vecInfo))
        return bBigFish ? T::TRACK_BIG : T::TRACK_SMALL;
    if (find(m_mapVcSpeTrackPoint, iTrackID, vecInfo)) return T::TRACK_SPECIAL;
    if (find(m_mapVcGrampusTrackPoint, iTrackID, vecInfo)) return T::TRACK_GRAMPUS;
    return T::TRACK_UNKNOW;
}

void By_FishTrackUtil::LoadAllTrackData() {
    if (IsAlreadyLoaded()) return;
    g_bLoadTrackOk = false;
    By_DataLoad::Load(TRACK_DATA_PATH, By_FishTrackData::kKind, [](std::span<const uint8_t> bytes) {
        auto data = By_FishTrackData::FromBytes(bytes);
        return data && SetFishTrackData(*data);
    });
}

bool By_FishTrackUtil::SetFishTrackData(const By_FishTrackData& trackData) {
    if (!trackData.Decompression(m_mapVcBigTrackPoint, m_mapVcSmallTrackPoint, m_mapVcGrampusTrackPoint,
                                 m_mapVcSpeTrackPoint))
        return false;
    // The flag is raised only after all four tables were replaced; a failed decode changes neither
    // the tables nor the flag.
    g_bLoadTrackOk = true;
    return true;
}

// Tracks are held by shared pointer, so a By_FishTrack already bound to one keeps its points after
// the tables are emptied.
void By_FishTrackUtil::ClearAllTrackData() {
    m_mapVcBigTrackPoint.clear();
    m_mapVcSmallTrackPoint.clear();
    m_mapVcSpeTrackPoint.clear();
    m_mapVcGrampusTrackPoint.clear();
    g_bLoadTrackOk = false;
}

void By_FishTrackUtil::DataCheck() {
    check("Data Check1 size:", m_mapVcBigTrackPoint);
    check("Data Check2 size:", m_mapVcSmallTrackPoint);
    check("Data Check3 size:", m_mapVcGrampusTrackPoint);
}

bool By_FishTrackUtil::ParseFishTrackFile(const std::string& theSrcPath, By_TrackTable& dicData) {
    auto bytes = by_sourcetext::Read(theSrcPath);
    if (!bytes) {
        LogManager::getInst()->LogError("读取轨迹失败，请退出");
        return false;
    }
    return ParseFishTrackText(std::move(*bytes), dicData);
}

// Adds to dicData without clearing it, so several sources can be read into one table, and an id
// already there keeps its first track.
bool By_FishTrackUtil::ParseFishTrackText(std::vector<uint8_t> bytes, By_TrackTable& dicData) {
    using namespace by_sourcetext;
    Scramble(bytes);
    // The view borrows the buffer that Scramble has just worked on, so bytes must stay alive and
    // keep its size until the walk ends.
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    int64_t id = 0;
    auto info = std::make_shared<By_VectorTrackInfo>();
    bool good = true;
    // Refuses an id below 1 or a track without points. A repeated id is logged but counts as
    // success, so reading goes on.
    auto store = [&]() {
        if (id < 1 || info->vTrackPoint.empty()) return false;
        if (!dicData.emplace(static_cast<int32_t>(id), info).second)
            LogManager::getInst()->LogError("fish track source: repeated track id " + std::to_string(id) + " skipped");
        return true;
    };
    const bool walked = ForEachItem(text, Limits{16, 30, 0}, [&](const Item& item) {
        if (item.open == '[') {
            // A header ends the track before it, so that track is stored now; the first item has
            // none before it.
            if (!item.first && !store()) return false;
            // A new object is needed: the table shares the old one, and clearing that would empty
            // the stored track.
            info = std::make_shared<By_VectorTrackInfo>();
            if (!ParseInt(item.content, INT32_MIN, INT32_MAX, id)) {
                LogManager::getInst()->LogError("fish track source: bad header [" + std::string(item.content) + "]");
                id = 0;
                return good = false;
            }
            return true;
        }
        if (item.open != '(') return true;
        const auto parts = Split(item.content, ',');
        By_TrackPointDef p;
        if (parts.size() != 3 || !ParseFloat(parts[0], p.iX) || !ParseFloat(parts[1], p.iY) ||
            !ParseFloat(parts[2], p.dAngleValue)) {
            LogManager::getInst()->LogError("fish track source: bad record (" + std::string(item.content) + ")");
            return good = false;
        }
        // Board units become world units: x 1200 gives about 15 and y 720 about 9. The heading
        // stays in degrees.
        p.iX *= CHANGE_SCALE;
        p.iY *= CHANGE_SCALE;
        info->vTrackPoint.push_back(p);
        return true;
    });
    if (!walked || !good) return false;
    // No header follows the last track, so it is stored here.
    store();
    return true;
}
