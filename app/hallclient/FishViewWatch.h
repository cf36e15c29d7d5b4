#pragma once
// What the road sees of the fish bodies' looks on the largest table: each
// body whose materials the game can fade must come in through a fade and
// stand at one rest look on every life of its pooled body, and a frozen
// body with ice parts must show them while its renderer is frozen.
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>

namespace engine {
class Material;
}

namespace road {

class FishViewWatch {
public:
    // Looks at every living fish of the table's fish container once per drawn frame.
    void frame();
    std::optional<std::string> failure() const;
    std::string text() const;

private:
    struct Life {
        int32_t type = 0;
        std::string shaders;            // of its body's materials, as drawn
        bool sawFadeIn = false;         // its renderer was seen fading it in
        bool fadedIn = false;           // and its look then stood below its rest
        bool fadedOut = false;          // it left through a look below its rest
        std::optional<float> fadeLow;   // the lowest look of its fade-in
        bool frozen = false;            // its renderer froze it
        bool iceShown = false;          // every ice part showed while it was
        bool hasIce = false;
    };
    std::map<int32_t, Life> lives_;              // by main id
    std::map<const engine::Material*, float> rest_;  // a material's look at its first rest
    std::string offRest_;                        // the first body seen resting off its kind's rest
    std::set<int32_t> restingKinds_;
};

}  // namespace road
