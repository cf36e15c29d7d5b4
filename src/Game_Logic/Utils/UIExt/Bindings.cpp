#include "Game_Logic/Utils/UIExt/Bindings.h"

#include "Game_Logic/Utils/UIExt/UIFastMask.h"
#include "Game_Logic/Utils/UIExt/UILoopScrollRect.h"
#include "engine/lua/Bind.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Bindings.h"

namespace reg = engine::reg;

namespace UIExt {

void UIFastMask::registerType() {
    reg::runOnce("Game_Logic.Utils.UIExt.UIFastMask", [] {
        engine::registerUiBindings();
        reg::Class<UILoopScrollRect>("UILoopScrollRect")
            .prop("m_Content", &UILoopScrollRect::content, &UILoopScrollRect::setContent, reg::serialized)
            .event("m_OnValueChanged", &UILoopScrollRect::m_OnValueChanged);
        engine::registerComponentType<UILoopScrollRect>("UILoopScrollRect");
        reg::Class<UIFastMask>("UIFastMask")
            .base<engine::RectClipper>()
            .method("SetNeedUt", &UIFastMask::SetNeedUt)
            .method("onScrollrect", &UIFastMask::onScrollrect)
            .method("PerformClipping", &UIFastMask::PerformClipping)
            .prop("scrollrect", &UIFastMask::scrollrect, &UIFastMask::setScrollrect, reg::serialized)
            .prop("loopscrollrect", &UIFastMask::loopscrollrect, &UIFastMask::setLoopscrollrect, reg::serialized)
            .field("UtCD", &UIFastMask::UtCD, reg::serialized);
        engine::registerComponentType<UIFastMask>("UIFastMask");
    });
}

}  // namespace UIExt

void registerUIExtBindings() { UIExt::UIFastMask::registerType(); }
