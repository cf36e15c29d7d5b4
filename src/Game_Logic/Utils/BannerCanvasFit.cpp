/*
 * Widens the banner's reference resolution on the desktop agent, then hands its canvas to the UI
 * camera on every platform.
 */
#include "Game_Logic/Utils/BannerCanvasFit.h"

#include <cmath>
#include <string>

#include "Game_Logic/Base/Bs_AgentConf.h"
#include "Game_Logic/Utils/UIHelper.h"
#include "PexaBase5/LogManager.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/ScreenScaler.h"

namespace banner_canvas {

void Fit(engine::SceneObject* banner, engine::Camera* uiCamera) {
    if (!banner) return;
    if (Bs_AgentConf::isWinAgent()) {
        if (auto* scaler = banner->getInChildren<engine::ScreenScaler>(true)) {
            const float share = UIHelper::MainCameraWidth(true);
            // Keeps a zero, negative, infinite or NaN share out of the division below.
            if (share > 0 && std::isfinite(share)) {
                const engine::Vector2 ref = scaler->referenceResolution;
                // A reference width of 1280 with a share of 0.8 becomes 1600; the height is kept.
                UIHelper::SetCanvasResolution(scaler->sceneObject(), ref.x / share, ref.y);
            } else {
                LogManager::getInst()->LogWarning("banner canvas: main camera share " + std::to_string(share) +
                                                      ", reference width kept");
            }
        }
    }
    // Runs even when there is no scaler or the share was rejected.
    UIHelperForLua::setCanvasMode(banner, uiCamera);
}

}  // namespace banner_canvas
