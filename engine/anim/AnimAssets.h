#pragma once
// Animation assets: clips, animator controllers, timelines and skeleton data.
// Each asset shares its description (a *Data struct) with the players using it,
// so a player keeps working after the asset's bundle is unloaded.
//
// Fixture format (".asset.json", {"type": kind, ...}):
//   AnimationClip   {"length": s, "wrap": "Once|Loop|PingPong|ClampForever",
//                    "events": [{"time", "method", "int"|"float"|"string"}] (or
//                    [time, method, argument] triples),
//                    "curves": [{"path", "component", "property",
//                                "keys": [[t, v, in, out], ...]}]}
//   AnimatorController {"parameters": [{"name", "type": "Trigger|Bool|Int|Float", "default"}],
//                    "layers": [{"name", "defaultState", "weight" (0..1, default 1),
//                      "blending": "Override|Additive",
//                      "states": [{"name", "tag", "clip", "length", "speed", "loop",
//                                  "behaviours": [{"type": registry name, "fields": {...}}]}],
//                      "transitions": [{"from": state | "Any", "to", "exitTime",
//                                  "duration", "offset", "interruption":
//                                  "None|Current|Next|CurrentThenNext|NextThenCurrent",
//                                  "conditions": [{"parameter", "mode": "If|IfNot|Greater|Less|Equals|NotEqual",
//                                                  "threshold"}]}]}]}
//   Timeline        {"duration", "markers": [marker...],
//                    "tracks": [{"name", "type": "Control|Activation|Animation|Marker|<custom>",
//                                "muted", "clips": [{"name", "start", "duration", "easeIn", "easeOut",
//                                                    "object", "clip", "fields": {...}}],
//                                "markers": [{"time", "name", "retroactive", "emitOnce",
//                                             "type", "parameters": [texts]}]}]}
//   SkeletonData    {"animations": [{"name", "duration", "events": [{"time", "name"}]}],
//                    "skins": [names], "bones": [names], "defaultMix"}
// Bad fixtures fail with one error naming the file and what is wrong.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/Curve.h"
#include "engine/assets/Asset.h"
#include "engine/core/Value.h"
#include "engine/text/Json.h"

