#pragma once
// Fades a panel in and out through a UI group, optionally scaling a child root
// with it. A new fade stops the running one without completing it, so a late
// fade-out cannot hide a panel that is fading in.
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Vector.h"
#include "engine/lua/Callback.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"

#include "Game_Logic/Utils/CustomBehaviour.h"

namespace engine {
class RectTransform;
class SceneObject;
}  // namespace engine

class UIFadeEffect : public CustomBehaviour {
public:
    using FadeCallback = engine::lua::Callback<void()>;

    engine::Ref<engine::UiGroup> canvasGroup;
    engine::Ref<engine::SceneObject> goRoot;
    engine::Ref<engine::RectTransform> rectRoot;
    engine::Vector3 normalScale{1, 1, 1};
    float normalAlpha = 1;
    bool enableFadeIn = true;
    bool enableFadeOut = true;
    bool enableScaleIn = false;
    bool enableScaleOut = false;
    FadeCallback onFadeIn;
    FadeCallback onFadeOut;
    float startScaleIn = 0.4f;
    float startAlphaIn = 0;
    float durationIn = 0.6f;
    float durationOut = 0.3f;
    float endScaleOut = 0.3f;
    float endAlphaOut = 0;  // kept for the scripts; nothing reads it
    engine::TweenPtr m_pTweener;
    float _currDuration = 0;

    void onCreate() override;

    void init(bool fadeInEnable, bool scaleInEnable, bool fadeOutEnable, bool scaleOutEnable,
              const std::string& pathScaleRoot);
    void fadeIn();
    void fadeOut();

private:
    void stopFade();
    void setRootScale(engine::Vector3 scale);
};
