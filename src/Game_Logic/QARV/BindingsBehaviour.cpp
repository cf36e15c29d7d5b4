// The script surface of the game's behaviours: timers, the sound player, the layer numbers.
#include "Game_Logic/QARV/BindingUnits.h"

#include "Game_Logic/FishShared/FishLayersBinding.h"
#include "Game_Logic/QARV/Global/ConstData/QARV_Layers.h"
#include "Game_Logic/QARV/Global/Util/FishBehaviour.h"
#include "Game_Logic/QARV/Global/Util/FishTimerHelper.h"
#include "Game_Logic/QARV/Shared/QARV_SoundPlayer.h"
#include "engine/core/SceneObject.h"
#include "engine/lua/Bind.h"

namespace reg = engine::reg;

namespace qarv_bindings {

// Registers FishBehaviour before FishTimerHelper, which names it as its base; keep that order when
// adding classes.
void bindBehaviourAndTimers() {
    // pause has a getter and a setter, and a script's write goes through setPause. FishGameStop
    // has a getter alone, so scripts can read it but not assign it.
    reg::Class<FishBehaviour>("FishBehaviour")
        .base<engine::Component>()
        .prop("pause", [](const FishBehaviour& b) { return b.pause(); }, [](FishBehaviour& b, bool v) { b.setPause(v); })
        .prop("FishGameStop", [](const FishBehaviour& b) { return b.FishGameStop(); });
    using T = FishTimerHelper;
    reg::Class<T>("FishTimerHelper")
        .base<FishBehaviour>()
        .staticMethod("getInst", [] { return T::getInst(); })
        .staticMethod("addCallback",
                      [](T::TimerFunc f, float interval, engine::Value param, int32_t loops, bool real) {
                          // The callback and its parameter arrive by value and are moved on, as
                          // the lambda has no further use for them. The returned id is what
                          // dropCallback and setTimerPause take.
                          return T::addCallback(std::move(f), interval, std::move(param), loops, real);
                      })
        .staticMethod("addCallback2", [](T::TimerFunc f, float interval) { return T::addCallback2(std::move(f), interval); })
        .staticMethod("addCountDown",
                      [](T::TimerFunc f, float interval, engine::Value param, int32_t loops, bool real) {
                          return T::addCountDown(std::move(f), interval, std::move(param), loops, real);
                      })
        .staticMethod("dropCallback", [](int32_t id) { return T::dropCallback(id); })
        .staticMethod("dropAllCallback", [] { T::dropAllCallback(); })
        .staticMethod("setTimerPause", [](int32_t id, bool pause) { return T::setTimerPause(id, pause); });
    // Registering the class and registering the component type are separate steps; both use the
    // same name, so change the two strings together.
    engine::registerComponentType<T>("FishTimerHelper");
}

void bindPaths() {
    fish_binding::bindLayers<QARV_Layers>("QARV_Layers");
}

// Must run after bindBehaviourAndTimers, which registers the FishBehaviour base used here.
void bindSharedPieces() {
    using S = QARV_SoundPlayer;
    // The cast on bPauseBGM gives a pointer to a member of S even if the field is declared in a
    // base, where the plain expression would have the base's type. Scripts can only read the
    // field; they change the pause through SetBGMPause.
    reg::Class<S>("QARV_SoundPlayer")
        .base<FishBehaviour>()
        .field("bPauseBGM", static_cast<bool S::*>(&S::bPauseBGM), reg::readOnly)
        .staticProp("Instance", [] { return S::Instance(); })
        .staticMethod("Close", [] { S::Close(); })
        .staticMethod("PlaySound", [](std::string path, bool loop) { S::PlaySound(path, loop); })
        .staticMethod("PlayButton", [] { S::PlayButton(); })
        .staticMethod("PlayBGM", [](std::string path, bool loop) { S::PlayBGM(path, loop); })
        .staticMethod("SoundOn", [] { S::SoundOn(); })
        .staticMethod("SoundOff", [] { S::SoundOff(); })
        .staticMethod("SetBGMPause", [](bool pause) { S::SetBGMPause(pause); });
    engine::registerComponentType<S>("QARV_SoundPlayer");
}

}  // namespace qarv_bindings
