/*
 * Uses the active flag of the panel's own scene object as its only open or closed state, so
 * showing, closing and the end of the clip need no second flag kept in step. The two concrete
 * panels differ only in how they present the bet for a fish ID.
 */
#pragma once
// Fish-coming panels that play their clip once and hide when it ends; the
// small one shows the max bet in a single label.
#include <cstdint>

#include "Game_Logic/QARV/Global/Util/FishBehaviour.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Panel/GamePanel/Fish/FishComing/IFishComingPanel.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Label.h"

class FixedTimeComingPanelBase : public FishBehaviour, public IFishComingPanel {
public:
    // Searched for among the children on creation only if it is not already set.
    engine::Ref<engine::ClipPlayer> panelAnimation;

    // Reads the object's own flag, so an inactive parent does not make the panel count as closed.
    bool IsClosed() override { return !sceneObject()->activeSelf(); }
    void ShowPanel() override;
    void ClosePanel() { sceneObject()->setActive(false); }
    void Clear() {}

    void onCreate() override;
    void onEnable() override;
    void onUpdate() override;
};

class FixedTimeFishComingPanel : public FixedTimeComingPanelBase {
public:
    engine::Ref<engine::SceneObject> singleMaxBetGo;
    engine::Ref<engine::SceneObject> advanceMaxBetContent;
    engine::Ref<engine::Transform> advanceMaxBetNumContent;
    engine::Ref<engine::Transform> topLabelTrans;
    engine::Ref<engine::Transform> betLabelTrans;

    void SetPanelInfo(int32_t fishID) override;
};

class FixedTimeSmallFishComingPanel : public FixedTimeComingPanelBase {
public:
    engine::Ref<engine::Label> MaxBetLabel;

    void SetPanelInfo(int32_t fishID) override;
};
