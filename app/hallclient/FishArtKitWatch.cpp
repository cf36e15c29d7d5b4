/*
 * Samples the seat marker and the table scene's effects on drawn frames, and judges at the end of
 * a run whether they behaved as their set-up asks. frame() hands the marker's children to watchers
 * that compare the present state with what they kept from the previous call, and turn the changes
 * into counters or last-seen values. The grab and pad watchers look up their objects in the scene
 * by path, so they work without a marker. failure() reads those records and returns the first
 * mismatch in a fixed order, while text() sums them up without judging. Both are read-only, and
 * many checks need something to have happened at least once, so failure() only makes sense after
 * enough frames.
 */
#include "FishArtKitWatch.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <cmath>

#include "Game_Logic/QARV/Global/Util/AnimatorEventBus.h"
#include "Game_Logic/QARV/Global/Util/ParticleSystemFlyToTarget.h"
#include "Game_Logic/QARV/Global/Util/QARV_LbPanelRenderQueue.h"
#include "Game_Logic/QARV/Global/Util/RenderFeature/AddGrabTexToTargetFeature.h"
#include "Game_Logic/QARV/Global/Util/TimelinePlaySpeedController.h"
#include "Game_Logic/QARV/Global/Util/Y8_ParticleSystemTool.h"
#include "Game_Logic/QARV/Global/Util/Y8_TextAnimation.h"
#include "Game_Logic/QARV/Global/Util/Y8_TimeLineSpeedController.h"
#include "PexaBase5/SoundManager/SoundManager.h"
#include "engine/anim/TimelinePlayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Pipeline.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Renderer.h"
#include "engine/render/Particles.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScreenScaler.h"

