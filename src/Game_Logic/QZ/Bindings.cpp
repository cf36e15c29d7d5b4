/*
 * Gives scripts the QZ_Animation class and registers it as a component type under the same name.
 * The block runs under its own key, so the class is bound once.
 */
#include "Game_Logic/QZ/Bindings.h"

#include "Game_Logic/QZ/QZ_Animation.h"
#include "engine/core/SceneObject.h"
#include "engine/lua/Bind.h"

namespace reg = engine::reg;

void registerQZBindings() {
    reg::runOnce("Game_Logic.QZ", [] {
        using A = QZ_Animation;
        // The idle name and the mix value are serialized with the component; skeletonAnimation is
        // not, because Init looks it up on the object.
        reg::Class<A>("QZ_Animation")
            .base<engine::Component>()
            .field("skeletonAnimation", &A::skeletonAnimation)
            .field("idleAnimationName", &A::idleAnimationName, reg::serialized)
            .field("mixValue", &A::mixValue, reg::serialized)
            .method("Init", &A::Init)
            .method("SetMix", &A::SetMix)
            .method("PlayAnimationList", &A::PlayAnimationList)
            .method("PlayAnimation", &A::PlayAnimation)
            .method("PlayIdleAnimation", &A::PlayIdleAnimation);
        engine::registerComponentType<A>("QZ_Animation");
    });
}
