/*
 * Holds the two ranges that a modifier joins: minValue to maxValue is the span of the animated
 * number, mFromValue to mToValue the span of the value it drives. The target is 0 until SetDefault
 * or setToValue gives one.
 */
#pragma once
// Lets an animated number drive a number source of the performance.
#include <cstdint>

#include "Game_Logic/QARV/Global/Util/FishBehaviour.h"
#include "engine/core/Object.h"

namespace FishPresentation {
class TextAnimation;
}
class PlayableInstance;

class PlayableDataAnimationModifier : public FishBehaviour {
public:
    // The numbers match Gold, Combo and Multi in PlayableDataType.
    enum class EDataType : int32_t { Gold = 0, Combo = 1, Multi = 2 };

    EDataType dataType = EDataType::Gold;
    int32_t minValue = 0;
    int32_t maxValue = 0;
    engine::Ref<FishPresentation::TextAnimation> textAnim;
    int64_t mFromValue = 0;
    int64_t mToValue = 0;

    int64_t fromValue() const { return mFromValue; }
    void setFromValue(int64_t v) { mFromValue = v; }
    int64_t toValue() const { return mToValue; }
    void setToValue(int64_t v) { mToValue = v; }

    void onCreate() override;
    void SetDefault(PlayableInstance& instance);
    void UpdateModifier(PlayableInstance& instance);
    // 0 with a zero range.
    float GetWeight() const;
    void OnRemove(PlayableInstance& instance);
};
