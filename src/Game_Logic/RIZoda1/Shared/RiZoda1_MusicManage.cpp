/*
 * Plays clips on named channel objects and applies one stored on/off switch as their volume.
 * PlayMusic takes the clip from the cache or loads it, finds or makes the channel's source, and
 * starts it at volume 0 or 1. The sources, the clips and the switch are static state shared by all
 * the methods until Reset.
 */
#include "Game_Logic/RIZoda1/Shared/RiZoda1_MusicManage.h"

#include "Game_Logic/RIZoda1/Global/RiZoda1_AssetLoader.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/prefs/Prefs.h"

namespace {

// Types 1 to 3 map to indexes 0 to 2, so type 3 gives "GoAudioSource_Match"; 0 or 4 gives null,
// which callers treat as no channel.
const std::string* channelName(int32_t type) {
    if (type < 1 || type > 3) return nullptr;
    const std::string& name = RiZoda1_MusicManage::audioSourceObjNameArr[static_cast<size_t>(type - 1)];
    return name.empty() ? nullptr : &name;
}

}  // namespace

engine::AudioSource* RiZoda1_MusicManage::sourceOf(int32_t type) {
    const std::string* name = channelName(type);
    if (!name) return nullptr;
    auto it = audioSourceArr.find(*name);
    return it == audioSourceArr.end() ? nullptr : it->second.get();
}

engine::AudioSource* RiZoda1_MusicManage::makeSource(const std::string& name) {
    auto* obj = engine::SceneObject::create(name);
    obj->keepAcrossScenes();
    obj->transform()->setPosition({0, 0, 0});
    auto* source = obj->add<engine::AudioSource>();
    audioSourceArr[name] = source;
    // The first channel made also carries the listener; later channels find it set and add none.
    if (!audioListener) audioListener = obj->add<engine::AudioListener>();
    return source;
}

std::shared_ptr<engine::AudioClip> RiZoda1_MusicManage::GetAudioByPath(const std::string& path) {
    if (auto it = audioClipArr.find(path); it != audioClipArr.end()) return it->second;
    engine::AssetPtr asset = RiZoda1_AssetLoader::sharedInst()->Load(path);
    // A failed load is not cached and is tried again next time, unlike an asset that is no clip.
    if (!asset) return nullptr;
    auto clip = std::dynamic_pointer_cast<engine::AudioClip>(asset);
    audioClipArr[path] = clip;
    return clip;
}

void RiZoda1_MusicManage::PlayMusic(const std::string& path, int32_t type, int32_t loopSetting) {
    if (path.empty()) return;
    auto clip = GetAudioByPath(path);
    if (!clip) return;
    // For example, type 3 with -1 loops and type 1 with 0 does not. Only the branch for types
    // other than Type_Sound uses the result.
    const bool loop = loopSetting == 1 || ((type == Type_BgMusic || type == Type_Special_Match) && loopSetting == -1);
    const std::string* name = channelName(type);
    if (!name) return;
    engine::AudioSource* source = sourceOf(type);
    if (!source) source = makeSource(*name);
    // The switch is read first, so a channel played before any read is not silent.
    GetMusicOnOff();
    // With the switch off this is 0: music still starts, silently, and SetMusicOnOff(1) makes it
    // audible.
    source->setVolume(static_cast<float>(volume_Cur));
    if (type == Type_Sound) {
        source->playOneShot(clip);
    } else {
        source->setClip(clip);
        source->loop = loop;
        source->stop();
        source->play();
    }
}

void RiZoda1_MusicManage::PlayMusicByNum(const std::string& name, int32_t loopSetting) {
    if (GetMusicOnOff()) PlayMusic(name, Type_Sound, loopSetting);
}

bool RiZoda1_MusicManage::GetMusicOnOff() {
    // With nothing stored, the default 1 means on.
    if (volume_Cur == -1) volume_Cur = engine::appPrefs().getInt(kOnOffKey, 1);
    return volume_Cur == 1;
}

void RiZoda1_MusicManage::SetMusicOnOff(int32_t on) {
    volume_Cur = on;
    engine::appPrefs().setInt(kOnOffKey, on);
    engine::appPrefs().save();
    const float volume = on == 1 ? 1.0f : 0.0f;
    // skipCheck is true because after switching off GetMusicOnOff() is false, and the check would
    // skip setting the volume to 0.
    for (int32_t type = Type_BgMusic; type <= Type_Special_Match; ++type) ChangeMusicVolum(type, volume, true);
}

void RiZoda1_MusicManage::ChangeMusicVolum(int32_t type, float volume, bool skipCheck) {
    if (!skipCheck && !GetMusicOnOff()) return;
    if (engine::AudioSource* source = sourceOf(type)) source->setVolume(volume);
}

void RiZoda1_MusicManage::SetMusicLoop(int32_t type, bool loop) {
    if (engine::AudioSource* source = sourceOf(type)) source->loop = loop;
}

void RiZoda1_MusicManage::StopMusic(int32_t type) {
    // Only mutes: the clip and loop setting stay, and PlayMusic does not clear the flag,
    // ResumeMusic does.
    if (engine::AudioSource* source = sourceOf(type)) source->mute = true;
}

void RiZoda1_MusicManage::ResumeMusic(int32_t type) {
    if (engine::AudioSource* source = sourceOf(type)) source->mute = false;
}

void RiZoda1_MusicManage::Destroy() { audioClipArr.clear(); }

void RiZoda1_MusicManage::Reset() {
    for (auto& [name, source] : audioSourceArr)
        if (engine::AudioSource* s = source.get()) engine::destroy(s->sceneObject());
    audioSourceArr.clear();
    audioClipArr.clear();
    audioListener = nullptr;
    // Makes the next GetMusicOnOff read the stored switch again.
    volume_Cur = -1;
}
