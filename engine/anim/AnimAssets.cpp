/*
 * Turns JSON into the animation data the engine plays: clips, animator controllers, timelines and
 * skeletons. Registration hands the asset system one decoder per kind; each decoder parses the
 * payload text, runs the matching parse function on a fresh data object and wraps the result in an
 * asset that shares it. Controllers and timelines name clips by text, and a resolver passed down
 * from the decode context turns those names into shared clip data. A parse function reports
 * trouble by returning false with a message, and the half-filled object is then dropped. State and
 * transition references are checked and stored as indices, so a finished controller holds no
 * unknown names.
 */
#include "engine/anim/AnimAssets.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string_view>
#include <utility>

#include "engine/assets/AssetKinds.h"
#include "engine/core/MathUtil.h"

namespace engine {

// The clip's own wrap mode decides unless it is Default, in which case the caller's fallback does:
// Default with a fallback of Loop loops, while Once with the same fallback does not.
bool ClipData::loops(WrapMode fallback) const {
    const WrapMode m = wrap == WrapMode::Default ? fallback : wrap;
    return m == WrapMode::Loop || m == WrapMode::PingPong;
}

// Here and in the three constructors below, data must not be null. The base class is initialised
// before data_, so the name is read while data still holds the pointer, and the move comes after.
// Later changes to the name inside the data don't go through the constructor again, so it has to
// be final by now.
AnimationClip::AnimationClip(std::shared_ptr<ClipData> data) : Asset(data->name), data_(std::move(data)) {}
AnimatorController::AnimatorController(std::shared_ptr<ControllerData> data)
    : Asset(data->name), data_(std::move(data)) {}
TimelineAsset::TimelineAsset(std::shared_ptr<TimelineData> data) : Asset(data->name), data_(std::move(data)) {}
SkeletonData::SkeletonData(std::shared_ptr<SkeletonModel> data) : Asset(data->name), data_(std::move(data)) {}

// Gives the index of the first state with this name, or -1. The parser uses it to reject duplicate
// names and to turn names into the indices kept in defaultState and the transitions, so reordering
// or removing states afterwards would leave those pointing at the wrong ones.
int LayerDesc::findState(std::string_view n) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == n) return static_cast<int>(i);
    return -1;
}

// Accepts the hash of the bare state name or of "layer.state", so callers may use either form. If
// two states matched the same hash, the earlier one would win.
int LayerDesc::findState(int32_t hash) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].shortHash == hash || states[i].fullHash == hash) return static_cast<int>(i);
    return -1;
}

// The result points into the animations list itself and is null when nothing matches; adding or
// removing animations can invalidate it.
const SkeletonAnimDesc* SkeletonModel::find(std::string_view n) const {
    for (const auto& a : animations)
        if (a.name == n) return &a;
    return nullptr;
}

