/*
 * Runs particle emitters and keeps the quality settings. Enabled emitters sit in a shared list of
 * raw pointers; an animation phase hook walks it and calls step, which scales the time and passes
 * it to advance, where particles move, die and are emitted. play and pause only set flags and
 * clocks for a later advance to read, while simulate calls advance itself. The quality functions
 * share one state, whose setters keep level, vSync and sample count in range.
 */
#include "engine/render/Particles.h"

#include <algorithm>
#include <cmath>

#include "engine/core/EngineHost.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Mesh.h"

namespace engine {

namespace {

std::vector<ParticleEmitter*>& emitters() {
    static std::vector<ParticleEmitter*> v;
    return v;
}

// Bounds a single step's catch-up: a tiny duration with a huge step must not spin.
constexpr int kMaxCyclesPerStep = 10000;

}  // namespace

// The list does not own its emitters, so one destroyed while still listed must take itself out or
// the hook would follow a dangling pointer.
ParticleEmitter::~ParticleEmitter() { std::erase(emitters(), this); }

void ParticleEmitter::attachToHost() {
    static bool done = false;
    if (done) return;
    done = true;
    EngineHost::addPhaseHook(Phase::Animation, "render.particles", [] {
        // Walks a copy so that changes to the list cannot break the iteration. The lookup compares
        // the pointer before using it, which skips an emitter removed earlier in the same pass.
        for (ParticleEmitter* e : std::vector<ParticleEmitter*>(emitters())) {
            if (std::find(emitters().begin(), emitters().end(), e) == emitters().end()) continue;
            e->step(e->useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
        }
    });
    EngineHost::addResetHook("render.particles", [] { emitters().clear(); });
}

void ParticleEmitter::onEnable() {
    Renderer::onEnable();
    attachToHost();
    if (std::find(emitters().begin(), emitters().end(), this) == emitters().end()) emitters().push_back(this);
    // startedOnce_ is set by any play call, so automatic start happens at most once: an emitter
    // that was enabled again, or played by hand before, keeps its state.
    if (playOnAwake && !startedOnce_) play(false);
}

void ParticleEmitter::onDisable() {
    Renderer::onDisable();
    std::erase(emitters(), this);
}

template <class Fn>
void ParticleEmitter::forTree(bool withChildren, Fn&& fn) {
    if (!withChildren || !sceneObject()) {
        fn(*this);
        return;
    }
    for (ParticleEmitter* e : sceneObject()->getAllInChildren<ParticleEmitter>(true)) fn(*e);
}

// A paused emitter only loses its pause and keeps clock, carry and burst counts. One already
// playing is left untouched, so calling play again does not restart the cycle.
void ParticleEmitter::play(bool withChildren) {
    forTree(withChildren, [](ParticleEmitter& e) {
        e.startedOnce_ = true;
        if (e.paused_) {
            e.paused_ = false;
            return;
        }
        if (e.playing_) return;
        e.playing_ = true;
        e.emitting_ = true;
        e.time_ = 0;
        e.delayLeft_ = std::max(0.0f, e.startDelay);
        e.rateCarry_ = 0;
        e.burstsDone_.assign(e.bursts.size(), 0);
    });
}

void ParticleEmitter::stop(bool withChildren, ParticleStopBehavior behavior) {
    forTree(withChildren, [behavior](ParticleEmitter& e) {
        e.playing_ = false;
        e.paused_ = false;
        e.emitting_ = false;
        e.time_ = 0;
        if (behavior == ParticleStopBehavior::StopEmittingAndClear) e.particles_.clear();
    });
}

void ParticleEmitter::pause(bool withChildren) {
    forTree(withChildren, [](ParticleEmitter& e) { e.paused_ = true; });
}

void ParticleEmitter::clear(bool withChildren) {
    forTree(withChildren, [](ParticleEmitter& e) { e.particles_.clear(); });
}

void ParticleEmitter::simulate(float t, bool withChildren, bool restart) {
    forTree(withChildren, [t, restart](ParticleEmitter& e) {
        if (restart) {
            e.particles_.clear();
            // Clearing both flags makes the play call below take its full start path, which resets
            // the cycle clock, the rate carry and the burst counts.
            e.playing_ = false;
            e.paused_ = false;
        }
        if (!e.playing_) {
            e.play(false);
            e.delayLeft_ = restart ? std::max(0.0f, e.startDelay) : e.delayLeft_;
        }
        e.paused_ = false;
        // Calls advance directly because step would refuse a paused emitter; t is therefore not
        // scaled by simulationSpeed.
        e.advance(std::max(0.0f, t));
        e.paused_ = true;
    });
}

void ParticleEmitter::step(float dt) {
    if (!playing_ && particles_.empty()) return;
    if (paused_ || dt <= 0) return;
    advance(dt * simulationSpeed);
}

void ParticleEmitter::emitOne() {
    // At the limit the particle is dropped, not postponed, and the seed does not move on.
    if (static_cast<int>(particles_.size()) >= std::max(0, maxParticles)) return;
    Particle p;
    Vector3 dir = emitUp ? Vector3(0, 1, 0) : Vector3(0, 0, 1);
    if (simulationSpace == ParticleSpace::World && transform()) {
        p.position = transform()->position();
        dir = transform()->rotation() * dir;
    }
    p.velocity = dir * startSpeed;
    p.startLifetime = p.remainingLifetime = startLifetime;
    p.startSize = startSize;
    p.rotation = startRotation;
    p.startColor = startColor;
    seed_ = seed_ * 1664525u + 1013904223u;
    p.randomSeed = seed_;
    particles_.push_back(p);
}

void ParticleEmitter::emit(int n) {
    for (int i = 0; i < n; ++i) emitOne();
}

void ParticleEmitter::advance(float dt) {
    // Existing particles move and age; ones born in this step start fresh.
    for (Particle& p : particles_) {
        p.position += p.totalVelocity() * dt;
        p.remainingLifetime -= dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.remainingLifetime <= 0; });

    if (playing_ && emitting_) {
        float left = dt;
        if (delayLeft_ > 0) {
            float used = std::min(delayLeft_, left);
            delayLeft_ -= used;
            left -= used;
        }
        // Without this, a looping emitter of zero duration would wrap on each pass without using
        // up any time, until the cycle limit.
        if (duration <= 0) emitting_ = false;
        int cycles = 0;
        // Each pass covers the time up to the end of the step or of the cycle. With duration 5 and
        // loop on, a 12 second step from time 0 runs spans of 5, 5 and 2 and leaves time_ at 2.
        while (emitting_ && left > 0 && cycles < kMaxCyclesPerStep) {
            float t1 = std::min(time_ + left, duration);
            float span = t1 - time_;
            if (emissionEnabled) {
                // At rate 10 a 0.25 second span adds 2.5: two particles are emitted and 0.5 is
                // carried, so the next such span reaches 3 and emits three.
                rateCarry_ += std::max(0.0f, rateOverTime) * span;
                int n = static_cast<int>(std::floor(rateCarry_));
                rateCarry_ -= static_cast<float>(n);
                emit(n);
                burstsDone_.resize(bursts.size(), 0);
                bool atEnd = t1 >= duration;
                for (size_t i = 0; i < bursts.size(); ++i) {
                    const ParticleBurst& b = bursts[i];
                    // The minimum interval keeps bt growing, so a burst with unlimited cycles
                    // still passes duration and ends the loop.
                    float interval = std::max(b.interval, 0.0001f);
                    for (int k = burstsDone_[i]; b.cycles <= 0 || k < b.cycles; ++k) {
                        float bt = b.time + static_cast<float>(k) * interval;
                        // The end of a span is exclusive: a burst at 0.5 waits when t1 is 0.5 and
                        // fires in the next span, so it is emitted once. At the end of the cycle
                        // no later span would catch it, so there t1 itself is included.
                        if (bt > duration || !(bt < t1 || (atEnd && bt <= t1))) break;
                        emit(b.count);
                        burstsDone_[i] = k + 1;
                    }
                }
            }
            left -= span;
            time_ = t1;
            bool wrapped = false;
            if (time_ >= duration) {
                if (loop) {
                    time_ = 0;
                    std::fill(burstsDone_.begin(), burstsDone_.end(), 0);
                    ++cycles;
                    wrapped = true;
                } else {
                    emitting_ = false;
                }
            }
            // A remainder too small to move the cycle clock ends the step.
            if (span <= 0 && !wrapped) break;
        }
    }
    // A finished emitter keeps playing until its last particle is gone; a looping one does not end
    // here.
    if (playing_ && !emitting_ && !loop && particles_.empty()) playing_ = false;
}

// The size of out is the limit and is not changed, so an empty vector receives nothing.
int ParticleEmitter::getParticles(std::vector<Particle>& out) const {
    size_t n = std::min(out.size(), particles_.size());
    std::copy_n(particles_.begin(), n, out.begin());
    return static_cast<int>(n);
}

void ParticleEmitter::setParticles(const std::vector<Particle>& ps, int count) {
    size_t n = count < 0 ? ps.size() : std::min(ps.size(), static_cast<size_t>(count));
    particles_.assign(ps.begin(), ps.begin() + static_cast<std::ptrdiff_t>(n));
    // Particles that arrive already expired are dropped at once, so the count may end up below the
    // number copied. maxParticles is not applied here.
    std::erase_if(particles_, [](const Particle& p) { return p.remainingLifetime <= 0; });
}

void ParticleEmitter::bakeMesh(Mesh& mesh) {
    mesh.clear();
    for (const Particle& p : particles_) mesh.vertices.push_back(p.position);
    mesh.recalculateBounds();
    ++bakes_;
}

void ParticleEmitter::bakeTrailsMesh(Mesh& mesh) {
    mesh.clear();
    for (const Particle& p : particles_) mesh.vertices.push_back(p.position);
    mesh.recalculateBounds();
    ++trailBakes_;
}

// ---- Quality ----

namespace {
struct QualityState {
    std::vector<std::string> names{"Very Low", "Low", "Medium", "High", "Very High", "Ultra"};
    int level = 3;
    int vSync = 1;
    int aa = 0;
    bool linear = false;
};
QualityState& quality() {
    static QualityState q;
    return q;
}
}  // namespace

std::vector<std::string> Quality::names() { return quality().names; }

void Quality::setNames(std::vector<std::string> names) {
    if (names.empty()) {
        ENGINE_LOG_WARN("quality: an empty level table is refused");
        return;
    }
    quality().names = std::move(names);
    // A shorter table can leave the level past its end: level 5 with three names becomes 2. An
    // empty table was refused above because std::clamp needs an upper bound no lower than 0.
    quality().level = std::clamp(quality().level, 0, static_cast<int>(quality().names.size()) - 1);
}

int Quality::level() { return quality().level; }

void Quality::setLevel(int level, bool) {
    quality().level = std::clamp(level, 0, static_cast<int>(quality().names.size()) - 1);
}

int Quality::vSyncCount() { return quality().vSync; }
void Quality::setVSyncCount(int n) { quality().vSync = std::clamp(n, 0, 4); }
int Quality::antiAliasing() { return quality().aa; }
// Accepts 2, 4 or 8 samples; any other number, such as 3, becomes 0.
void Quality::setAntiAliasing(int samples) { quality().aa = samples == 2 || samples == 4 || samples == 8 ? samples : 0; }
bool Quality::linearColorSpace() { return quality().linear; }
void Quality::setLinearColorSpace(bool linear) { quality().linear = linear; }
// Restores the default level names too, not just the selected values.
void Quality::reset() { quality() = QualityState(); }

}  // namespace engine
