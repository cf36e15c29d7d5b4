#pragma once
// StateAnimator: a state machine over a controller description (AnimAssets.h).
//
// Each frame (animation phase, game time or unscaled): per layer the current
// state's normalized time advances by dt * animator speed * state speed /
// length (a looping state's normalized time counts loops: 2.5 is half-way
// through the third); a non-looping state keeps counting past 1 with its pose
// held at the end, and running backwards holds at 0. Its clip events fire,
// behaviours get onStateUpdate, then transitions are checked: any-state ones
// first, then the current state's, in description order; the first whose
// conditions all hold and whose exit time is reached fires. An exit time below
// 1 on a looping state is reached each time the loop passes it; otherwise once
// the normalized time is at or past it. A trigger is consumed by the
// transition it fires. A transition of 0 s switches at once (exit, then
// enter); a longer one makes the target the next state (enter at once) until
// the fade ends, then the current one (exit of the old state then). Any-state
// transitions into the current state are skipped.
//
// play(state) switches at once (no restart when it is already the current
// state and no time is given); crossFade(state, s) starts a fade from the
// current state, so play then crossFade in one go fades from the played state.
// Unknown states and parameters log an error and change nothing.
//
// Layers: each layer runs its own state machine; their clip curves are
// written once per step, base layer first: a layer's value is its current
// state's, blended towards the next state's by the fade's progress; an
// override layer then lerps from the value below by its weight, an additive
// one adds weight x (value - the curve's value at the clip's start). A field
// no layer below drives starts from the value it had when the animator first
// drove it. The base layer's weight is always 1.
//
// Interruption: while a transition fades, only the transitions its
// interruption source names may fire (out of the current state, the next
// state, or both in the order given; any-state transitions and the running one
// never); the interrupting transition's source state becomes the current
// state, the other one is exited, and its target becomes the next state. A
// fade started by crossFade() is never interrupted.
//
// Enabling or re-activating restarts at the default states with parameters
// reset (the reset is done when the animator is disabled, so a trigger set in
// a sibling's onEnable acts); a trigger set while the object is inactive is
// dropped. Hashes are nameHash of the state name, of "<layer>.<state>" and of
// the tag.
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimAssets.h"
#include "engine/anim/AnimSystem.h"
#include "engine/core/Component.h"

namespace engine {

class StateAnimator;

struct AnimatorStateInfo {
    int32_t shortNameHash = 0;
    int32_t fullPathHash = 0;
    int32_t tagHash = 0;
    float length = 0;
    float normalizedTime = 0;
    float speed = 1;
    float speedMultiplier = 1;
    bool loop = false;
    std::string name;  // for log lines
    bool isName(std::string_view n) const;
    bool isTag(std::string_view t) const;
};

// Behaviours are registry types (reg::Class<T>("Name").base<StateBehaviour>())
// created per animator for each state that lists them; their fixture fields
// are set through the registry.
class StateBehaviour : public Object {
public:
    virtual void onStateEnter(StateAnimator& /*animator*/, const AnimatorStateInfo& /*info*/, int /*layer*/) {}
    virtual void onStateUpdate(StateAnimator& /*animator*/, const AnimatorStateInfo& /*info*/, int /*layer*/) {}
    virtual void onStateExit(StateAnimator& /*animator*/, const AnimatorStateInfo& /*info*/, int /*layer*/) {}
};

enum class AnimatorUpdateMode { Normal = 0, UnscaledTime = 2 };

class StateAnimator : public Component {
public:
    static constexpr float kNoTime = -std::numeric_limits<float>::infinity();

    StateAnimator() = default;
    StateAnimator(const StateAnimator& other);

    void setController(std::shared_ptr<ControllerData> controller);
    void setController(AnimatorController* controller);
    const std::shared_ptr<ControllerData>& controller() const { return controller_; }
    std::vector<std::shared_ptr<ClipData>> clips() const;