namespace {

bool isNumber(const Json& j) { return j.is_number(); }

// Reads a wrap mode given as a number or a text. A missing value succeeds and leaves out as it
// was, so the default of the caller's field stays in force; false means the value was present but
// not understood.
bool wrapFrom(const Json& j, WrapMode& out) {
    if (j.is_null()) return true;
    if (j.is_number_integer()) {
        const int v = j.get<int>();
        // The cast below would accept any integer, so the value is checked first: 2 passes, while
        // 3 is refused instead of becoming a mode no code handles by name.
        if (v == 0 || v == 1 || v == 2 || v == 4 || v == 8) {
            out = static_cast<WrapMode>(v);
            return true;
        }
        return false;
    }
    if (!j.is_string()) return false;
    const std::string s = j.get<std::string>();
    if (s == "Default") out = WrapMode::Default;
    else if (s == "Once" || s == "Clamp") out = WrapMode::Once;
    else if (s == "Loop") out = WrapMode::Loop;
    else if (s == "PingPong") out = WrapMode::PingPong;
    else if (s == "ClampForever") out = WrapMode::ClampForever;
    else return false;
    return true;
}

// Keeps the JSON type of an event argument. Integers are tested before general numbers because
// is_number() is true for both: 3 becomes an int64_t, 3.0 a double. Null, arrays and objects give
// an empty Value.
Value argumentOf(const Json& j) {
    if (j.is_boolean()) return Value(j.get<bool>());
    if (j.is_number_integer()) return Value(j.get<int64_t>());
    if (j.is_number()) return Value(j.get<double>());
    if (j.is_string()) return Value(j.get<std::string>());
    return Value();
}

// Shared by the timeline's own markers and those of its tracks. The text in at is put before each
// message to show the place, as in "tracks[1].markers[0]: negative marker time". Parameters are
// appended, so out should be freshly made.
bool parseMarker(const Json& m, MarkerDesc& out, std::string& error, const std::string& at) {
    if (!m.is_object() || !isNumber(jsonGet(m, "time"))) {
        error = at + ": a marker needs a numeric \"time\"";
        return false;
    }
    out.time = jsonGetDouble(m, "time");
    out.name = jsonGetString(m, "name");
    out.retroactive = jsonGetBool(m, "retroactive");
    out.emitOnce = jsonGetBool(m, "emitOnce");
    // The type may be left out, but a value of another JSON type is an error and is not quietly
    // ignored.
    if (auto& t = jsonGet(m, "type"); !t.is_null()) {
        if (!t.is_string()) {
            error = at + ": a marker's \"type\" must be a text";
            return false;
        }
        out.type = t.get<std::string>();
    }
    if (auto& p = jsonGet(m, "parameters"); !p.is_null()) {
        if (!p.is_array()) {
            error = at + ": a marker's \"parameters\" must be an array of texts";
            return false;
        }
        for (const auto& e : p) {
            if (!e.is_string()) {
                error = at + ": a marker's \"parameters\" must be an array of texts";
                return false;
            }
            out.parameters.push_back(e.get<std::string>());
        }
    }
    // Written as a negated comparison so that NaN, which fails every ordering test, is refused
    // along with negative times.
    if (!(out.time >= 0)) {
        error = at + ": negative marker time";
        return false;
    }
    return true;
}

}  // namespace

