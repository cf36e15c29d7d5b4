#pragma once
// One page at a time out of a ring of pageCount page objects; the visible slot
// is at 0 and a step slides the ring by one page size. The ring is built at
// page 1 when the view is created.
#include <cstdint>

#include "Game_Logic/Utils/LoopRing.h"

namespace UIExt {

class UILoopPageView : public LoopRing {
public:
    using MoveCallback = engine::Callback<void(int32_t, engine::SceneObject*)>;

    int32_t pageCount = 3;
    MoveCallback onPageMoveStart, onPageMoveComplete;
    int32_t m_iCurrItemIndex = 0;

    // Refused (logged) without a template or with pageCount < 1.
    void init(int32_t page);
    void onCreate() override;

protected:
    int32_t ringSize() const override { return pageCount; }
    int32_t slot(int32_t i) const override { return i * step(); }
    void movePage() override;
    void reportComplete() override;
};

}  // namespace UIExt
