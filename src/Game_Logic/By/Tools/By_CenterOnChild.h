#pragma once
// A horizontal scroll list that settles with one child centred: after a drag
// ends and the list has slowed to 120 or less, the content slides in 0.4 s so
// that the child nearest x = 0 sits there, then onFinished gets its index.
#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/lua/Callback.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiInput.h"

class By_CenterOnChild : public engine::Component, public engine::IDragHandler, public engine::IEndDragHandler {
public:
    static constexpr float kSettleSpeed = 120.0f;
    static constexpr float kMoveSeconds = 0.4f;

    engine::Ref<engine::Transform> content;
    engine::Ref<engine::ScrollView> scroll;
    bool active = false;
    std::shared_ptr<engine::Tween> moveTweener;
    int32_t centerIndex = 0;
    engine::Callback<void(int32_t)> onFinished;
    // The scripts' "onStart" (the name of the engine's start hook here).
    engine::Callback<void()> onStartCallback;

    void onStart() override;
    void onUpdate() override;
    void onDrag(engine::PointerEvent& e) override;
    void onEndDrag(engine::PointerEvent& e) override;

    engine::Transform* FindClosestChild();
    int32_t GetCurNextIndex(int32_t direction);
    void AbortMove();

private:
    void killMove();
};
