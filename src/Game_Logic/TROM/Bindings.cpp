/*
 * Makes the TROM character player available to scripts, with its idle name and cross-fade flagged
 * as serialized.
 */
#include "Game_Logic/TROM/Bindings.h"

#include "Game_Logic/TROM/TROM_Animation.h"
#include "engine/core/SceneObject.h"
#include "engine/lua/Bind.h"

namespace reg = engine::reg;

void registerTROMBindings() {
    // runOnce is keyed by this string, so the key has to differ from those of other binding
    // groups, such as "Game_Logic.Tramvel".
    reg::runOnce("Game_Logic.TROM", [] {
        using A = TROM_Animation;
        reg::Class<A>("TROM_Animation")
            .base<engine::Component>()
            .field("idleAnimationName", &A::idleAnimationName, reg::serialized)
            .field("mixValue", &A::mixValue, reg::serialized)
            .method("Init", &A::Init)
            .method("SetMix", &A::SetMix)
            .method("PlayAnimationList", &A::PlayAnimationList)
            .method("PlayAnimation", &A::PlayAnimation)
            .method("PlayIdleAnimation", &A::PlayIdleAnimation)
            .method("SetColor", &A::SetColor);
        // Same name as the class record above; change both together.
        engine::registerComponentType<A>("TROM_Animation");
    });
}