// Fills out from one JSON object. Events and curves are appended, so out should start without any;
// after a failure it may hold whatever was read up to that point.
bool parseClip(const Json& j, ClipData& out, std::string& error) {
    if (!j.is_object()) {
        error = "a clip must be an object";
        return false;
    }
    // A "name" in the JSON replaces the one already in out; without it the old name stays.
    if (auto& n = jsonGet(j, "name"); n.is_string()) out.name = n.get<std::string>();
    out.length = static_cast<float>(jsonGetDouble(j, "length", 1));
    out.frameRate = static_cast<float>(jsonGetDouble(j, "frameRate", 60));
    // A length of 0 is allowed. The negated test catches NaN, and isfinite catches infinity, which
    // can also arise when a large double is narrowed to float.
    if (!(out.length >= 0) || !std::isfinite(out.length)) {
        error = "clip length must be a finite number >= 0";
        return false;
    }
    if (!wrapFrom(jsonGet(j, "wrap"), out.wrap)) {
        error = "unknown wrap mode";
        return false;
    }
    // Events may be absent, but anything present that isn't an array is an error.
    const Json& events = jsonGet(j, "events");
    if (!events.is_null() && !events.is_array()) {
        error = "\"events\" must be an array";
        return false;
    }
    if (events.is_array()) {
        for (size_t i = 0; i < events.size(); ++i) {
            const Json& e = events[i];
            ClipEvent ev;
            // An event comes in one of two shapes. The short one is an array: [0.25, "Hit", 3]
            // gives time 0.25, method "Hit" and the integer argument 3, and the third entry may be
            // left out. The long one is an object with "time" and "method".
            if (e.is_array() && e.size() >= 2 && isNumber(e[0]) && e[1].is_string()) {
                ev.time = e[0].get<float>();
                ev.method = e[1].get<std::string>();
                if (e.size() > 2) ev.argument = argumentOf(e[2]);
            } else if (e.is_object() && isNumber(jsonGet(e, "time")) && jsonGet(e, "method").is_string()) {
                ev.time = static_cast<float>(jsonGetDouble(e, "time"));
                ev.method = jsonGetString(e, "method");
                // There is a single argument slot, and the keys are tried in this order, so the
                // last one present wins: with both "int" and "string" given, the text is kept.
                for (const char* k : {"int", "float", "string", "argument"})
                    if (auto& a = jsonGet(e, k); !a.is_null()) ev.argument = argumentOf(a);
            } else {
                error = "events[" + std::to_string(i) + "]: needs a time and a method name";
                return false;
            }
            out.events.push_back(std::move(ev));
        }
        // Events may be written in any order and are put in time order here. The sort is stable,
        // so events at the same time keep their written order: A at 0.5, B at 0.2, C at 0.5
        // becomes B, A, C.
        std::stable_sort(out.events.begin(), out.events.end(),
                         [](const ClipEvent& a, const ClipEvent& b) { return a.time < b.time; });
    }
    // Unlike events, a "curves" value that isn't an array is treated as if there were no curves.
    const Json& curves = jsonGet(j, "curves");
    if (curves.is_array()) {
        for (size_t i = 0; i < curves.size(); ++i) {
            const Json& c = curves[i];
            ClipCurve cc;
            cc.path = jsonGetString(c, "path");
            cc.component = jsonGetString(c, "component");
            cc.property = jsonGetString(c, "property");
            const Json& keys = jsonGet(c, "keys");
            // The path may be empty, but without a component and a property the curve has no
            // target. An empty key array passes.
            if (cc.component.empty() || cc.property.empty() || !keys.is_array()) {
                error = "curves[" + std::to_string(i) + "]: needs component, property and keys";
                return false;
            }
            std::vector<CurveKey> ks;
            for (const Json& k : keys) {
                if (!k.is_array() || k.size() < 2 || !isNumber(k[0]) || !isNumber(k[1])) {
                    error = "curves[" + std::to_string(i) + "]: a key is [time, value, in, out]";
                    return false;
                }
                // Time and value are required; the tangents start at 0 and are replaced by the
                // third and fourth entries when those are numbers. So [0, 1] is a key with value 1
                // at time 0 and flat tangents on both sides.
                CurveKey key{k[0].get<float>(), k[1].get<float>(), 0, 0};
                if (k.size() > 2 && isNumber(k[2])) key.inTangent = k[2].get<float>();
                if (k.size() > 3 && isNumber(k[3])) key.outTangent = k[3].get<float>();
                ks.push_back(key);
            }
            cc.curve = Curve(std::move(ks));
            out.curves.push_back(std::move(cc));
        }
    }
    return true;
}

