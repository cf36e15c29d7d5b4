#pragma once
// TimelinePlayer: plays a timeline description (AnimAssets.h) on its object.
//
// - play() builds the graph when stopped (graph-built hook, custom track
//   mixers made), resumes when paused; pause(); stop() resets the time to 0,
//   deactivates what control and activation tracks switched on, destroys the
//   graph and fires `stopped` (once: stopping a stopped player does nothing).
// - Each frame (game time, unscaled, or never in manual mode) the time moves by
//   dt * root speed and the tracks are evaluated. At the duration: Loop wraps,
//   Hold stays at the end still playing, None stops.
// - Setting `time` is a jump: the tracks are evaluated there at once (when
//   set inside a custom track's processFrame it takes effect at the next
//   evaluation). evaluate() evaluates at the current time.
// - Markers fire when crossed by the advance: forward t <= m < next, backward
//   next < m <= t, so a marker at a jump target fires on the next advance; a
//   loop wrap fires those up to and at the end, then those from 0. A jump
//   fires only the retroactive markers it skips. In manual mode setting the
//   time and evaluate() fire none. emitOnce markers fire once per graph.
//   Receivers are the components on the player's object deriving from
//   NotificationReceiver, then the `notified` event; the id is nameHash of
//   the marker name ("" when it has none).
// - Control tracks: the clip's object (a reference set with setReference, else
//   a path below the player's object, else an object of that name) is active
//   exactly while time is in [start, end). Activation tracks do the same for
//   the track's bound object. Animation tracks fire the clip's events on the
//   bound object (and write its curves) for the clip's local time.
// - Custom tracks are registered by type name (registerTrackType): a mixer is
//   made per track when the graph is built, with clip behaviours made from the
//   clips' shared template fields, and gets processFrame with each clip's
//   weight (linear ease-in/out) and local time. A clip behaviour deriving from
//   ClipBehaviour gets onBehaviourPlay when the time enters its clip (or the
//   player plays inside it), onBehaviourPause when it leaves (or the player
//   pauses or stops), and prepareFrame/processFrame while inside; mixers and
//   clip behaviours get graph start/stop.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimAssets.h"
#include "engine/core/Component.h"
#include "engine/lua/Callback.h"

namespace engine {

class TimelinePlayer;
class SceneObject;

struct Notification {
    int32_t id = 0;
    std::string name;
    double time = 0;
    bool retroactive = false;
    bool emitOnce = false;
    int track = -1;  // -1: the timeline's own marker track
    std::string type;                     // the marker's kind (MarkerDesc::type)
    std::vector<std::string> parameters;  // the marker's text parameters
    int index = -1;                       // the marker's position in its track's list
};

class NotificationReceiver {
public:
    virtual ~NotificationReceiver() = default;
    virtual void onNotify(TimelinePlayer& origin, const Notification& notification, const Value& context) = 0;
};

enum class PlayState { Stopped = 0, Paused = 1, Playing = 2 };
enum class Extrapolation { Hold = 0, Loop = 1, None = 2 };
enum class TimeUpdateMode { GameTime = 1, UnscaledGameTime = 2, Manual = 3 };

// One clip as a custom mixer sees it during processFrame.
struct ClipInput {
    const TimelineClipDesc* clip = nullptr;
    Object* behaviour = nullptr;  // made by the track type's clip factory (may be null)
    float weight = 0;             // 0 outside the clip
    double localTime = 0;
};

struct FrameInfo {
    double time = 0;
    double deltaTime = 0;
    float speed = 1;
    bool playing = false;
};

class TrackMixer {
public:
    virtual ~TrackMixer() = default;
    virtual void onGraphStart() {}
    virtual void onGraphStop() {}
    virtual void onPlay() {}
    virtual void onPause() {}
    virtual void prepareFrame(const FrameInfo& /*info*/) {}
    virtual void processFrame(const FrameInfo& info, Object* bound, const std::vector<ClipInput>& inputs) = 0;
};

// A custom clip's behaviour (made by the track type's clip factory).
class ClipBehaviour : public Object {
public:
    virtual void onGraphStart() {}
    virtual void onGraphStop() {}
    virtual void onBehaviourPlay(const FrameInfo& /*info*/) {}
    virtual void onBehaviourPause(const FrameInfo& /*info*/) {}
    virtual void prepareFrame(const FrameInfo& /*info*/) {}
    virtual void processFrame(const FrameInfo& /*info*/, Object* /*bound*/) {}
};

// Made per track of that type when a graph is built: (player, owner object,
// input count). Clip behaviours: (player, owner, clip template fields).
using MixerFactory = std::function<std::unique_ptr<TrackMixer>(TimelinePlayer&, SceneObject*, int inputs)>;
using ClipBehaviourFactory =
    std::function<std::unique_ptr<Object>(TimelinePlayer&, SceneObject*, const std::shared_ptr<Json>& fields)>;
void registerTrackType(std::string typeName, MixerFactory mixer, ClipBehaviourFactory clip = nullptr);

class TimelinePlayer : public Component {
public:
    TimelinePlayer() = default;
    TimelinePlayer(const TimelinePlayer& other);

