#pragma once
// A carousel: showCount items side by side out of a ring of itemCount objects
// with one spare before the visible ones; each step moves every object by one
// item size and the object that leaves one side is moved to the other, where
// the scripts refill it from the step's report.
#include <cstdint>

#include "Game_Logic/Utils/LoopRing.h"

namespace UIExt {

class UILoopItemView : public LoopRing {
public:
    using MoveCallback =
        engine::Callback<void(int32_t, engine::SceneObject*, engine::SceneObject*, engine::SceneObject*)>;
    using InitCallback = engine::Callback<void(Items)>;

    int32_t itemCount = 5;
    int32_t showCount = 3;
    MoveCallback onPageMoveStart, onPageMoveComplete;
    InitCallback onPageInit;
    engine::Ref<engine::SceneObject> m_middlePageObj, m_lastMiddlePageObj;
    int32_t m_iNextItemIndex = 0;
    int32_t m_iMiddleItemIndex = 0;

    // Builds the ring at the first page; refused (logged) unless
    // itemCount >= 3 and 1 <= page <= itemCount.
    void init(int32_t page);
    // Destroys the ring objects at once, last first; the ring starts empty.
    void removeAllItems();

protected:
    int32_t ringSize() const override { return itemCount; }
    int32_t slot(int32_t i) const override { return -step() + i * step(); }
    void movePage() override;
    void reportComplete() override;

private:
    // The ring object that stands (after `shift`) at `pos`, or -1.
    int32_t objectAt(int32_t pos, int32_t shift) const;
    int32_t middleSlot() const { return ((showCount - 1) / 2) * step(); }
    void reportStart();
};

}  // namespace UIExt
