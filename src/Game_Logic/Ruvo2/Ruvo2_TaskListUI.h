#pragma once
// The Ruvo2 title's task strip: chests in three variants with open and closed
// images, road segments alternating by node, a completion in timed stages
// (delayed calls by name) with four extra callbacks, and no locked nodes.
#include <cstdint>
#include <memory>
#include <vector>

#include "Game_Logic/Ruvo2/Ruvo2_TaskInfo.h"
#include "Game_Logic/SlotBaseOld/TaskStrip.h"

class SpriteAtlas;
namespace engine {
class Sprite;
}

class Ruvo2_TaskListUI : public TaskStrip<Ruvo2_TaskInfo> {
public:
    enum TASK_ITEM_STATE : int32_t { FINISHED = 1, CURRENT = 2, UNLOCKED = 3, LOCKED = 4 };
    static constexpr const char* kBoxAtlasPath = "ruvo2/atlas/atlas@ruvo_bonus_atlas";

    Ruvo2_TaskListUI();

    float currentCompleteDelay = 0, nextShowDelay = 0, iNeedMoveDelay = 0, iNoneedMoveDelay = 0,
          idelayCloseIconDisplay = 0;
    std::shared_ptr<SpriteAtlas> pBoxSpriteAtlas;
    std::vector<std::shared_ptr<engine::Sprite>> imgIconBoxs, imgCompleteIconBoxs;
    engine::Ref<engine::Image> imgBg;
    NodePtr pCurrTaskInfo, pNextTaskInfo;
    Notice onCallbackComplete1, onCallbackComplete2, onCallbackComplete3, onCallbackComplete4;

    void onCreate() override;

    void initData(int32_t taskSpecialCount, int32_t taskLoopCount, int32_t taskDoneRound, int32_t taskCurrentIndex,
                  const std::vector<int32_t>& taskLevels);
    void utInfo(Ruvo2_TaskInfo* node) override;
    void playCurrentCompleteAnimator() override;

    static int32_t lpLeftUnitMove(int32_t nowIdx, int32_t len);
    static int32_t lpLeftMove(int32_t nowIdx, int32_t moveNum, int32_t len);

    // Delayed stages, called by name.
    void _initRefresh();
    void delayInitOrder();
    void _playDoneEff();
    void _playNextNodeEff();
    void _delayNextThings();
    void delayExecCallback();

    int32_t initMove = 0;

protected:
    int32_t stateOf(int32_t doneIndex) const override;
    void pageGoesOn() override;
    void pageTurned() override;
    const char* className() const override { return "Ruvo2_TaskListUI"; }

private:
    std::shared_ptr<engine::Sprite> atlasSprite(const std::string& name) const;
};
