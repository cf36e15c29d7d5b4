/*
 * Plays clips through one audio source per channel and keeps clips, sources and the music switch
 * in static state. PlayMusic fetches the clip first, then finds or makes the channel's source, so
 * a path that yields no clip creates no object. reset drops all of that state, and the next calls
 * build it again.
 */
#include "Game_Logic/By/Shared/MusicManage.h"

#include "Game_Logic/By/Global/By_AssetLoader.h"
#include "engine/core/SceneObject.h"
#include "engine/prefs/Prefs.h"

namespace {

const char* channelName(int32_t channel) {
    switch (channel) {
        case MusicManage::CHANNEL_BG: return "GoAudioSource_BgMusic";
        case MusicManage::CHANNEL_EFF2D: return "GoAudioSource_Eff2dMusic";
        case MusicManage::CHANNEL_MATCH: return "GoAudioSource_Match";
        default: return nullptr;
    }
}

}  // namespace

bool MusicManage::GetMusicOnOff() {
    // Prefs are read while the cached value is -1; a missing key counts as 1, on.
    if (s_iMusicOnOff == -1) s_iMusicOnOff = engine::appPrefs().getInt(kMusicSwitchKey, 1);
    return s_iMusicOnOff == 1;
}

std::shared_ptr<engine::AudioClip> MusicManage::GetAudioByPath(const std::string& path) {
    if (auto it = s_mapClips.find(path); it != s_mapClips.end()) return it->second;
    engine::AssetPtr asset = By_AssetLoader::Load(path);
    // A failed load is not remembered, so the next request tries again.
    if (!asset) return nullptr;
    // An asset that is no clip is remembered as none.
    auto clip = std::dynamic_pointer_cast<engine::AudioClip>(asset);
    s_mapClips[path] = clip;
    return clip;
}

engine::AudioSource* MusicManage::FindSource(int32_t channel) {
    auto it = s_mapSources.find(channel);
    return it == s_mapSources.end() ? nullptr : it->second.get();
}

engine::AudioSource* MusicManage::GetSource(int32_t channel) {
    if (engine::AudioSource* live = FindSource(channel)) return live;
    const char* name = channelName(channel);
    if (!name) return nullptr;
    bool first = true;
    // The listener is added when no recorded source is alive, so a second channel does not bring a
    // second listener.
    for (const auto& [c, src] : s_mapSources)
        if (src.get()) first = false;
    auto* obj = engine::SceneObject::create(name);
    obj->keepAcrossScenes();
    if (first) obj->add<engine::AudioListener>();
    auto* src = obj->add<engine::AudioSource>();
    src->playOnAwake = false;
    s_mapSources[channel] = engine::Ref<engine::AudioSource>(src);
    return src;
}

void MusicManage::PlayMusic(const std::string& path, int32_t channel, int32_t loop) {
    if (path.empty()) return;
    auto clip = GetAudioByPath(path);
    if (!clip) return;
    engine::AudioSource* src = GetSource(channel);
    if (!src) return;
    src->setVolume(GetMusicOnOff() ? 1.0f : 0.0f);
    if (channel == CHANNEL_EFF2D) {
        // One-shots mix on the source and ignore the loop argument.
        src->playOneShot(clip);
        return;
    }
    src->setClip(clip);
    // 1 and -1 both repeat; 0 plays once.
    src->loop = loop == 1 || loop == -1;
    src->stop();
    src->play();
}

void MusicManage::PlayMusicByNum(const std::string& name, int32_t loop) {
    // When off, nothing is loaded here, while PlayMusic itself still plays at volume 0.
    if (GetMusicOnOff()) PlayMusic(name, CHANNEL_EFF2D, loop);
}

void MusicManage::ChangeMusicVolum(int32_t channel, float volume, bool skip) {
    // With skip set, the volume changes even while the switch is off.
    if (!GetMusicOnOff() && !skip) return;
    if (engine::AudioSource* src = FindSource(channel)) src->setVolume(volume);
}

void MusicManage::reset() {
    s_iMusicOnOff = -1;
    s_mapClips.clear();
    for (auto& [c, src] : s_mapSources)
        if (src.get()) engine::destroy(src->sceneObject());
    s_mapSources.clear();
}
