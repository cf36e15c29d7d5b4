#pragma once
// The base of a support on a barrel fishing table: it counts its frames and
// never hits. One definition for the games whose supports are alike; each
// names it with its traits:
//   Bump, Bumped   its collision interfaces
//   Info           its support creation record (iPos, iPropId, iPower, position)
//   ClassType      its support class enum (SUPPORT_BASE first)
// The game's subclass takes the record in the order its own callers use.
#include <cstdint>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Vector.h"

template <class Game>
class FishSupportBase : public Game::Bump {
public:
    using ClassType = typename Game::ClassType;
    enum class SUPPORT_STATUS : int32_t { NORMAL = 0, DESTROY = 1 };

    int32_t m_iPos = 0;
    bool m_bSelf = false;
    int32_t m_iCurFrame = 0;
    int32_t m_iPropId = 0;
    int32_t m_iPower = 0;
    engine::Ref<engine::SceneObject> m_body;
    engine::Ref<engine::SceneObject> m_parent;
    engine::Vector3 m_aimPos;
    ClassType m_type = ClassType::SUPPORT_BASE;
    SUPPORT_STATUS m_status = SUPPORT_STATUS::NORMAL;

    bool CollisionObject(const std::vector<typename Game::Bumped*>&) override { return false; }
    virtual void Update() { ++m_iCurFrame; }
    virtual void Destroy() {
        m_status = SUPPORT_STATUS::DESTROY;
        if (m_body) engine::destroy(m_body.get());
        m_body = {};
    }
    virtual SUPPORT_STATUS GetStatus() const { return m_status; }
    virtual ClassType GetClassType() const { return m_type; }

protected:
    // A new life from the record; `self` says whether the seat is the own one.
    void TakeInfo(engine::SceneObject* parent, const typename Game::Info& info, bool self) {
        m_parent = engine::Ref<engine::SceneObject>(parent);
        m_iPos = info.iPos;
        m_bSelf = self;
        m_status = SUPPORT_STATUS::NORMAL;
        m_aimPos = info.position;
        m_iCurFrame = 0;
        m_iPropId = info.iPropId;
        m_iPower = info.iPower;
    }
};
