/*
 * Maps the quality level to the anti-aliasing mode and quality of the camera on the same object.
 * The camera is looked up at creation, and the component listens to QualityManager only while
 * enabled. Changes missed while disabled are caught up on enabling, because registering passes on
 * the current level at once.
 */
#include "Game_Logic/QARV/Global/Util/Quality/QualityTool/CameraRenderScaleController.h"

#include <fmt/format.h>

#include <stdexcept>

#include "PexaBase5/LogManager.h"
#include "engine/core/SceneObject.h"

namespace Vellu_Qorb::Common::Util::Quality::QualityTool {

void CameraRenderScaleController::onCreate() {
    _additionalCameraData = sceneObject()->get<engine::Camera>();
    _renderScale = _defaultRenderScale;
}

void CameraRenderScaleController::onEnable() {
    engine::Camera* cam = _additionalCameraData.get();
    // Without a camera, or with an overlay one, the component never registers, so level changes do
    // not reach it.
    if (!cam || cam->renderType == engine::CameraRenderType::Overlay) return;
    QualityManager::Instance().AddListener(this, true);
    // Registering has already updated _qualityLevel through the forced notification, so this
    // applies the manager's level and not a stale one.
    OnQualityChange(_qualityLevel);
}

void CameraRenderScaleController::OnQualityChange(QualityLevel targetLevel) {
    engine::Camera* cam = _additionalCameraData.get();
    if (!cam) return;
    // Logged before anything is changed, so the line shows the new level beside the old level and
    // the camera's old settings.
    LogManager::getInst()->Log(
        fmt::format("CameraRenderScaleController.OnQualityChange: targetLevel:{0} _qualityLevel:{1} "
                    "_additionalCameraData.antialiasing:{2} _additionalCameraData.antialiasingQuality:{3} "
                    "_additionalCameraData.renderPostProcessing:{4} _additionalCameraData.renderShadows:{5} "
                    "_additionalCameraData.renderType:{6}",
                    static_cast<int>(targetLevel), static_cast<int>(_qualityLevel), cam->antialiasing,
                    cam->antialiasingQuality, cam->renderPostProcessing, cam->renderShadows,
                    cam->renderType == engine::CameraRenderType::Base ? "Base" : "Overlay"),
        __FILE__, __LINE__);
    _qualityLevel = targetLevel;
    AntialiasingMode mode;
    AntialiasingQuality quality;
    switch (targetLevel) {
        case QualityLevel::Low: mode = AntialiasingMode::None; quality = AntialiasingQuality::Low; break;
        case QualityLevel::Medium: mode = AntialiasingMode::FastApproximateAntialiasing; quality = AntialiasingQuality::Medium; break;
        case QualityLevel::High: mode = AntialiasingMode::SubpixelMorphologicalAntiAliasing; quality = AntialiasingQuality::High; break;
        default: throw std::out_of_range("targetLevel");
    }
    // Written only after the switch has succeeded, so an unknown level leaves the camera's
    // settings as they were.
    cam->antialiasing = static_cast<int>(mode);
    cam->antialiasingQuality = static_cast<int>(quality);
}

void CameraRenderScaleController::onDisable() { QualityManager::Instance().RemoveListener(this); }
// Removing a listener that has already left does nothing, so this may follow onDisable.
void CameraRenderScaleController::onDestroy() { QualityManager::Instance().RemoveListener(this); }

}  // namespace Vellu_Qorb::Common::Util::Quality::QualityTool
