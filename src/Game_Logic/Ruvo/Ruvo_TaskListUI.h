#pragma once
// The Ruvo title's task strip: icon nodes drawn from three sprite sources,
// chests from the root's "icon_box" + k images, later tasks past the unlock
// mark shown locked.
#include <cstdint>
#include <vector>

#include "Game_Logic/SlotBase/TaskInfo.h"
#include "Game_Logic/SlotBaseOld/TaskStrip.h"
#include "engine/ui/Image.h"

class Ruvo_TaskListUI : public TaskStrip<TaskInfo> {
public:
    int32_t iArrowY = 0;
    int32_t iBoxArrowY = 18;
    engine::Ref<engine::Image> imgBg, imgIcon1, imgIcon2, imgIcon3, imgIconBoxGray;
    std::vector<engine::Ref<engine::Image>> imgIconBoxs;

    void onCreate() override;

    void initData(int32_t taskSpecialCount, int32_t taskLoopCount, int32_t taskDoneRound, int32_t taskCurrentIndex,
                  const std::vector<int32_t>& taskLevels);
    void utInfo(TaskInfo* node) override;
    void playCurrentCompleteAnimator() override;
    void _initRefresh();

protected:
    int32_t stateOf(int32_t doneIndex) const override;
    void pageGoesOn() override;
    void pageTurned() override;
    const char* className() const override { return "Ruvo_TaskListUI"; }

private:
    engine::Image* boxImage(const TaskInfo& node) const;
};
