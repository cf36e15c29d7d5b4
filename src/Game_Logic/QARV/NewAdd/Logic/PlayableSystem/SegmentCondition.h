#pragma once
// Whether a segment belongs to this kill: the script hook's answer (none in
// this client), a data total against a value, or the total bet.
#include <cstdint>

#include "Game_Logic/QARV/NewAdd/Logic/PlayableSystem/PlayableBase.h"
#include "Game_Logic/QARV/NewAdd/Logic/PlayableSystem/PlayableDataSource.h"

class PlayableSegment;

class SegmentCondition : public PlayableBase {
public:
    virtual bool IsConditionTrue(PlayableInstance& instance, PlayableSegment& segment);
};

class SegmentConditionHaveData : public SegmentCondition {
public:
    PlayableDataType dataType = PlayableDataType::Gold;
    bool have = false;
    int32_t value = 0;
    bool IsConditionTrue(PlayableInstance& instance, PlayableSegment& segment) override;
};

class SegmentConditionTotalGold : public SegmentCondition {
public:
    int32_t needTotalGold = 0;
    bool IsConditionTrue(PlayableInstance& instance, PlayableSegment& segment) override;
};