// Reads in dependency order: parameters first, because conditions name them, then per layer its
// states, the default state and the transitions, which name states. Parameters, clips and layers
// are appended to out, so it should be freshly made. The resolver may be empty; states that name a
// clip then need a length of their own.
bool parseController(const Json& j, ControllerData& out, const ClipResolver& resolve, std::string& error) {
    if (!j.is_object()) {
        error = "a controller must be an object";
        return false;
    }
    if (auto& n = jsonGet(j, "name"); n.is_string()) out.name = n.get<std::string>();
    // When the value isn't an array, an empty one takes its place and the loop does nothing. The
    // conditional produces a temporary Json, which the range-for keeps alive until the loop ends;
    // the same pattern serves the other optional lists below.
    for (const Json& p : jsonGet(j, "parameters").is_array() ? jsonGet(j, "parameters") : Json::array()) {
        ParamDesc d;
        d.name = jsonGetString(p, "name");
        const std::string type = jsonGetString(p, "type");
        if (d.name.empty()) {
            error = "a parameter needs a name";
            return false;
        }
        if (type == "Trigger") d.type = ParamType::Trigger;
        else if (type == "Bool") d.type = ParamType::Bool;
        else if (type == "Int") d.type = ParamType::Int;
        else if (type == "Float") d.type = ParamType::Float;
        else {
            error = "parameter '" + d.name + "': unknown type '" + type + "'";
            return false;
        }
        const Json& def = jsonGet(p, "default");
        // One double holds the default of every parameter type: true becomes 1, false 0, a number
        // is taken as it is, and anything else, including a missing default, is 0.
        d.defaultValue = def.is_boolean() ? (def.get<bool>() ? 1 : 0) : (def.is_number() ? def.get<double>() : 0);
        d.hash = nameHash(d.name);
        out.parameters.push_back(std::move(d));
    }
    const Json& layers = jsonGet(j, "layers");
    if (!layers.is_array() || layers.empty()) {
        error = "a controller needs at least one layer";
        return false;
    }
    // Collects each clip once, however many states use it, and skips states without one. Clips are
    // compared by pointer, so two separate objects with equal contents both stay in the list.
    auto addClip = [&](const std::shared_ptr<ClipData>& c) {
        if (c && std::find(out.clips.begin(), out.clips.end(), c) == out.clips.end()) out.clips.push_back(c);
    };
    for (const Json& l : layers) {
        LayerDesc layer;
        // The fallback name counts the layers already stored: the first is "Base Layer", the
        // second "Layer 1". The name has to be settled before the states are read, because it goes
        // into their full hashes.
        layer.name = jsonGetString(l, "name", out.layers.empty() ? "Base Layer" : "Layer " + std::to_string(out.layers.size()));
        const Json& weight = jsonGet(l, "weight");
        if (!weight.is_null()) {
            if (!weight.is_number() || !(weight.get<double>() >= 0 && weight.get<double>() <= 1)) {
                error = "layer '" + layer.name + "': weight must be a number from 0 to 1";
                return false;
            }
            // The first layer gets full weight whatever the JSON says, though a bad value there
            // has already been refused. For later layers the given weight counts, and without one
            // the field keeps its initial value.
            layer.weight = out.layers.empty() ? 1.0f : weight.get<float>();
        }
        const std::string blending = jsonGetString(l, "blending", "Override");
        if (blending == "Additive")
            layer.blending = LayerBlending::Additive;
        else if (blending != "Override") {
            error = "layer '" + layer.name + "': unknown blending '" + blending + "'";
            return false;
        }
        const Json& states = jsonGet(l, "states");
        if (!states.is_array() || states.empty()) {
            error = "layer '" + layer.name + "' has no states";
            return false;
        }
        for (const Json& s : states) {
            StateDesc st;
            st.name = jsonGetString(s, "name");
            // Names must be unique within the layer because transitions and the default state
            // refer to them by name, and a lookup stops at the first match. The same name may
            // appear again in another layer.
            if (st.name.empty() || layer.findState(std::string_view(st.name)) >= 0) {
                error = "layer '" + layer.name + "': a state needs a unique name";
                return false;
            }
            st.tag = jsonGetString(s, "tag");
            st.shortHash = nameHash(st.name);
            // Joins layer and state with a dot, so a state "Idle" in "Base Layer" hashes "Base
            // Layer.Idle". This keeps states of the same name in different layers apart, which
            // shortHash can't do.
            st.fullHash = nameHash(layer.name + "." + st.name);
            st.tagHash = nameHash(st.tag);
            st.speed = static_cast<float>(jsonGetDouble(s, "speed", 1));
            const std::string clipName = jsonGetString(s, "clip");
            if (!clipName.empty() && resolve) st.clip = resolve(clipName);
            // A clip that can't be found is tolerated if the state gives a numeric "length": the
            // state then runs without a clip for that time. With neither, there is nothing to take
            // a length from and parsing stops.
            if (!clipName.empty() && !st.clip && !jsonGet(s, "length").is_number()) {
                error = "state '" + st.name + "': clip '" + clipName + "' not found";
                return false;
            }
            // A resolved clip decides the length even if the state also gives one: a clip of 0.8
            // with "length": 2 yields 0.8. A state with neither lasts 1.
            st.length = st.clip ? st.clip->length : static_cast<float>(jsonGetDouble(s, "length", 1));
            const Json& loop = jsonGet(s, "loop");
            // An explicit true or false overrides the clip's wrap mode. Without it the clip
            // decides, and a state with no clip doesn't loop.
            st.loop = loop.is_boolean() ? loop.get<bool>() : (st.clip ? st.clip->loops() : false);
            for (const Json& b : jsonGet(s, "behaviours").is_array() ? jsonGet(s, "behaviours") : Json::array()) {
                BehaviourDesc bd;
                bd.type = jsonGetString(b, "type");
                bd.fields = jsonGet(b, "fields");
                if (bd.type.empty()) {
                    error = "state '" + st.name + "': a behaviour needs a type";
                    return false;
                }
                st.behaviours.push_back(std::move(bd));
            }
            addClip(st.clip);
            layer.states.push_back(std::move(st));
        }
        // Without "defaultState" the first state is taken. Reading states[0] relies on the check
        // above that the list isn't empty.
        const std::string def = jsonGetString(l, "defaultState", layer.states[0].name);
        layer.defaultState = layer.findState(std::string_view(def));
        if (layer.defaultState < 0) {
            error = "layer '" + layer.name + "': default state '" + def + "' not found";
            return false;
        }
        for (const Json& t : jsonGet(l, "transitions").is_array() ? jsonGet(l, "transitions") : Json::array()) {
            TransitionDesc td;
            const std::string from = jsonGetString(t, "from", "Any");
            const std::string to = jsonGetString(t, "to");
            // From -1 marks a transition that can leave any state, which is also what a missing
            // "from" means. Since a failed lookup returns -1 too, the check below compares the
            // text as well; otherwise a misspelt source would turn into an any-state transition.
            // "Any" is therefore reserved: a state of that name can't be picked as a source.
            td.from = from == "Any" ? -1 : layer.findState(std::string_view(from));
            td.to = layer.findState(std::string_view(to));
            if ((from != "Any" && td.from < 0) || td.to < 0) {
                error = "layer '" + layer.name + "': transition " + from + " -> " + to + " names an unknown state";
                return false;
            }
            const Json& exit = jsonGet(t, "exitTime");
            // Kept apart from the value because 0 is a valid exit time and must not be confused
            // with having none.
            td.hasExitTime = exit.is_number();
            td.exitTime = td.hasExitTime ? exit.get<float>() : 0;
            td.duration = static_cast<float>(jsonGetDouble(t, "duration", 0));
            td.offset = static_cast<float>(jsonGetDouble(t, "offset", 0));
            const std::string source = jsonGetString(t, "interruption", "None");
            // Two vocabularies are accepted for the same modes: "Source" equals "Current" and
            // "Destination" equals "Next", also in the combined forms. The match is exact,
            // including upper and lower case.
            static constexpr std::pair<std::string_view, Interruption> kSources[] = {
                {"None", Interruption::None},
                {"Current", Interruption::Current},
                {"Source", Interruption::Current},
                {"Next", Interruption::Next},
                {"Destination", Interruption::Next},
                {"CurrentThenNext", Interruption::CurrentThenNext},
                {"SourceThenDestination", Interruption::CurrentThenNext},
                {"NextThenCurrent", Interruption::NextThenCurrent},
                {"DestinationThenSource", Interruption::NextThenCurrent}};
            const auto found = std::find_if(std::begin(kSources), std::end(kSources),
                                            [&](const auto& k) { return k.first == source; });
            if (found == std::end(kSources)) {
                error = "transition " + from + " -> " + to + ": unknown interruption '" + source + "'";
                return false;
            }
            td.interruption = found->second;
            for (const Json& c : jsonGet(t, "conditions").is_array() ? jsonGet(t, "conditions") : Json::array()) {
                Condition cd;
                cd.parameter = jsonGetString(c, "parameter");
                const std::string mode = jsonGetString(c, "mode", "If");
                cd.threshold = static_cast<float>(jsonGetDouble(c, "threshold", 0));
                if (mode == "If") cd.mode = ConditionMode::If;
                else if (mode == "IfNot") cd.mode = ConditionMode::IfNot;
                else if (mode == "Greater") cd.mode = ConditionMode::Greater;
                else if (mode == "Less") cd.mode = ConditionMode::Less;
                else if (mode == "Equals") cd.mode = ConditionMode::Equals;
                else if (mode == "NotEqual") cd.mode = ConditionMode::NotEqual;
                else {
                    error = "transition " + from + " -> " + to + ": unknown condition mode '" + mode + "'";
                    return false;
                }
                // A condition on an undeclared parameter is refused here, at load time. The search
                // sees the full list because all parameters were read before the first layer.
                const bool known = std::any_of(out.parameters.begin(), out.parameters.end(),
                                               [&](const ParamDesc& p) { return p.name == cd.parameter; });
                if (!known) {
                    error = "transition " + from + " -> " + to + ": unknown parameter '" + cd.parameter + "'";
                    return false;
                }
                td.conditions.push_back(std::move(cd));
            }
            // With neither an exit time nor a condition, nothing would say when the transition
            // should happen, so it is refused.
            if (!td.hasExitTime && td.conditions.empty()) {
                error = "transition " + from + " -> " + to + " needs an exit time or a condition";
                return false;
            }
            layer.transitions.push_back(std::move(td));
        }
        out.layers.push_back(std::move(layer));
    }
    return true;
}

