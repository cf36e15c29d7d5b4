#pragma once
// What the mine and the nuclear bomb share: a prop model and the shared base
// "gunBase2" on a seat for a short while, no firing, and a slide off after
// which both bodies go back to the pool.
#include "Game_Logic/QARV/Game/FishLogic/Items/Gun/QARV_GunBase.h"

namespace engine {
class Tweener;
}

class QARV_PropGun : public QARV_GunBase {
public:
    static constexpr const char* kBasePath = "/game/gunBase/prefab/gunBase2";

    void UtGun() override {}
    // Gives the model back to the pool.
    void DestroyGunBody();
    // Gives the base (and a model still held) back; the gun is then done.
    void DestroyFinally();

protected:
    explicit QARV_PropGun(const char* modelPath) : m_modelPath(modelPath) {}
    // The seat, its player and the stored values; the game container, or
    // none when there is no container to take the bodies from.
    QARV_GameContain* InitSeat(int64_t iBetValue, int32_t iPos, int32_t iDisplayPos, engine::SceneObject* parentObj);
    // The base "gunBase2" at `at`, under m_parentObj, active; m_pAniInfo is
    // its first legacy animation.
    void TakeBase(QARV_GameContain& gc, engine::Vector3 at);
    // Moves `body` in 0.5 s to the gun position of `seat` lowered by 1.2
    // along z, then DestroyFinally; at once without a body.
    void SlideOff(engine::SceneObject* body, int32_t seat, bool linear);
    static std::string GamePath(const char* path);
    // A local move of `t`, started at once and stepped by the engine's tweens.
    static std::shared_ptr<engine::Tweener> MoveLocal(engine::Transform* t, engine::Vector3 to, float seconds);

    const char* m_modelPath;
};
