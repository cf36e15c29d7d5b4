/*
 * Makes AnProgressEff known to the script layer and as a component type; a script's write to
 * `progress` goes through setProgress(), so the mask moves at once.
 */
#include "Game_Logic/AnProgress/Bindings.h"

#include "Game_Logic/AnProgress/AnProgressEff.h"
#include "engine/core/SceneObject.h"
#include "engine/lua/Bind.h"

namespace reg = engine::reg;

void registerAnProgressBindings() {
    reg::runOnce("Game_Logic.AnProgress", [] {
        using P = AnProgressEff;
        reg::Class<P>("AnProgressEff")
            .base<engine::Component>()
            .field("imgs", &P::imgs, reg::serialized)
            .prop("progress", &P::progress, &P::setProgress);
        engine::registerComponentType<P>("AnProgressEff");
    });
}
