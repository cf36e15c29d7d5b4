#include "Game_Logic/Utils/Bindings.h"

#include "Game_Logic/Utils/ButtonBindings.h"
#include "Game_Logic/Utils/DeviceBindings.h"
#include "Game_Logic/Utils/FishLockBindings.h"
#include "Game_Logic/Utils/LoopViewBindings.h"
#include "Game_Logic/Utils/PlayerBindings.h"
#include "Game_Logic/Utils/ScratchScrollBindings.h"
#include "Game_Logic/Utils/Sound/Bindings.h"
#include "Game_Logic/Utils/UIExt/Bindings.h"
#include "Game_Logic/Utils/UIHelper.h"
#include "engine/core/SceneObject.h"
#include "engine/lua/Bind.h"
#include "engine/render/Camera.h"

namespace reg = engine::reg;

void registerUtilsBindings() {
    registerPlayerBindings();
    registerButtonBindings();
    registerDeviceBindings();
    registerFishLockBindings();
    registerScratchScrollBindings();
    registerSoundBindings();
    registerUIExtBindings();
    registerLoopViewBindings();
    reg::runOnce("Game_Logic.Utils", [] {
        reg::Class<UIHelper>("UIHelper")
            .staticMethod("ProcessLeftCamera", [](engine::Camera* c, bool l) { UIHelper::ProcessLeftCamera(c, l); })
            .staticMethod("ProcessRightCamera", [](engine::Camera* c, bool l) { UIHelper::ProcessRightCamera(c, l); })
            .staticMethod("SetCanvasResolution",
                          [](engine::SceneObject* o, float x, float y) { UIHelper::SetCanvasResolution(o, x, y); });
        reg::Class<UIHelperForLua>("UIHelperForLua")
            .staticMethod("setCanvasScaler", [](engine::SceneObject* o, float low, float high) {
                UIHelperForLua::setCanvasScaler(o, low, high);
            });
    });
}
