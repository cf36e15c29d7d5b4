/*
 * Runs a layered state machine over shared controller data and writes the resulting curve values
 * to the scene object. The controller holds the fixed description, while layers_, params_ and
 * behaviours_ hold this instance's state under the same indexes, so they must be rebuilt whenever
 * the controller changes. update steps each layer in turn: it advances the clocks, calls the state
 * behaviours, finishes or interrupts a fade or picks a transition, and finally mixes the curves of
 * all layers. Behaviours and clip events may call back into the animator or destroy it, so
 * references into layers_ are taken again and a self reference is tested after such calls.
 */
#include "engine/anim/StateAnimator.h"

#include <algorithm>

#include "engine/anim/AnimSystem.h"
#include "engine/core/Log.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Task.h"
#include "engine/core/Time.h"

namespace engine {

// Accepts the short state name as well as the full path, since either hash may match.
bool AnimatorStateInfo::isName(std::string_view n) const {
    const int32_t h = nameHash(n);
    return h == shortNameHash || h == fullPathHash;
}

bool AnimatorStateInfo::isTag(std::string_view t) const { return nameHash(t) == tagHash; }

// The copy shares the controller but gets its own behaviours and a fresh runtime: parameter
// values, layer weights and the playing states are not carried over.
StateAnimator::StateAnimator(const StateAnimator& o) : Component(o), speed(o.speed), updateMode(o.updateMode) {
    setController(o.controller_);
}

// Behaviours and runtime are both rebuilt because enter, exit and updateState index them by the
// new controller's layers and states. The rest values belong to the old setup and go too.
void StateAnimator::setController(std::shared_ptr<ControllerData> controller) {
    controller_ = std::move(controller);
    rest_.clear();
    buildBehaviours();
    resetRuntime();
}

void StateAnimator::setController(AnimatorController* controller) {
    setController(controller ? controller->data() : nullptr);
}

std::vector<std::shared_ptr<ClipData>> StateAnimator::clips() const {
    return controller_ ? controller_->clips : std::vector<std::shared_ptr<ClipData>>{};
}

// Builds behaviours_ as [layer][state][behaviour]. A state without behaviours still gets an empty
// list, otherwise the lists after it would shift and answer for the wrong states.
void StateAnimator::buildBehaviours() {
    behaviours_.clear();
    if (!controller_) return;
    for (const auto& layer : controller_->layers) {
        auto& l = behaviours_.emplace_back();
        for (const auto& st : layer.states) {
            auto& list = l.emplace_back();
            for (const auto& bd : st.behaviours) {
                std::unique_ptr<Object> made = reg::create(bd.type);
                auto* b = dynamic_cast<StateBehaviour*>(made.get());
                // On failure the created object is still owned by made and is freed there. Only a
                // successful cast hands ownership over to own.
                if (!b) {
                    ENGINE_LOG_ERROR("StateAnimator: state '{}': '{}' is not a state behaviour type", st.name, bd.type);
                    continue;
                }
                made.release();
                std::unique_ptr<StateBehaviour> own(b);
                if (bd.fields.is_object()) {
                    for (auto it = bd.fields.begin(); it != bd.fields.end(); ++it) {
                        const Json& v = it.value();
                        // The integer test must come before the general number test, which also
                        // accepts integers and would turn 3 into 3.0. Arrays, objects and null
                        // become an empty Value.
                        Value val = v.is_boolean() ? Value(v.get<bool>())
                                    : v.is_number_integer() ? Value(v.get<int64_t>())
                                    : v.is_number() ? Value(v.get<double>())
                                    : v.is_string() ? Value(v.get<std::string>())
                                                    : Value();
                        // A field that cannot be set is logged and left, and the behaviour keeps
                        // its other fields.
                        try {
                            reg::setField(*own, it.key(), val);
                        } catch (const std::exception& e) {
                            ENGINE_LOG_ERROR("StateAnimator: behaviour '{}' field '{}': {}", bd.type, it.key(), e.what());
                        }
                    }
                }
                list.push_back(std::move(own));
            }
        }
    }
}

std::vector<StateBehaviour*> StateAnimator::behaviours() const {
    std::vector<StateBehaviour*> out;
    for (const auto& layer : behaviours_)
        for (const auto& state : layer)
            for (const auto& b : state) out.push_back(b.get());
    return out;
}

// Puts each layer back in its default state and each parameter at its default. The states count as
// not yet entered, so the next update calls their enter behaviours; nothing is called here for the
// states being left.
void StateAnimator::resetRuntime() {
    layers_.clear();
    params_.clear();
    if (!controller_) return;
    for (const auto& l : controller_->layers) {
        LayerRun r;
        r.current = l.defaultState;
        r.weight = l.weight;
        layers_.push_back(r);
    }
    // A trigger starts unset whatever default the controller gives it.
    for (const auto& p : controller_->parameters) params_.push_back({p.type == ParamType::Trigger ? 0 : p.defaultValue});
}

// Also forgets the stored rest values, which onDisable keeps. The behaviour objects stay the same.
void StateAnimator::rebind() {
    rest_.clear();
    resetRuntime();
}

// ---------------------------------------------------------------- parameters

StateAnimator::ParamRun* StateAnimator::param(std::string_view name, ParamType type, const char* what) {
    // Shares the const lookup; dropping const is fine because this overload is called on a
    // non-const animator.
    return const_cast<ParamRun*>(std::as_const(*this).param(name, type, what));
}

// Finds a parameter by name and returns the runtime value at the same index. An unknown name or
// another type is logged under the caller's name in what and gives null, so setters do nothing and
// getters return false or 0.
const StateAnimator::ParamRun* StateAnimator::param(std::string_view name, ParamType type, const char* what) const {
    if (controller_)
        for (size_t i = 0; i < controller_->parameters.size() && i < params_.size(); ++i) {
            const ParamDesc& p = controller_->parameters[i];
            if (p.name != name) continue;
            if (p.type != type) {
                ENGINE_LOG_ERROR("StateAnimator '{}': {}: parameter '{}' has another type", this->name(), what, name);
                return nullptr;
            }
            return &params_[i];
        }
    ENGINE_LOG_ERROR("StateAnimator '{}': {}: parameter '{}' does not exist", this->name(), what, name);
    return nullptr;
}

StateAnimator::ParamRun* StateAnimator::param(int32_t hash, ParamType type, const char* what) {
    // The hash only finds the name; the lookup by name then does the type check.
    if (controller_)
        for (size_t i = 0; i < controller_->parameters.size() && i < params_.size(); ++i)
            if (controller_->parameters[i].hash == hash) return param(controller_->parameters[i].name, type, what);
    ENGINE_LOG_ERROR("StateAnimator '{}': {}: no parameter with hash {}", this->name(), what, hash);
    return nullptr;
}

bool StateAnimator::hasParameter(std::string_view name) const {
    if (!controller_) return false;
    return std::any_of(controller_->parameters.begin(), controller_->parameters.end(),
                       [&](const ParamDesc& p) { return p.name == name; });
}

// A trigger set while the object is inactive or the component disabled is dropped instead of
// waiting to fire later. The other setters and resetTrigger have no such condition.
bool StateAnimator::acceptsTriggers() const {
    return sceneObject() && sceneObject()->activeInHierarchy() && enabled();
}

void StateAnimator::setTrigger(std::string_view name) {
    // The lookup comes first, so a wrong name is logged even when the trigger would be dropped.
    if (ParamRun* p = param(name, ParamType::Trigger, "SetTrigger"); p && acceptsTriggers()) p->value = 1;
}
void StateAnimator::setTrigger(int32_t hash) {
    if (ParamRun* p = param(hash, ParamType::Trigger, "SetTrigger"); p && acceptsTriggers()) p->value = 1;
}
void StateAnimator::resetTrigger(std::string_view name) {
    if (ParamRun* p = param(name, ParamType::Trigger, "ResetTrigger")) p->value = 0;
}
void StateAnimator::resetTrigger(int32_t hash) {
    if (ParamRun* p = param(hash, ParamType::Trigger, "ResetTrigger")) p->value = 0;
}
void StateAnimator::setBool(std::string_view name, bool v) {
    if (ParamRun* p = param(name, ParamType::Bool, "SetBool")) p->value = v ? 1 : 0;
}
void StateAnimator::setBool(int32_t hash, bool v) {
    if (ParamRun* p = param(hash, ParamType::Bool, "SetBool")) p->value = v ? 1 : 0;
}
bool StateAnimator::getBool(std::string_view name) const {
    const ParamRun* p = param(name, ParamType::Bool, "GetBool");
    return p && p->value != 0;
}
void StateAnimator::setInteger(std::string_view name, int v) {
    if (ParamRun* p = param(name, ParamType::Int, "SetInteger")) p->value = v;
}
void StateAnimator::setInteger(int32_t hash, int v) {
    if (ParamRun* p = param(hash, ParamType::Int, "SetInteger")) p->value = v;
}
int StateAnimator::getInteger(std::string_view name) const {
    const ParamRun* p = param(name, ParamType::Int, "GetInteger");
    return p ? static_cast<int>(p->value) : 0;
}
void StateAnimator::setFloat(std::string_view name, float v) {
    if (ParamRun* p = param(name, ParamType::Float, "SetFloat")) p->value = v;
}
void StateAnimator::setFloat(int32_t hash, float v) {
    if (ParamRun* p = param(hash, ParamType::Float, "SetFloat")) p->value = v;
}
float StateAnimator::getFloat(std::string_view name) const {
    const ParamRun* p = param(name, ParamType::Float, "GetFloat");
    return p ? static_cast<float>(p->value) : 0;
}

// ---------------------------------------------------------------- states

int StateAnimator::layerCount() const { return static_cast<int>(layers_.size()); }

std::string StateAnimator::layerName(int layer) const {
    if (!controller_ || layer < 0 || layer >= layerCount()) return {};
    return controller_->layers[static_cast<size_t>(layer)].name;
}

int StateAnimator::layerIndex(std::string_view name) const {
    for (int i = 0; i < layerCount(); ++i)
        if (controller_->layers[static_cast<size_t>(i)].name == name) return i;
    return -1;
}

void StateAnimator::setLayerWeight(int layer, float weight) {
    // Layer 0 has a fixed weight of 1 and cannot be changed. A NaN or infinite weight is ignored,
    // since clamp would let NaN through into the mix.
    if (layer <= 0 || layer >= layerCount() || !std::isfinite(weight)) return;
    layers_[static_cast<size_t>(layer)].weight = std::clamp(weight, 0.0f, 1.0f);
}

float StateAnimator::layerWeight(int layer) const {
    if (layer < 0 || layer >= layerCount()) return 0;
    return layer == 0 ? 1.0f : layers_[static_cast<size_t>(layer)].weight;
}

// Resolves a state and writes back the layer it was found on. A negative layer searches them all
// and takes the first match. An empty name means search by hash, which is why callers taking a
// name reject an empty one first.
bool StateAnimator::locate(std::string_view name, int32_t hash, int& layer, int& state, const char* what) const {
    if (!controller_) {
        ENGINE_LOG_ERROR("StateAnimator '{}': {} without a controller", this->name(), what);
        return false;
    }
    if (layer >= layerCount()) {
        ENGINE_LOG_ERROR("StateAnimator '{}': {}: no layer {}", this->name(), what, layer);
        return false;
    }
    const int first = layer < 0 ? 0 : layer, last = layer < 0 ? layerCount() - 1 : layer;
    for (int l = first; l <= last; ++l) {
        const LayerDesc& d = controller_->layers[static_cast<size_t>(l)];
        const int s = name.empty() ? d.findState(hash) : d.findState(name);
        if (s >= 0) {
            layer = l;
            state = s;
            return true;
        }
    }
    if (name.empty())
        ENGINE_LOG_ERROR("StateAnimator '{}': {}: no state with hash {}", this->name(), what, hash);
    else
        ENGINE_LOG_ERROR("StateAnimator '{}': {}: state '{}' could not be found", this->name(), what, name);
    return false;
}

bool StateAnimator::play(std::string_view state, int layer, float t) {
    int s = -1;
    if (state.empty() || !locate(state, 0, layer, s, "Play")) {
        if (state.empty()) ENGINE_LOG_ERROR("StateAnimator '{}': Play with an empty state name", name());
        return false;
    }
    return doPlay(layer, s, t);
}

bool StateAnimator::play(int32_t hash, int layer, float t) {
    int s = -1;
    if (!locate({}, hash, layer, s, "Play")) return false;
    return doPlay(layer, s, t);
}

bool StateAnimator::crossFade(std::string_view state, float seconds, int layer, float t) {
    int s = -1;
    if (state.empty() || !locate(state, 0, layer, s, "CrossFade")) {
        if (state.empty()) ENGINE_LOG_ERROR("StateAnimator '{}': CrossFade with an empty state name", name());
        return false;
    }
    return doCrossFade(layer, s, seconds, t);
}

bool StateAnimator::crossFade(int32_t hash, float seconds, int layer, float t) {
    int s = -1;
    if (!locate({}, hash, layer, s, "CrossFade")) return false;
    return doCrossFade(layer, s, seconds, t);
}

// Switches a layer to a state without a fade. A non-finite t means no start time was asked for:
// the state then starts at 0, but if it is already playing alone it simply goes on. A finite t
// restarts it even then.
bool StateAnimator::doPlay(int layer, int state, float t) {
    LayerRun& r = layers_[static_cast<size_t>(layer)];
    const bool given = std::isfinite(t);
    if (r.current == state && r.next < 0 && !given) return true;
    Ref<StateAnimator> self(this);
    // During a fade both states have been entered, so both are exited. On a layer that hasn't been
    // entered yet no behaviour is called here; the first update enters whatever state is current
    // by then.
    if (r.entered) {
        if (r.next >= 0) exit(layer, r.next);
        if (!self) return false;
        exit(layer, r.current);
        if (!self) return false;
    }
    r.next = -1;
    r.fadeTransition = -1;
    r.current = state;
    r.norm = given ? t : 0;
    if (r.entered) enter(layer, state);
    return true;
}

bool StateAnimator::doCrossFade(int layer, int state, float seconds, float t, int transition) {
    // Written as a negation so that a NaN duration also takes the direct switch. A missing time
    // becomes 0 here, so this path restarts a state that is already playing.
    if (!(seconds > 0)) return doPlay(layer, state, std::isfinite(t) ? t : 0);
    LayerRun& r = layers_[static_cast<size_t>(layer)];
    Ref<StateAnimator> self(this);
    if (r.next >= 0) {
        // A fade already running: its target becomes the source.
        if (r.entered) exit(layer, r.current);
        if (!self) return false;
        r.current = r.next;
        r.norm = r.nextNorm;
        r.next = -1;
    }
    // The wanted state may just have become the source, in which case it is already playing and no
    // new fade is needed.
    if (r.current == state && !std::isfinite(t)) return true;
    r.next = state;
    r.nextNorm = std::isfinite(t) ? t : 0;
    r.fadeElapsed = 0;
    r.fadeDuration = seconds;
    // Remembers which controller transition began the fade, because interrupt takes its rule from
    // that transition.
    r.fadeTransition = transition;
    if (r.entered) enter(layer, state);
    return true;
}

// Builds the description handed to behaviours and callers. An index out of range gives a default
// one instead of an error.
AnimatorStateInfo StateAnimator::info(int layer, int state, double norm) const {
    AnimatorStateInfo i;
    if (!controller_ || layer < 0 || layer >= layerCount()) return i;
    const LayerDesc& l = controller_->layers[static_cast<size_t>(layer)];
    if (state < 0 || state >= static_cast<int>(l.states.size())) return i;
    const StateDesc& s = l.states[static_cast<size_t>(state)];
    i.shortNameHash = s.shortHash;
    i.fullPathHash = s.fullHash;
    i.tagHash = s.tagHash;
    i.length = s.length;
    i.normalizedTime = static_cast<float>(norm);
    i.speed = s.speed;
    i.speedMultiplier = speed;
    i.loop = s.loop;
    i.name = s.name;
    return i;
}

AnimatorStateInfo StateAnimator::currentStateInfo(int layer) const {
    if (layer < 0 || layer >= layerCount()) return {};
    const LayerRun& r = layers_[static_cast<size_t>(layer)];
    return info(layer, r.current, r.norm);
}

AnimatorStateInfo StateAnimator::nextStateInfo(int layer) const {
    if (layer < 0 || layer >= layerCount()) return {};
    const LayerRun& r = layers_[static_cast<size_t>(layer)];
    return r.next >= 0 ? info(layer, r.next, r.nextNorm) : AnimatorStateInfo{};
}

bool StateAnimator::isInTransition(int layer) const {
    return layer >= 0 && layer < layerCount() && layers_[static_cast<size_t>(layer)].next >= 0;
}

// ---------------------------------------------------------------- stepping

void StateAnimator::enter(int layer, int state) {
    const LayerRun& r = layers_[static_cast<size_t>(layer)];
    // During a fade the two states have separate clocks, so the time is taken from the one this
    // state runs on. Callers therefore set the layer's fields before calling enter.
    const AnimatorStateInfo i = info(layer, state, state == r.next ? r.nextNorm : r.norm);
    Ref<StateAnimator> self(this);
    for (auto& b : behaviours_[static_cast<size_t>(layer)][static_cast<size_t>(state)]) {
        if (!self) return;
        b->onStateEnter(*this, i, layer);
    }
}

void StateAnimator::exit(int layer, int state) {
    const LayerRun& r = layers_[static_cast<size_t>(layer)];
    // Callers exit a state before they change the layer's fields; after that the time read here
    // would belong to another state.
    const AnimatorStateInfo i = info(layer, state, state == r.next ? r.nextNorm : r.norm);
    Ref<StateAnimator> self(this);
    for (auto& b : behaviours_[static_cast<size_t>(layer)][static_cast<size_t>(state)]) {
        if (!self) return;
        b->onStateExit(*this, i, layer);
    }
}

void StateAnimator::updateState(int layer, int state) {
    const LayerRun& r = layers_[static_cast<size_t>(layer)];
    const AnimatorStateInfo i = info(layer, state, state == r.next ? r.nextNorm : r.norm);
    Ref<StateAnimator> self(this);
    for (auto& b : behaviours_[static_cast<size_t>(layer)][static_cast<size_t>(state)]) {
        if (!self) return;
        b->onStateUpdate(*this, i, layer);
    }
}

// Moves a state's normalized time and fires the clip events it passes. One unit is one full run:
// with length 2, dt 0.5 and a state speed of 2, norm grows by 0.5. It keeps counting beyond 1, so
// whole loops and exit times above 1 can be told apart.
void StateAnimator::advance(int layer, int state, double& norm, float dt) {
    const StateDesc& s = controller_->layers[static_cast<size_t>(layer)].states[static_cast<size_t>(state)];
    const double rate = static_cast<double>(dt) * speed * s.speed;
    const double before = norm;
    if (s.length > 0)
        norm += rate / s.length;
    else if (rate > 0)
        norm = std::max(norm, 1.0);
    if (!s.loop && norm < 0) norm = 0;
    if (s.clip && sceneObject() && norm != before) {
        const double len = s.length;
        double from = before * len, to = norm * len;
        // Events work in seconds. A non-looping state that has passed its end gives from equal to
        // to after the clamp, so its events are not fired again while it holds.
        if (!s.loop) {
            from = std::clamp(from, 0.0, len);
            to = std::clamp(to, 0.0, len);
        }
        if (from != to) anim::fireEvents(*s.clip, *sceneObject(), from, to, s.loop);
    }
    // A looping state running backwards wraps into the loop before.
    if (s.loop && norm < 0) norm -= std::floor(norm);
}

// All conditions must hold, so a transition without conditions passes and is limited only by its
// exit time.
bool StateAnimator::conditionsHold(const TransitionDesc& t) const {
    for (const Condition& c : t.conditions) {
        double v = 0;
        bool found = false;
        for (size_t i = 0; i < controller_->parameters.size(); ++i)
            if (controller_->parameters[i].name == c.parameter) {
                v = params_[i].value;
                found = true;
                break;
            }
        // A condition on an unknown parameter blocks the transition, whatever its mode.
        if (!found) return false;
        switch (c.mode) {
            case ConditionMode::If: if (v == 0) return false; break;
            case ConditionMode::IfNot: if (v != 0) return false; break;
            case ConditionMode::Greater: if (!(v > c.threshold)) return false; break;
            case ConditionMode::Less: if (!(v < c.threshold)) return false; break;
            case ConditionMode::Equals: if (v != static_cast<double>(c.threshold)) return false; break;
            case ConditionMode::NotEqual: if (v == static_cast<double>(c.threshold)) return false; break;
        }
    }
    return true;
}

// Clears each trigger named in the transition's conditions, so one setTrigger drives one
// transition. Layers are stepped in order, so a trigger used on a lower layer is already gone for
// those above.
void StateAnimator::consumeTriggers(const TransitionDesc& t) {
    for (const Condition& c : t.conditions)
        for (size_t i = 0; i < controller_->parameters.size(); ++i)
            if (controller_->parameters[i].name == c.parameter && controller_->parameters[i].type == ParamType::Trigger)
                params_[i].value = 0;
}

bool StateAnimator::exitTimeReached(const StateDesc& st, const TransitionDesc& t, double before, double after) const {
    if (!t.hasExitTime) return true;
    const double e = t.exitTime;
    // In a looping state an exit time below 1 is met once per loop, in the step that crosses it.
    // With exit time 0.75, going from 1.7 to 1.8 changes the floor from 0 to 1 and passes; going
    // from 1.8 to 1.9 does not, and the transition waits for the next loop.
    if (st.loop && e < 1) return after >= e && std::floor(after - e) != std::floor(before - e);
    return after >= e;
}

void StateAnimator::fire(int layer, const TransitionDesc& t, int index) {
    // Triggers are cleared before the switch, so one that a behaviour sets again during exit or
    // enter is kept.
    consumeTriggers(t);
    if (t.duration > 0)
        doCrossFade(layer, t.to, t.duration, t.offset, index);
    else
        doPlay(layer, t.to, t.offset);
}

// Looks for a transition that may replace the running fade and starts it. The before and after
// times are those of this step for the two fading states, needed for the exit time test. Returns
// true when a transition was taken, even if the animator was destroyed on the way.
bool StateAnimator::interrupt(int l, double before, double after, double nextBefore, double nextAfter) {
    const LayerDesc& desc = controller_->layers[static_cast<size_t>(l)];
    LayerRun& r = layers_[static_cast<size_t>(l)];
    // Only a fade begun by a controller transition has an interruption rule; others run to their
    // end.
    if (r.fadeTransition < 0 || r.fadeTransition >= static_cast<int>(desc.transitions.size())) return false;
    const Interruption mode = desc.transitions[static_cast<size_t>(r.fadeTransition)].interruption;
    if (mode == Interruption::None) return false;
    const bool currentFirst = mode == Interruption::Current || mode == Interruption::CurrentThenNext;
    const bool both = mode == Interruption::CurrentThenNext || mode == Interruption::NextThenCurrent;
    // The states whose outgoing transitions are tried, in order of preference. The second one
    // counts only in the modes that name both.
    const int sources[2] = {currentFirst ? r.current : r.next, currentFirst ? r.next : r.current};
    for (int k = 0; k < (both ? 2 : 1); ++k) {
        const int source = sources[k];
        const bool fromCurrent = source == r.current;
        const StateDesc& st = desc.states[static_cast<size_t>(source)];
        for (size_t i = 0; i < desc.transitions.size(); ++i) {
            const TransitionDesc& t = desc.transitions[i];
            // Transitions from any state have from -1 and match no source, so they don't interrupt
            // a fade.
            if (t.from != source || static_cast<int>(i) == r.fadeTransition || t.to == source) continue;
            if (fromCurrent && t.to == r.next) continue;  // already on its way there
            if (!conditionsHold(t)) continue;
            if (!exitTimeReached(st, t, fromCurrent ? before : nextBefore, fromCurrent ? after : nextAfter)) continue;
            consumeTriggers(t);
            Ref<StateAnimator> self(this);
            // The state left behind is exited; the source goes on as the current state.
            exit(l, fromCurrent ? r.next : r.current);
            if (!self) return true;
            LayerRun& run = layers_[static_cast<size_t>(l)];
            // If the target was the source of the new transition, it takes over as current
            // together with its clock. Otherwise the current state just goes on and only the
            // target is replaced.
            if (!fromCurrent) {
                run.current = run.next;
                run.norm = run.nextNorm;
            }
            run.next = -1;
            run.fadeTransition = -1;
            // The fade is set up here and not through doCrossFade, which would always make the old
            // target the new source.
            if (t.duration > 0) {
                run.next = t.to;
                run.nextNorm = t.offset;
                run.fadeElapsed = 0;
                run.fadeDuration = t.duration;
                run.fadeTransition = static_cast<int>(i);
                enter(l, t.to);
            } else {
                doPlay(l, t.to, t.offset);
            }
            return true;
        }
    }
    return false;
}

void StateAnimator::update(float dt) {
    // A behaviour that calls update from inside a step is ignored; without this the layers would
    // be stepped again halfway through.
    if (!controller_ || stepping_) return;
    stepping_ = true;
    ScopeGuard guard([this] { stepping_ = false; });
    Ref<StateAnimator> self(this);
    for (int l = 0; l < layerCount() && self; ++l) {
        const LayerDesc& desc = controller_->layers[static_cast<size_t>(l)];
        LayerRun* r = &layers_[static_cast<size_t>(l)];
        // Entering waits for the first update, so a play made before then changes the starting
        // state without any exit call.
        if (!r->entered) {
            r->entered = true;
            enter(l, r->current);
            if (!self) return;
            r = &layers_[static_cast<size_t>(l)];
        }
        // Kept to notice below whether a behaviour or clip event has switched states during this
        // step.
        const int current = r->current;
        const double before = r->norm;
        advance(l, current, r->norm, dt);
        if (!self) return;
        r = &layers_[static_cast<size_t>(l)];
        const double after = r->norm;
        const int next = r->next;
        double nextBefore = 0, nextAfter = 0;
        if (r->next >= 0) {
            nextBefore = r->nextNorm;
            advance(l, r->next, r->nextNorm, dt);
            if (!self) return;
            r = &layers_[static_cast<size_t>(l)];
            nextAfter = r->nextNorm;
            // The fade follows the animator's speed but not the states' own. The absolute value
            // lets it finish when playing backwards; at speed 0 it stands still.
            r->fadeElapsed += std::fabs(dt * speed);
        }
        updateState(l, r->current);
        if (!self) return;
        r = &layers_[static_cast<size_t>(l)];
        if (r->next >= 0) {
            updateState(l, r->next);
            if (!self) return;
            r = &layers_[static_cast<size_t>(l)];
            if (r->next >= 0 && r->fadeElapsed >= r->fadeDuration) {
                // The target was entered when the fade began, so at the end only the old state is
                // exited and the target moves over with its time.
                exit(l, r->current);
                if (!self) return;
                r = &layers_[static_cast<size_t>(l)];
                r->current = r->next;
                r->norm = r->nextNorm;
                r->next = -1;
                r->fadeTransition = -1;
            } else if (r->current == current && r->next == next) {
                interrupt(l, before, after, nextBefore, nextAfter);
                if (!self) return;
            }
            // No ordinary transition is tried in a step that had a fade, not even when the fade
            // has just ended.
            continue;
        }
        if (r->current != current) continue;  // a behaviour switched the state
        const StateDesc& st = desc.states[static_cast<size_t>(current)];
        int fired = -1;
        // The first pass tries transitions from any state, the second those of the current state,
        // so the former win. Within a pass the first match in controller order is taken. A
        // transition from any state back to the current one is skipped, as it would restart the
        // state whenever its conditions hold.
        for (int pass = 0; pass < 2 && fired < 0; ++pass) {
            for (size_t i = 0; i < desc.transitions.size(); ++i) {
                const TransitionDesc& t = desc.transitions[i];
                if (pass == 0 ? t.from != -1 : t.from != current) continue;
                if (pass == 0 && t.to == current) continue;
                if (!conditionsHold(t) || !exitTimeReached(st, t, before, after)) continue;
                fired = static_cast<int>(i);
                break;
            }
        }
        if (fired >= 0) fire(l, desc.transitions[static_cast<size_t>(fired)], fired);
    }
    if (self) applyCurves();
}

// ---------------------------------------------------------------- curves

void StateAnimator::applyCurves() {
    // Samples the clips of each layer, mixes them from the bottom layer up and writes the results
    // once at the end. mix carries the value of each field from one layer to the next.
    SceneObject* obj = sceneObject();
    if (!obj) return;
    anim::CurveMix mix(rest_);
    std::vector<anim::CurveSample> cur, nxt;
    for (int l = 0; l < layerCount(); ++l) {
        const LayerDesc& desc = controller_->layers[static_cast<size_t>(l)];
        const LayerRun& r = layers_[static_cast<size_t>(l)];
        const double w = layerWeight(l);
        // A layer without weight would change nothing and is not sampled.
        if (l > 0 && !(w > 0)) continue;
        auto samples = [&](int state, double norm, std::vector<anim::CurveSample>& into) -> const ClipData* {
            into.clear();
            const StateDesc& s = desc.states[static_cast<size_t>(state)];
            if (!s.clip) return nullptr;
            // Normalized time becomes seconds here. A state without a clip leaves its list empty
            // and so drives no field.
            anim::evaluateCurves(*s.clip, *obj, norm * s.length, s.loop, into);
            return s.clip.get();
        };
        const ClipData* curClip = samples(r.current, r.norm, cur);
        const ClipData* nextClip = r.next >= 0 ? samples(r.next, r.nextNorm, nxt) : nullptr;
        if (r.next < 0) nxt.clear();
        // Share of the next state: 0 at the start of the fade, 1 at its end, and 0 without a fade.
        const double fw = r.next >= 0 && r.fadeDuration > 0 ? std::clamp(r.fadeElapsed / r.fadeDuration, 0.0, 1.0) : 0;
        // Every driven field of this layer once: from the current state, then those only the next one drives.
        std::vector<std::pair<const anim::CurveSample*, const anim::CurveSample*>> keys;
        // keys holds pointers into cur and nxt, so neither list may change until the loop below is
        // done.
        for (const auto& c : cur) keys.push_back({&c, nullptr});
        for (const auto& n : nxt) {
            // A field is the same if component and property both match; it must be mixed once as a
            // pair, not written once by each state.
            auto k = std::find_if(keys.begin(), keys.end(), [&](const auto& p) {
                return p.first && p.first->component == n.component && p.first->curve->property == n.curve->property;
            });
            if (k != keys.end())
                k->second = &n;
            else
                keys.push_back({nullptr, &n});
        }
        for (const auto& [c, n] : keys) {
            const anim::CurveSample& any = c ? *c : *n;
            const double base = mix.below(any);
            double v;
            // Additive layers add the distance from the reference value, and a state that doesn't
            // drive the field adds 0. With base 10, weight 0.5, dc 4, dn 0 and fw 0.25 the result
            // is 10 + 0.5 * 3 = 11.5. Layer 0 has nothing to add to and takes the other branch.
            if (desc.blending == LayerBlending::Additive && l > 0) {
                const double dc = c ? c->value - c->reference : 0, dn = n ? n->value - n->reference : 0;
                v = base + w * (dc + (dn - dc) * fw);
            } else {
                // A state that doesn't drive the field stands in with the base value, so the field
                // eases in or out during the fade. With base 0, no current sample, vn 8 and fw
                // 0.25, lv is 2, and a weight of 0.5 gives 1.
                const double vc = c ? c->value : base, vn = n ? n->value : base;
                const double lv = r.next >= 0 ? vc + (vn - vc) * fw : vc;
                v = base + (lv - base) * w;
            }
            mix.put(any, c ? curClip : nextClip, v);
        }
    }
    mix.write(*this);
}

void StateAnimator::onEnable() {
    anim::join(anim::PlayerKind::Animator, this, [](Component* c) {
        auto* a = static_cast<StateAnimator*>(c);
        // The clock is chosen at each step, so updateMode can be changed while the animator is
        // enabled.
        a->update(a->updateMode == AnimatorUpdateMode::UnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
    });
}

void StateAnimator::onDisable() {
    anim::leave(this);
    // States, parameters and layer weights return to their defaults without exit calls, and
    // enabling again enters the default states anew. The rest values are kept.
    resetRuntime();
}

}  // namespace engine
