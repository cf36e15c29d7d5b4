#pragma once
// A small static player on three channels (background music, 2D effects and
// the match channel) with a stored on/off switch that silences all three.
// Channel objects are made on first use and survive scene loads.
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "engine/assets/Asset.h"
#include "engine/core/Object.h"

namespace engine {
class AudioListener;
class AudioSource;
}  // namespace engine

class RiZoda1_MusicManage {
public:
    RiZoda1_MusicManage() = delete;

    enum AudioSourceType : int32_t { Type_BgMusic = 1, Type_Sound = 2, Type_Special_Match = 3 };

    static constexpr const char* TAG = "RiZoda1_MusicManage ";
    static constexpr const char* kOnOffKey = "RiZoda1_GameMusicOnOff";
    static inline const std::array<std::string, 3> audioSourceObjNameArr = {
        "GoAudioSource_BgMusic", "GoAudioSource_Eff2dMusic", "GoAudioSource_Match"};

    // -1 not read yet, 1 on, 0 off.
    static inline int32_t volume_Cur = -1;
    // Asset path -> clip; a path whose asset is no clip is kept as null.
    static inline std::map<std::string, std::shared_ptr<engine::AudioClip>> audioClipArr;
    static inline std::map<std::string, engine::Ref<engine::AudioSource>> audioSourceArr;
    static inline engine::Ref<engine::AudioListener> audioListener;

    // loopSetting 1 loops; -1 loops on types 1 and 3 and plays once on type 2.
    static void PlayMusic(const std::string& path, int32_t type, int32_t loopSetting);
    static void PlayMusicByNum(const std::string& name, int32_t loopSetting);
    static std::shared_ptr<engine::AudioClip> GetAudioByPath(const std::string& path);
    static bool GetMusicOnOff();
    static void SetMusicOnOff(int32_t on);
    static void ChangeMusicVolum(int32_t type, float volume, bool skipCheck);
    static void SetMusicLoop(int32_t type, bool loop);
    static void StopMusic(int32_t type);
    static void ResumeMusic(int32_t type);
    // Empties the clip cache; the channel objects stay.
    static void Destroy();

    // The live source of a channel type, or null.
    static engine::AudioSource* sourceOf(int32_t type);
    static void Reset();

private:
    static engine::AudioSource* makeSource(const std::string& name);
};
