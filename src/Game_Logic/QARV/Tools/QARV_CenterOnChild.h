#pragma once
// Snaps a horizontal scroll view to the child nearest x = 0 once a released
// drag has slowed to 120 or less.
#include <functional>
#include <memory>

#include "Game_Logic/QARV/Global/Util/FishBehaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/UiInput.h"

namespace engine {
class ScrollView;
class Transform;
class Tweener;
}  // namespace engine

class QARV_CenterOnChild : public FishBehaviour, public engine::IDragHandler, public engine::IEndDragHandler {
public:
    static constexpr float kSnapVelocity = 120;

    engine::Ref<engine::Transform> content;
    engine::Ref<engine::ScrollView> scroll;
    bool active = false;
    std::shared_ptr<engine::Tweener> moveTweener;
    int32_t centerIndex = 0;
    std::function<void(int32_t)> onFinished;
    // The script's "onStart" (the engine's start hook already has the name).
    std::function<void()> onStartCallback;

    QARV_CenterOnChild() = default;
    QARV_CenterOnChild(const QARV_CenterOnChild& o) : FishBehaviour(o) {}
    ~QARV_CenterOnChild() override;

    void onStart() override;
    void onUpdate() override;
    void onDrag(engine::PointerEvent& e) override;
    void onEndDrag(engine::PointerEvent& e) override;
    int32_t GetCurNextIndex(int32_t dir);
    void AbortMove();
    engine::Transform* FindClosestChild();
};
