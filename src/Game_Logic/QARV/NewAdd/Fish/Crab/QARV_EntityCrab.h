#pragma once
// The drill and laser crabs: entity fish that walk three local legs with the
// body turned along the track, face left while walking back, and on death
// hand the kill's result to the game script.
#include <memory>
#include <vector>

#include "Game_Logic/QARV/NewAdd/Main/Game/View/Entity/Fish/Component/TrackUpdate/FishTrackTangentOrientHelper.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Entity/Fish/Component/TrackUpdate/LocalTrackUpdater.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Entity/Fish/DefaultFishEntity.h"

struct SpecialFishInfo;

class QARV_EntityCrab : public DefaultFishEntity {
public:
    static const std::vector<LocalTrackUpdater::LocalTrackData>& Legs();

    int32_t _trackDataIndexMark = 0;
    int32_t _moveDir = 1;
    std::vector<std::shared_ptr<IFishComponent>> _fishComponents;
    FishTrackTangentOrientHelper m_trackOrientHelper;

    std::vector<std::shared_ptr<IFishComponent>>& GetFishComponents() override;
    void OnPlayFishStateMachine() override;
    void UpdateTransform() override;
    void OnLocalTrackDataChanged(int32_t index);

protected:
    // The kill record of this fish, taken from the fish container; none when it has none.
    std::optional<SpecialFishInfo> PopSpecialFishInfo();
    void KeepShakeBodyShown();
};

class DrillCrab : public QARV_EntityCrab {
public:
    void Dead(bool bMan, int64_t iExtraMoney, int32_t iDeadDelay) override;
    void HandleDead(bool bMan, int64_t iExtraMoney) override;
    void PlayDeadAni() override;
    void FadingIn() override;
    void SpasticityUpdate() override;
    bool GetIfNeedDeadScaleEff() override { return false; }

private:
    void ReportResult();
};

class QARV_LaserCrab : public QARV_EntityCrab {
public:
    void Dead(bool bMan, int64_t iExtraMoney, int32_t iDeadDelay) override;
};