namespace engine {

// How a clip runs past its end. Default defers to the player's own mode.
enum class WrapMode { Default = 0, Once = 1, Loop = 2, PingPong = 4, ClampForever = 8 };

struct ClipEvent {
    float time = 0;
    std::string method;
    Value argument;  // nil, int, float, string or an object
};

struct ClipCurve {
    std::string path;       // child path below the animated object ("" = itself)
    std::string component;  // registered component type
    std::string property;   // registered (serialized) field or property
    Curve curve;
};

struct ClipData {
    std::string name;
    float length = 1;
    float frameRate = 60;
    WrapMode wrap = WrapMode::Default;
    std::vector<ClipEvent> events;  // by time
    std::vector<ClipCurve> curves;
    bool loops(WrapMode fallback = WrapMode::Once) const;
};

class AnimationClip : public Asset {
public:
    explicit AnimationClip(std::shared_ptr<ClipData> data);
    std::string_view typeName() const override { return "AnimationClip"; }
    const std::shared_ptr<ClipData>& data() const { return data_; }
    float length() const { return data_->length; }

private:
    std::shared_ptr<ClipData> data_;
};

enum class ParamType { Float = 1, Int = 3, Bool = 4, Trigger = 9 };
enum class ConditionMode { If = 1, IfNot = 2, Greater = 3, Less = 4, Equals = 6, NotEqual = 7 };

struct ParamDesc {
    std::string name;
    int32_t hash = 0;
    ParamType type = ParamType::Float;
    double defaultValue = 0;
};

struct Condition {
    std::string parameter;
    ConditionMode mode = ConditionMode::If;
    float threshold = 0;
};

// What may interrupt a running transition: none, transitions out of its
// current (source) state, out of its next (target) state, or both in an order.
enum class Interruption { None = 0, Current = 1, Next = 2, CurrentThenNext = 3, NextThenCurrent = 4 };
// How a layer's values meet those below it.
enum class LayerBlending { Override = 0, Additive = 1 };

struct TransitionDesc {
    Interruption interruption = Interruption::None;
    int from = -1;  // state index; -1 = any state
    int to = 0;
    bool hasExitTime = false;
    float exitTime = 0;   // normalized
    float duration = 0;   // seconds
    float offset = 0;     // normalized start time in the target
    std::vector<Condition> conditions;
};

struct BehaviourDesc {
    std::string type;
    Json fields;
};

struct StateDesc {
    std::string name;
    std::string tag;
    int32_t shortHash = 0, fullHash = 0, tagHash = 0;
    std::shared_ptr<ClipData> clip;  // may be empty
    float length = 1;
    float speed = 1;
    bool loop = false;
    std::vector<BehaviourDesc> behaviours;
};

struct LayerDesc {
    std::string name = "Base Layer";
    int defaultState = 0;
    float weight = 1;  // the base layer always weighs 1
    LayerBlending blending = LayerBlending::Override;
    std::vector<StateDesc> states;
    std::vector<TransitionDesc> transitions;
    int findState(std::string_view name) const;
    int findState(int32_t hash) const;  // short or full path hash
};

struct ControllerData {
    std::string name;
    std::vector<ParamDesc> parameters;
    std::vector<LayerDesc> layers;
    std::vector<std::shared_ptr<ClipData>> clips;  // every clip the states use, once
};

class AnimatorController : public Asset {
public:
    explicit AnimatorController(std::shared_ptr<ControllerData> data);
    std::string_view typeName() const override { return "AnimatorController"; }
    const std::shared_ptr<ControllerData>& data() const { return data_; }

private:
    std::shared_ptr<ControllerData> data_;
};

struct MarkerDesc {
    double time = 0;
    std::string name;
    bool retroactive = false;
    bool emitOnce = false;
    std::string type;                     // the marker's kind ("" for a plain marker)
    std::vector<std::string> parameters;  // its text parameters, in order
};

struct TimelineClipDesc {
    std::string name;
    double start = 0, duration = 0;
    double easeIn = 0, easeOut = 0;
    std::string object;  // control/activation: the object's path or reference name
    std::shared_ptr<ClipData> clip;  // animation tracks
    // The clip's template fields, shared by every player of the timeline (and
    // writable: a behaviour's template is one object).
    std::shared_ptr<Json> fields;
    double end() const { return start + duration; }
};

struct TrackDesc {
    std::string name;
    std::string type;
    bool muted = false;
    std::vector<TimelineClipDesc> clips;
    std::vector<MarkerDesc> markers;
};

struct TimelineData {
    std::string name;
    double duration = 0;  // explicit, or the latest clip end / marker
    std::vector<TrackDesc> tracks;
    std::vector<MarkerDesc> markers;  // the timeline's own marker track
};

class TimelineAsset : public Asset {
public:
    explicit TimelineAsset(std::shared_ptr<TimelineData> data);
    std::string_view typeName() const override { return "Timeline"; }
    const std::shared_ptr<TimelineData>& data() const { return data_; }
    // The description's clips are writable (start and duration).
    TimelineData& edit() { return *data_; }

private:
    std::shared_ptr<TimelineData> data_;
};

struct SkeletonEventDesc {
    float time = 0;
    std::string name;
};

struct SkeletonAnimDesc {
    std::string name;
    float duration = 0;
    std::vector<SkeletonEventDesc> events;
};

// Shared by every player of the data: changing defaultMix changes them all.
struct SkeletonModel {
    std::string name;
    std::vector<SkeletonAnimDesc> animations;
    std::vector<std::string> skins;
    std::vector<std::string> bones;
    float defaultMix = 0;
    const SkeletonAnimDesc* find(std::string_view name) const;
};

class SkeletonData : public Asset {
public:
    explicit SkeletonData(std::shared_ptr<SkeletonModel> data);
    std::string_view typeName() const override { return "SkeletonData"; }
    const std::shared_ptr<SkeletonModel>& data() const { return data_; }

private:
    std::shared_ptr<SkeletonModel> data_;
};

// Parsers (false with `error` set). `resolveClip` finds clips named by
// controllers and timelines (may be empty: the name then stays unresolved and
// the state uses its own "length").
using ClipResolver = std::function<std::shared_ptr<ClipData>(std::string_view name)>;
bool parseClip(const Json& j, ClipData& out, std::string& error);
bool parseController(const Json& j, ControllerData& out, const ClipResolver& resolve, std::string& error);
bool parseTimeline(const Json& j, TimelineData& out, const ClipResolver& resolve, std::string& error);
bool parseSkeleton(const Json& j, SkeletonModel& out, std::string& error);

// Registers the four kinds with the asset decoders (idempotent).
void registerAnimAssetKinds();

}  // namespace engine
