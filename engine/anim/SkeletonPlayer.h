#pragma once
// SkeletonPlayer: the skeletal-animation player's state (scene and UI
// renderers share it). Nothing is drawn; tracks, entries, times and events
// behave as the animation runtime's.
//
// - Each track has a current entry and a queue. setAnimation replaces the
//   current entry at once (the old one ends: `end` event); addAnimation queues
//   an entry that starts at the previous entry's end (for a looping one, the
//   end of the loop in progress when it becomes due) plus its delay, and
//   cross-fades from the previous one over the data's default mix (shared by
//   every player of that data), after which the previous one ends.
// - An entry's time advances by dt * player time scale * entry time scale;
//   `complete` fires at every loop end (and at the end of a non-looping one,
//   which then holds its last frame), `start` when an entry becomes current,
//   `event` for the animation's events crossed (once per loop).
// - Empty animations (setEmptyAnimation/addEmptyAnimation) fade a track out.
// - Freeze stops time; re-enabling the renderer restarts the current entries
//   from their first frame.
// - Unknown animation names log an error and change nothing.
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/anim/AnimAssets.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Vector.h"
#include "engine/lua/Callback.h"

namespace engine {

struct SkeletonEntry {
    std::string animation;  // "" for an empty animation
    bool loop = false;
    float delay = 0;
    float duration = 0;
    float trackTime = 0;
    float timeScale = 1;
    float mixDuration = 0;
    float mixTime = 0;
    int track = 0;
    float dueAt = -1;  // queued: the previous entry's track time at which this one starts
    bool isEmpty() const { return animation.empty(); }
    // Completed loops plus the fraction of the current one.
    float animationTime() const;
};

using SkeletonEntryPtr = std::shared_ptr<SkeletonEntry>;

class SkeletonPlayer : public Component {
public:
    SkeletonPlayer() = default;
    SkeletonPlayer(const SkeletonPlayer& other);

    void setSkeletonData(std::shared_ptr<SkeletonModel> data);
    void setSkeletonData(SkeletonData* data);
    const std::shared_ptr<SkeletonModel>& skeletonData() const { return data_; }

    SkeletonEntryPtr setAnimation(int track, std::string_view name, bool loop);
    SkeletonEntryPtr addAnimation(int track, std::string_view name, bool loop, float delay);
    SkeletonEntryPtr setEmptyAnimation(int track, float mixDuration);
    SkeletonEntryPtr addEmptyAnimation(int track, float mixDuration, float delay);
    void clearTrack(int track);
    void clearTracks();
    SkeletonEntryPtr current(int track) const;
    // The entry fading out on the track, or null.
    SkeletonEntryPtr mixingFrom(int track) const;
    size_t queued(int track) const;
    void setToSetupPose();

    float timeScale = 1;
    bool freeze = false;
    Color tint{1, 1, 1, 1};
    std::string skin = "default";
    bool setSkin(std::string_view name);
    // Bone positions are state only (setup pose: zero).
    Vector2 bonePosition(std::string_view bone) const;
    void setBonePosition(std::string_view bone, Vector2 p);
    // Mesh bookkeeping: bumped by every update and by rebuildNow.
    int meshVersion() const { return meshVersion_; }
    void rebuildNow() { ++meshVersion_; }

    lua::Event<int, std::string> started;    // track, animation
    lua::Event<int, std::string> completed;  // track, animation
    lua::Event<int, std::string> ended;      // track, animation
    lua::Event<int, std::string, std::string> eventFired;  // track, animation, event

    void step(float dt);
    void onEnable() override;
    void onDisable() override;

private:
    struct Track {
        SkeletonEntryPtr current;
        SkeletonEntryPtr from;
        std::vector<SkeletonEntryPtr> queue;
    };
    Track& trackAt(int track);
    SkeletonEntryPtr make(int track, std::string_view name, bool loop, const char* what);
    void begin(Track& t, SkeletonEntryPtr e, bool mix);
    SkeletonEntryPtr enqueue(SkeletonEntryPtr e, float delay);
    void finish(const SkeletonEntryPtr& e);
    void advanceEntry(SkeletonEntry& e, float dt, bool fire);
    bool due(const Track& t) const;

    std::shared_ptr<SkeletonModel> data_;
    std::vector<Track> tracks_;
    std::unordered_map<std::string, Vector2> bones_;
    int meshVersion_ = 0;
};

// The UI renderer of a skeleton: the same state as the scene renderer, its own
// type so that code telling the two apart (freeze on the UI, time scale in the
// scene) can match it exactly.
class UiSkeletonPlayer : public SkeletonPlayer {};

}  // namespace engine
