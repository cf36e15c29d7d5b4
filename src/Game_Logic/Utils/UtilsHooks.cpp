/*
 * Fills service slots with small forwarding lambdas, so callers reach the widget helpers through
 * the slots alone. The lambdas capture nothing and look up their target when called; the
 * picture-capture hook therefore returns whichever base camera is registered at that moment, or
 * null when there is none. Running the function again assigns the same forwards over the old ones.
 */
#include "Game_Logic/Utils/UtilsHooks.h"

#include "Game_Logic/Utils/AnimationPlayer.h"
#include "Game_Logic/Base/Bs_Tools.h"
#include "Game_Logic/Utils/PageOpenCloseReceiver.h"
#include "Game_Logic/Utils/Sound/FmodSoundManager.h"
#include "Game_Logic/Utils/URPCamera.h"
#include "Game_Logic/Utils/UIHelper.h"
#include "PexaBase5/HallServices.h"
#include "engine/core/SceneObject.h"

void installUtilsHooks() {
    using S = HallServices;
    S::processLeftCamera = [](engine::Camera* camera, bool landscape) { UIHelper::ProcessLeftCamera(camera, landscape); };
    S::processRightCamera = [](engine::Camera* camera, bool landscape) {
        UIHelper::ProcessRightCamera(camera, landscape);
    };
    S::setCanvasResolution = [](engine::SceneObject* ui, float x, float y) { UIHelper::SetCanvasResolution(ui, x, y); };
    S::setCanvasScaler = [](engine::SceneObject* ui, float low, float high) {
        UIHelperForLua::setCanvasScaler(ui, low, high);
    };
    S::addPageCloseReceiver = [](engine::SceneObject* holder) -> engine::Component* {
        // Registered ahead of the add on every call, so the hook does not depend on another module
        // having registered the type first.
        PageOpenCloseReceiver::registerType();
        return holder->add<PageOpenCloseReceiver>();
    };
    S::pauseClipPlayer = [](engine::ClipPlayer* player, bool pause) {
        Utilities::AnimationPlayer::SetAnimationPause(player, "", pause);
    };
    // The sound engine's hooks follow its instance (nothing happens while none lives).
    FmodSoundManager::installSlots();
    // Picture capture renders through the render pipeline's base camera.
    Bs_Tools::urpBaseCamera = [] { return URPCamera::BaseCamera.get(); };
}
