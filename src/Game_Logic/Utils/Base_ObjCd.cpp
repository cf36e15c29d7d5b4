/*
 * Keeps a card's type and rank and shows either its face or its back object, with a flip made of
 * two chained tweens. setCdInfo only stores the values; the visible face comes from the object
 * given to setSurfaceInfo.
 */
#include "Game_Logic/Utils/Base_ObjCd.h"

#include "engine/core/Quaternion.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Shortcuts.h"

namespace {
engine::SceneObject* childNamed(engine::Transform* t, std::string_view name) {
    engine::Transform* c = t->find(name);
    return c ? c->sceneObject() : nullptr;
}
}  // namespace

void Base_ObjCd::onCreate() {
    m_objSurface = childNamed(transform(), "bg1");
    m_objBack = childNamed(transform(), "bg2");
}

void Base_ObjCd::setSurfaceInfo(engine::SceneObject* obj) {
    // The previous picture is destroyed when replaced or when null is passed; passing the current
    // one again keeps it.
    if (m_objSurfaceInfo && m_objSurfaceInfo.get() != obj) engine::destroy(m_objSurfaceInfo.get());
    m_objSurfaceInfo = obj;
    if (!obj) return;
    // As a child of the face, the picture follows it; the resets below drop any offset, turn or
    // scale it came with.
    if (m_objSurface) obj->transform()->setParent(m_objSurface->transform(), false);
    obj->transform()->setLocalPosition({0, 0, 0});
    obj->transform()->setLocalRotation(engine::Quaternion::identity());
    obj->transform()->setLocalScale({1, 1, 1});
}

void Base_ObjCd::setPos(float x, float y) { transform()->setLocalPosition({x, y, 0}); }

void Base_ObjCd::setCdInfo(int32_t type, int32_t rank) {
    m_iCdType = type;
    m_iCdValue = rank;
}

void Base_ObjCd::showSurface(bool flag) {
    m_bSurface = flag;
    if (m_objSurface) m_objSurface->setActive(flag);
    if (m_objBack) m_objBack->setActive(!flag);
}

void Base_ObjCd::show(bool flag) { sceneObject()->setActive(flag); }

void Base_ObjCd::overTurn() {
    // Calls during a flip are ignored, not queued.
    if (m_bOverTurn) return;
    m_bOverTurn = true;
    // The callbacks run later and test this reference first, because the card may be gone by then.
    engine::Ref<Base_ObjCd> self(this);
    auto shrink = engine::tween::scale(transform(), {0.001f, 1, 1}, 0.1f);
    shrink->onComplete([self] {
        if (!self) return;
        self->showSurface(!self->m_bSurface);
        // The growing half always ends at scale 1, whatever the card's scale was before.
        auto grow = engine::tween::scale(self->transform(), {1, 1, 1}, 0.1f);
        grow->onComplete([self] {
            if (self) self->m_bOverTurn = false;
        });
    });
}
