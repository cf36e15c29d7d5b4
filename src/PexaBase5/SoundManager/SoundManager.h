#pragma once
// The hall's one entry point for sound. Music and effects are named by asset
// path; clips come through the asset loader and play on the shared sound
// player. Three stored volumes (music "sound_volume", effects
// "sound_volume_effect", message sound "sound_volume_msg"; 1 when absent and
// kept within 0..1 when read back), effects tracked by path so they can be
// stopped or faded, groups muted inside the largest fishing game (57) only, and
// the volumes mirrored into the audio middleware and the fishing game's sound
// engine.
//
//   SoundManager::getInst()->playEffect("lobby/sound@click");
//   SoundManager::setVolume(0.5f);
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/core/Vector.h"
#include "engine/tween/Tween.h"
#include "engine/core/Hook.h"

class SoundPlayer;

enum class ESoundGroup : int32_t {
    Default = 0,
    BGM = 1,
    Effect = 2,
    Voice = 3,
    UI = 4,
    FishCommon = 5,
    Cannon = 6,
    FishBoss1 = 7,
    FishBoss2 = 8,
    FishBoss3 = 9,
    FishBoss4 = 10,
    FishBoss5 = 11,
    FishBoss6 = 12,
    FishBoss7 = 13,
    FishBoss8 = 14,
    FishBoss9 = 15,
    FishBoss10 = 16,
};
inline constexpr int32_t kSoundGroupCount = 17;
const char* soundGroupName(ESoundGroup group);

// One tracked effect playback.
struct SoundEntity {
    std::string path;
    int32_t audioClipHash = 0;  // the source's identity when play started
    engine::Ref<engine::AudioSource> source;
    float invalidTime = 0;  // real time at which the clip's length has run out
};

class SoundManager {
public:
    using Clip = std::shared_ptr<engine::AudioClip>;

    static constexpr int32_t kMutedGroupsGame = 57;

    static SoundManager* getInst();
    SoundManager(const SoundManager&) = delete;
    SoundManager& operator=(const SoundManager&) = delete;

    // ---- volumes ----
    static float volume();
    static void setVolume(float value);
    static float volumeEffect();
    static void setVolumeEffect(float value);
    static float vol_msg();
    static void setVol_msg(float value);
    static bool IsOn() { return volume() > 0; }

    // ---- groups ----
    static bool IsGroupMuted(ESoundGroup group);
    static void MuteGroup(ESoundGroup group, bool mute);
    static void UnmuteAllGroups();
    static void DumpGroupStatus();

    static void SoundOn();
    static void SoundOff();
    // The clip that was on the background source (none when nothing played);
    // the new one then plays looping.
    static Clip crossBGM(const Clip& newClip, const std::string& name = {});
    static void SyncFmodTimelineVolume();
    static void SyncFmodSoundManagerVolume();
    static std::string getBGMName() { return {}; }
    static void openSound(bool) {}

    // ---- music ----
    void playMusic(const std::string& path, bool loop = false, ESoundGroup group = ESoundGroup::Default);
    void playMusicAudioClip(const Clip& clip, bool loop = false, const std::string& name = {});
    void stopMusic(float fadeTime = 0);
    void pauseMusic(float fadeTime = 0);
    void unpauseMusic(float fadeTime = 0);
    void fadeVolumeMusic(float fadeTime, float beginFactor, float endFactor);

    // ---- effects (results: the clip length, 0 when nothing played) ----
    float playEffect(const std::string& path);
    float playEffect(const std::string& path, engine::Vector3 position, float volume);
    float playEffect1(const std::string& path, engine::Vector3 position, float volume, bool loop);
    float playEffect1WithGroup(const std::string& path, ESoundGroup group, engine::Vector3 position, float volume,
                               bool loop);
    // With the effect volume applied.
    float playEffectAC(const Clip& clip, const std::string& path, engine::Vector3 position, float volume, bool loop,
                       ESoundGroup group = ESoundGroup::Default);
    float playEffectAudioClip(const Clip& clip, const std::string& path);
    // The given volume unchanged; the source, or none.
    engine::AudioSource* playEffectAudioClip(const Clip& clip, const std::string& path, engine::Vector3 position,
                                             float volume, bool loop, ESoundGroup group = ESoundGroup::Default);
    float playGameEffect(const std::string& path, engine::Vector3 position, float volume, bool loop);
    void stopEffect(const std::string& path, float fadeTime = 0);
    // Targets are the music volume times the given one.
    void fadeUpEffect(const std::string& path, float fadeTime, float volume);
    void fadeDownEffect(const std::string& path, float fadeTime, float volume, bool pause);
    void SetPlayingVolumn(float volume);
    // The first clip found is kept and played by every later call, whatever its path.
    void PlayMsgSound(const std::string& path);

    void setFmodSound(bool mute);
    void SetFmodBusVolume(const std::string& busPath, float volume);
    void playGameMusic(const std::string& path, bool loop);
    void playGameMusicAudioClip(const Clip&, bool, const std::string&) {}
    void setPause(bool) {}

    const std::vector<SoundEntity>& trackedSounds() const { return m_pListSound; }

    // ---- where the manager reaches others (installed by their owners) ----
    // A clip from the hall's asset cache (bundles, then the built-in resources).
    static Clip cachedClip(const std::string& path);
    // Clips by asset path: the asset cache unless a test replaces it.
    static inline engine::Hook<Clip(const std::string& path)> loadClip{"SoundManager::loadClip", "hall",
                                                                         &SoundManager::cachedClip};
    // The fishing game's sound engine: whether it exists, and its sync.
    static inline engine::Hook<bool()> fmodCheckInstance{"SoundManager::fmodCheckInstance", "hall"};
    static inline engine::Hook<void()> fmodSyncFromSoundManager{"SoundManager::fmodSyncFromSoundManager", "hall"};
    // The global volume multiplier of the middleware's timeline clips.
    static inline float fmodTimelineVolume = 1;

    // Forgets the instance, the volumes read, the muted groups and the ramp (tests).
    static void reset();

private:
    SoundManager();
    static Clip load(const std::string& path);
    void track(const std::string& path, engine::AudioSource* source, const Clip& clip);
    void prune();
    template <class F>
    void forMatching(const std::string& path, F&& fn);

    engine::Ref<SoundPlayer> m_pSoundPlayer;
    std::vector<SoundEntity> m_pListSound;
    Clip m_pMsgSound;

    static inline std::unique_ptr<SoundManager> m_pInst;
    static inline float _volume = -1;
    static inline float _volumeEff = -1;
    static inline std::set<ESoundGroup> _mutedGroups;
    static inline engine::TweenPtr _sound;
    static inline float _vol_msg = -1;
};
