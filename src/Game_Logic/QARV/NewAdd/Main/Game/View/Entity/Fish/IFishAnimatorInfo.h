/*
 * Record that carries a fish body's animator; filling, clearing, cloning and remapping come from
 * IFishInfo.
 */
#pragma once
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Entity/Fish/IFishInfo.h"

namespace engine {
class StateAnimator;
}

class IFishAnimatorInfo : public virtual IFishInfo {
public:
    virtual engine::StateAnimator* GetFishAnimator() = 0;
    virtual void SetFishAnimator(engine::StateAnimator* animator) = 0;
};
