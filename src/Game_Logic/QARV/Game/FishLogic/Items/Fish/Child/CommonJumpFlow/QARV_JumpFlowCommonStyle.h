#pragma once
// The game's general jump flow: an optional fixed "Appear" stretch, one
// "loopPerformClip" per wave the final stretch does not perform, then
// "finalPerformClip"; each stretch plays once.
#include <cstdint>
#include <vector>

#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/Child/CommonJumpFlow/ITimeLinePerformJumpFlow.h"

enum class JUMPFLOWSTYLE : int32_t {
    OneLoop = 0,
    OneLoopWithOneFixedAppearClip = 1,
    OneLoopWithOneFixedPlayBombAppearClip = 2,
};

class QARV_JumpFlowCommonStyle : public ITimeLinePerformJumpFlow {
public:
    QARV_JumpFlowCommonStyle(JUMPFLOWSTYLE style, int32_t finalPerformGoldBombCount)
        : _finalPerformGoldBombCount(finalPerformGoldBombCount), jumpflowstyle_(style) {}

    int32_t _loopCount = -1;
    int32_t _finalPerformGoldBombCount = 0;

    JUMPFLOWSTYLE Jumpflowstyle() const { return jumpflowstyle_; }
    void SetJumpflowstyle(JUMPFLOWSTYLE style) { jumpflowstyle_ = style; }

    void SetBoomCount(int32_t boomCount) override { _loopCount = boomCount; }
    void SetFinalPerformGoldBombCount(int32_t tCount) { _finalPerformGoldBombCount = tCount; }
    std::vector<Common::Util::Timeline::JumpData> GetJumpFlow(
        const std::vector<Common::Util::Timeline::JumpData>& current) override;

private:
    JUMPFLOWSTYLE jumpflowstyle_;
};