// Fills a fresh out with the timeline's own markers and its tracks, while following the latest
// moment seen so that a duration can be derived at the end. Markers and tracks are appended.
bool parseTimeline(const Json& j, TimelineData& out, const ClipResolver& resolve, std::string& error) {
    if (!j.is_object()) {
        error = "a timeline must be an object";
        return false;
    }
    if (auto& n = jsonGet(j, "name"); n.is_string()) out.name = n.get<std::string>();
    // Raised by every marker and clip end read below, muted tracks included. Starting at 0 gives
    // an empty timeline a duration of 0.
    double latest = 0;
    const Json& markers = jsonGet(j, "markers");
    if (markers.is_array())
        for (size_t i = 0; i < markers.size(); ++i) {
            MarkerDesc m;
            if (!parseMarker(markers[i], m, error, "markers[" + std::to_string(i) + "]")) return false;
            latest = std::max(latest, m.time);
            out.markers.push_back(std::move(m));
        }
    const Json& tracks = jsonGet(j, "tracks");
    if (!tracks.is_null() && !tracks.is_array()) {
        error = "\"tracks\" must be an array";
        return false;
    }
    for (size_t ti = 0; tracks.is_array() && ti < tracks.size(); ++ti) {
        const Json& t = tracks[ti];
        const std::string at = "tracks[" + std::to_string(ti) + "]";
        TrackDesc td;
        td.name = jsonGetString(t, "name");
        td.type = jsonGetString(t, "type");
        td.muted = jsonGetBool(t, "muted");
        if (td.type.empty()) {
            error = at + ": a track needs a type";
            return false;
        }
        for (const Json& c : jsonGet(t, "clips").is_array() ? jsonGet(t, "clips") : Json::array()) {
            TimelineClipDesc cd;
            cd.name = jsonGetString(c, "name");
            cd.start = jsonGetDouble(c, "start");
            cd.duration = jsonGetDouble(c, "duration");
            cd.easeIn = jsonGetDouble(c, "easeIn");
            cd.easeOut = jsonGetDouble(c, "easeOut");
            cd.object = jsonGetString(c, "object");
            // The sum is tested as well as the parts, because two finite values can overflow
            // together: 1e308 + 1e308 is infinite and would spoil the derived duration.
            if (!(cd.start >= 0) || !(cd.duration >= 0) || !std::isfinite(cd.start + cd.duration)) {
                error = at + ": clip '" + cd.name + "' needs start >= 0 and duration >= 0";
                return false;
            }
            const std::string clip = jsonGetString(c, "clip");
            if (!clip.empty()) {
                // Stricter than a controller state: a named clip has to resolve, even though the
                // entry has its own duration. An entry that names no clip is fine and keeps a null
                // one.
                cd.clip = resolve ? resolve(clip) : nullptr;
                if (!cd.clip) {
                    error = at + ": clip '" + clip + "' not found";
                    return false;
                }
            }
            // Fields is left pointing at a JSON object in every case, an empty one if the input
            // had none or another type, so readers needn't test for null. It is a copy and
            // outlives the parsed document.
            cd.fields = std::make_shared<Json>(jsonGet(c, "fields").is_object() ? jsonGet(c, "fields") : Json::object());
            latest = std::max(latest, cd.end());
            td.clips.push_back(std::move(cd));
        }
        const Json& tm = jsonGet(t, "markers");
        for (size_t i = 0; tm.is_array() && i < tm.size(); ++i) {
            MarkerDesc m;
            if (!parseMarker(tm[i], m, error, at + ".markers[" + std::to_string(i) + "]")) return false;
            latest = std::max(latest, m.time);
            td.markers.push_back(std::move(m));
        }
        // Sorted by time with ties in written order, as the timeline's own markers are further
        // down. This has to come before the track is moved into out.
        std::stable_sort(td.markers.begin(), td.markers.end(),
                         [](const MarkerDesc& a, const MarkerDesc& b) { return a.time < b.time; });
        out.tracks.push_back(std::move(td));
    }
    std::stable_sort(out.markers.begin(), out.markers.end(),
                     [](const MarkerDesc& a, const MarkerDesc& b) { return a.time < b.time; });
    const Json& d = jsonGet(j, "duration");
    // A given duration wins even when it is shorter than the content: with markers at 1 and 2.5,
    // no "duration" gives 2.5, while "duration": 2 gives 2.
    out.duration = d.is_number() ? d.get<double>() : latest;
    if (!(out.duration >= 0)) {
        error = "timeline duration must be >= 0";
        return false;
    }
    return true;
}

