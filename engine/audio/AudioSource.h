#pragma once
// Clip playback state: sources, the listener and the audio configuration.
//
// Nothing is heard; a source keeps what the game reads back (clip, volume,
// time, playing) and its time runs on the frame clock:
// - Time advances in Phase::Media by unscaled time (so a page that holds the
//   time scale at 0 does not freeze its music), times the pitch, and not at
//   all while the listener is paused or the source is paused.
// - Time counts from the frame time at which play() was called: a source
//   started inside a frame's update gains nothing in that frame's audio phase.
// - A non-looping clip stops when its time reaches the clip length, in the
//   audio phase, so code running in the next frame's update sees it stopped;
//   a looping clip wraps.
// - One-shots (playOneShot) sound on their own and end at their clip's length;
//   isPlaying is true while the clip or any one-shot sounds (our choice), stop()
//   ends both, pause() holds both.
// - Disabling the source (or deactivating its object) stops it; a source with
//   playOnAwake plays its clip whenever it is enabled.
// - Every control call is appended to calls() ("Play", "Stop", "Pause",
//   "UnPause", "PlayOneShot:<clip>") so tests can read what game code asked.
// - The clip and each one-shot sound as voices of the audio back end
//   (AudioBackend.h says when it hears of them).
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/audio/AudioBackend.h"
#include "engine/core/Component.h"

namespace engine {

class AudioSource : public Component {
public:
    AudioSource();
    // A copy (instantiate) takes the settings and the clip, not the playback.
    AudioSource(const AudioSource& other);
    ~AudioSource() override;

    AudioClip* clip() const { return clip_.get(); }
    // Stops the source when the clip changes (our choice: the old time means nothing for a new clip).
    void setClip(std::shared_ptr<AudioClip> clip);

    float volume() const { return volume_; }
    void setVolume(float v);  // clamped to 0..1
    float pitch = 1;          // playback rate; values below 0 count as 0
    bool loop = false;
    bool mute = false;
    bool playOnAwake = true;

    // Seconds into the clip; setting clamps to 0..length.
    float time() const { return static_cast<float>(static_cast<double>(timeNs_) * 1e-9); }
    void setTime(float seconds);

    // From the start of the clip; nothing without a clip.
    void play();
    void stop();
    void pause();
    void unPause();
    void playOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1.0f);

    bool isPlaying() const { return playing_ || (!oneShots_.empty() && !paused_); }
    bool isPaused() const { return paused_; }
    int oneShotCount() const { return static_cast<int>(oneShots_.size()); }
    // volume x listener volume, 0 when muted (the source's or the listener's pause does not count).
    float effectiveVolume() const;
    const std::vector<std::string>& calls() const { return calls_; }
    void clearCalls() { calls_.clear(); }

    void onEnable() override;
    void onDisable() override;

    // Advances every live source (the audio-phase hook; tests may call it).
    static void updateAll();

private:
    struct OneShot {
        std::shared_ptr<AudioClip> clip;
        Ref<AudioClip> alive;
        float volumeScale;
        int64_t elapsedNs;
        VoiceHandle voice;
    };
    void advance(int64_t ns);
    void record(std::string call);
    float rate() const;
    bool held() const;
    VoiceMix mix(float volumeScale, bool loops) const;
    void startClipVoice();
    // Pushes pause and mix changes of the clip and the one-shots to the back end.
    void syncVoices();

    std::shared_ptr<AudioClip> clipOwned_;
    Ref<AudioClip> clip_;
    float volume_ = 1;
    int64_t timeNs_ = 0;  // integer, so sums of frame times are exact
    bool playing_ = false;
    bool paused_ = false;
    bool resumeClip_ = false;  // the clip (not only one-shots) was playing when paused
    int64_t lastTickNs_ = 0;
    std::vector<OneShot> oneShots_;
    std::vector<std::string> calls_;
    VoiceHandle clipVoice_;
};

// The listener: global pause and volume for every source. The component marks
// where sound is heard; pause and volume are app-wide (static).
class AudioListener : public Component {
public:
    static bool pause();
    static void setPause(bool paused);
    static float volume();
    static void setVolume(float v);  // clamped to 0..1
};

struct AudioConfiguration {
    int dspBufferSize = 1024;
    int sampleRate = 48000;
    int speakerMode = 2;  // channels
    bool operator==(const AudioConfiguration&) const = default;
};

class AudioSettings {
public:
    static AudioConfiguration configuration();
    // Applies a configuration; every playing source stops, as a device reset would.
    // Values that are not positive are refused (logged, false).
    static bool reset(const AudioConfiguration& config);
    static int resetCount();
};

}  // namespace engine
