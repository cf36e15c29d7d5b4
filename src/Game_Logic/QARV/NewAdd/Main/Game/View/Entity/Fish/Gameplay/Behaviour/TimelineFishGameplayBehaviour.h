#pragma once
// A gameplay that plays the fish's gameplay timeline, holds the shots while
// it runs and closes the process at the timeline's end event for this fish.
#include <string>

#include "Game_Logic/QARV/Global/Util/Timeline/TimelineEvents.h"
#include "Game_Logic/QARV/Global/Util/Timeline/TimelineJumps.h"
#include "Game_Logic/QARV/NewAdd/Common/Event/EventTypes.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Entity/Fish/Gameplay/FishGameplayProcess.h"
#include "engine/anim/TimelinePlayer.h"
#include "engine/core/Object.h"

class TimelineFishGameplayBehaviour : public IFishGameplayBehaviour {
public:
    engine::Ref<Common::Util::Timeline::TimeLineJumpHandler> mTimeLineJumpHandler;
    engine::Ref<Common::Util::Timeline::TimeLineEventHandler> mTimeLineEventHandler;
    engine::Ref<engine::SceneObject> mTimeLineObj;
    engine::Ref<engine::TimelinePlayer> mTimeLinePlayable;
    std::string mTimeLineName;
    float mHideModelDelay = 2;
    float mPlayTimeLineDelay = 4;
    FishEntityData _entityData;
    engine::Ref<FishGameplayProcess> _gameplayProcess;

    ~TimelineFishGameplayBehaviour() override;

    void OnCreate(FishGameplayProcess* gameplayProcess) override { _gameplayProcess = gameplayProcess; }
    void Prepare(const FishEntityData& data) override;
    void StartGameplayProcess(SpecialFishInfo* info) override;
    void UpdateGameplayProcess() override {}
    void GameplayOver() override {}
    void OnClear() override {}

    void OnPerformEnd(const Vellu_Qorb::Events::EventTypes::TimeLineFishPerformEndEvent& e);

private:
    // Takes the timeline from the pool, built once and hidden; false on a miss.
    bool LoadTimeline();
    void FindComponents();
    void StampIdentity();
    void Listen(bool on);
    bool _listening = false;
};
