#pragma once
// What the road sees of the art kit on his seat's marker at the largest
// table: a glint sequence the kit's controller drives at its speed track's
// pace, slowed by its time-dilation track, firing its cues as it passes
// them and stopped at its end; a halo, a beacon, a flash and a chain shown
// only after their delays; a ring that copies its proxy's pose under its
// anchor and a spin its rotation; a number counted up by its animation;
// sparks that the animation restarts, pauses and stops; and dust scaled
// down to the screen's aspect.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace engine {
class SceneObject;
}

namespace road {

class FishArtKitWatch {
public:
    // Looks at the marker (his gun's, null before he sits) once per drawn frame.
    void frame(engine::SceneObject* marker, double now);
    std::optional<std::string> failure() const;
    std::string text() const;

private:
    void watchGlint(engine::SceneObject& glint);
    void watchRing(engine::SceneObject& marker);
    void watchCount(engine::SceneObject& count);
    void watchSparks(engine::SceneObject& sparks);

    bool seen_ = false;
    // The marker hides and shows with his gun, and each showing plays the
    // glint and the sparks again and starts the halo's delay over.
    struct GlintPlay {
        size_t cuesBefore = 0, cues = 0;
        bool current = true, atEnd = false, ended = false;
        float fastest = 1, slowest = 1;  // the controller's pace, the sequence root's speed
    };
    std::vector<GlintPlay> glints_;
    bool glintPlaying_ = false;
    double glintTime_ = 0;
    std::shared_ptr<std::vector<std::string>> cues_ = std::make_shared<std::vector<std::string>>();
    bool listening_ = false;
    // Each delayed object hides when it is shown again and shows after its
    // delay; a chain's follower counts from its leader's showing.
    struct Delayed {
        Delayed(const char* p, double d) : path(p), delay(d) {}
        const char* path;
        double delay;
        bool active = false;
        std::optional<double> hiddenAt;  // when it last went hidden (or was first seen hidden)
        int delayed = 0, early = 0;      // showings after its delay, and before it
        double longest = 0;
    };
    std::vector<Delayed> delays_ = {{"halo", 0.5}, {"beacon", 0.4}, {"flash", 0.3}, {"chain1", 0.2}, {"chain2", 0.3}};
    void watchDelayed(Delayed& d, engine::SceneObject& object, double now);
    void watchPulse(engine::SceneObject& pulse);
    void watchSwarm(engine::SceneObject& swarm);
    // What its animator's state handler and its clip's events relayed: the
    // counts live in the subscribers, which the marker may outlive.
    struct Pulse {
        int enters = 0, repeats = 0, updates = 0, displays = 0;
    };
    std::shared_ptr<Pulse> pulse_ = std::make_shared<Pulse>();
    bool pulseHeard_ = false;
    // Particles seen in their last 0.1 s: at the swarm's target, and away from it.
    int swarmArrived_ = 0, swarmAstray_ = 0;
    std::optional<float> dustScale_;   // the scaled particles' scale, as last seen
    int spinFollowed_ = 0, spinStrayed_ = 0;  // drawn frames on its root's rotation, off it
    struct Ring {
        int followed = 0, strayed = 0;  // drawn frames on its proxy's pose, off it
    } ring_;
    std::string counted_;  // the number's last text
    std::vector<int> sparkStates_;  // the particle player's states, as they changed
    int sparksCleared_ = 0, sparksStopped_ = 0;  // stops that cleared its systems, of all stops

    // The table scene's gun camera copies its picture into a texture of its
    // own each frame; the marker's chime rings a hall effect while its
    // sequence is in its clip, and its sequence's end silences it.
    // Objects of the table's scene, found once (a search by name walks the scenes).
    engine::SceneObject* found(engine::Ref<engine::SceneObject>& ref, const char* path);
    engine::Ref<engine::SceneObject> grabCamera_, padCanvas_, padBackground_, light_, panel_;
    void watchGrab();
    void watchChime(engine::SceneObject& chime);
    struct Grab {
        bool placed = false;
        int copied = 0, missed = 0;  // drawn frames its copy was published at its size, and not
        std::string lastMiss;
    } grab_;
    struct Chime {
        bool playing = false;
        int rang = 0, mute = 0;          // drawn frames inside its clip with the effect playing, without it
        int silenced = 0, lingered = 0;  // ends of its sequence after which the effect stopped, went on
    } chime_;
    // The table's effects: a canvas its pad scaling fits to the design
    // screen, one its background pad scaling leaves matched as set, the bet
    // and score texts that follow their numbers, a light its config turns and
    // a panel whose material takes its render queue once.
    void watchPads();
    struct Pads {
        bool seen = false;
        std::string canvas, background, bet, betBefore, score;  // as last seen
        std::string light;      // its light's rotation
        int panelQueue = 0;     // its panel's material's render queue
        bool panelSet = false;  // the panel's queue setter done (disabled)
    } pads_;
    std::string padsText() const;
    std::optional<std::string> padsFailure() const;
    // The marker's lens: shaken while shown (longer than it shows), and put
    // back at its rest pose by its rest keeper each time the marker hides.
    void watchLens(engine::SceneObject& marker);
    struct Lens {
        bool shown = false;
        int shaken = 0;              // drawn frames it stood off its rest pose while shown
        int restored = 0, left = 0;  // hidings that found it at its rest pose, and off it
    } lens_;
    std::optional<std::string> lensFailure() const;
    std::string grabText() const;
    std::string chimeText() const;
    std::optional<std::string> grabFailure() const;
    std::optional<std::string> chimeFailure() const;
};

}  // namespace road
