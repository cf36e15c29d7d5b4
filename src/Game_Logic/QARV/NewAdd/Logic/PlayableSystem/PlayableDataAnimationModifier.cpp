/*
 * Maps the number shown by a text animation to a weight and uses it to move the performance's
 * score, combo or multi value from mFromValue to mToValue. SetDefault takes the target from the
 * instance, and UpdateModifier then writes the value for the current weight. For gold and combo it
 * also writes the instance's display gold, which OnRemove sets back to 0.
 */
#include "Game_Logic/QARV/NewAdd/Logic/PlayableSystem/PlayableDataAnimationModifier.h"

#include <algorithm>
#include <cmath>

#include "Game_Logic/QARV/Global/Util/FishTextAnimation.h"
#include "Game_Logic/QARV/NewAdd/Logic/PlayableSystem/PlayableInstance.h"
#include "engine/core/Numeric.h"

namespace {

// Blends in single precision and then drops the fraction, so 0 to 999 at weight 0.5 is 499.5 and
// gives 499.
int64_t lerpTrunc(int64_t from, int64_t to, float w) {
    const float v = engine::f32(double(from)) + w * (engine::f32(double(to)) - engine::f32(double(from)));
    return engine::truncToInt64(v);
}

}  // namespace

void PlayableDataAnimationModifier::onCreate() {
    if (auto* t = textAnim.get()) t->SetChangeUI(false);
}

// Sets only the target; mFromValue keeps what it had.
void PlayableDataAnimationModifier::SetDefault(PlayableInstance& instance) {
    switch (dataType) {
    case EDataType::Gold: mToValue = instance.totalBet(); break;
    case EDataType::Combo: mToValue = instance.dataCombo.totalValue(); break;
    case EDataType::Multi: mToValue = instance.dataMulti.totalValue(); break;
    }
}

float PlayableDataAnimationModifier::GetWeight() const {
    const float n = textAnim ? textAnim->num : 0.0f;
    // With minValue below 1 the range starts at zero: max 50 and num 20 give 20 / 50 = 0.4. With
    // minValue 10 the same num gives (20 - 10) / 40 = 0.25.
    const float range = minValue < 1 ? static_cast<float>(maxValue) : static_cast<float>(maxValue - minValue);
    if (range == 0) return 0;
    const float w = minValue < 1 ? n / range : (n - static_cast<float>(minValue)) / range;
    // The weight is not limited to 0 to 1 here; UpdateModifier clamps it.
    return std::isfinite(w) ? w : 0.0f;
}

void PlayableDataAnimationModifier::UpdateModifier(PlayableInstance& instance) {
    const float w = std::clamp(GetWeight(), 0.0f, 1.0f);
    const int64_t v = lerpTrunc(mFromValue, mToValue, w);
    switch (dataType) {
    case EDataType::Multi:
        // The source may refuse a lower value, so the end test reads curValue() back instead of
        // trusting v.
        instance.dataMulti.setCurValue(static_cast<int32_t>(v));
        if (instance.dataMulti.curValue() == mToValue) instance.RemoveDataModifier(this);
        return;
    case EDataType::Gold: instance.dataScore.setCurValue(v); break;
    case EDataType::Combo:
        instance.dataCombo.setCurValue(v);
        // The score follows what the combo source kept, which can be higher than v.
        instance.dataScore.setCurValue(instance.dataCombo.curValue());
        break;
    }
    const int64_t b = instance.shotBet();
    // Both ends are multiplied by the bet before blending, so the gold moves in finer steps: 0 to
    // 10 at bet 100 and weight 0.25 gives 250, while blending first would give 2 and then 200.
    instance.curDisplayGold = lerpTrunc(engine::wrapMul64(mFromValue, b), engine::wrapMul64(mToValue, b), w);
    if (instance.dataCombo.curValue() == mToValue) instance.RemoveDataModifier(this);
}

void PlayableDataAnimationModifier::OnRemove(PlayableInstance& instance) {
    if (dataType == EDataType::Gold || dataType == EDataType::Combo) instance.curDisplayGold = 0;
}
