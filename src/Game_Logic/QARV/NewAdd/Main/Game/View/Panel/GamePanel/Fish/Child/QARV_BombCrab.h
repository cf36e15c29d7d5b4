#pragma once
// The bomb crab (type 1595): a timeline perform fish that walks turned along
// its track; its death show runs a gameplay object beside the timeline,
// shakes its bomb on the timeline's word and settles on the bomb-crab panel
// with its dial. The first gold boom releases it 1.5 s later, once.
#include <string>

#include "Game_Logic/QARV/NewAdd/Main/Game/View/Entity/Fish/Component/TrackUpdate/FishTrackTangentOrientHelper.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Panel/GamePanel/Fish/Base/QARV_TimeLinePerformFishNew.h"

class FishGameplayProcess;
class FishDeadContextData;

class QARV_BombCrab : public QARV_TimeLinePerformFishNew {
public:
    static constexpr float kReleaseAfterBoom = 1.5f;

    engine::Vector3 _screenPos;
    engine::Vector3 _lastFishPos;
    bool _swimDirectionInited = false;
    engine::Ref<engine::SceneObject> m_objGameplay;
    engine::Ref<FishGameplayProcess> m_gameplayProcess;
    FishTrackTangentOrientHelper m_trackOrientHelper;
    bool m_releaseScheduled = false;  // one release for every gold boom

    bool SetFishInfo(QARV_FishGeneralInfo& fishGeneralInfo, engine::SceneObject* parentObj) override;
    using QARV_TimeLinePerformFishNew::Dead;
    void Dead(bool bMan, int64_t iExtraMoney, int32_t iDeadDelay) override;
    void RemoveEventListener() override;
    void UpdateTransform() override;
    void LoadTimeLine() override;
    void SetTimeLineObj() override;
    void PlayTimeLine() override;
    void OnShowPanel() override;
    void OnExplodingGold() override;
    void ShowFishPanel() override;
    void HideFishPanel() override;
    bool ShowSpecialUI() override { return false; }

    void LoadGameplay(const std::shared_ptr<FishDeadContextData>& context);
    void UnloadGameplay();
    void OnReceiveTimeLineShakeBombToExplodeEvent(
        const Vellu_Qorb::Events::EventTypes::TimeLineShakeBombToExplodeEvent& e);

protected:
    void ListenExtra(bool on) override;

private:
    std::string GameplayPath() const;
};
