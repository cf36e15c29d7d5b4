/*
 * Passes a hole's colours and two-colour mode on to the material of its renderer, fetched anew on
 * each call.
 */
#include "Game_Logic/Tramzel/Tramzel_Hole.h"

#include <memory>

#include "engine/render/Material.h"

namespace {
// The renderer is null until onStart has run, and calls made before that are dropped, not stored
// for later.
std::shared_ptr<engine::Material> ownMaterial(engine::MeshRenderer* r) { return r ? r->material() : nullptr; }
}  // namespace

void Tramzel_Hole::SetOutSideColor(engine::Color colour) {
    if (auto m = ownMaterial(m_pMeshRenderer.get())) m->setColor(engine::propertyId("_OutsideColor"), colour);
}

void Tramzel_Hole::SetInSideColor(engine::Color colour) {
    if (auto m = ownMaterial(m_pMeshRenderer.get())) m->setColor(engine::propertyId("_InsideColor"), colour);
}

// The flag works in reverse: a special hole turns the two-colour keyword off, an ordinary one
// turns it on.
void Tramzel_Hole::SetIsSpHole(bool bIsSp) {
    auto m = ownMaterial(m_pMeshRenderer.get());
    if (!m) return;
    if (bIsSp)
        m->disableKeyword("_TWOCOLOR_ON");
    else
        m->enableKeyword("_TWOCOLOR_ON");
}