// Reads names, timings and events; skins and bones are kept as plain names. Animations are
// appended to out, and their names aren't checked for duplicates, so find() returns the first of
// two equal ones.
bool parseSkeleton(const Json& j, SkeletonModel& out, std::string& error) {
    if (!j.is_object()) {
        error = "skeleton data must be an object";
        return false;
    }
    if (auto& n = jsonGet(j, "name"); n.is_string()) out.name = n.get<std::string>();
    out.defaultMix = static_cast<float>(jsonGetDouble(j, "defaultMix", 0));
    for (const Json& a : jsonGet(j, "animations").is_array() ? jsonGet(j, "animations") : Json::array()) {
        SkeletonAnimDesc d;
        d.name = jsonGetString(a, "name");
        d.duration = static_cast<float>(jsonGetDouble(a, "duration"));
        if (d.name.empty() || !(d.duration >= 0)) {
            error = "an animation needs a name and a duration >= 0";
            return false;
        }
        for (const Json& e : jsonGet(a, "events").is_array() ? jsonGet(a, "events") : Json::array())
            d.events.push_back({static_cast<float>(jsonGetDouble(e, "time")), jsonGetString(e, "name")});
        // Puts events in time order, with simultaneous ones left as written.
        std::stable_sort(d.events.begin(), d.events.end(),
                         [](const SkeletonEventDesc& x, const SkeletonEventDesc& y) { return x.time < y.time; });
        out.animations.push_back(std::move(d));
    }
    for (const Json& s : jsonGet(j, "skins").is_array() ? jsonGet(j, "skins") : Json::array())
        if (s.is_string()) out.skins.push_back(s.get<std::string>());
    // Entries that aren't texts were skipped above, so the list can be empty even if "skins" was
    // given. This leaves at least one skin name for users of the model.
    if (out.skins.empty()) out.skins.push_back("default");
    for (const Json& b : jsonGet(j, "bones").is_array() ? jsonGet(j, "bones") : Json::array())
        if (b.is_string()) out.bones.push_back(b.get<std::string>());
    return true;
}

