/*
 * Keeps a process-wide list of enabled animation players and steps them once per animation phase,
 * ordered by kind and then by joining. Players enter through join, which also installs the host
 * hooks, and drop out through leave or by dying. The rest are helpers a player can call from its
 * tick: one fires the events crossed by a time step, the others resolve a clip's curves to
 * components and write the values. Layered players collect samples in a CurveMix, backed by
 * RestValues, so that a field is written once with its final value.
 */
#include "engine/anim/AnimSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Component.h"
#include "engine/core/EngineHost.h"
#include "engine/core/Log.h"
#include "engine/core/Messages.h"
#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace engine::anim {

namespace {

// Catches here, per event, so a throwing handler doesn't stop the later events of the same step.
void send(SceneObject& target, const ClipEvent& e) {
    try {
        sendMessage(target, e.method, e.argument);
    } catch (const std::exception& ex) {
        ENGINE_LOG_ERROR("clip event '{}' on '{}' failed: {}", e.method, target.name(), ex.what());
    }
}

// Events with lo <= t < hi (or lo <= t <= hi when closed), ascending or descending.
void fireRange(const ClipData& clip, SceneObject& target, double lo, double hi, bool closed, bool descending,
               const Ref<SceneObject>& alive) {
    std::vector<const ClipEvent*> hits;
    for (const auto& e : clip.events) {
        const double t = e.time;
        if (descending ? (t > lo && (closed ? t <= hi : t < hi)) : (t >= lo && (closed ? t <= hi : t < hi)))
            hits.push_back(&e);
    }
    // Events are stored by ascending time, so playing backward has to reverse the hits to fire the
    // latest first.
    if (descending) std::reverse(hits.begin(), hits.end());
    for (const ClipEvent* e : hits) {
        // A handler may destroy the target, so it is checked before each send.
        if (!alive) return;
        send(target, *e);
    }
}

struct Entry {
    PlayerKind kind;
    Ref<Component> player;
    void (*tick)(Component*);
    uint64_t order;
};

// A function-local static, so the list exists by the time of its first use.
std::vector<Entry>& entries() {
    static std::vector<Entry> v;
    return v;
}
uint64_t g_order = 0;

void runPhase() {
    // Works on a copy because a tick may enable or disable players and so change the list. A
    // player that joins during the phase is first ticked in the next one.
    std::vector<Entry> snapshot = entries();
    std::stable_sort(snapshot.begin(), snapshot.end(), [](const Entry& a, const Entry& b) {
        return a.kind != b.kind ? a.kind < b.kind : a.order < b.order;
    });
    for (auto& e : snapshot) {
        Component* c = e.player.get();
        // The copy keeps its own reference after leave, so the enabled check is what skips a
        // player disabled earlier in this phase.
        if (!c || !c->isActiveAndEnabled()) continue;
        try {
            e.tick(c);
        } catch (const std::exception& ex) {
            ENGINE_LOG_ERROR("{} animation step failed: {}", c->typeName(), ex.what());
        }
    }
    auto& v = entries();
    v.erase(std::remove_if(v.begin(), v.end(), [](const Entry& e) { return !e.player; }), v.end());
}

}  // namespace

void fireEvents(const ClipData& clip, SceneObject& target, double from, double to, bool looping) {
    // A step of no length fires nothing, so a paused player doesn't repeat the event it stands on.
    if (clip.events.empty() || from == to) return;
    Ref<SceneObject> alive(&target);
    const double len = clip.length;
    // Clips of zero length also come here, since the looping path divides by the length. With
    // length 2, a step from 1.5 to 2.3 covers 1.5 to 2 with the end included.
    if (!looping || len <= 0) {
        if (to > from)
            fireRange(clip, target, from, std::min(to, len), to >= len, false, alive);
        else
            fireRange(clip, target, std::max(to, 0.0), from, true, true, alive);
        return;
    }
    if (to > from) {
        double k = std::floor(from / len);
        const double last = std::floor(to / len);
        // Skips the oldest loops of a huge step, which bounds the work while the most recent loops
        // still fire.
        if (last - k > kMaxLoopsPerStep) k = last - kMaxLoopsPerStep;
        for (; k <= last && alive; k += 1) {
            const double base = k * len;
            const double a = std::max(from, base) - base;
            const double b = std::min(to, base + len) - base;
            // A loop that is completed includes its end. With length 2, a step from 1.5 to 4.5
            // fires 1.5 to 2 closed, 0 to 2 closed, then 0 up to but not including 0.5.
            const bool reachesEnd = to >= base + len;
            if (b > a || reachesEnd) fireRange(clip, target, a, reachesEnd ? len : b, reachesEnd, false, alive);
        }
    } else {
        double k = std::floor(from / len);
        const double last = std::floor(to / len);
        if (k - last > kMaxLoopsPerStep) k = last + kMaxLoopsPerStep;
        for (; k >= last && alive; k -= 1) {
            const double base = k * len;
            // Mirrors the forward case from the top loop down: with length 2, a step from 2.5 to
            // 1.5 fires 0.5 down to 0, then 2 down to 1.5.
            const double hi = std::min(from, base + len) - base;
            const double lo = std::max(to, base) - base;
            if (hi > lo) fireRange(clip, target, lo, hi, true, true, alive);
        }
    }
}

