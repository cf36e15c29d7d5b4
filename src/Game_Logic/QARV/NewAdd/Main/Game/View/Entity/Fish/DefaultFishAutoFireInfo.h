#pragma once
// Auto-fire points of a fish template: the 2D points guns aim at, and the 3D
// points (kept, not read here).
#include <vector>

#include "Game_Logic/QARV/NewAdd/Main/Game/View/Entity/Fish/IFishAutoFireInfo.h"
#include "engine/core/Object.h"

class DefaultFishAutoFireInfo : public IFishAutoFireInfo {
public:
    int32_t GetAutoFireCount() override;
    engine::Vector3 GetAutoFirePos() override;
    // 0 when the choice gives none or the only point.
    int32_t GetAutoFireIndex() override;
    engine::Vector3 GetAutoFirePos(int32_t index) override;
    // The only point (on screen or not), else the first on screen; none when
    // there is none on screen or the first point is gone.
    engine::Transform* GetAutoFireTrans() override;
    engine::Transform* GetAutoFireTrans(int32_t index) override;
    void AddAutoFireTrans(engine::Transform* trans) override;
    void AddAutoFire3DTrans(engine::Transform* trans) override;
    // "autofire" / "autofire_*" to the 2D list, "autofire3d" / "autofire3d_*" to
    // the 3D list (names compared in lower case), inactive objects included.
    void FindInfo(engine::SceneObject* go) override;
    void ClearInfo() override;
    std::shared_ptr<IFishInfo> CloneInfo() const override;
    void RemapInfo(const engine::CloneMap& map) override;

    // Projected by the main camera of the camera service into its pixel rectangle.
    static bool IsThePointInsideTheScreen(engine::Transform* point);

    std::vector<engine::Ref<engine::Transform>> autoFirePoints;
    std::vector<engine::Ref<engine::Transform>> autoFire3DPoints;

private:
    // Index of the chosen point, -1 for none.
    int32_t chooseIndex();
};