namespace {

// Adapts fn, which works on parsed JSON, to the decoder signature of the asset system. The
// returned closure holds its own copy of fn, so it can outlive the registration call.
template <class Fn>
assets::Decoder jsonDecoder(Fn fn) {
    return [fn](const std::string& name, std::span<const uint8_t> payload, const assets::DecodeContext& ctx,
                std::string& error) -> AssetPtr {
        // The payload is viewed as text without copying and needs no terminating zero, since the
        // length is passed along.
        auto parsed = parseJson(std::string_view(reinterpret_cast<const char*>(payload.data()), payload.size()));
        if (!parsed) {
            error = parsed.error();
            return nullptr;
        }
        // Looks a clip up through the decode context. The cast gives null for an asset of another
        // kind, so a name that belongs to, say, a timeline is reported as a clip not found. The
        // lambda refers to ctx, so fn must not keep the resolver after it returns.
        ClipResolver resolve = [&ctx](std::string_view clip) -> std::shared_ptr<ClipData> {
            if (!ctx.resolve) return nullptr;
            auto a = std::dynamic_pointer_cast<AnimationClip>(ctx.resolve(clip));
            return a ? a->data() : nullptr;
        };
        AssetPtr out = fn(name, parsed.value(), resolve, error);
        // Makes sure that a null result comes with a message, even if fn gave none.
        if (!out && error.empty()) error = "bad fixture";
        return out;
    };
}

}  // namespace

