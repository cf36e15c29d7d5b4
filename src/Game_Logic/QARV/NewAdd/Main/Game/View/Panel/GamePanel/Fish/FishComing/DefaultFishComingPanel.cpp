/*
 * Shows a fish-coming panel for a set time, then plays its closing animation and hides it.
 * onUpdate counts the time and fires the trigger; the animator's state-exit event, subscribed in
 * onCreate, deactivates the object. Deactivation runs onDisable, which resets the count for the
 * next showing.
 */
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Panel/GamePanel/Fish/FishComing/DefaultFishComingPanel.h"

#include "Game_Logic/QARV/NewAdd/Main/Game/View/Panel/GamePanel/Fish/FishComing/FishComingMaxBet.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Time.h"

const int32_t DefaultFishComingPanel::Close = engine::nameHash("Close");

// The timer, the closing flag and the subscription are left out on purpose: a copy starts its own
// count and must not remove a subscription that belongs to the original.
DefaultFishComingPanel::DefaultFishComingPanel(const DefaultFishComingPanel& o)
    : FishBehaviour(o),
      panelAnimator(o.panelAnimator),
      eventBus(o.eventBus),
      _delayHideTime(o._delayHideTime),
      singleMaxBetGo(o.singleMaxBetGo),
      advanceMaxBetContent(o.advanceMaxBetContent),
      advanceMaxBetNumContent(o.advanceMaxBetNumContent),
      topLabelTrans(o.topLabelTrans),
      betLabelTrans(o.betLabelTrans) {}

// References already set are kept, and only missing ones are searched for among the children.
void DefaultFishComingPanel::onCreate() {
    if (!panelAnimator) panelAnimator = sceneObject()->getInChildren<engine::StateAnimator>(true);
    if (!eventBus) eventBus = sceneObject()->getInChildren<Bus>(true);
    if (eventBus)
        _exitSubscription = eventBus->OnStateExit.add(
            [this](engine::StateAnimator&, const engine::AnimatorStateInfo& info, int) { OnStateExit(info); });
    // A delay of zero or less would close the panel on its first update, so it becomes 1 second.
    if (_delayHideTime <= 0) _delayHideTime = 1;
}

void DefaultFishComingPanel::onDestroy() {
    if (eventBus && _exitSubscription) eventBus->OnStateExit.remove(_exitSubscription);
    _exitSubscription = 0;
}

void DefaultFishComingPanel::OnStateExit(const engine::AnimatorStateInfo& info) {
    if (info.isName("Close")) sceneObject()->setActive(false);
}

// Offsets are measured in the digit row's space: the top label sits at (-105, -40) from the first
// digit, the bet label at (95, 10) from the last.
void DefaultFishComingPanel::SetPanelInfo(int32_t fishID) {
    if (FishGameStop()) return;
    FishComingMaxBet::Apply(fishID, singleMaxBetGo.get(), advanceMaxBetContent.get(), advanceMaxBetNumContent.get(),
                            topLabelTrans.get(), betLabelTrans.get(), {true, -105, -40, 95, 10});
}

void DefaultFishComingPanel::ShowPanel() {
    if (!FishGameStop()) sceneObject()->setActive(true);
}

// Hides at once, without the closing animation.
void DefaultFishComingPanel::ClosePanel() {
    if (!FishGameStop()) sceneObject()->setActive(false);
}

void DefaultFishComingPanel::Clear() {
    _currentTime = 0;
    _isClosing = false;
}

// The test comes before the addition, so with a delay of 1 and frames of 0.4 s the trigger fires
// on the fourth update, when the count stands at 1.2. The flag keeps it from firing again.
void DefaultFishComingPanel::onUpdate() {
    if (FishGameStop() || _isClosing) return;
    if (_currentTime >= _delayHideTime) {
        if (panelAnimator) panelAnimator->setTrigger(Close);
        _isClosing = true;
    }
    _currentTime += engine::Time::deltaTime();
}

void DefaultFishComingPanel::onDisable() { Clear(); }
