#pragma once
// Shrinks the particle systems below its object on screens narrower than the
// design aspect, so effects keep their place on the screen's width.
#include <vector>

#include "Game_Logic/QARV/Global/Util/FishBehaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector.h"

namespace Common::Util {

struct ScaleData {
    engine::Ref<engine::Transform> transform;  // not owned
    engine::Vector3 beginScale{1, 1, 1};
};

class UIParticleScale : public FishBehaviour {
public:
    std::vector<ScaleData> scaleDatas;
    float designWidth = 1280.0f;
    float designHeight = 720.0f;

    void onCreate() override;
    void onStart() override;
    // Applies the aspect rule once; a later screen change needs another call.
    void SetScale();
};

// Set with the scene; nothing reads it.
class ParticleStartDelayItem : public FishBehaviour {
public:
    float m_delayTime = 0.0f;
    bool m_Effective = false;

    void Reset() {}
};

}  // namespace Common::Util
