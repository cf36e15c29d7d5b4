#pragma once
// The vertical single roller: items anchored at their bottom centre, laid one
// above the other by their own heights, scrolling down.
#include "Game_Logic/SlotBase/Slot_SingleRollerCore.h"

class Slot_SingleRoller : public Slot_SingleRollerCore {
public:
    engine::lua::Callback<void(engine::SceneObject*, engine::Value)> onSetItemData;

protected:
    void giveValue(int32_t i, const engine::Value& v) override;
    float pitchOf(int32_t i) const override;
    bool leftTheWindow() const override;
    bool entersOnEveryRecycle() const override { return false; }
    float firstItemPos(int32_t) const override { return -fItemHeight; }
    bool fixedPitchLayout() const override { return true; }
    bool overshootStep(float& s) override;
    float backRollPitch(int32_t bottom, int32_t) const override { return pitchOf(bottom); }
    void prepareItem(engine::RectTransform* rt) override;
};
