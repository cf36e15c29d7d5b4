/*
 * Bakes an emitter's particles into UI quads and requests the rebuilds that keep them current.
 */
#include "engine/ui/UiParticles.h"

#include "engine/core/SceneObject.h"
#include "engine/render/Particles.h"

namespace engine {

ParticleEmitter* UiParticleRenderer::emitter() const {
    if (ParticleEmitter* e = emitter_.get()) return e;
    return sceneObject() ? sceneObject()->get<ParticleEmitter>() : nullptr;
}

Event<UiParticleRenderer*>& UiParticleRenderer::meshBaked() {
    static Event<UiParticleRenderer*> ev;
    return ev;
}

void UiParticleRenderer::onLateUpdate() {
    // The quads_ test keeps rebuilds coming after the emitter dies, until one bakes no quads and
    // the old picture is gone.
    if (ParticleEmitter* e = emitter(); e && (e->isAlive() || quads_ > 0)) setVerticesDirty();
}

void UiParticleRenderer::onPopulateMesh(UiMeshBuilder& b) {
    // Reset before the early return, so bakedQuads() reports 0 when there is no emitter.
    quads_ = 0;
    ParticleEmitter* e = emitter();
    if (!e) return;
    Color32 c = Color32::fromColor(color_ * e->startColor);
    for (const Particle& p : e->particles()) {
        // Half the size centres the quad: startSize 4 at (10, 5) gives h = 2 and Rect(8, 3, 4, 4).
        float h = p.startSize * 0.5f;
        addQuad(b, Rect(p.position.x - h, p.position.y - h, 2 * h, 2 * h), c, Rect(0, 0, 1, 1));
        ++quads_;
    }
    raiseMeshBaked();
}

}  // namespace engine
