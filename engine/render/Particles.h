#pragma once
// ParticleEmitter: a deterministic particle system stepped by the frame clock
// (the animation phase; game time unless useUnscaledTime, times
// simulationSpeed).
//
// Playing, a system emits rateOverTime particles per second (fractions carry
// over) plus its bursts (count at a time in the cycle, repeated `cycles` times
// every `interval`), for `duration` seconds; looping systems start a new cycle
// then, others stop emitting and stop playing once their last particle died.
// A new particle starts at the emitter (world space: its world position; local
// space: the origin) moving along the emitter's forward (+z, or +y with
// emitUp) at startSpeed, and lives startLifetime seconds. Each step moves
// particles by (velocity + animatedVelocity) * dt and ages them; particles
// whose remaining lifetime reaches 0 are removed.
//   play     starts (from time 0 when stopped), resumes when paused;
//   stop     stops emitting (StopEmitting) or also clears (StopEmittingAndClear);
//            not playing from then on, alive while particles remain;
//   pause    freezes; clear removes the particles;
//   simulate advances by t now (from 0 and empty when restart) and leaves the
//            system paused.
// withChildren applies the call to emitters on descendant objects too.
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Vector.h"
#include "engine/render/Renderer.h"

namespace engine {

class Mesh;

struct Particle {
    Vector3 position;
    Vector3 velocity;
    Vector3 animatedVelocity;
    float remainingLifetime = 0;
    float startLifetime = 0;
    float startSize = 1;
    float rotation = 0;
    Color startColor = Color::white();
    uint32_t randomSeed = 0;
    Vector3 totalVelocity() const { return velocity + animatedVelocity; }
};

struct ParticleBurst {
    float time = 0;
    int count = 1;
    int cycles = 1;  // 0 = every interval for the whole cycle
    float interval = 0.01f;
};

enum class ParticleSpace { Local = 0, World = 1 };
enum class ParticleStopBehavior { StopEmittingAndClear = 0, StopEmitting = 1 };

class ParticleEmitter : public Renderer {
public:
    // main settings
    float duration = 5;
    bool loop = true;
    bool playOnAwake = true;
    float startDelay = 0;
    float startLifetime = 5;
    float startSpeed = 5;
    float startSize = 1;
    float startRotation = 0;
    Color startColor = Color::white();
    float simulationSpeed = 1;
    ParticleSpace simulationSpace = ParticleSpace::Local;
    bool useUnscaledTime = false;
    bool emitUp = false;
    int maxParticles = 1000;
    // emission
    bool emissionEnabled = true;
    float rateOverTime = 10;
    std::vector<ParticleBurst> bursts;
    // trails (state only); ribbon mode joins particles into trailRibbonCount ribbons
    bool trailsEnabled = false;
    bool trailRibbonMode = false;
    int trailRibbonCount = 1;
    std::shared_ptr<Material> trailMaterial;
    // Nudges the distance sort of equal layers and orders (renderer setting).
    float sortingFudge = 0;

    void play(bool withChildren = true);
    void stop(bool withChildren = true, ParticleStopBehavior behavior = ParticleStopBehavior::StopEmitting);
    void pause(bool withChildren = true);
    void clear(bool withChildren = true);
    void simulate(float t, bool withChildren = true, bool restart = true);
    // Emits n particles now.
    void emit(int n);

    bool isPlaying() const { return playing_ && !paused_; }
    bool isPaused() const { return paused_; }
    bool isEmitting() const { return playing_ && emitting_; }
    bool isStopped() const { return !playing_ && !paused_ && particles_.empty(); }
    bool isAlive() const { return playing_ || !particles_.empty(); }
    // Seconds into the current cycle.
    float time() const { return time_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& particles() const { return particles_; }
    // Copies up to size() particles into `out`; the number copied.
    int getParticles(std::vector<Particle>& out) const;
    // Replaces the particles with the first `count` of `ps` (all when negative).
    void setParticles(const std::vector<Particle>& ps, int count = -1);
    // Fills `mesh` with one point per particle (position) and counts the bakes.
    void bakeMesh(Mesh& mesh);
    int bakeCount() const { return bakes_; }
    // The same for the trails: one point per particle, counted apart.
    void bakeTrailsMesh(Mesh& mesh);
    int trailBakeCount() const { return trailBakes_; }

    // One step of dt seconds (before simulationSpeed).
    void step(float dt);

    void onEnable() override;
    void onDisable() override;
    ~ParticleEmitter() override;
    static void attachToHost();

private:
    template <class Fn>
    void forTree(bool withChildren, Fn&& fn);
    void advance(float dt);
    void emitOne();
    bool playing_ = false;
    bool paused_ = false;
    bool emitting_ = false;
    bool startedOnce_ = false;
    float time_ = 0;
    float delayLeft_ = 0;
    float rateCarry_ = 0;
    std::vector<int> burstsDone_;
    std::vector<Particle> particles_;
    uint32_t seed_ = 1;
    int bakes_ = 0;
    int trailBakes_ = 0;
};

// Quality levels by name; selecting one keeps its index (state only).
namespace Quality {
std::vector<std::string> names();
void setNames(std::vector<std::string> names);
int level();
// Clamped to the table.
void setLevel(int level, bool applyExpensiveChanges = true);
int vSyncCount();
void setVSyncCount(int n);
int antiAliasing();
void setAntiAliasing(int samples);
// The project renders in linear colour space (default: gamma).
bool linearColorSpace();
void setLinearColorSpace(bool linear);
void reset();
}  // namespace Quality

}  // namespace engine