// Appends to out without clearing it. Samples hold raw component and curve pointers, so they
// should be used within the same evaluation.
void evaluateCurves(const ClipData& clip, SceneObject& target, double t, bool looping, std::vector<CurveSample>& out) {
    if (clip.curves.empty()) return;
    double local = t;
    if (clip.length > 0) {
        if (looping)
            local = t - std::floor(t / clip.length) * clip.length;
        else
            local = std::clamp(t, 0.0, static_cast<double>(clip.length));
    }
    for (const auto& c : clip.curves) {
        Transform* tr = target.transform()->find(c.path);
        if (!tr) continue;
        const reg::ClassInfo* want = reg::find(c.component);
        if (!want) continue;
        for (Component* comp : tr->sceneObject()->getAll<Component>()) {
            const reg::ClassInfo* info = reg::classOfObject(*comp);
            // isA also accepts derived types; the first matching component on the object takes the
            // curve.
            if (!info || !info->isA(want)) continue;
            out.push_back({comp, &c, static_cast<double>(c.curve.evaluate(static_cast<float>(local))),
                           static_cast<double>(c.curve.evaluate(0))});
            break;
        }
    }
}

void writeCurve(const ClipData& clip, Component& component, const ClipCurve& curve, double value) {
    try {
        reg::setFieldNumber(component, curve.property, value);
    } catch (const std::exception& e) {
        ENGINE_LOG_ERROR("clip '{}': curve {}.{} failed: {}", clip.name, curve.component, curve.property, e.what());
    }
}

// Remembers the value found on the first request, so that request must come before the field is
// first driven. Later calls return the stored number even though the field has changed since.
// Entries of dead components are dropped during the search.
double RestValues::of(Component& component, const std::string& property) {
    for (auto it = values_.begin(); it != values_.end();) {
        if (!it->component) {
            it = values_.erase(it);
            continue;
        }
        if (it->component.get() == &component && it->property == property) return it->value;
        ++it;
    }
    double v = 0;
    try {
        const Value now = reg::getField(component, property);
        v = now.isNil() ? 0 : now.asDouble();
    } catch (const std::exception&) {
        v = 0;  // a write-only or non-number field starts from 0
    }
    values_.push_back({Ref<Component>(&component), property, v});
    return v;
}

CurveMix::Out* CurveMix::find(const CurveSample& s) {
    // Matches by component and property rather than by curve, so clips in different layers that
    // drive one field share a slot.
    for (Out& o : out_)
        if (o.component == s.component && o.curve->property == s.curve->property) return &o;
    return nullptr;
}

double CurveMix::below(const CurveSample& s) {
    if (const Out* o = find(s)) return o->value;
    return rest_.of(*s.component, s.curve->property);
}

void CurveMix::put(const CurveSample& s, const ClipData* clip, double value) {
    if (Out* o = find(s))
        o->value = value;
    else
        out_.push_back({s.component, s.curve, clip, value});
}

void CurveMix::write(const Component& owner) {
    Ref<Component> self(const_cast<Component*>(&owner));
    // References to every component are taken before the first write, because setting a field may
    // run code that destroys a component written later.
    std::vector<Ref<Component>> alive;
    alive.reserve(out_.size());
    for (const Out& o : out_) alive.emplace_back(o.component);
    for (size_t i = 0; i < out_.size() && self; ++i)
        if (alive[i]) writeCurve(*out_[i].clip, *out_[i].component, *out_[i].curve, out_[i].value);
}

void sampleCurves(const ClipData& clip, SceneObject& target, double t, bool looping) {
    std::vector<CurveSample> samples;
    evaluateCurves(clip, target, t, looping, samples);
    for (const auto& s : samples) writeCurve(clip, *s.component, *s.curve, s.value);
}

void join(PlayerKind kind, Component* player, void (*tick)(Component*)) {
    attachToHost();
    // Joining twice has no effect, but joining again after leave adds a new entry with a later
    // order.
    for (auto& e : entries())
        if (e.player.get() == player) return;
    entries().push_back({kind, Ref<Component>(player), tick, g_order++});
}

void leave(Component* player) {
    for (auto& e : entries())
        if (e.player.get() == player) e.player.reset();
}

void attachToHost() {
    static bool done = false;
    if (done) return;
    done = true;
    EngineHost::addPhaseHook(Phase::Animation, "anim.players", [] { runPhase(); });
    // A host reset clears the players but not the flag above, so the hooks are added only once.
    EngineHost::addResetHook("anim.players", [] { entries().clear(); });
}

}  // namespace engine::anim