    // ---- parameters ----
    bool hasParameter(std::string_view name) const;
    void setTrigger(std::string_view name);
    void setTrigger(int32_t hash);
    void resetTrigger(std::string_view name);
    void resetTrigger(int32_t hash);
    void setBool(std::string_view name, bool v);
    void setBool(int32_t hash, bool v);
    bool getBool(std::string_view name) const;
    void setInteger(std::string_view name, int v);
    void setInteger(int32_t hash, int v);
    int getInteger(std::string_view name) const;
    void setFloat(std::string_view name, float v);
    void setFloat(int32_t hash, float v);
    float getFloat(std::string_view name) const;

    // ---- states ----
    // layer -1: the first layer holding the state. normalizedTime kNoTime: from 0
    // (or no restart when it is already current).
    bool play(std::string_view state, int layer = -1, float normalizedTime = kNoTime);
    bool play(int32_t stateHash, int layer = -1, float normalizedTime = kNoTime);
    bool crossFade(std::string_view state, float seconds, int layer = -1, float normalizedTime = kNoTime);
    bool crossFade(int32_t stateHash, float seconds, int layer = -1, float normalizedTime = kNoTime);
    AnimatorStateInfo currentStateInfo(int layer = 0) const;
    AnimatorStateInfo nextStateInfo(int layer = 0) const;
    bool isInTransition(int layer = 0) const;
    int layerCount() const;
    std::string layerName(int layer) const;
    int layerIndex(std::string_view name) const;
    // 0..1; ignored for the base layer and out-of-range layers.
    void setLayerWeight(int layer, float weight);
    float layerWeight(int layer) const;

    float speed = 1;
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;
    // Back to the default states, time 0, parameters reset.
    void rebind();
    // Steps by dt seconds (0 re-evaluates transitions).
    void update(float dt);

    template <class T>
    T* getBehaviour() const {
        for (const auto& layer : behaviours_)
            for (const auto& state : layer)
                for (const auto& b : state)
                    if (auto* t = dynamic_cast<T*>(b.get())) return t;
        return nullptr;
    }
    std::vector<StateBehaviour*> behaviours() const;

    void onEnable() override;
    void onDisable() override;

private:
    struct LayerRun {
        int current = 0;
        double norm = 0;
        int next = -1;
        double nextNorm = 0;
        double fadeElapsed = 0, fadeDuration = 0;
        int fadeTransition = -1;  // the transition fading now; -1 for crossFade()
        float weight = 1;
        bool entered = false;
    };
    struct ParamRun {
        double value = 0;
    };

    ParamRun* param(std::string_view name, ParamType type, const char* what);
    ParamRun* param(int32_t hash, ParamType type, const char* what);
    const ParamRun* param(std::string_view name, ParamType type, const char* what) const;
    bool acceptsTriggers() const;
    bool locate(std::string_view name, int32_t hash, int& layer, int& state, const char* what) const;
    bool doPlay(int layer, int state, float normalizedTime);
    bool doCrossFade(int layer, int state, float seconds, float normalizedTime, int transition = -1);
    bool exitTimeReached(const StateDesc& st, const TransitionDesc& t, double before, double after) const;
    void fire(int layer, const TransitionDesc& t, int index);
    // Checks the running fade's interruption source; true when one fired.
    bool interrupt(int layer, double before, double after, double nextBefore, double nextAfter);
    void applyCurves();
    AnimatorStateInfo info(int layer, int state, double norm) const;
    void enter(int layer, int state);
    void exit(int layer, int state);
    void updateState(int layer, int state);
    void advance(int layer, int state, double& norm, float dt);
    bool conditionsHold(const TransitionDesc& t) const;
    void consumeTriggers(const TransitionDesc& t);
    void resetRuntime();
    void buildBehaviours();

    std::shared_ptr<ControllerData> controller_;
    std::vector<LayerRun> layers_;
    std::vector<ParamRun> params_;
    std::vector<std::vector<std::vector<std::unique_ptr<StateBehaviour>>>> behaviours_;
    anim::RestValues rest_;
    bool stepping_ = false;
};

}  // namespace engine
