/*
 * Makes the shared widgets and the static layout helpers reachable from scripts. One entry point
 * first calls the registrar of each widget group, then binds UIHelper and UIHelperForLua itself in
 * a block that runs once. The helper entries are thin lambdas that pass their arguments on,
 * converting where script and C++ types differ.
 */
#include "Game_Logic/Utils/Bindings.h"

#include "Game_Logic/Utils/AnimationHookBindings.h"
#include "Game_Logic/Utils/ButtonBindings.h"
#include "Game_Logic/Utils/CameraBindings.h"
#include "Game_Logic/Utils/DeviceBindings.h"
#include "Game_Logic/Utils/FishLockBindings.h"
#include "Game_Logic/Utils/LoopViewBindings.h"
#include "Game_Logic/Utils/PanelWidgetBindings.h"
#include "Game_Logic/Utils/PlayerBindings.h"
#include "Game_Logic/Utils/ScratchScrollBindings.h"
#include "Game_Logic/Utils/TextBindings.h"
#include "Game_Logic/Utils/Sound/Bindings.h"
#include "Game_Logic/Utils/UIExt/Bindings.h"
#include "Game_Logic/Utils/WheelDragBindings.h"
#include "Game_Logic/Utils/CustomBehaviour.h"
#include "Game_Logic/Utils/UIHelper.h"
#include "engine/core/Value.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/core/SceneObject.h"
#include "engine/lua/Bind.h"
#include "engine/render/Camera.h"

namespace reg = engine::reg;

// A new widget group needs its own registrar call here, otherwise its classes stay unknown to
// scripts that rely on this function.
void registerUtilsBindings() {
    registerPlayerBindings();
    registerAnimationHookBindings();
    // Also brings in the engine's UI and tween bindings and the input bindings, which is why none
    // of them is called here.
    registerButtonBindings();
    registerDeviceBindings();
    registerFishLockBindings();
    registerCameraBindings();
    registerScratchScrollBindings();
    registerSoundBridgeBindings();
    registerUIExtBindings();
    registerLoopViewBindings();
    registerPanelWidgetBindings();
    registerWheelDragBindings();
    registerTextBindings();
    // This key covers just the two helper classes below. The registrars above are outside it and
    // are called again on each call, so they need guards of their own, as the button classes have.
    reg::runOnce("Game_Logic.Utils", [] {
        // The lambdas give each entry one concrete signature. AddChildAndScript depends on this:
        // it is a template, and scripts always get the CustomBehaviour form.
        reg::Class<UIHelper>("UIHelper")
            .staticMethod("ProcessLeftCamera", [](engine::Camera* c, bool l) { UIHelper::ProcessLeftCamera(c, l); })
            .staticMethod("ProcessRightCamera", [](engine::Camera* c, bool l) { UIHelper::ProcessRightCamera(c, l); })
            .staticMethod("SetCanvasResolution",
                          [](engine::SceneObject* o, float x, float y) { UIHelper::SetCanvasResolution(o, x, y); })
            .staticMethod("AddChild", [](engine::SceneObject* p, const engine::AssetPtr& t) { return UIHelper::AddChild(p, t); })
            .staticMethod("AddCanvasChild",
                          [](engine::Camera* c, const engine::AssetPtr& t) { return UIHelper::AddCanvasChild(c, t); })
            .staticMethod("LoadGameObject", [](const std::string& path) { return UIHelper::LoadGameObject(path); })
            .staticMethod("AddChildAndScript",
                          [](const std::string& path) { return UIHelper::AddChildAndScript<CustomBehaviour>(path); })
            .staticMethod("RefreshURPCamera", [](engine::Camera* c) { UIHelper::RefreshURPCamera(c); })
            .staticMethod("SetTextWithEllipsis",
                          [](engine::Label* t, engine::RectTransform* r, const std::string& v) {
                              // The helper takes a pointer to the text. It points at the argument
                              // of this call and is valid only until the call returns.
                              UIHelper::SetTextWithEllipsis(t, r, &v);
                          });
        // Raw bytes cross the script border as engine::Bytes: readInt64 and readDouble unwrap them
        // with vec(), and getBytes wraps its result again. The position is a 32-bit offset, while
        // the integer values are 64 bits wide.
        reg::Class<UIHelperForLua>("UIHelperForLua")
            .staticMethod("setCanvasScaler", [](engine::SceneObject* o, float low, float high) {
                UIHelperForLua::setCanvasScaler(o, low, high);
            })
            .staticMethod("setCanvasNew", [](engine::SceneObject* o, engine::Camera* c) { UIHelperForLua::setCanvasNew(o, c); })
            .staticMethod("SetCanvas", [](engine::SceneObject* o, engine::Camera* c) { UIHelperForLua::SetCanvas(o, c); })
            .staticMethod("setCanvasMode", [](engine::SceneObject* o, engine::Camera* c) { UIHelperForLua::setCanvasMode(o, c); })
            .staticMethod("readInt64",
                          [](const engine::Bytes& b, int32_t pos) { return UIHelperForLua::readInt64(b.vec(), pos); })
            .staticMethod("readDouble",
                          [](const engine::Bytes& b, int32_t pos) { return UIHelperForLua::readDouble(b.vec(), pos); })
            .staticMethod("getBytes", [](int64_t v) { return engine::Bytes(UIHelperForLua::getBytes(v)); })
            .staticMethod("rshiftForLua", [](int64_t v, int32_t n) { return UIHelperForLua::rshiftForLua(v, n); })
            .staticMethod("destroyChildrens", [](engine::SceneObject* o) { UIHelperForLua::destroyChildrens(o); });
    });
}
