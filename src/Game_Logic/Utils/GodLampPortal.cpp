/*
 * Drives the opening and closing of a portal effect by finding its parts through fixed child
 * paths. Open sets sizes before it starts the opening state; Close stops the inner swirl, starts
 * the closing state and ends the spark loops. No state is kept between the two calls.
 */
#include "Game_Logic/Utils/GodLampPortal.h"

#include <string>

#include "engine/anim/StateAnimator.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Particles.h"

namespace god_lamp_portal {
namespace {

// A null portal or an unmatched path gives null, and callers then skip that part.
engine::SceneObject* part(engine::SceneObject* portal, const std::string& path) {
    engine::Transform* t = portal ? portal->transform()->find(path) : nullptr;
    return t ? t->sceneObject() : nullptr;
}

engine::StateAnimator* animatorAt(engine::SceneObject* portal, const std::string& path) {
    engine::SceneObject* o = part(portal, path);
    return o ? o->get<engine::StateAnimator>() : nullptr;
}

}  // namespace

void Open(engine::SceneObject* portal, float scale) {
    if (engine::SceneObject* inner = part(portal, "eff_chuansong")) {
        inner->transform()->setLocalScale({scale, scale, scale});
        // The face is a child of the part just scaled, so both factors apply: at scale 2, a face
        // at 1 gets local scale 2 and appears 4 times as large.
        if (engine::SceneObject* face = part(inner, "mianpian"))
            face->transform()->setLocalScale(face->transform()->localScale() * scale);
    }
    if (engine::StateAnimator* a = animatorAt(portal, "eff_chuansong/eff_xuanwo_chuxian")) a->play(kOpenState, -1, 0.0f);
}

void Close(engine::SceneObject* portal) {
    if (engine::StateAnimator* swirl = animatorAt(portal, "eff_chuansong/eff_xuanwo_chuxian/eff_xuanwo"))
        swirl->setEnabled(false);
    if (engine::StateAnimator* a = animatorAt(portal, "eff_chuansong/eff_xuanwo_chuxian")) a->play(kCloseState, -1, 0.0f);
    if (engine::SceneObject* sparks = part(portal, "eff_chuansong/eff_xuanwo_lizi"))
        for (engine::Transform* c : sparks->transform()->children())
            for (engine::ParticleEmitter* ps : c->sceneObject()->getAll<engine::ParticleEmitter>()) ps->loop = false;
}

}  // namespace god_lamp_portal