// The flag makes repeated calls harmless: the four kinds are registered on the first one and later
// calls return at once.
void registerAnimAssetKinds() {
    static bool done = false;
    if (done) return;
    done = true;
    assets::registerKind("AnimationClip", jsonDecoder([](const std::string& name, const Json& j, const ClipResolver&,
                                                         std::string& error) -> AssetPtr {
        auto d = std::make_shared<ClipData>();
        d->name = name;
        if (!parseClip(j, *d, error)) return nullptr;
        // Set again because parseClip replaces the name when the JSON carries one. The name the
        // asset was requested under must win, and it has to be in place before the asset is built,
        // as the constructor reads it.
        d->name = name;
        return std::make_shared<AnimationClip>(d);
    }));
    assets::registerKind("AnimatorController", jsonDecoder([](const std::string& name, const Json& j,
                                                              const ClipResolver& r, std::string& error) -> AssetPtr {
        auto d = std::make_shared<ControllerData>();
        if (!parseController(j, *d, r, error)) return nullptr;
        // Overrides any name from the JSON, as for clips; the timeline and skeleton decoders below
        // do the same.
        d->name = name;
        return std::make_shared<AnimatorController>(d);
    }));
    assets::registerKind("Timeline", jsonDecoder([](const std::string& name, const Json& j, const ClipResolver& r,
                                                    std::string& error) -> AssetPtr {
        auto d = std::make_shared<TimelineData>();
        if (!parseTimeline(j, *d, r, error)) return nullptr;
        d->name = name;
        return std::make_shared<TimelineAsset>(d);
    }));
    assets::registerKind("SkeletonData", jsonDecoder([](const std::string& name, const Json& j, const ClipResolver&,
                                                        std::string& error) -> AssetPtr {
        auto d = std::make_shared<SkeletonModel>();
        if (!parseSkeleton(j, *d, error)) return nullptr;
        d->name = name;
        return std::make_shared<SkeletonData>(d);
    }));
}

}  // namespace engine
