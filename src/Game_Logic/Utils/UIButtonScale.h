#pragma once
// Enlarges a target to `pressed` while its button is held (only when the button
// is interactable) and scales it back on release or exit.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Vector.h"
#include "engine/ui/Controls.h"

namespace engine {
class Transform;
class Tweener;
}  // namespace engine

class UIButtonScale : public engine::Component,
                      public engine::IPointerDownHandler,
                      public engine::IPointerUpHandler,
                      public engine::IPointerExitHandler {
public:
    engine::Ref<engine::Transform> tweenTarget;
    engine::Vector3 pressed{1.05f, 1.05f, 1.05f};
    float duration = 0.2f;

    engine::Vector3 restingScale() const { return mScale; }

    void onStart() override;
    void onDisable() override;
    void onPointerDown(engine::PointerEvent& e) override;
    void onPointerUp(engine::PointerEvent& e) override;
    void onPointerExit(engine::PointerEvent& e) override;
    static void registerType();

private:
    void scaleTo(engine::Vector3 to);
    engine::Vector3 mScale{1, 1, 1};
    bool mStarted = false;
    engine::Ref<engine::Button> button;
    std::vector<std::shared_ptr<engine::Tweener>> m_running;  // stopped when disabled
};