namespace road {

namespace {

// The kit's set-up on the marker (its template).
constexpr float kGlintSpeed = 2, kGlintDilation = 0.5f;
// About 2.22. A 1920x1080 screen has the aspect 1.78, so its dust should stand at 1.78 / 2.22 =
// 0.8.
constexpr float kDustDesignAspect = 1600.0f / 720.0f;  // its scaler's design, wider than the screen
// Used in two directions: it lowers the wait asked of a delayed object (0.5 s becomes 0.4 s) and
// narrows the chime's window at both ends (0.2 to 1.0 s becomes 0.3 to 0.9 s).
constexpr double kFrameSlack = 0.1;  // a drawn frame's lateness in seeing it, on a loaded machine
constexpr size_t kGlintCues = 2;
// A play first seen later than this is taken for a continued one and gets no GlintPlay record.
constexpr double kFromStart = 0.1;  // s into the sequence
// A steered particle in its last 0.1 s is this close to its target.
constexpr float kArrivalSeconds = 0.1f, kArrivalReach = 0.5f;
// Compared as text with the label, so a differently formatted number would fail as well.
constexpr const char* kCounted = "100";
// Restart leaves the player playing; then the pause and the stop.
const std::vector<int> kSparkStates = {1, 2, 0};

// The gun camera's copy: half its size (its down-sampling 1), under its own name.
constexpr const char* kGrabCamera = "FishGunCamera";
constexpr const char* kGrabTexture = "_GunGrabTexture";
// The expected size is an integer division: a camera 1921 pixels wide asks a copy 960 wide.
constexpr int kGrabDivisor = 2;
// The chime's clip rings this effect from 0.2 s to 1 s of its 1.5 s sequence.
constexpr const char* kChimeEffect = "weizhi_bell";
constexpr double kChimeFrom = 0.2, kChimeTo = 1.0;
// The lens's place in the marker, as the template has it.
const engine::Vector3 kLensRest{0, 0, -5};

// The table's effect canvases, as their pad scalings and bet texts leave them.
constexpr const char* kPadCanvas = "UIEffect/PadParent";
constexpr const char* kPadBackground = "UIEffect/PadBgParent";
constexpr float kPadMatch = 0.5f, kPadBackgroundMatch = 0.25f;  // the background's own match, kept
constexpr const char* kBet = "1500";        // its number 15, then the bet text
constexpr const char* kBetBefore = "0015";  // the bet text first
constexpr const char* kScore = "12.5";
constexpr const char* kLight = "UIEffect/LightParent";
constexpr const char* kLightRotation = "(50, 0, 0)";
constexpr const char* kPanel = "UIEffect/PanelParent";
constexpr int kPanelQueue = 3100;

// Describes the scaler in one string that padsFailure() compares whole, so a wrong mode,
// resolution or match all show up as a text mismatch. A null object and an object without a scaler
// give the same answer, which no design text equals.
std::string scalerText(engine::SceneObject* o) {
    auto* s = o ? o->get<engine::ScreenScaler>() : nullptr;
    if (!s) return "without a scaler";
    return fmt::format("{} {}x{} matched {}", s->uiScaleMode == engine::ScaleMode::ScaleWithScreenSize ? "to" : "not to",
                       s->referenceResolution.x, s->referenceResolution.y, s->matchWidthOrHeight);
}

// Must keep the wording and number format of scalerText(), since the two are compared character by
// character: a match of 0.5 gives "to 1920x1080 matched 0.5".
std::string designText(float match) { return fmt::format("to 1920x1080 matched {}", match); }

// Null when the path leads nowhere; callers skip that part for the frame.
engine::SceneObject* child(engine::SceneObject& parent, const char* path) {
    engine::Transform* t = parent.transform()->find(path);
    return t ? t->sceneObject() : nullptr;
}

}  // namespace

// Call it once per drawn frame, since many counters count calls. Only the delayed objects use now,
// as a difference between two calls, so it must be in seconds and come from one clock throughout
// the run.
void FishArtKitWatch::frame(engine::SceneObject* marker, double now) {
    // These two stay above the null check: they watch the table's own objects, which don't depend
    // on the marker.
    watchGrab();
    watchPads();
    if (!marker) return;
    seen_ = true;
    // A missing child is simply skipped here. That isn't lost: its counters stay at zero or its
    // text stays empty, and failure() reports that.
    if (engine::SceneObject* o = child(*marker, "chime")) watchChime(*o);
    watchLens(*marker);
    if (engine::SceneObject* o = child(*marker, "glint")) watchGlint(*o);
    for (Delayed& d : delays_)
        if (engine::SceneObject* o = child(*marker, d.path)) watchDelayed(d, *o, now);
    if (engine::SceneObject* o = child(*marker, "pulse")) watchPulse(*o);
    if (engine::SceneObject* o = child(*marker, "swarm")) watchSwarm(*o);
    // Only the last seen x scale is kept, so failure() judges where the dust ended up and not how
    // it got there.
    if (engine::SceneObject* o = child(*marker, "dust")) dustScale_ = o->transform()->localScale().x;
    // The four components must agree within 1e-4. Frames off the rotation are ignored until the
    // first one that matches; from then on a single stray frame is enough to fail.
    if (engine::SceneObject *spin = child(*marker, "spin"), *anchor = child(*marker, "anchor"); spin && anchor) {
        const engine::Quaternion a = spin->transform()->localRotation(), b = anchor->transform()->localRotation();
        const float off = std::max({std::abs(a.x - b.x), std::abs(a.y - b.y), std::abs(a.z - b.z), std::abs(a.w - b.w)});
        // It copies the rotation late in the frame: its first frame may come before that.
        if (off < 1e-4f) ++spinFollowed_;
        else if (spinFollowed_ > 0) ++spinStrayed_;
    }
    watchRing(*marker);
    if (engine::SceneObject* o = child(*marker, "count")) watchCount(*o);
    if (engine::SceneObject* o = child(*marker, "sparks")) watchSparks(*o);
}

// Follows the glint's plays one by one. A record opens when a play is seen near its start, gathers
// speeds and cues while it is current, and closes when the sequence stops or starts over.
void FishArtKitWatch::watchGlint(engine::SceneObject& glint) {
    auto* director = glint.get<engine::TimelinePlayer>();
    auto* pace = glint.get<Y8_ArtToolKit::Y8_TimeLineSpeedController>();
    if (!director || !pace) return;
    // Subscribes once only: a second subscription would enter each cue twice and break the cue
    // count.
    if (!listening_) {
        listening_ = true;
        // The callback keeps the list alive should the marker outlive the road.
        // Once it stopped at its end, its controller drives the stopped
        // sequence on from its start, which fires its cues once more: only
        // those of a playing sequence count.
        director->notified.add([cues = cues_](engine::TimelinePlayer* d, std::string name, double) {
            // The list grows over the whole run and is never emptied; a play's own cues are found
            // by subtracting the length at its start.
            if (d->state() == engine::PlayState::Playing) cues->push_back(std::move(name));
        });
    }
    const bool playing = director->state() == engine::PlayState::Playing;
    // Only a play from its start counts: the marker's showing plays the
    // sequence on from where its controller left it, past its end.
    const bool over = playing && glintPlaying_ && director->time() < glintTime_;
    // A sequence whose time jumped back while playing was started over. The interrupted play is
    // closed without ended, so failure() passes over it.
    if (!glints_.empty() && over) glints_.back().current = false;
    // Remembers how many cues came before this play. If two earlier plays left 4 cues, cuesBefore
    // is 4, and a list of 6 later means 2 cues for this one.
    if (playing && (!glintPlaying_ || over) && director->time() < kFromStart) glints_.push_back({cues_->size()});
    glintTime_ = director->time();
    // Also entered on the first frame after playing stopped, because that is where the play is
    // closed.
    if (!glints_.empty() && (playing || glintPlaying_) && glints_.back().current) {
        GlintPlay& play = glints_.back();
        play.cues = cues_->size() - play.cuesBefore;
        // Its controller stops it on the frame after it reached its end.
        if (playing) {
            // Both extremes start at 1, the normal speed, so a play that never sped up or slowed
            // down keeps 1 and fails against 2 and 0.5.
            play.fastest = std::max(play.fastest, pace->CurrentSpeed);
            play.slowest = std::min(play.slowest, director->rootSpeed());
            // Overwritten on each playing frame, so it tells whether the last one seen was at the
            // end.
            play.atEnd = director->time() >= director->duration();
        } else {
            // A play whose last playing frame was short of the duration was cut off, for instance
            // by hiding, and stays unended.
            play.ended = play.atEnd;
            play.current = false;
        }
    }
    // Has to come last: the start, the restart and the stop above are all found by comparing with
    // the previous frame's value.
    glintPlaying_ = playing;
}

// Measures the time from an object's hiding to its next showing and sorts that showing into
// delayed or early.
void FishArtKitWatch::watchDelayed(Delayed& d, engine::SceneObject& object, double now) {
    const bool active = object.activeSelf();
    // Set on the first hidden frame only; the following hidden frames leave it alone, or the
    // measured wait would shrink to one frame. An object already shown when first seen has no
    // hiddenAt, so that showing isn't counted.
    if (!active && (d.active || !d.hiddenAt)) d.hiddenAt = now;
    if (active && !d.active && d.hiddenAt) {
        const double hidden = now - *d.hiddenAt;
        d.longest = std::max(d.longest, hidden);
        // With the halo's 0.5 s delay the limit is 0.4 s: hidden for 0.42 s counts as delayed, for
        // 0.38 s as early.
        ++(hidden >= d.delay - kFrameSlack ? d.delayed : d.early);
    }
    d.active = active;
}

// Only subscribes; the counting happens in the callbacks as the animator and the clip fire them.
void FishArtKitWatch::watchPulse(engine::SceneObject& pulse) {
    namespace util = Games_Logic::Main::Common::Util;
    auto* bus = pulse.get<util::AnimatorEventBus>();
    auto* relay = pulse.get<util::AnimationEvent>();
    // Waits until both components are there, so a frame that finds only one of them subscribes to
    // neither and a later frame tries again.
    if (pulseHeard_ || !bus || !relay) return;
    pulseHeard_ = true;
    // The callbacks hold the shared counts and not this object, so they may still fire after the
    // watch is gone.
    bus->OnStateEnter.add([p = pulse_](engine::StateAnimator&, const engine::AnimatorStateInfo&, int) { ++p->enters; });
    bus->OnStateRepeat.add(
        [p = pulse_](engine::StateAnimator&, const engine::AnimatorStateInfo&, int, int32_t) { ++p->repeats; });
    bus->OnStateUpdate.add(
        [p = pulse_](engine::StateAnimator&, const engine::AnimatorStateInfo&, int, int32_t) { ++p->updates; });
    relay->AddEvent("pulse", [p = pulse_] { ++p->displays; });
}

// Counts sightings and not particles: one particle is counted again on each drawn frame of its
// last 0.1 s, about six times at 60 frames a second.
void FishArtKitWatch::watchSwarm(engine::SceneObject& swarm) {
    auto* steer = swarm.get<TAKit::ParticleSystemFlyToTarget>();
    auto* emitter = swarm.get<engine::ParticleEmitter>();
    if (!steer || !emitter) return;
    for (const engine::Particle& p : emitter->particles()) {
        // Particles with no lifetime left are passed over, as are those still under way, which may
        // rightly be far from the target.
        if (p.remainingLifetime <= 0 || p.remainingLifetime >= kArrivalSeconds) continue;
        ++((p.position - steer->m_target).magnitude() < kArrivalReach ? swarmArrived_ : swarmAstray_);
    }
}

// Compares world positions, since ring and proxy hang under different parents. Unlike the spin,
// the ring gets no grace: a first frame off its proxy already counts as strayed.
void FishArtKitWatch::watchRing(engine::SceneObject& marker) {
    engine::SceneObject* ring = child(marker, "ring");
    engine::SceneObject* proxy = child(marker, "anchor/ring_temp");
    if (!ring || !proxy) return;
    const engine::Vector3 a = ring->transform()->position(), b = proxy->transform()->position();
    const float off = std::max({std::abs(a.x - b.x), std::abs(a.y - b.y), std::abs(a.z - b.z)});
    ++(off < 1e-4f ? ring_.followed : ring_.strayed);
}

// Keeps the latest text, so failure() sees the number the animation finally left.
void FishArtKitWatch::watchCount(engine::SceneObject& count) {
    if (auto* label = count.get<engine::Label>()) counted_ = label->text();
}

void FishArtKitWatch::watchSparks(engine::SceneObject& sparks) {
    auto* player = sparks.get<Y8_ArtToolKit::Y8_ParticleSystemTool>();
    if (!player) return;
    const int state = static_cast<int>(player->ParticlePlayerState);
    // Stopped states before the first play are dropped, and later only changes are recorded. The
    // frames 0 0 1 1 2 0 0 1 leave the list 1 2 0 1, which starts with a restart as kSparkStates
    // does.
    if (sparkStates_.empty() ? state == 0 : sparkStates_.back() == state) return;
    sparkStates_.push_back(state);
    // From here on the player has just become stopped, so each stop is counted once.
    if (state != 0) return;
    ++sparksStopped_;
    const auto emitters = sparks.getAllInChildren<engine::ParticleEmitter>();
    // An empty list must be excluded, because all_of is true for it and a stop with nothing to
    // clear would count as cleared.
    if (!emitters.empty() &&
        std::all_of(emitters.begin(), emitters.end(), [](engine::ParticleEmitter* e) { return e->isStopped(); }))
        ++sparksCleared_;
}

// Returns the first thing found wrong, or nullopt when all held. The checks on the marker come
// before those on the grab, chime, pads and lens, so one message can hide later ones.
std::optional<std::string> FishArtKitWatch::failure() const {
    if (!seen_) return "his gun never had its seat marker";
    size_t ended = 0;
    for (const GlintPlay& play : glints_) {
        if (!play.ended) continue;  // hidden with his gun before its end
        ++ended;
        // The limits are one-sided: the peak pace must reach at least 2 and the lowest root speed
        // must fall to 0.5 or less.
        if (play.fastest < kGlintSpeed || play.slowest > kGlintDilation)
            return fmt::format("the glint of his seat marker ran at {} and {} of its speed, its tracks ask {} and {}",
                               play.fastest, play.slowest, kGlintSpeed, kGlintDilation);
        if (play.cues != kGlintCues)
            return fmt::format("a glint of his seat marker fired {} of its {} cues", play.cues, kGlintCues);
    }
    // Keeps the loop above from passing merely because it skipped all the plays.
    if (ended == 0) return fmt::format("none of the {} glints of his seat marker stopped at its end", glints_.size());
    for (const Delayed& d : delays_)
        if (d.delayed == 0 || d.early > 0)
            return fmt::format("the {} of his seat marker showed {} times after its delay of {} s and {} before it", d.path,
                               d.delayed, d.delay, d.early);
    // Its state loops every 0.5 s, and its clip's event comes once a loop.
    if (pulse_->enters == 0 || pulse_->repeats < 2 || pulse_->updates == 0 || pulse_->displays < 2)
        return fmt::format("the pulse of his seat marker relayed {} state entries, {} repeats, {} updates and {} clip "
                           "events (its looping state asks at least 1, 2, 1 and 2)",
                           pulse_->enters, pulse_->repeats, pulse_->updates, pulse_->displays);
    if (swarmArrived_ == 0 || swarmAstray_ > 0)
        return fmt::format("the swarm of his seat marker brought {} particles to its target at the end of their life, "
                           "and {} ended away from it",
                           swarmArrived_, swarmAstray_);
    // Reads the screen as it is now, not as it was when the dust was scaled. The height is held to
    // at least 1 to avoid dividing by zero, and a screen wider than the design asks for the scale
    // 1.
    const auto& screen = engine::Platform::current().screen;
    const float aspect = float(screen.width()) / float(std::max(screen.height(), 1));
    const float dust = std::min(1.0f, aspect / kDustDesignAspect);
    if (!dustScale_ || std::abs(*dustScale_ - dust) > 0.01f)
        return fmt::format("the particles of his seat marker's dust stood at the scale {}, its design's aspect asks {}",
                           dustScale_.value_or(0), dust);
    if (spinFollowed_ == 0 || spinStrayed_ > 0)
        return fmt::format("the spin of his seat marker kept to its root's rotation on {} drawn frames, off it on {}",
                           spinFollowed_, spinStrayed_);
    if (ring_.followed == 0 || ring_.strayed > 0)
        return fmt::format("the ring of his seat marker kept to its proxy's pose on {} drawn frames, off it on {}",
                           ring_.followed, ring_.strayed);
    if (counted_ != kCounted)
        return fmt::format("the number of his seat marker counted up to \"{}\", its animation to \"{}\"", counted_, kCounted);
    // Each playing of the sparks' animation restarts them (playing), pauses them and stops them.
    const bool cycles = !sparkStates_.empty() && std::equal(sparkStates_.begin(), sparkStates_.end(), [&] {
        // Repeats 1 2 0 until it is at least as long as the record, because std::equal reads as
        // many elements from it as the record has. For 1 2 0 1 it builds six and compares four, so
        // a run that ends in the middle of a cycle still passes.
        std::vector<int> want;
        while (want.size() < sparkStates_.size()) want.insert(want.end(), kSparkStates.begin(), kSparkStates.end());
        return want;
    }().begin());
    // The order alone isn't enough: a record of just 1 2 matches the pattern, but has no stop to
    // prove the clearing.
    if (!cycles || sparksStopped_ == 0 || sparksCleared_ < sparksStopped_)
        return fmt::format("the sparks of his seat marker went through the states {} (each playing asks 1 2 0), "
                           "{} of {} stops cleared them",
                           fmt::join(sparkStates_, " "), sparksCleared_, sparksStopped_);
    if (auto why = grabFailure()) return why;
    if (auto why = chimeFailure()) return why;
    if (auto why = padsFailure()) return why;
    if (auto why = lensFailure()) return why;
    return std::nullopt;
}

std::string FishArtKitWatch::text() const {
    if (!seen_) return "art kit: no seat marker";
    size_t ended = 0;
    for (const GlintPlay& play : glints_) ended += play.ended ? 1 : 0;
    // Without any glint a default record stands in, which prints speeds of 1 and no cues.
    const GlintPlay last = glints_.empty() ? GlintPlay{} : glints_.back();
    std::string delays;
    // Shows the count of showings after the delay and the longest wait, as in " halo 3/0.52 s".
    for (const Delayed& d : delays_) delays += fmt::format(" {} {}/{:.2f} s", d.path, d.delayed, d.longest);
    return fmt::format("art kit: {} glints, {} ended, the last at {} and {} with {} cues, shown after their delays{}, ring "
                       "on its proxy {} frames, number \"{}\", sparks {} states, {} of {} stops cleared, dust at {}, spin "
                       "on its root {} frames, pulse {} entries {} repeats {} clip events, swarm {} arrived {} astray",
                       glints_.size(), ended, last.fastest, last.slowest, last.cues, delays, ring_.followed, counted_,
                       sparkStates_.size(), sparksCleared_, sparksStopped_, dustScale_.value_or(0), spinFollowed_, pulse_->enters, pulse_->repeats,
                       pulse_->displays, swarmArrived_, swarmAstray_) +
           ", " + grabText() + ", " + chimeText() + ", " + padsText() +
           fmt::format(", lens shaken {} frames, put back {} of {} hidings", lens_.shaken, lens_.restored,
                       lens_.restored + lens_.left);
}

// Searches by path only while the reference is empty, so an object that appears later is still
// picked up on a later frame.
engine::SceneObject* FishArtKitWatch::found(engine::Ref<engine::SceneObject>& ref, const char* path) {
    if (!ref) ref = engine::Ref<engine::SceneObject>(engine::SceneObject::find(path));
    return ref.get();
}

// Checks in the pipeline's record of its last frame that the camera's picture was copied,
// published and of the right size, and counts the frame as copied or missed.
void FishArtKitWatch::watchGrab() {
    engine::SceneObject* o = found(grabCamera_, kGrabCamera);
    auto* camera = o ? o->get<engine::Camera>() : nullptr;
    auto* feature = o ? o->get<RenderPipeline::RenderFeature::AddGrabTexToTargetFeature>() : nullptr;
    if (!camera || !feature) return;
    // Set before the enabled check, so a camera that is present but switched off isn't reported as
    // having no copy feature. Its disabled frames count neither way.
    grab_.placed = true;
    if (!camera->isActiveAndEnabled()) return;
    auto& pipeline = engine::RenderPipeline::current();
    const auto& frame = pipeline.lastFrame();
    const auto rec = std::find_if(frame.begin(), frame.end(), [](const auto& r) { return r.camera == kGrabCamera; });
    if (rec == frame.end()) return;  // not drawn yet
    // Only the latest reason is kept; the count tells how often it failed.
    auto miss = [&](std::string why) {
        ++grab_.missed;
        grab_.lastMiss = std::move(why);
    };
    // Its copy pass blits into the texture it then publishes under its name.
    std::shared_ptr<engine::RenderTarget> blitted, published;
    // Goes through all command lists of the camera; if there are several matching commands, the
    // last blit and the last publication are the ones compared.
    for (const engine::CommandList& list : rec->lists)
        for (const engine::RenderCommand& c : list.commands()) {
            if (c.kind == engine::RenderCommandKind::Blit && c.target && c.target->name() == kGrabTexture) blitted = c.target;
            if (c.kind == engine::RenderCommandKind::SetGlobalTexture && c.name == kGrabTexture) published = c.target;
        }
    // All three must be the same target: the one blitted into, the one published, and the one the
    // global name still holds. A publication of some other texture under that name is a miss too.
    if (!blitted || published != blitted || pipeline.globalTexture(kGrabTexture) != blitted)
        return miss(fmt::format("{} copied, {} published", blitted ? "was" : "not", published ? "was" : "not"));
    // Held to at least 1, so a camera one pixel wide asks for a width of 1 and not 0.
    const int w = std::max(1, camera->pixelWidth() / kGrabDivisor), h = std::max(1, camera->pixelHeight() / kGrabDivisor);
    if (blitted->width() != w || blitted->height() != h)
        return miss(fmt::format("at {}x{}, its camera's half {}x{}", blitted->width(), blitted->height(), w, h));
    ++grab_.copied;
}

// While the sequence plays, asks whether the effect is heard inside the clip; on the first frame
// after it stopped, asks once whether the effect went quiet.
void FishArtKitWatch::watchChime(engine::SceneObject& chime) {
    auto* player = chime.get<engine::TimelinePlayer>();
    if (!player) return;
    const bool playing = player->state() == engine::PlayState::Playing;
    bool sounding = false;
    // Any tracked sound of this path that is playing will do, whichever source plays it.
    for (const SoundEntity& e : SoundManager::getInst()->trackedSounds())
        if (e.path == kChimeEffect && e.source && e.source->isPlaying()) sounding = true;
    if (playing) {
        const double t = player->time();
        // Times outside the narrowed window count neither as rang nor as mute, since near the
        // clip's edges either may be right.
        if (t >= kChimeFrom + kFrameSlack && t <= kChimeTo - kFrameSlack) ++(sounding ? chime_.rang : chime_.mute);
    } else if (chime_.playing) {
        ++(sounding ? chime_.lingered : chime_.silenced);
    }
    chime_.playing = playing;
}

std::optional<std::string> FishArtKitWatch::grabFailure() const {
    if (!grab_.placed) return fmt::format("the table's {} had no copy of its picture to a texture", kGrabCamera);
    // At least one good copy is needed and no miss is forgiven.
    if (grab_.copied == 0 || grab_.missed > 0)
        return fmt::format("the {} copied its picture into {} on {} drawn frames, failed on {} (last: {})", kGrabCamera,
                           kGrabTexture, grab_.copied, grab_.missed, grab_.lastMiss);
    return std::nullopt;
}

std::optional<std::string> FishArtKitWatch::chimeFailure() const {
    // Needs both halves of the behaviour: heard at least once within the clip and silenced at
    // least once by the end, with no exception to either.
    if (chime_.rang == 0 || chime_.mute > 0 || chime_.silenced == 0 || chime_.lingered > 0)
        return fmt::format("the chime of his seat marker rang {} on {} drawn frames inside its clip, was silent on {}; "
                           "its sequence's end silenced it {} times, left it ringing {}",
                           kChimeEffect, chime_.rang, chime_.mute, chime_.silenced, chime_.lingered);
    return std::nullopt;
}

std::string FishArtKitWatch::grabText() const {
    return fmt::format("gun camera copied {} frames, missed {}", grab_.copied, grab_.missed);
}

std::string FishArtKitWatch::chimeText() const {
    return fmt::format("chime rang {} frames silent {}, silenced {} lingered {}", chime_.rang, chime_.mute,
                       chime_.silenced, chime_.lingered);
}

// Works on the lens's visibility in the hierarchy, so hiding the marker counts as hiding the lens.
void FishArtKitWatch::watchLens(engine::SceneObject& marker) {
    engine::SceneObject* lens = child(marker, "lens");
    if (!lens) return;
    const bool shown = lens->activeInHierarchy();
    const engine::Vector3 p = lens->transform()->localPosition();
    const bool atRest = (p - kLensRest).magnitude() < 1e-4f;
    if (shown && !atRest) ++lens_.shaken;
    // Judged on the first hidden frame only; a lens put back later than that still counts as left
    // off its rest pose.
    if (!shown && lens_.shown) ++(atRest ? lens_.restored : lens_.left);
    lens_.shown = shown;
}

std::optional<std::string> FishArtKitWatch::lensFailure() const {
    // The shaking is asked for as well, because a lens that never moved would be at rest at each
    // hiding and prove nothing.
    if (lens_.shaken == 0 || lens_.restored == 0 || lens_.left > 0)
        return fmt::format("the lens of his seat marker was shaken on {} drawn frames and put back at its rest pose on {} "
                           "of {} hidings",
                           lens_.shaken, lens_.restored, lens_.restored + lens_.left);
    return std::nullopt;
}

// Overwrites its values on each frame that has the canvas, so failure() judges the last state
// seen. Without the canvas it returns early and the earlier values stand.
void FishArtKitWatch::watchPads() {
    engine::SceneObject* canvas = found(padCanvas_, kPadCanvas);
    if (!canvas) return;
    pads_.seen = true;
    pads_.canvas = scalerText(canvas);
    pads_.background = scalerText(found(padBackground_, kPadBackground));
    auto label = [&](const char* path) {
        engine::SceneObject* o = child(*canvas, path);
        auto* l = o ? o->get<engine::Label>() : nullptr;
        // The placeholder matches none of the expected texts, so a missing label fails like a
        // wrong one.
        return l ? l->text() : std::string("(no label)");
    };
    pads_.bet = label("BetText");
    pads_.betBefore = label("BetTextBefore");
    pads_.score = label("ScoreText");
    if (engine::SceneObject* light = found(light_, kLight)) {
        const engine::Vector3 e = light->transform()->localEulerAngles();
        // Brings an angle into 0 to 360 with two decimals, so equal rotations give equal text:
        // -310 becomes 50, and 49.999 becomes 50.
        auto round = [](float v) {
            v = std::round(std::fmod(std::fmod(v, 360.0f) + 360.0f, 360.0f) * 100) / 100;
            // Rounding can reach 360 again: 359.999 rounds up to 360 and is written as 0.
            return v >= 360 ? 0.0f : v;
        };
        pads_.light = fmt::format("({}, {}, {})", round(e.x), round(e.y), round(e.z));
    }
    if (engine::SceneObject* panel = found(panel_, kPanel)) {
        auto* r = panel->get<engine::Renderer>();
        auto* setter = panel->get<QARV_LbPanelRenderQueue>();
        // Zero stands for a panel without a renderer or material and can't equal the expected
        // 3100.
        pads_.panelQueue = r && r->sharedMaterial() ? r->sharedMaterial()->renderQueue : 0;
        // A missing setter counts as not done, so the right queue alone doesn't pass.
        pads_.panelSet = setter && !setter->enabled();
    }
}

// The canvas is checked first, since without it the other fields were never filled and their
// messages would mislead.
std::optional<std::string> FishArtKitWatch::padsFailure() const {
    if (!pads_.seen) return fmt::format("the table's effects never had their canvas {}", kPadCanvas);
    if (pads_.canvas != designText(kPadMatch))
        return fmt::format("the pad scaling of {} left it scaled {}, its design asks {}", kPadCanvas, pads_.canvas,
                           designText(kPadMatch));
    if (pads_.background != designText(kPadBackgroundMatch))
        return fmt::format("the background pad scaling of {} left it scaled {}, its design asks {}", kPadBackground,
                           pads_.background, designText(kPadBackgroundMatch));
    if (pads_.bet != kBet || pads_.betBefore != kBetBefore)
        return fmt::format("the bet texts of {} showed \"{}\" and \"{}\", their numbers ask \"{}\" and \"{}\"", kPadCanvas,
                           pads_.bet, pads_.betBefore, kBet, kBetBefore);
    if (pads_.score != kScore)
        return fmt::format("the score text of {} showed \"{}\", its number asks \"{}\"", kPadCanvas, pads_.score, kScore);
    if (pads_.light != kLightRotation)
        return fmt::format("the light {} stood at {}, its rotation config asks {}", kLight, pads_.light, kLightRotation);
    // Asks for both the queue's value and the setter having switched itself off, which shows that
    // it doesn't go on setting it.
    if (pads_.panelQueue != kPanelQueue || !pads_.panelSet)
        return fmt::format("the panel {} drew at the render queue {} with its queue setter {}, which asks {} once", kPanel,
                           pads_.panelQueue, pads_.panelSet ? "done" : "still on", kPanelQueue);
    return std::nullopt;
}

std::string FishArtKitWatch::padsText() const {
    return fmt::format("effect canvas {}, its background {}, bet texts \"{}\" \"{}\", score \"{}\", light at {}, panel "
                       "queue {}{}",
                       pads_.canvas, pads_.background, pads_.bet, pads_.betBefore, pads_.score, pads_.light,
                       pads_.panelQueue, pads_.panelSet ? " set once" : " setter still on");
}

}  // namespace road
