/*
 * Plays sounds from a sequence track through two factories: one makes the track's mixer, the other
 * turns a clip's fields into its playback state. The mixer checks the weights each frame, starts a
 * sound when its clip reaches full weight and records the name. Those names are what it uses to
 * stop the sounds when the graph stops.
 */
#include "Game_Logic/QARV/Global/Util/AudioControllerTrack.h"

#include "PexaBase5/Loader/AssetCache.h"
#include "PexaBase5/SoundManager/SoundManager.h"
#include "engine/core/SceneObject.h"
#include "engine/text/Json.h"

namespace Common::Util::Timeline {

namespace {

// Uses SoundManager's loader when one is set, otherwise the asset cache. The result is null for an
// empty path, without a cache, or when the asset is not an audio clip.
std::shared_ptr<engine::AudioClip> loadClip(const std::string& path) {
    if (path.empty()) return nullptr;
    if (SoundManager::loadClip) return SoundManager::loadClip(path);
    auto* cache = AssetCache::Instance();
    return cache ? std::dynamic_pointer_cast<engine::AudioClip>(cache->GetAssetSync(path)) : nullptr;
}

}  // namespace

void AudioControllerMixerBehaviour::processFrame(const engine::FrameInfo&, engine::Object*,
                                                 const std::vector<engine::ClipInput>& inputs) {
    if (m_Clips.empty())
        for (const auto& in : inputs) m_Clips.push_back(in.clip);
    for (const auto& in : inputs) {
        auto* b = dynamic_cast<AudioControllerPlayableBehaviour*>(in.behaviour);
        if (!b) continue;
        // Dropping below full weight re-arms the clip: weights 0.4, 1, 1, 0.7, 1 start the sound
        // at the second and fifth frames, or only at the second with playOnce.
        if (in.weight < 1) {
            b->isPlaying = false;
            continue;
        }
        if (b->havePlayed || b->isPlaying) continue;
        // Marked before the sound is checked, so a play-once clip without a sound counts as played
        // too.
        if (b->playOnce) b->havePlayed = true;
        b->isPlaying = true;
        if (b->audioClip && !b->audioClip->name().empty()) {
            const std::string& name = b->audioClip->name();
            SoundManager::getInst()->playEffectAudioClip(b->audioClip, name);
            _playedClipNames.insert(name);
        }
    }
}

// Stops every hall effect under a recorded name, started here or elsewhere.
void AudioControllerMixerBehaviour::onGraphStop() {
    if (_playedClipNames.empty()) return;
    for (const auto& name : _playedClipNames) SoundManager::getInst()->stopEffect(name);
    _playedClipNames.clear();
}

void registerAudioControllerTrack() {
    engine::registerTrackType(
        kAudioControllerTrack,
        [](engine::TimelinePlayer& player, engine::SceneObject*, int) {
            auto m = std::make_unique<AudioControllerMixerBehaviour>();
            m->m_Director = engine::Ref<engine::TimelinePlayer>(&player);
            return m;
        },
        [](engine::TimelinePlayer&, engine::SceneObject*, const std::shared_ptr<engine::Json>& fields) {
            auto b = std::make_unique<AudioControllerPlayableBehaviour>();
            if (fields && fields->is_object()) {
                // A new graph lets a play-once clip play again.
                (*fields)["havePlayed"] = false;
                b->audioClip = loadClip(engine::jsonGetString(*fields, "audioClip"));
                b->playOnce = engine::jsonGetBool(*fields, "playOnce");
                // If this starts as true, the first stretch at full weight is silent, because the
                // mixer takes the clip as already fired.
                b->isPlaying = engine::jsonGetBool(*fields, "isPlaying");
            }
            return std::unique_ptr<engine::Object>(std::move(b));
        });
}

}  // namespace Common::Util::Timeline
