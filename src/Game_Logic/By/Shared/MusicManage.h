#pragma once
// The older sound front of the first fishing game: named clips on one
// persistent source per channel, silent while the game's stored music switch
// "By_GameMusicOnOff" is off.
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"

class MusicManage {
public:
    MusicManage() = delete;

    static constexpr const char* kMusicSwitchKey = "By_GameMusicOnOff";
    static constexpr int32_t CHANNEL_BG = 1;
    static constexpr int32_t CHANNEL_EFF2D = 2;
    static constexpr int32_t CHANNEL_MATCH = 3;
    // The channel numbers under their script names.
    enum AudioSourceType : int32_t { Type_BgMusic = CHANNEL_BG, Type_Sound = CHANNEL_EFF2D, Type_Special_Match = CHANNEL_MATCH };

    // -1 until read from the stored settings.
    static inline int32_t s_iMusicOnOff = -1;
    static inline std::map<std::string, std::shared_ptr<engine::AudioClip>> s_mapClips;
    static inline std::map<int32_t, engine::Ref<engine::AudioSource>> s_mapSources;

    static bool GetMusicOnOff();
    static std::shared_ptr<engine::AudioClip> GetAudioByPath(const std::string& path);
    // The channel's source when it was made; null otherwise.
    static engine::AudioSource* FindSource(int32_t channel);
    static void PlayMusic(const std::string& path, int32_t channel, int32_t loop);
    static void PlayMusicByNum(const std::string& name, int32_t loop);
    static void ChangeMusicVolum(int32_t channel, float volume, bool skip);
    static void reset();

private:
    static engine::AudioSource* GetSource(int32_t channel);
};
