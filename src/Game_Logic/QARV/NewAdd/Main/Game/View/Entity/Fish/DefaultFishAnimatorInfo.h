/*
 * Holds the reference to one StateAnimator for a fish template; FishPrefabInfo makes it as the
 * default record for IFishAnimatorInfo, clones it with the body and then passes it the clone map
 * through RemapInfo.
 */
#pragma once
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Entity/Fish/IFishAnimatorInfo.h"
#include "engine/core/Object.h"

class DefaultFishAnimatorInfo : public IFishAnimatorInfo {
public:
    engine::StateAnimator* GetFishAnimator() override;
    void SetFishAnimator(engine::StateAnimator* animator) override;
    // The first animator on the object or its active descendants.
    void FindInfo(engine::SceneObject* go) override;
    void ClearInfo() override;
    std::shared_ptr<IFishInfo> CloneInfo() const override;
    void RemapInfo(const engine::CloneMap& map) override;

    engine::Ref<engine::StateAnimator> fishAnimator;
};
