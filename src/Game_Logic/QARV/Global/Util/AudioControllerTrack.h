#pragma once
// A sequence track whose clips each play one hall sound effect when the
// sequence reaches them at full weight; tearing the graph down stops every
// effect the track started.
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/anim/TimelinePlayer.h"
#include "engine/assets/AssetKinds.h"
#include "engine/core/Object.h"

namespace Common::Util::Timeline {

inline constexpr const char* kAudioControllerTrack = "AudioControllerTrack";

// One clip's playback copy of its template `playClip` (the clip's fields).
class AudioControllerPlayableBehaviour : public engine::Object {
public:
    std::shared_ptr<engine::AudioClip> audioClip;  // may be absent
    bool playOnce = false;
    bool havePlayed = false;
    bool isPlaying = false;  // at full weight and fired
};

class AudioControllerMixerBehaviour : public engine::TrackMixer {
public:
    std::vector<const engine::TimelineClipDesc*> m_Clips;  // the track's clips, as the first frame shows them
    engine::Ref<engine::TimelinePlayer> m_Director;
    std::set<std::string> _playedClipNames;

    void processFrame(const engine::FrameInfo& info, engine::Object* bound,
                      const std::vector<engine::ClipInput>& inputs) override;
    void onGraphStop() override;
};

// Registers the track type with the sequence player. A clip's "audioClip"
// field is the sound's asset path.
void registerAudioControllerTrack();

}  // namespace Common::Util::Timeline
