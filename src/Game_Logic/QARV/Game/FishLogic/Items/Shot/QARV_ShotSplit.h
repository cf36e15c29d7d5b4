#pragma once
// The split gun's shot: the base flight with a tail shown while it flies; the
// fish it hits sends child shots to its nearest neighbours (the base burst
// spawns them for this skill type).
#include "Game_Logic/QARV/Game/FishLogic/Items/Shot/QARV_ShotBase.h"

class QARV_ShotSplit : public QARV_ShotBase {
public:
    static constexpr const char* kTailPath = "shot/shot1/trailRenderer";
    using QARV_ShotBase::QARV_ShotBase;

    void SetShotInfo(const QARV_ShotGeneralInfo& info, engine::SceneObject* parent) override;
    // A reused body starts with its tail off; the set-up shows it again.
    void DoSomethingBefore() override { ShowTrails(false); }
    void MoveOutScreen() override;
    void Destroy() override;
    void SoonDestroy() override;
    void ShowTrails(bool show);

    engine::Ref<engine::SceneObject> m_objSplitTail;

private:
    bool m_bTailLookedUp = false;
};
