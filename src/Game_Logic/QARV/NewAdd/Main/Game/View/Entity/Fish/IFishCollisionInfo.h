/*
 * Record of a fish body's collision points, which are added as transforms and read back as
 * positions by index.
 */
#pragma once
#include <cstdint>

#include "Game_Logic/QARV/NewAdd/Main/Game/View/Entity/Fish/IFishInfo.h"
#include "engine/core/Vector.h"

namespace engine {
class Transform;
}

class IFishCollisionInfo : public virtual IFishInfo {
public:
    virtual int32_t GetCollisionPointCount() = 0;
    virtual engine::Vector3 GetCollisionPointPos(int32_t index) = 0;
    virtual void AddCollisionTrans(engine::Transform* trans) = 0;
};
