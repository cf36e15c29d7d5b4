#pragma once
// What the road sees of the fish bodies' looks on the largest table: each
// body whose materials the game can fade must come in through a fade and
// stand at one rest look on every life of its pooled body, and a frozen
// body with ice parts must show them while its renderer is frozen. The
// bodies' effects that follow a bone sit on it, and their sprite sheets turn.
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>

namespace engine {
class Material;
class SceneObject;
}
class QARV_FishBase;

namespace road {

class FishViewWatch {
public:
    // Looks at every living fish of the table's fish container once per drawn frame.
    void frame();
    std::optional<std::string> failure() const;
    std::string text() const;

private:
    void watchEffects(QARV_FishBase& fish, engine::SceneObject& body);
    struct Life {
        int32_t type = 0;
        std::string shaders;            // of its body's materials, as drawn
        bool sawFadeIn = false;         // its renderer was seen fading it in
        int fadeFrames = 0;             // drawn frames seen in its fade-in
        bool fadedIn = false;           // and its look then stood below its rest
        bool rested = false;            // it reached its rest in view (a fish killed or
                                        // still fading at the end proves nothing)
        bool fadedOut = false;          // it left through a look below its rest
        std::optional<float> fadeLow;   // the lowest look of its fade-in
        bool frozen = false;            // its renderer froze it
        bool iceShown = false;          // every ice part showed while it was
        bool hasIce = false;
    };
    std::map<int32_t, Life> lives_;              // by main id
    // A material's look at its first rest, and the fish it then drew, by the
    // material's instance id: a freed material's address may come back as
    // another kind's, its id never does.
    struct Rest {
        float look = 0;
        int32_t mainId = 0;
    };
    std::map<int64_t, Rest> rest_;
    std::string offRest_;                        // the first body seen resting off its kind's rest
    std::set<int32_t> restingKinds_;
    struct Sheet {
        std::string name;
        int32_t mainId = 0, type = 0;
        size_t shownFrames = 0;                 // drawn frames its fish swam with it shown
        std::set<std::pair<float, float>> cells;  // the texture offsets it showed
    };
    std::map<int32_t, Sheet> sheets_;  // by the sheet renderer's instance id
    size_t followerFrames_ = 0;        // drawn frames a bone's effect was seen on its bone
    std::set<int32_t> followers_;      // the effects seen so, by instance id
    std::string offBone_;              // the first effect seen off its bone
    // A death show's particles drawn through its overlay camera (its camera
    // controller puts its cameras in the stack as overlays when the show
    // begins), by the name of the show.
    void watchShowParticles();
    std::string showParticlesText() const;
    struct ShowParticles {
        size_t aliveFrames = 0;    // drawn frames some particle of it was alive
        size_t overlayFrames = 0;  // of those, with its camera an overlay camera
        size_t bakedFrames = 0;    // of those, drawn as baked meshes, their own renderers off
        // Frames under its overlay camera some baked particle drawn with a
        // shader that samples the grabbed screen was alive, and of those the
        // frames the main camera grabbed the screen and then drew them all.
        size_t grabWanted = 0, grabbed = 0;
    };
    std::map<std::string, ShowParticles> showParticles_;
    // His gun's fire flash and sit-down effect: each shows when the gun
    // fires or takes its seat, and goes out by itself after its short life.
    void watchGunEffects();
    struct GunEffect {
        size_t shown = 0, out = 0;  // times it came on and went out
        size_t onFor = 0, longest = 0;  // drawn frames on, now and at most
        bool on = false;
    };
    GunEffect flash_, seated_;
    size_t gunFrames_ = 0;  // drawn frames his gun stood
};

}  // namespace road
