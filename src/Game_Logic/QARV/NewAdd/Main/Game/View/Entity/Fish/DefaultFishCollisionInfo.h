#pragma once
// Collision points of a fish template.
#include <vector>

#include "Game_Logic/QARV/NewAdd/Main/Game/View/Entity/Fish/IFishCollisionInfo.h"
#include "engine/core/Object.h"

class DefaultFishCollisionInfo : public IFishCollisionInfo {
public:
    int32_t GetCollisionPointCount() override;
    // World position; zero outside the list; std::out_of_range for a point
    // that no longer exists.
    engine::Vector3 GetCollisionPointPos(int32_t index) override;
    void AddCollisionTrans(engine::Transform* trans) override;
    // Children named "Collsion…" are renamed "Collision…" first; then every
    // object whose lower-case name starts with "collision" is taken.
    void FindInfo(engine::SceneObject* go) override;
    void ClearInfo() override;
    std::shared_ptr<IFishInfo> CloneInfo() const override;
    void RemapInfo(const engine::CloneMap& map) override;

    std::vector<engine::Ref<engine::Transform>> collisionPoints;
};
