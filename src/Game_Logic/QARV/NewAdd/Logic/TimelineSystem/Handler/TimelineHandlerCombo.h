#pragma once
// What the combo shows of fish 4050 and 4059 share: the combo counters rolled
// from the generator's bursts one event at a time, and the score text.
#include <cstdint>
#include <string>
#include <vector>

#include "Game_Logic/QARV/Global/Util/Timeline/TimelineEvents.h"
#include "engine/core/Object.h"

namespace engine {
class Label;
class Transform;
}  // namespace engine
class PlayableInstance;
namespace Common::UITool {
class UILabelNumberAni;
}
using Common::UITool::UILabelNumberAni;

class TimelineHandlerCombo : public Common::Util::Timeline::TimeLineEventHandler {
public:
    engine::Ref<engine::Transform> scoreBoardPanelTransform;
    engine::Ref<engine::Label> scoreText, lianJiText, chaoLianJiText;
    int32_t _lianJiIndex = 0;

    void onStart() override;

protected:
    // The burst worths and the extra worth of the show's generator.
    virtual const std::vector<int32_t>* Scores() const = 0;
    virtual int32_t ExtraScore() const = 0;
    // The performance above this handler (inactive ones included), or none.
    PlayableInstance* Instance() const;
    // The next combo worth (a missing entry counts 0, logged).
    int32_t NextLianJi(const char* eventName);
    int32_t ShownLianJi() const;
    void RollLianJi(const char* eventName, const char* start, float seconds);
    void RollChaoLianJi(float seconds);
    UILabelNumberAni* AddScore(float seconds);
    void AddExtraScore(float seconds);
    void FinishShow();
};
