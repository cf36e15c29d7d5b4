/*
 * Walks the tracks of the timeline a player holds and writes their muted flags; names that match
 * no track are ignored.
 */
#include "Game_Logic/QARV/Global/Util/TimeLineUtil.h"

#include <algorithm>

#include "engine/anim/AnimAssets.h"
#include "engine/anim/TimelinePlayer.h"

void TimeLineUtil::SetTrackState(engine::TimelinePlayer* director, bool mute,
                                 const std::vector<std::string>& trackName) {
    if (!director || !director->timeline()) return;
    for (engine::TrackDesc& track : director->timeline()->tracks)
        if (std::find(trackName.begin(), trackName.end(), track.name) != trackName.end()) track.muted = mute;
}

// Clears every flag, including those set before any SetTrackState call, so it does not restore an
// earlier state.
void TimeLineUtil::UnmuteAllTrack(engine::TimelinePlayer* director) {
    if (!director || !director->timeline()) return;
    for (engine::TrackDesc& track : director->timeline()->tracks) track.muted = false;
}
