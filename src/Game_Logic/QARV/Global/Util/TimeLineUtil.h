#pragma once
// Mutes and unmutes a player's timeline tracks by name. The track flags live in
// the timeline's description, which every player of that timeline shares.
#include <string>
#include <vector>

namespace engine {
class TimelinePlayer;
}

class TimeLineUtil {
public:
    TimeLineUtil() = delete;
    // Nothing when the player has no timeline.
    static void SetTrackState(engine::TimelinePlayer* director, bool mute, const std::vector<std::string>& trackName);
    static void UnmuteAllTrack(engine::TimelinePlayer* director);
};
