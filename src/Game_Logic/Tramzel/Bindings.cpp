/*
 * Makes the wheel, the shooter and the holes of this title known to scripts and to the engine's
 * component registry. Each class is described first and then registered as a component type under
 * the same name, so a rename has to change both strings.
 */
#include "Game_Logic/Tramzel/Bindings.h"

#include "Game_Logic/Tramzel/BallShooter.h"
#include "Game_Logic/Tramzel/Tramzel_Hole.h"
#include "Game_Logic/Tramzel/Tramzel_WheelLogic.h"
#include "engine/core/SceneObject.h"
#include "engine/lua/Bind.h"

namespace reg = engine::reg;

void registerTramzelBindings() {
    // The key makes the whole block run a single time, however often the function is called.
    reg::runOnce("Game_Logic.Tramzel", [] {
        using W = Tramzel_WheelLogic;
        // Scripts get the centre through GetCenterPos; the static m_tranCenter behind it is not
        // exposed.
        reg::Class<W>("Tramzel_WheelLogic")
            .base<engine::Component>()
            .staticMethod("GetCenterPos", &W::GetCenterPos)
            .field("m_fAngleSpeed", &W::m_fAngleSpeed, reg::serialized)
            .field("m_tranWheelMain", &W::m_tranWheelMain, reg::serialized);
        engine::registerComponentType<W>("Tramzel_WheelLogic");
        using B = BallShooter;
        // The callbacks can be set but not read back, and setting one replaces the one before. The
        // ball list and counters are left out, so scripts fill the list through AddBall and its
        // checks.
        reg::Class<B>("BallShooter")
            .base<engine::Component>()
            .method("AddBall", &B::AddBall)
            .method("Play", &B::Play)
            .writeOnly("m_cbOnShootBall", [](B& b, decltype(B::m_cbOnShootBall) f) { b.m_cbOnShootBall = std::move(f); })
            .writeOnly("m_cbOnBallEnterHole",
                       [](B& b, decltype(B::m_cbOnBallEnterHole) f) { b.m_cbOnBallEnterHole = std::move(f); })
            .writeOnly("m_cbOnBallEnterSpecialArea", [](B& b, decltype(B::m_cbOnBallEnterSpecialArea) f) {
                b.m_cbOnBallEnterSpecialArea = std::move(f);
            });
        engine::registerComponentType<B>("BallShooter");
        using H = Tramzel_Hole;
        // No fields here: the hole finds its renderer itself in onStart.
        reg::Class<H>("Tramzel_Hole")
            .base<engine::Component>()
            .method("SetOutSideColor", &H::SetOutSideColor)
            .method("SetInSideColor", &H::SetInSideColor)
            .method("SetIsSpHole", &H::SetIsSpHole);
        engine::registerComponentType<H>("Tramzel_Hole");
    });
}
