#pragma once
// ClipPlayer: per-object clip animation (clips played by name).
//
// - Each clip has a state: time (seconds), speed, weight, layer, wrap mode,
//   enabled.
// - play(name) stops the others of its layer and plays `name`; a state already
//   playing goes on from where it is, a stopped one starts from 0 (from its end
//   when its speed is negative). crossFade switches at once (the fade length is
//   kept as bookkeeping). playQueued plays a clip once the current one ends.
// - Layers are priorities: their curves are blended bottom up as the state
//   animator's override layers are, each layer lerping from the value below by
//   its weight (the sum of its playing states' weights, at most 1; states of
//   one layer are averaged by weight). So a clip on a higher layer at weight 1
//   decides a field both drive, whichever was played last.
// - A non-looping (Once/Default) state stops after length / |speed| seconds;
//   ClampForever holds the last frame and keeps playing; Loop and PingPong run
//   until stopped. Speed 0 pauses the state, which then never ends.
// - Enabling the component (or re-activating its object) restarts a
//   play-automatically player at its default clip from 0.
// - Clip events fire on the player's object (AnimSystem.h); clip curves write
//   the registered fields they name.
// - Unknown clip names log an error and change nothing.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimAssets.h"
#include "engine/anim/AnimSystem.h"
#include "engine/core/Component.h"

namespace engine {

class ClipState {
public:
    const std::string& name() const { return name_; }
    const std::shared_ptr<ClipData>& clip() const { return clip_; }
    float time = 0;
    float speed = 1;
    float weight = 0;
    int layer = 0;  // higher layers take precedence
    bool enabled = false;
    WrapMode wrapMode = WrapMode::Default;  // Default: the clip's, then the player's
    float length() const { return clip_ ? clip_->length : 0; }
    float normalizedTime() const;
    void setNormalizedTime(float t);

private:
    friend class ClipPlayer;
    std::string name_;
    std::shared_ptr<ClipData> clip_;
};

class ClipPlayer : public Component {
public:
    ClipPlayer() = default;
    ClipPlayer(const ClipPlayer& other);

    // ---- clips ----
    // Under `name` (the clip's own name when empty); replaces a clip of that name.
    void addClip(std::shared_ptr<ClipData> clip, std::string name = {});
    void addClip(AnimationClip* clip, std::string name = {});
    void removeClip(std::string_view name);
    int clipCount() const { return static_cast<int>(states_.size()); }
    std::vector<std::string> clipNames() const;
    ClipState* state(std::string_view name);
    const ClipState* state(std::string_view name) const;
    ClipState* stateAt(int index);
    // The default clip (the first added unless set).
    const std::shared_ptr<ClipData>& clip() const { return defaultClip_; }
    void setClip(std::shared_ptr<ClipData> clip);
    // Template and script form: clips by asset (names kept as the assets').
    void setClips(const ValueArray& clips);

    bool playAutomatically = true;
    WrapMode wrapMode = WrapMode::Default;

    // ---- playback ----
    bool play();
    bool play(std::string_view name);
    bool playQueued(std::string_view name);
    bool crossFade(std::string_view name, float fadeLength = 0.3f);
    void stop();
    void stop(std::string_view name);
    void rewind();
    void rewind(std::string_view name);
    bool isPlaying() const;
    bool isPlaying(std::string_view name) const;
    float lastFadeLength() const { return fadeLength_; }
    // Writes the clip's curves at time t without playing.
    void sample(std::string_view name, float t);
    // Writes the playing states' curves at their times, layers blended.
    void sample();

    // The animation phase (also usable by hand).
    void step(float dt);

    void onEnable() override;
    void onDisable() override;

private:
    ClipState* find(std::string_view name, const char* what);
    bool loops(const ClipState& s) const;
    WrapMode modeOf(const ClipState& s) const;
    void start(ClipState& s);
    double sampleTime(const ClipState& s) const;
    void applyCurves();

    std::vector<std::unique_ptr<ClipState>> states_;
    std::shared_ptr<ClipData> defaultClip_;
    std::vector<std::string> queue_;
    float fadeLength_ = 0;
    anim::RestValues rest_;
};

}  // namespace engine
