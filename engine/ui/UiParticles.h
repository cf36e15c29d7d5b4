#pragma once
// UiParticleRenderer: draws a particle emitter as a UI graphic. Each rebuild
// bakes one quad per live particle (startSize wide, centred on the particle's
// position, in the emitter's colour) and then raises the static meshBaked
// notification with the renderer, so that effects on UI particles can follow
// them (tests may raise it too). While its emitter is alive it rebuilds every
// frame.
#include "engine/lua/Callback.h"
#include "engine/render/Particles.h"
#include "engine/ui/Graphic.h"

namespace engine {

class UiParticleRenderer : public ClippableGraphic {
public:
    // The emitter drawn: the one set, else the one on this object.
    ParticleEmitter* emitter() const;
    void setEmitter(ParticleEmitter* e) { emitter_ = Ref<ParticleEmitter>(e); }
    int bakedQuads() const { return quads_; }
    // Whether `g` is one of this renderer's own graphics (itself).
    bool isOwnGraphic(const Graphic* g) const { return g == this; }

    static Event<UiParticleRenderer*>& meshBaked();
    void raiseMeshBaked() { meshBaked().invoke(this); }

    void onLateUpdate() override;

protected:
    void onPopulateMesh(UiMeshBuilder& b) override;

private:
    Ref<ParticleEmitter> emitter_;
    int quads_ = 0;
};

}  // namespace engine
