/*
 * Fills the track tables from two assets and answers id look-ups against them; a tool-side parser
 * builds the same kind of table from scrambled text. Both assets go through the packed record into
 * the same three tables, where the first track decoded for an id stays. Look-ups hand out shared
 * pointers, so a cursor keeps its track even after the tables are cleared.
 */
#include "Game_Logic/QARV/Game/FishLogic/FishTrack/QARV_FishTrackUtil.h"

#include <climits>

#include "Game_Logic/QARV/Game/FishLogic/FishScript/QARV_AesOperation.h"
#include "Game_Logic/QARV/Game/FishLogic/FishScript/QARV_SpawnText.h"
#include "Game_Logic/QARV/Game/FishLogic/FishTrack/QARV_FishTrackData.h"
#include "Game_Logic/QARV/Game/FishLogic/FishTrack/QARV_SpawnAsset.h"
#include "PexaBase5/LogManager.h"

void QARV_FishTrackUtil::LoadAllTrackData() {
    if (IsAlreadyLoaded()) return;
    g_bLoadTrackOk = false;
    // Set before the loads start, because a load can complete inside the call, as it does when
    // there is no asset cache. The flag turns true when both have completed, whether or not they
    // decoded.
    s_pending = 2;
    auto done = [] {
        if (--s_pending <= 0) g_bLoadTrackOk = true;
    };
    for (const char* path : {TRACK_DATA_PATH, TRACK_DATA_PATH_2})
        qarv_spawnasset::Load(path, QARV_FishTrackData::kKind, &SetFishTrackBytes, done);
}

void QARV_FishTrackUtil::SetFishTrackData(const QARV_FishTrackData& record) {
    record.Decompression(m_mapVcBigTrackPoint, m_mapVcSmallTrackPoint, m_mapVcGrampusTrackPoint);
}

bool QARV_FishTrackUtil::SetFishTrackBytes(std::span<const uint8_t> bytes) {
    auto record = QARV_FishTrackData::FromBytes(bytes);
    return record && record->Decompression(m_mapVcBigTrackPoint, m_mapVcSmallTrackPoint, m_mapVcGrampusTrackPoint);
}

// Emptying the big table also makes IsAlreadyLoaded false, so LoadAllTrackData can run again.
void QARV_FishTrackUtil::ClearAllTrackData() {
    m_mapVcBigTrackPoint.clear();
    m_mapVcSmallTrackPoint.clear();
    m_mapVcGrampusTrackPoint.clear();
}

namespace {

// A miss leaves track as it was, so callers must go by the returned type.
bool find(const QARV_TrackTable& table, int32_t id, std::shared_ptr<const QARV_VectorTrackInfo>& track) {
    auto it = table.find(id);
    if (it == table.end()) return false;
    track = it->second;
    return true;
}

}  // namespace

QARV_FishTrackUtil::TrackType QARV_FishTrackUtil::GetTrackInfoByAllID(int32_t trackID, bool /*bBigFish*/,
                                                                      std::shared_ptr<const QARV_VectorTrackInfo>& track) {
    // An id present in several tables resolves to the big one first, then small, then grampus.
    if (find(m_mapVcBigTrackPoint, trackID, track)) return TrackType::TRACK_BIG;
    if (find(m_mapVcSmallTrackPoint, trackID, track)) return TrackType::TRACK_SMALL;
    if (find(m_mapVcGrampusTrackPoint, trackID, track)) return TrackType::TRACK_GRAMPUS;
    return TrackType::TRACK_UNKNOW;
}

QARV_FishTrackUtil::TrackType QARV_FishTrackUtil::GetTrackInfoByID(int32_t trackID, bool bBigFish,
                                                                   std::shared_ptr<const QARV_VectorTrackInfo>& track) {
    // Here the flag picks one table, and a miss does not try the other: a big fish whose id is in
    // the small table goes straight on to the grampus look-up.
    if (bBigFish ? find(m_mapVcBigTrackPoint, trackID, track) : find(m_mapVcSmallTrackPoint, trackID, track))
        return bBigFish ? TrackType::TRACK_BIG : TrackType::TRACK_SMALL;
    if (find(m_mapVcGrampusTrackPoint, trackID, track)) return TrackType::TRACK_GRAMPUS;
    return TrackType::TRACK_UNKNOW;
}

void QARV_FishTrackUtil::ParseFishTrackFile(const std::string& path, QARV_TrackTable& table) {
    auto bytes = qarv_spawntext::ReadFile(path);
    if (!bytes) {
        LogManager::getInst()->LogError("读取轨迹失败，请退出");
        return;
    }
    ParseFishTrackText(*bytes, table);
}

void QARV_FishTrackUtil::ParseFishTrackText(std::span<const uint8_t> scrambled, QARV_TrackTable& table) {
    if (scrambled.empty()) {
        LogManager::getInst()->LogError("读取轨迹失败，请退出");
        return;
    }
    // Items are views into plain, so it has to outlive the walk below.
    const auto plain = QARV_AesOperation::Unscramble(std::vector<uint8_t>(scrambled.begin(), scrambled.end()));
    const std::string_view text(reinterpret_cast<const char*>(plain.data()), plain.size());
    int32_t id = 0;
    bool first = true;
    std::shared_ptr<QARV_VectorTrackInfo> track;
    auto close = [&](bool atEnd) {
        if (!atEnd) LogManager::getInst()->Log("track " + std::to_string(id));
        if (!table.emplace(id, track).second) LogManager::getInst()->LogError("重复的轨迹：" + std::to_string(id));
    };
    qarv_spawntext::Limits limits;
    limits.header = 16;
    limits.entry = 30;
    qarv_spawntext::ForEachItem(text, limits, [&](const qarv_spawntext::Item& item) {
        if (item.open == '[') {
            if (!first) {
                // The next header stores the track before it. An id below 1 or a track with no
                // points ends the whole walk here; a header that does not parse counts as id 0, so
                // no track from there on is stored.
                if (id < 1 || track->vTrackPoint.empty()) return false;
                close(false);
            }
            first = false;
            int64_t v = 0;
            if (!qarv_spawntext::ParseInt(item.content, INT32_MIN, INT32_MAX, v)) {
                LogManager::getInst()->LogError("track text: bad header [" + std::string(item.content) + "]");
                v = 0;
            }
            id = static_cast<int32_t>(v);
            track = std::make_shared<QARV_VectorTrackInfo>();
            return true;
        }
        // A point has no track yet when the opening header was dropped for its length.
        if (item.open != '(' || !track) return true;
        const auto f = qarv_spawntext::Split(item.content, ',');
        float x = 0, z = 0, angle = 0;
        if (f.size() != 3 || !qarv_spawntext::ParseFloat(f[0], x) || !qarv_spawntext::ParseFloat(f[1], z) ||
            !qarv_spawntext::ParseFloat(f[2], angle)) {
            LogManager::getInst()->LogError("track text: bad point (" + std::string(item.content) + ") dropped");
            return true;
        }
        // Coordinates are scaled, 400 becoming 5; the angle is not.
        track->vTrackPoint.push_back({x * CHANGE_SCALE, -98.0f, z * CHANGE_SCALE, angle});
        return true;
    });
    // No header follows the last track, so it is stored here under the same conditions.
    if (!first && id >= 1 && track && !track->vTrackPoint.empty()) close(true);
}
