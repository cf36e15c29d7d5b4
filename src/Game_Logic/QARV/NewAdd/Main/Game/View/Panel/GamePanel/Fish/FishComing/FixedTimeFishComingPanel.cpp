/*
 * Shows a fish-arrival panel by switching its scene object on, starts the clip when the object is
 * enabled, and switches the object off again once the clip has stopped. Filling in the bet is a
 * separate call from showing the panel, and both do nothing while FishGameStop() holds.
 */
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Panel/GamePanel/Fish/FishComing/FixedTimeFishComingPanel.h"

#include <string>

#include "Game_Logic/QARV/NewAdd/Main/Game/View/Panel/GamePanel/Fish/FishComing/FishComingMaxBet.h"

void FixedTimeComingPanelBase::onCreate() {
    if (!panelAnimation) panelAnimation = sceneObject()->getInChildren<engine::ClipPlayer>(true);
}

void FixedTimeComingPanelBase::onEnable() {
    if (!FishGameStop() && panelAnimation) panelAnimation->play();
}

void FixedTimeComingPanelBase::onUpdate() {
    // A panel without a clip player also closes here, on its first update, so it cannot stay on
    // screen.
    if (!panelAnimation || !panelAnimation->isPlaying()) sceneObject()->setActive(false);
}

void FixedTimeComingPanelBase::ShowPanel() {
    if (!FishGameStop()) sceneObject()->setActive(true);
}

void FixedTimeFishComingPanel::SetPanelInfo(int32_t fishID) {
    if (FishGameStop()) return;
    FishComingMaxBet::Apply(fishID, singleMaxBetGo.get(), advanceMaxBetContent.get(), advanceMaxBetNumContent.get(),
                            topLabelTrans.get(), betLabelTrans.get(), {false, -115, -25, 85, 0});
}

void FixedTimeSmallFishComingPanel::SetPanelInfo(int32_t fishID) {
    if (FishGameStop()) return;
    // A fish without a looked-up bet shows 0.
    const int32_t maxBet = FishComingMaxBet::Lookup(fishID).value_or(0);
    if (MaxBetLabel) MaxBetLabel->setText(std::to_string(maxBet));
}
