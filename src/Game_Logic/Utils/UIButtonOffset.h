#pragma once
// Moves a target to the `pressed` local position while its button is held and
// back to where it rested on release or exit (scene set-up only).
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Vector.h"
#include "engine/ui/UiInput.h"

namespace engine {
class Transform;
class Tweener;
}  // namespace engine

class UIButtonOffset : public engine::Component,
                       public engine::IPointerDownHandler,
                       public engine::IPointerUpHandler,
                       public engine::IPointerExitHandler {
public:
    engine::Ref<engine::Transform> tweenTarget;
    engine::Vector3 hover;  // kept for templates, not read
    engine::Vector3 pressed{2, -2, 0};  // the position itself, not an offset
    float duration = 0.2f;

    engine::Vector3 restingPosition() const { return mPos; }

    void onStart() override;
    void onDisable() override;
    void onPointerDown(engine::PointerEvent& e) override;
    void onPointerUp(engine::PointerEvent& e) override;
    void onPointerExit(engine::PointerEvent& e) override;
    static void registerType();

private:
    void moveTo(engine::Vector3 to);
    engine::Vector3 mPos;
    bool mStarted = false;
    std::shared_ptr<engine::Tweener> tweenPos;
};
