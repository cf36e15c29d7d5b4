#include "Game_Logic/Prindlewix/Bindings.h"

#include "Game_Logic/Prindlewix/YORP_Animation.h"
#include "Game_Logic/Prindlewix/YORP_EffectMain.h"
#include "Game_Logic/SlotBaseOld/Bindings.h"
#include "engine/core/SceneObject.h"
#include "engine/lua/Bind.h"

namespace reg = engine::reg;

void registerPrindlewixBindings() {
    registerSlotBaseOldBindings();
    reg::runOnce("Game_Logic.Prindlewix", [] {
        using Y = YORP_EffectMain;
        reg::Class<Y>("YORP_EffectMain")
            .base<Slot_SpEffectMain_Old>()
            .writeOnly("onAllLineOver", [](Y& o, decltype(Y::onAllLineOver) f) { o.onAllLineOver = std::move(f); })
            .method("beginPlayAllLine", &Y::beginPlayAllLine)
            .method("startPlayOneLine", &Y::startPlayOneLine)
            .method("stopAllEffect", &Y::stopAllEffect)
            .method("showRealLines", [](Y& y, const SlotIntArray& lines, bool hideOther) { y.showRealLines(lines, hideOther); });
        engine::registerComponentType<Y>("YORP_EffectMain");
        using A = YORP_Animation;
        reg::Class<A>("YORP_Animation")
            .base<engine::Component>()
            .field("skeletonAnimation", &A::skeletonAnimation)
            .method("Init", &A::Init)
            .method("PlayAnimation", &A::PlayAnimation)
            .method("SetColor", &A::SetColor);
        engine::registerComponentType<A>("YORP_Animation");
        using S = YORP_Ske_Animation;
        reg::Class<S>("YORP_Ske_Animation")
            .base<engine::Component>()
            .field("skeletonAnimation", &S::skeletonAnimation)
            .method("Init", &S::Init)
            .method("PlayAnimation", &S::PlayAnimation)
            .method("SetDefaultMix", &S::SetDefaultMix);
        engine::registerComponentType<S>("YORP_Ske_Animation");
    });
}
