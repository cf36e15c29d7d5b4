#pragma once
// An icon of the Zupp title that puts its stored layout back each time it is
// shown, then tells the scripts.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Vector.h"
#include "engine/lua/Callback.h"
#include "engine/ui/RectTransform.h"

class Zupp_Icon : public engine::Component {
public:
    static inline engine::lua::Callback<void(engine::SceneObject*)> onEnableCallback;

    engine::Vector2 size{140, 140};
    engine::Vector2 anchorMax{0.5f, 0.5f};
    engine::Vector2 anchorMin{0.5f, 0.5f};
    engine::Vector2 pivot{0.5f, 0.5f};
    engine::Vector3 localScale{1, 1, 1};
    engine::Vector2 anchoredPosition{0, 0};
    engine::Ref<engine::RectTransform> rect;

    void onCreate() override;
    void onEnable() override;
};
