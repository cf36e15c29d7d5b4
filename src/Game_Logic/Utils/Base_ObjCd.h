#pragma once
// A playing card made of two scene objects (face "bg1", back "bg2") with a
// simple flip; an attached face picture object is owned by the card.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class SceneObject;
}

class Base_ObjCd : public engine::Component {
public:
    engine::Ref<engine::SceneObject> m_objSurface;
    engine::Ref<engine::SceneObject> m_objBack;
    int32_t m_iCdValue = -1;
    int32_t m_iCdType = -1;
    bool m_bSurface = false;
    bool m_bOverTurn = false;
    engine::Ref<engine::SceneObject> m_objSurfaceInfo;

    void onCreate() override;

    void setSurfaceInfo(engine::SceneObject* obj);
    void setPos(float x, float y);
    void setCdInfo(int32_t type, int32_t rank);
    int32_t getCdType() const { return m_iCdType; }
    int32_t getCdValue() const { return m_iCdValue; }
    bool ifSurface() const { return m_bSurface; }
    void showSurface(bool flag);
    void show(bool flag);
    void overTurn();
};
