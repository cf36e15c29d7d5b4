#pragma once
// Two small scene components of the base library.
//
// LookAtCamera turns its object to face a camera every frame (the main camera
// when none was set by the scene). With bClearYRotate the turn keeps only its
// x and z angles, so the object tilts toward the camera but never spins round.
//
// ShaderKeeper only holds the shaders the scene put in it, so that they stay
// loaded while the scene lives.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"

class LookAtCamera : public engine::Component {
public:
    engine::Camera* cameraToLookAt() const { return cameraToLookAt_.get(); }
    void setCameraToLookAt(engine::Camera* camera) { cameraToLookAt_ = camera; }
    bool bClearYRotate = false;

    void onStart() override;
    void onUpdate() override;

private:
    engine::Ref<engine::Camera> cameraToLookAt_;
};

class ShaderKeeper : public engine::Component {
public:
    std::vector<engine::Ref<engine::Shader>> m_pShaders;
};
