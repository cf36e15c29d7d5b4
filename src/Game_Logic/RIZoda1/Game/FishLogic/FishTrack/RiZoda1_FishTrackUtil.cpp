/*
 * Keeps the loaded tracks by id in a static table and answers track, point and kind lookups from
 * it. A load empties the table, fetches the asset and unpacks it, then sets the flag. GetTrack
 * hands out a pointer into the table; RiZoda1_FishTrack and RiZoda1_TrackControler copy the points
 * from it when they are set up.
 */
#include "Game_Logic/RIZoda1/Game/FishLogic/FishTrack/RiZoda1_FishTrackUtil.h"

#include "Game_Logic/RIZoda1/Game/FishLogic/FishTrack/RiZoda1_FishTrackData.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/SpawnData/SpawnDataForm.h"
#include "Game_Logic/RIZoda1/Global/RiZoda1_AssetLoader.h"
#include "Game_Logic/RIZoda1/Global/RiZoda1_EditorPath.h"

void RiZoda1_FishTrackUtil::LoadAllTrackData() {
    m_mapVcTrackPoint.clear();
    g_bLoadTrackOk = false;
    rizoda1_spawn_form::RegisterKinds();
    auto asset = RiZoda1_AssetLoader::sharedInst()->Load(RiZoda1_EditorPath::FISH_SCRIPT_LOAD + "track");
    // Decompression fails before it adds a track, so after a failed load the table stays empty and
    // the flag stays false.
    if (auto data = std::dynamic_pointer_cast<RiZoda1_FishTrackData>(asset); data && SetFishTrackData(*data))
        g_bLoadTrackOk = true;
}

bool RiZoda1_FishTrackUtil::SetFishTrackData(const RiZoda1_FishTrackData& data) {
    return data.Decompression(m_mapVcTrackPoint);
}

const RiZoda1_VectorTrackInfo* RiZoda1_FishTrackUtil::GetTrack(int32_t trackId) {
    return m_mapVcTrackPoint.find(trackId);
}

engine::Vector3 RiZoda1_FishTrackUtil::GetTrackPoint(int32_t trackId, int32_t index) {
    const auto* t = GetTrack(trackId);
    if (!t || index < 0 || index >= t->Count()) return {};
    const auto& p = t->vTrackPoint[static_cast<size_t>(index)];
    return {p.iX, p.iY, p.iZ};
}

RiZoda1_TrackType RiZoda1_FishTrackUtil::GetTrackInfoByID(int32_t trackId, bool bigFish) {
    // The table is asked only whether the track exists; big or small comes from the caller's flag,
    // so one track can serve both kinds.
    if (!GetTrack(trackId)) return RiZoda1_TrackType::TRACK_UNKNOW;
    return bigFish ? RiZoda1_TrackType::TRACK_BIG : RiZoda1_TrackType::TRACK_SMALL;
}

std::vector<int32_t> RiZoda1_FishTrackUtil::GetTrackIds() {
    std::vector<int32_t> ids;
    ids.reserve(m_mapVcTrackPoint.size());
    for (const auto& [id, track] : m_mapVcTrackPoint) ids.push_back(id);
    return ids;
}

int32_t RiZoda1_FishTrackUtil::AddTmpTrack(int32_t id, RiZoda1_VectorTrackInfo track) {
    m_mapVcTrackPoint.set(id, std::move(track));
    return id;
}

// The load flag keeps its value here, so it does not tell whether the table still holds tracks.
void RiZoda1_FishTrackUtil::ClearAllTrackData() {
    m_mapVcTrackPoint.clear();
    m_dicTrackLoaded.clear();
}
