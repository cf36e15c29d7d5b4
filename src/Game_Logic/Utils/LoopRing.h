#pragma once
// What the carousel item view and the loop page view share: a ring of
// recycled copies of one template laid along an axis, a page number from 1 to
// pageMaxNum that wraps or stops at the ends, a pager text, and one step at a
// time animated by an integer tween (quartic ease-out) that moves every ring
// object by the tween's change. Steps are refused while one runs.
#include <cstdint>
#include <string>

#include "Game_Logic/Utils/CustomBehaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Value.h"
#include "engine/lua/Callback.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiInput.h"

namespace engine {
class SceneObject;
}

namespace UIExt {

class LoopRing : public CustomBehaviour, public engine::IDragHandler {
public:
    enum class Arrangement : int32_t { Horizontal = 0, Vertical = 1 };
    using Action = engine::Callback<void()>;
    using Items = engine::Array<engine::Ref<engine::SceneObject>>;

    int32_t itemWidth = 0;
    int32_t itemHeight = 0;
    float moveDuration = 0.3f;
    int32_t dragIgnoreDistance = 0;
    engine::TweenPtr m_pTweener;
    int32_t pageNum = 1;
    int32_t pageMaxNum = 0;
    engine::Ref<engine::SceneObject> TemplateItem;
    engine::Ref<engine::Label> pagerText;
    Items items;
    int32_t leftIndex = 0;
    int32_t rightIndex = 0;
    bool canClick = true;
    int32_t direction = -1;
    bool loop = true;
    Action onAddPageCallback, onMinusPageCallback;
    int32_t m_iLastMoveValue = 0;
    engine::Ref<engine::SceneObject> m_currPageObj;
    Arrangement arrangement = Arrangement::Horizontal;
    float showDuration = 0, hideDuration = 0;
    int32_t itemOffset = 0;

    // Places the ring objects at their slots.
    void show();
    // Destroys every ring object at the end of the frame.
    void hide();
    void onAddPage();
    void onMinusPage();
    // -1 (or anything below 1) steps to the next page, +1 to the previous one.
    void move(int32_t dir);
    void onDrag(engine::PointerEvent& e) override;

protected:
    virtual int32_t ringSize() const = 0;
    // Position of ring object i on the axis in the resting layout.
    virtual int32_t slot(int32_t i) const = 0;
    // Recycles and reports; called with the page number already stepped.
    virtual void movePage() = 0;
    virtual void reportComplete() = 0;

    int32_t step() const;
    float axisPos(int32_t ringIndex) const;
    void setAxisPos(int32_t ringIndex, float v);
    engine::SceneObject* itemAt(int32_t ringIndex) const;
    int32_t wrap(int32_t i) const;
    // Copies of the template under its parent, named <template><index>.
    bool buildRing(int32_t count);
    void writePager();
    void animate();

private:
    void applyMove(int32_t value);
};

}  // namespace UIExt
