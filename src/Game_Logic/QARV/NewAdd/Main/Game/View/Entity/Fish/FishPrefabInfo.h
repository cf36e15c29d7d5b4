#pragma once
// The template information of a fish body: its animator, collision objects,
// auto-fire points and info records. Every live fish body carries one (the
// fish base adds an empty one when its template has none).
#include <memory>
#include <vector>

#include "Game_Logic/QARV/Global/Util/FishBehaviour.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Entity/Fish/IFishPrefabInfo.h"
#include "engine/core/Object.h"

class FishPrefabInfo : public FishBehaviour, public IFishPrefabInfo {
public:
    FishPrefabInfo() = default;
    // A body made from a template gets its own copies of the records.
    FishPrefabInfo(const FishPrefabInfo& other);

    int32_t GetCollistionCount() override;
    engine::SceneObject* GetCollistionListIndex(int32_t index) override;
    const std::vector<engine::Ref<engine::SceneObject>>& GetCollistionList() const { return collisionList; }
    engine::StateAnimator* GetAnimatorInfo() override;
    // Logs "=====GetAutoFireTrans_Error name:<object>" and gives none without a 2D point.
    engine::Transform* GetAutoFireTrans() override;
    engine::Transform* GetAutoFireTrans3D();
    void Clear() override;
    std::vector<std::shared_ptr<IFishInfo>>& FishInfos() override { return _fishInfos; }

    // Template making.
    void FillInfo(std::vector<engine::Ref<engine::SceneObject>> collisionObjects, engine::StateAnimator* fishAnimator,
                  engine::SceneObject* autoFire2D, engine::SceneObject* autoFire3DObject);
    // False when the last record has the run-time kind of an earlier one.
    static bool CheckDuplicateInfo(const std::vector<std::shared_ptr<IFishInfo>>* infos);

    void onDestroy() override;

    std::vector<std::shared_ptr<IFishInfo>> _fishInfos;
    engine::Ref<engine::StateAnimator> animator;
    std::vector<engine::Ref<engine::SceneObject>> collisionList;
    engine::Ref<engine::SceneObject> autoFire;
    engine::Ref<engine::SceneObject> autoFire3D;

protected:
    void afterClone(const engine::CloneMap& map) override;
};
