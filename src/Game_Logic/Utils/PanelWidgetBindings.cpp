#include "Game_Logic/Utils/PanelWidgetBindings.h"

#include "Game_Logic/Utils/UIClipTool.h"
#include "Game_Logic/Utils/UIDepthExtention.h"
#include "Game_Logic/Utils/UIFadeEffect.h"
#include "engine/core/SceneObject.h"
#include "engine/lua/Bind.h"
#include "engine/ui/RectTransform.h"

namespace reg = engine::reg;

void registerPanelWidgetBindings() {
    reg::runOnce("Game_Logic.Utils.PanelWidgets", [] {
        using F = UIFadeEffect;
        reg::Class<F>("UIFadeEffect")
            .base<engine::Component>()
            .field("canvasGroup", &F::canvasGroup)
            .field("goRoot", &F::goRoot)
            .field("rectRoot", &F::rectRoot)
            .field("normalScale", &F::normalScale)
            .field("normalAlpha", &F::normalAlpha)
            .field("enableFadeIn", &F::enableFadeIn)
            .field("enableFadeOut", &F::enableFadeOut)
            .field("enableScaleIn", &F::enableScaleIn)
            .field("enableScaleOut", &F::enableScaleOut)
            .field("onFadeIn", &F::onFadeIn)
            .field("onFadeOut", &F::onFadeOut)
            .field("startScaleIn", &F::startScaleIn)
            .field("startAlphaIn", &F::startAlphaIn)
            .field("durationIn", &F::durationIn)
            .field("durationOut", &F::durationOut)
            .field("endScaleOut", &F::endScaleOut)
            .field("endAlphaOut", &F::endAlphaOut)
            .method("init", &F::init)
            .method("fadeIn", &F::fadeIn)
            .method("fadeOut", &F::fadeOut);
        engine::registerComponentType<F>("UIFadeEffect");
        reg::Class<UIClipTool>("UIClipTool").base<engine::ClippableGraphic>();
        engine::registerComponentType<UIClipTool>("UIClipTool");
        reg::Class<UIDepthExtention>("UIDepthExtention")
            .base<engine::Component>()
            .method("SetDepth", &UIDepthExtention::SetDepth);
        engine::registerComponentType<UIDepthExtention>("UIDepthExtention");
    });
}
