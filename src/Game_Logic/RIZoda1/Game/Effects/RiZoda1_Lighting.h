#pragma once
// Lightning chains: bolts grow from a source point to each target in turn,
// every bolt from the source (a star), each ending in a spark; one bolt step
// every third drawn frame, a looping sound while the chain is up.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Vector.h"

namespace engine {
class LineRenderer;
class SceneObject;
class Transform;
}  // namespace engine
class RiZoda1_EffectManager;

// One bolt, pooled by its chain.
struct RiZoda1_LightingInfo {
    engine::Ref<engine::SceneObject> objLine;
    engine::Ref<engine::SceneObject> objEndPoint;
    engine::Ref<engine::LineRenderer> lineRender;
    std::array<engine::Vector3, 2> src_dst{};
    engine::Vector3 dir;
    engine::Vector3 pos;
    float distanceSrc_Dst = 0;
    bool End = false;

    void SetSrc_Dst(engine::Vector3 src, engine::Vector3 dst);
    // One growth step of `frameTime` seconds; true when it arrived in this step.
    bool Update(float frameTime);
    void Hide();
};

// The pool and the assets both chain kinds share.
class RiZoda1_LightingPool {
public:
    static constexpr const char* kSource = "/game/effect/electric/net_tou";
    static constexpr const char* kLine = "/game/effect/electric/shandianlian";
    static constexpr const char* kSpark = "/game/effect/electric/net_wei";
    static constexpr const char* kLineRenderer = "shandian_scale/shandian";

    RiZoda1_LightingPool() = default;
    RiZoda1_LightingPool(const RiZoda1_LightingPool&) = delete;
    RiZoda1_LightingPool& operator=(const RiZoda1_LightingPool&) = delete;

    RiZoda1_EffectManager* manager = nullptr;
    engine::Ref<engine::Transform> lightingParent;
    engine::Ref<engine::SceneObject> lightingSrc;
    std::vector<RiZoda1_LightingInfo*> m_listBusyLighting, m_listFreeLighting;

    void Init(RiZoda1_EffectManager* effManager);
    RiZoda1_LightingInfo* GetFree();
    void FreeAll();
    // Moves the source effect (made on first use) to `at` and shows it.
    void ShowSource(engine::Vector3 at);
    engine::SceneObject* Make(const char* path);

private:
    std::vector<std::unique_ptr<RiZoda1_LightingInfo>> m_owned;
};

class RiZoda1_Lighting : public engine::Component {
public:
    static constexpr const char* kLoopSound = "/music/fish/sounds@lightning_1";
    static constexpr const char* kArriveSound = "/music/fish/sounds@lightning_2";
    static inline int32_t iShowLightLineDFrame = 2;

    RiZoda1_LightingPool pool;
    engine::Vector3 m_pStartPos;
    std::vector<engine::Vector3> m_listLightingPos;
    RiZoda1_LightingInfo* currentLighting = nullptr;
    int32_t m_iCurrentFrame = 0;

    void Init(RiZoda1_EffectManager* effManager) { pool.Init(effManager); }
    void ShowLighting(const std::vector<engine::Vector3>& vPos);
    void ClearLighting();
    void LightingUt();
    void onUpdate() override;

private:
    void AddLighting(engine::Vector3 src, engine::Vector3 dst);
};
