#pragma once
// The horizontal single roller: items anchored at their lower left, each as
// wide as its symbol id's size type says, laid left to right with a gap,
// scrolling left; the script's answer to onSetItemData is the item's id.
#include "Game_Logic/SlotBase/Slot_SingleRollerCore.h"

class Slot_SingleRollerh : public Slot_SingleRollerCore {
public:
    engine::lua::Callback<int32_t(engine::SceneObject*, engine::Value)> onSetItemData;
    SlotIntArray pDatas;
    float fItemSpace = 0;
    engine::Array<float> m_fIconHeightSize;
    SlotIntArray m_iIdSizeType;
    int32_t gridIdCount = 0;
    int32_t m_iSizeType = 0;

    // Width of an item showing that id.
    float GetIdHeight(int32_t id) const;
    int32_t getDataFromBottom(int32_t order) const { return indexFromBottom(order); }
    int32_t getDataFromTop(int32_t order) const { return indexFromTop(order); }

protected:
    void giveValue(int32_t i, const engine::Value& v) override;
    float pitchOf(int32_t i) const override;
    bool leftTheWindow() const override;
    bool entersOnEveryRecycle() const override { return true; }
    float firstItemPos(int32_t i) const override { return -pitchOf(i); }
    bool fixedPitchLayout() const override { return false; }
    bool overshootStep(float& s) override;
    float backRollPitch(int32_t, int32_t moved) const override { return pitchOf(moved); }
    void prepareItem(engine::RectTransform* rt) override;

private:
    int32_t dataAt(int32_t i) const;
};
