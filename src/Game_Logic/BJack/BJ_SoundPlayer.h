#pragma once
// Blackjack's sounds: effects on one source, music on another with its own
// fading (0.05 of volume per 0.04 s step; a new piece fades the old one out
// first). The player is one object kept across scene loads until Close. Sounds
// are assets under "bjack/sounds/"; a name that is no audio clip is ignored.
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

class BJ_SoundPlayer : public engine::Component {
public:
    static constexpr int64_t kRepeatGuardMs = 100;
    static constexpr float kFadeStep = 0.04f;
    static constexpr float kFadeBias = 0.05f;
    static inline const std::string kSoundRoot = "bjack/sounds/";

    engine::Ref<engine::AudioSource> soundSrc;
    engine::Ref<engine::AudioSource> bgmSrc;
    static inline engine::Ref<BJ_SoundPlayer> _instance;
    // Asset path -> when it last played (Milliseconds).
    static inline std::map<std::string, int64_t> soundTime;
    // Asset path -> how often a clip was asked for and when last (Milliseconds),
    // played or held back: a held-back ask is told from one never made by the
    // time it was made, not by the time someone looks.
    struct Ask {
        int64_t times = 0;
        int64_t lastMs = 0;
    };
    static inline std::map<std::string, Ask> asked;
    std::shared_ptr<engine::AudioClip> nextClip;
    float _bias = 0;

    static BJ_SoundPlayer* Instance();
    static void Close();
    static void PlaySound(const std::string& name);
    static void PlayBGM(const std::string& name, bool loop);
    // A monotonic clock in milliseconds (the repeat guard's).
    static int64_t Milliseconds();

    void StartChangeBGM();
    // The music's volume as the fade moves it.
    float musicVolume() const { return m_fVolume; }

private:
    static std::shared_ptr<engine::AudioClip> clipOf(const std::string& name, std::string* path = nullptr);
    engine::Task fade();
    engine::TaskHandle m_hFade{};
    float m_fVolume = 0;
};
