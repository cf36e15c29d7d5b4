#pragma once
// Shared by the animation players: the animation phase (EngineHost
// Phase::Animation runs clip players, then animators, skeleton players and
// timeline players, each in the order they were enabled), clip events and clip
// curves.
//
// Clip events call methods registered as messages (reg::message) on the
// animated object, by name, with the event's argument (none when nil). They
// fire when the clip time crosses them: forward from..to fires from <= t < to,
// backward to < t <= from; an event at the clip's end fires when the end is
// reached. A looping clip fires each event once per loop; a long step crosses
// at most kMaxLoopsPerStep loops.
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimAssets.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {

class SceneObject;

namespace anim {

inline constexpr int kMaxLoopsPerStep = 64;

// Fires the events of `clip` crossed between clip times `from` and `to`
// (unwrapped seconds: a looping clip's time goes past its length).
void fireEvents(const ClipData& clip, SceneObject& target, double from, double to, bool looping);
// Writes the clip's curves at clip time `t` (wrapped as the clip loops) into the
// registered fields of the target's components. Missing paths, components or
// fields are skipped.
void sampleCurves(const ClipData& clip, SceneObject& target, double t, bool looping);

// One curve of a clip resolved on a target: the component it drives, its value
// at the sampled time and at the clip's start (the additive reference).
struct CurveSample {
    Component* component;
    const ClipCurve* curve;
    double value;
    double reference;
};
// The values sampleCurves would write, without writing them.
void evaluateCurves(const ClipData& clip, SceneObject& target, double t, bool looping, std::vector<CurveSample>& out);
// Writes one sampled value (failures logged with the clip's name).
void writeCurve(const ClipData& clip, Component& component, const ClipCurve& curve, double value);

// The value a driven field had before a player first drove it: what a layer
// blends from where no lower layer drives the field. Kept by the player.
class RestValues {
public:
    double of(Component& component, const std::string& property);
    void clear() { values_.clear(); }

private:
    struct Entry {
        Ref<Component> component;
        std::string property;
        double value;
    };
    std::vector<Entry> values_;
};

// One evaluation's curve values, layered bottom up: each layer reads the value
// below (or the rest value) and puts its own; write() then sets every field
// once, stopping when `owner` dies on the way.
class CurveMix {
public:
    explicit CurveMix(RestValues& rest) : rest_(rest) {}
    double below(const CurveSample& s);
    void put(const CurveSample& s, const ClipData* clip, double value);
    void write(const Component& owner);

private:
    struct Out {
        Component* component;
        const ClipCurve* curve;
        const ClipData* clip;
        double value;
    };
    Out* find(const CurveSample& s);
    RestValues& rest_;
    std::vector<Out> out_;
};

// Players join the phase while enabled.
enum class PlayerKind { Clip = 0, Animator = 1, Skeleton = 2, Timeline = 3 };
void join(PlayerKind kind, Component* player, void (*tick)(Component*));
void leave(Component* player);
void attachToHost();

}  // namespace anim
}  // namespace engine
