#pragma once
// The look of one hole of the Tramzel wheel: two colours on its own material
// instance, and two-colour mode off on a special hole.
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Renderer.h"

class Tramzel_Hole : public engine::Component {
public:
    engine::Ref<engine::MeshRenderer> m_pMeshRenderer;

    void onStart() override { m_pMeshRenderer = sceneObject()->get<engine::MeshRenderer>(); }
    void SetOutSideColor(engine::Color colour);
    void SetInSideColor(engine::Color colour);
    void SetIsSpHole(bool bIsSp);
};