    void setTimeline(std::shared_ptr<TimelineData> timeline);
    void setTimeline(TimelineAsset* timeline);
    const std::shared_ptr<TimelineData>& timeline() const { return timeline_; }

    bool playOnAwake = true;
    Extrapolation extrapolation = Extrapolation::None;
    TimeUpdateMode updateMode = TimeUpdateMode::GameTime;

    void play();
    void pause();
    void resume();
    void stop();
    PlayState state() const { return state_; }
    double time() const { return time_; }
    void setTime(double t);
    double duration() const { return timeline_ ? timeline_->duration : 0; }
    void evaluate();
    void rebuildGraph();
    bool graphValid() const { return graphBuilt_; }
    float rootSpeed() const { return speed_; }
    void setRootSpeed(float s) { speed_ = s; }

    // Outputs: one per track, plus the timeline's own marker track when it has markers.
    int outputCount() const;
    int outputTrack(int output) const;  // track index; -1 for the timeline's marker track
    Object* outputBinding(int output) const;
    std::vector<int> outputTracks() const;
    int trackIndex(std::string_view name) const;
    void setBinding(int track, Object* bound);
    void setBinding(std::string_view trackName, Object* bound);
    // Bindings by track name that come with the object (its template): each
    // a pair [track name, object]; a track bound at run time keeps that.
    void setTrackBindings(const ValueArray& pairs);
    Object* binding(int track) const;
    // Clips of a track (start and duration are writable through the timeline).
    std::vector<TimelineClipDesc>* clips(int track);
    // Objects control clips name (the clip's "object").
    void setReference(std::string name, SceneObject* obj);
    SceneObject* controlClipSource(int track, int clip) const;
    TrackMixer* mixer(int track) const;

    // Delivers a notification to the receivers now (custom mixers push markers so).
    void pushNotification(int output, const Notification& n, const Value& context = Value());
    // Markers of the timeline crossed forward from..to (t <= m < next), in time order.
    std::vector<Notification> markersBetween(double from, double to) const;

    lua::Event<TimelinePlayer*> played;
    lua::Event<TimelinePlayer*> paused;
    lua::Event<TimelinePlayer*> stopped;
    lua::Event<TimelinePlayer*> graphBuilt;
    lua::Event<TimelinePlayer*> graphDestroyed;
    // Every delivered notification (scripts): (player, name, time).
    lua::Event<TimelinePlayer*, std::string, double> notified;

    void step(double dt);
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;
    void afterClone(const CloneMap& map) override;

private:
    struct TrackRun {
        Ref<Object> bound;
        std::unique_ptr<TrackMixer> mixer;
        std::vector<std::unique_ptr<Object>> behaviours;  // per clip
        std::vector<char> inside;                          // per clip: its behaviour is playing
        std::vector<Ref<SceneObject>> switched;           // objects a control/activation clip turned on
    };
    void buildGraph();
    void destroyGraph();
    void evaluateAt(double t, double dt);
    void fireMarkers(double from, double to, bool closedEnd, bool onlyRetroactive);
    void deliver(const Notification& n, const Value& context);
    void setActiveTracked(TrackRun& run, size_t clip, SceneObject* obj, bool on);
    void deactivateAll();
    // Pauses every clip behaviour that is playing (player paused or stopped).
    void pauseBehaviours();
    std::vector<Notification> collect(double from, double to, bool closedEnd) const;

    std::shared_ptr<TimelineData> timeline_;
    std::vector<TrackRun> runs_;
    std::vector<TrackRun> retired_;  // graphs destroyed during an evaluation
    std::map<std::string, Ref<SceneObject>, std::less<>> references_;
    std::vector<Ref<Object>> pendingBindings_;
    std::vector<std::pair<std::string, Ref<Object>>> namedBindings_;
    PlayState state_ = PlayState::Stopped;
    double time_ = 0;
    float speed_ = 1;
    bool graphBuilt_ = false;
    bool evaluating_ = false;
    bool hasPendingTime_ = false;
    double pendingTime_ = 0;
    std::vector<std::string> firedOnce_;
};

}  // namespace engine
