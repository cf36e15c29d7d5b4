#pragma once
// The points guns aim at on a fish, and the choice among them.
#include <cstdint>

#include "Game_Logic/QARV/NewAdd/Main/Game/View/Entity/Fish/IFishInfo.h"
#include "engine/core/Vector.h"

namespace engine {
class Transform;
}

class IFishAutoFireInfo : public virtual IFishInfo {
public:
    virtual int32_t GetAutoFireCount() = 0;
    // World position of the chosen point; zero when none is chosen.
    virtual engine::Vector3 GetAutoFirePos() = 0;
    virtual int32_t GetAutoFireIndex() = 0;
    virtual engine::Vector3 GetAutoFirePos(int32_t index) = 0;
    virtual engine::Transform* GetAutoFireTrans() = 0;
    virtual engine::Transform* GetAutoFireTrans(int32_t index) = 0;
    virtual void AddAutoFireTrans(engine::Transform* trans) = 0;
    virtual void AddAutoFire3DTrans(engine::Transform* trans) = 0;
};
