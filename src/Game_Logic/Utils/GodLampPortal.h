#pragma once
// The teleport swirl a god-lamp fish arrives through, as both fishing games
// that have the fish build it: "eff_chuansong" sized for the fish type (its
// face "mianpian" scaled along), the opening state played, and at the end
// the swirl's own animator switched off, the closing state played and the
// sparks under "eff_xuanwo_lizi" left to run out instead of looping.
namespace engine {
class SceneObject;
}

namespace god_lamp_portal {

inline constexpr const char* kOpenState = "eff_xuanwo_chuxian";
inline constexpr const char* kCloseState = "eff_xuanwo_xiaoshi";

// Scales the portal's inner parts by `scale` and plays the opening state.
void Open(engine::SceneObject* portal, float scale);
// Switches the swirl off, plays the closing state and ends the sparks' loops.
void Close(engine::SceneObject* portal);

}  // namespace god_lamp_portal
