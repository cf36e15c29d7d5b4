#pragma once
// A filling progress bar with a glow and a particle marker that follow the end
// of the fill; set directly or animated with the tweening library's default
// ease. fixedVal is the fill that ratio 0 stands for and the floor of every
// fill shown through setVal and the animation.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/lua/Callback.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

class Bs_RollBar : public engine::Component {
public:
    engine::Ref<engine::Image> imgBar;
    engine::Ref<engine::Label> txtBar;
    engine::Ref<engine::Renderer> meshLine;
    engine::Ref<engine::RectTransform> tsTopGlow;
    engine::Ref<engine::RectTransform> tsLizi;
    float fixedVal = 0.0f;
    float duration = 0.8f;
    float barWidth = 0.0f;
    engine::lua::Callback<void()> onComplete;
    engine::lua::Callback<void(float)> onStepComplete;

    // Takes the bar's drawn width and sets the glow's scale.
    void onCreate() override;
    void onDestroy() override;

    void setTextInfo(const std::string& info);
    void setVal(float ratio);
    void setRealVal(float fillAmount);
    void startAddVal(float ratio);

private:
    void show(float fill);
    std::shared_ptr<engine::Tweener> tween_;
};
