#pragma once
// A camera shake: each shake swings the camera (and the extra cameras) back
// and forth `numberOfShakes` times about its rest pose, every swing smaller by
// `decay`, and puts them all back when it ends. Swings alternate in direction,
// so the same settings always shake the same way on the manual clock.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector.h"

namespace engine {
class Camera;
}

class CameraShake : public engine::Component {
public:
    struct Settings {
        int32_t numberOfShakes = 2;
        engine::Vector3 shakeAmount{1, 1, 0};
        engine::Vector3 rotationAmount{1, 1, 1};  // degrees at full swing
        float distance = 0.1f;                    // how far a full swing moves, times shakeAmount
        float speed = 50.0f;                      // swing distance covered per second
        float decay = 0.2f;                       // fraction each swing loses, 0..1
        float guiShakeModifier = 1.0f;            // share of the swing the interface follows
        bool multiplyByTimeScale = true;          // scaled (true) or real time
    };

    // The component's own settings, used by Shake().
    Settings settings;
    // Cameras moved beside the component's own object.
    std::vector<engine::Ref<engine::Camera>> cameras;

    void Shake() { Shake(settings); }
    void Shake(const Settings& s);
    void CancelShake();
    bool IsShaking() const { return !m_shakes.empty(); }
    // Where the interface is pushed now (the position swing times guiShakeModifier).
    engine::Vector3 GuiOffset() const { return m_guiOffset; }

    void onUpdate() override;
    void onDisable() override { CancelShake(); }

private:
    struct Running {
        Settings s;
        int32_t swing = 0;  // swings done
        float along = 0;    // distance into the current swing
        float amplitude = 1;
    };
    struct Rest {
        engine::Ref<engine::Transform> t;
        engine::Vector3 pos;
        engine::Quaternion rot;
    };
    void Remember();
    void Restore();
    std::vector<Running> m_shakes;
    std::vector<Rest> m_rest;
    engine::Vector3 m_guiOffset;
};
