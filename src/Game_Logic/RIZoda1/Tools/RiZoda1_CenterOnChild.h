#pragma once
// Snaps a horizontal scroll view so that the child nearest to world x = 0
// comes to x = 0 once a drag ends and the view has slowed to 120 units/s.
#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/lua/Callback.h"
#include "engine/ui/UiInput.h"

namespace engine {
class RectTransform;
class ScrollView;
class Tween;
}  // namespace engine

class RiZoda1_CenterOnChild : public engine::Component, public engine::IDragHandler, public engine::IEndDragHandler {
public:
    static constexpr float kSnapSpeed = 120.0f;
    static constexpr float kSnapTime = 0.4f;

    engine::Ref<engine::RectTransform> content;
    engine::Ref<engine::ScrollView> scroll;
    bool active = false;
    std::shared_ptr<engine::Tween> moveTweener;
    int32_t centerIndex = 0;
    engine::Callback<void(int32_t)> onFinished;
    // Scripts see it as `onStart` (the name of the start hook here).
    engine::Callback<void()> onStartCallback;

    void onStart() override;
    void onUpdate() override;
    void onDrag(engine::PointerEvent& eventData) override;
    void onEndDrag(engine::PointerEvent& eventData) override;
    void OnDrag() { dragStarted(); }
    void OnEndDrag() { dragEnded(); }

    // The child nearest to x = 0 among those at x <= 0 (-1), x >= 0 (1) or
    // all (other values); none qualifying: 0, the last index, -1.
    int32_t GetCurNextIndex(int32_t dir) const;
    int32_t FindClosestChild();
    void AbortMove();

private:
    void dragStarted();
    void dragEnded();
    void killTween();
};
