#pragma once
// Follows the fishing game's quality level with its (base) camera's
// anti-aliasing; overlay cameras are left alone.
#include "Game_Logic/QARV/Global/Util/Quality/QualityManager.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"

namespace Vellu_Qorb::Common::Util::Quality::QualityTool {

// The camera's anti-aliasing values (engine::Camera::antialiasing, antialiasingQuality).
enum class AntialiasingMode { None = 0, FastApproximateAntialiasing = 1, SubpixelMorphologicalAntiAliasing = 2 };
enum class AntialiasingQuality { Low = 0, Medium = 1, High = 2 };

class CameraRenderScaleController : public engine::Component, public IQualityListener {
public:
    float _renderScale = 1;  // read by nothing
    QualityLevel _qualityLevel = QualityLevel::Low;
    engine::Ref<engine::Camera> _additionalCameraData;
    float _defaultRenderScale = 1;

    QualityLevel CheckQualityLevel() override { return _qualityLevel; }
    // Throws std::out_of_range for an unknown level, after recording it.
    void OnQualityChange(QualityLevel targetLevel) override;

    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;
};

}  // namespace Vellu_Qorb::Common::Util::Quality::QualityTool
