#pragma once
// One display seat's laser beam, from the seat's muzzle to a point, drawn in
// the effect camera's world. Beams are pooled; a style's duration ends the
// beam unless it is drawn again (0: until stopped).
#include <cstdint>
#include <limits>
#include <memory>
#include <stack>
#include <vector>

#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_TableInterfaces.h"
#include "Game_Logic/QARV/Global/Util/FishBehaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Object.h"
#include "engine/core/Vector.h"

namespace engine {
class Camera;
class ClipPlayer;
class LineRenderer;
class Material;
class SceneObject;
}  // namespace engine
class QARV_PlayerNode;

class QARV_LaserBeamEffect : public FishBehaviour, public IQARV_LaserBeamEffect {
public:
    static constexpr int32_t MIN_GUN_POS = 0, MAX_GUN_POS = 3;
    static constexpr int32_t POOL_INITIAL_CAPACITY = 16;
    static constexpr float MIN_DURATION = 0.01f;
    static constexpr float DEFAULT_DURATION = 0;
    static constexpr float DEFAULT_WIDTH = 30;
    static constexpr int32_t DEFAULT_SORTING_ORDER = 2000;
    static inline const engine::Color DEFAULT_COLOR{0, 0.83f, 0.83f, 1};
    static constexpr const char* LASER_BEAM_PREFAB_PATH = "/game/shot/prefab/shot_laser";

    struct BeamStyle {
        float duration = DEFAULT_DURATION;  // seconds; 0 or less: no end
        float width = DEFAULT_WIDTH;
        engine::Color color = DEFAULT_COLOR;
        int32_t sortingOrder = DEFAULT_SORTING_ORDER;
        static BeamStyle Default() { return {}; }
    };
    struct BeamItem {
        engine::Ref<engine::SceneObject> go;
        std::vector<engine::Ref<engine::LineRenderer>> lr;
        float endTime = 0;  // seconds since start-up; infinity: no end
        BeamStyle style;
        engine::Ref<engine::ClipPlayer> m_anim;
    };

    std::shared_ptr<engine::Material> m_matLaserBeam;
    float m_iDuration = 0;
    float m_iWidth = DEFAULT_WIDTH;
    engine::Color m_iColor = DEFAULT_COLOR;
    int32_t m_iSortingOrder = DEFAULT_SORTING_ORDER;
    engine::Ref<engine::SceneObject> m_objLaserStart, m_objLaserEnd;
    std::unique_ptr<BeamItem> _current;
    std::vector<std::unique_ptr<BeamItem>> _pool;  // a stack: the last one pushed is taken first
    engine::Vector3 m_vLastEndEffectWorldPos;
    int32_t _gunDisplayPos = -1;

    QARV_LaserBeamEffect();
    ~QARV_LaserBeamEffect() override;

    void Init(int32_t gunDisplayPos) { _gunDisplayPos = gunDisplayPos; }
    bool IsActive() const { return _current != nullptr; }
    BeamStyle GetCurrentStyle() const { return {m_iDuration, m_iWidth, m_iColor, m_iSortingOrder}; }
    void PlayFishPosition(engine::Vector3 fishWorldPos) { InternalShow(fishWorldPos, GetCurrentStyle()); }
    void Play(engine::Vector3 fishWorldPos, const BeamStyle& style) { InternalShow(fishWorldPos, style); }
    void Play(engine::Vector3 endEffectWorld) { InternalShowEndEffectWorld(endEffectWorld, GetCurrentStyle()); }
    void InternalShow(engine::Vector3 fishWorldPos, const BeamStyle& style);
    void InternalShowEndEffectWorld(engine::Vector3 endEffectWorld, const BeamStyle& style);
    void Stop();
    void Stop1(QARV_PlayerNode* playerNode, bool bSelf) override;
    void Stop2(int32_t cPos) override;
    engine::Vector3 ConvertGunPosToEffectWorld(int32_t gunDisplayPos);
    engine::Vector3 ConvertFishPosToEffectWorld(engine::Vector3 fishWorldPos);
    static engine::Vector3 ConvertToEffectWorld(engine::Vector3 worldPos, engine::Camera* sourceCam);
    void PlayBeamAnimation() {}
    size_t PoolSize() const { return _pool.size(); }

    void onUpdate() override;
    void onDestroy() override;

    // The drawn-frame clock of beam ends (seconds since start-up).
    static float Now();

private:
    bool ValidateState() const;
    void DrawBeam(engine::Vector3 start, engine::Vector3 end, const BeamStyle& style);
    std::unique_ptr<BeamItem> GetOrCreate();
    void RecycleCurrent();
};

// The seats' beams of the running table, made under the effect manager's object
// and handed to the game container (one per display seat).
namespace QARV_LaserBeams {
void CreateFor(engine::SceneObject* effectRoot);
}
