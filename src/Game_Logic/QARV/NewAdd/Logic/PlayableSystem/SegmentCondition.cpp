/*
 * Answers whether a segment stays, by script hook, data total or total bet; a hook answer that is
 * not a boolean counts as no.
 */
#include "Game_Logic/QARV/NewAdd/Logic/PlayableSystem/SegmentCondition.h"

#include "Game_Logic/QARV/NewAdd/Logic/PlayableSystem/PlayableInstance.h"

bool SegmentCondition::IsConditionTrue(PlayableInstance& instance, PlayableSegment& segment) {
    const engine::Value answer = CallFunc("IsConditionTrue", {engine::Value(&instance), engine::Value(&segment)});
    return answer.isBool() && answer.asBool();
}

bool SegmentConditionHaveData::IsConditionTrue(PlayableInstance& instance, PlayableSegment&) {
    const int64_t t = instance.GetTotalData(static_cast<int32_t>(dataType));
    // Value 0 tests mere presence; value 5 asks for at least 5, or for less than 5 when `have` is
    // false.
    if (have) return value == 0 ? t > 0 : t >= value;
    return value == 0 ? t == 0 : t < value;
}

bool SegmentConditionTotalGold::IsConditionTrue(PlayableInstance& instance, PlayableSegment&) {
    return instance.totalBet() >= needTotalGold;
}
