#pragma once
// The animal party's UI root: keeps its "CenterAnchor" child and places
// objects under a parent with a given local pose and the parent's layer.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Vector.h"

namespace engine {
class SceneObject;
}

class DMOQ_GameMainUI : public engine::Component {
public:
    static inline engine::Ref<engine::SceneObject> m_objAnchorCenter;

    void onCreate() override;

    // No local rotation; the object takes the parent's layer. False (logged)
    // when either object is missing.
    static bool AddObjToParent(engine::SceneObject* obj, engine::SceneObject* objParent,
                               engine::Vector3 vecPos = engine::Vector3::zero(),
                               engine::Vector3 vecScale = engine::Vector3::one());
    static bool AddUIObjInCenterAnchor(engine::SceneObject* obj, engine::Vector3 vecPos,
                                       engine::Vector3 vecScale = engine::Vector3::one());
    static bool AddObjInCenterAnchor(engine::SceneObject* obj);
};
