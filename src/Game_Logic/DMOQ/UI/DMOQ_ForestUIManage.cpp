/*
 * Supplies the animal and colour names, access to a registered instance, and new empty objects for
 * the UI tree.
 */
#include "Game_Logic/DMOQ/UI/DMOQ_ForestUIManage.h"

#include <stdexcept>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

const std::array<std::string, 4> DMOQ_ForestUIManage::m_strAnimal = {"lion", "panda", "monkey", "rabbit"};
const std::array<std::string, 3> DMOQ_ForestUIManage::m_strColor = {"Red", "Green", "Yellow"};

DMOQ_ForestUIManage& DMOQ_ForestUIManage::Instance() {
    if (!m_pSelf) throw std::runtime_error("ForestUIManage Singleton no initialised!");
    return *m_pSelf;
}

engine::SceneObject* DMOQ_ForestUIManage::AddChild(engine::SceneObject* parent) {
    engine::SceneObject* o = engine::SceneObject::create("GameObject");
    // Without a parent the object is returned as created, with pose and layer untouched.
    if (!parent) return o;
    engine::Transform* t = o->transform();
    // The local pose is written after parenting so that it is relative to the new parent.
    t->setParent(parent->transform(), false);
    t->setLocalPosition(engine::Vector3::zero());
    t->setLocalRotation(engine::Quaternion::identity());
    t->setLocalScale(engine::Vector3::one());
    o->setLayer(parent->layer());
    return o;
}
