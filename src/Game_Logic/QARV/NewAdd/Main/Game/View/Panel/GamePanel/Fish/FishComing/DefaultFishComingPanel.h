/*
 * Declares a panel whose parts may be assigned beforehand or, for the animator and event bus,
 * found at creation. Its running state is just the elapsed time, the closing flag and the
 * subscription token, none of which a copy takes over.
 */
#pragma once
// The fish-coming panel that closes itself through its animator's "Close"
// state after a set time, and hides when that state is left.
#include <cstdint>

#include "Game_Logic/QARV/Global/Util/AnimatorEventBus.h"
#include "Game_Logic/QARV/Global/Util/FishBehaviour.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Panel/GamePanel/Fish/FishComing/IFishComingPanel.h"
#include "engine/anim/StateAnimator.h"
#include "engine/core/SceneObject.h"

class DefaultFishComingPanel : public FishBehaviour, public IFishComingPanel {
public:
    using Bus = Games_Logic::Main::Common::Util::AnimatorEventBus;

    engine::Ref<engine::StateAnimator> panelAnimator;
    engine::Ref<Bus> eventBus;
    // Seconds to stay open; onCreate turns zero or less into 1.
    float _delayHideTime = 0;
    engine::Ref<engine::SceneObject> singleMaxBetGo;
    engine::Ref<engine::SceneObject> advanceMaxBetContent;
    engine::Ref<engine::Transform> advanceMaxBetNumContent;
    engine::Ref<engine::Transform> topLabelTrans;
    engine::Ref<engine::Transform> betLabelTrans;
    float _currentTime = 0;
    // True from the close trigger until the object is disabled; it stops the count meanwhile.
    bool _isClosing = false;
    static const int32_t Close;

    DefaultFishComingPanel() = default;
    DefaultFishComingPanel(const DefaultFishComingPanel& other);

    void SetPanelInfo(int32_t fishID) override;
    // Follows the object's own active flag, so a panel still playing its closing animation does
    // not count as closed.
    bool IsClosed() override { return !sceneObject()->activeSelf(); }
    void ShowPanel() override;
    void ClosePanel();
    void Clear();

    void onCreate() override;
    void onUpdate() override;
    void onDisable() override;
    void onDestroy() override;

private:
    void OnStateExit(const engine::AnimatorStateInfo& info);
    // Zero means not subscribed; onDestroy removes the handler only for another value.
    uint64_t _exitSubscription = 0;
};
