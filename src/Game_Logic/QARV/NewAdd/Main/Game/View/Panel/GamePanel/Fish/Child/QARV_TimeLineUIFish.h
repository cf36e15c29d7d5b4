#pragma once
// A plain death-timeline fish: at its queue turn it hides its model after
// 2 s, plays its death timeline after 4 s and ends on the timeline's end
// event. No settlement panel, no gold bursts, no drops.
#include <memory>
#include <string>

#include "Game_Logic/QARV/NewAdd/Main/Game/View/Panel/GamePanel/Fish/Base/QARV_PerformFishShow.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Panel/GamePanel/Fish/Base/QARV_AnimatedPerformFish.h"

namespace engine {
class TimelinePlayer;
}
namespace Common::Util::Timeline {
class TimeLineEventHandler;
class TimeLineJumpHandler;
}  // namespace Common::Util::Timeline
class PerformQueueData;

class QARV_TimeLineUIFish : public QARV_SpecialAnimatedFish {
public:
    QARV_TimeLineUIFish();
    ~QARV_TimeLineUIFish() override;

    engine::Ref<Common::Util::Timeline::TimeLineJumpHandler> mTimeLineJumpHandler;
    engine::Ref<Common::Util::Timeline::TimeLineEventHandler> mTimeLineEventHandler;
    engine::Ref<engine::SceneObject> mTimeLineObj;
    engine::Ref<engine::TimelinePlayer> mTimeLinePlayable;
    std::string mTimeLineName;
    std::string mPrefabFullPath;
    float mHideModelDelay = 2;
    float mPlayTimeLineDelay = 4;
    std::shared_ptr<PerformQueueData> m_PerformQueueEvent;

    virtual bool CheckClientVisibility() { return true; }
    virtual void SetTimeLineDeadEnd();
    virtual void OnTimeLineEnd();
    virtual void HideFishObj();
    virtual void LoadTimeLine();
    virtual void PrepareTimeLine();
    virtual void PlayTimeLine();
    virtual void RecycleTimeLineObj();
    virtual void SetSendEvent();

    using QARV_SpecialAnimatedFish::Dead;
    void Dead(bool bMan, int64_t iExtraMoney, int32_t iDeadDelay) override;
    void AddEventListener() override { _events.Listen(true); }
    void RemoveEventListener() override;
    void HandleDrop(int64_t) override {}
    void DeadUpdate() override {}
    void Destory() override;

    void PopTimeLineDeadEvent();

private:
    // The show cannot go on: bullets back, entry finished, fish gone.
    void EndAtOnce();
    QARV_PerformFishShow::TimelineFishListener _events{*this};
};
