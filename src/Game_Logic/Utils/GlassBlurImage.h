#pragma once
// Beside a UI image: gives it a private glass material (tinted, sampling the
// global blur texture) and registers it while enabled.
#include <memory>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/render/Material.h"

namespace engine {
class Image;
}

class GlassBlurImage : public engine::Component {
public:
    static constexpr const char* s_strShaderName = "UI/GlassBlur";
    static constexpr const char* s_strInstanceName = "GlassBlurInstance";
    static int32_t s_iGlassColorId();
    engine::Color m_sGlassColor{0.392f, 0.392f, 0.392f, 0.35f};
    std::shared_ptr<engine::Material> m_sMaterialTemplate;  // scene field, set before creation
    engine::Ref<engine::Image> m_imgTarget;
    std::shared_ptr<engine::Material> m_sMaterialInstance;

    GlassBlurImage() = default;
    explicit GlassBlurImage(std::shared_ptr<engine::Material> materialTemplate)
        : m_sMaterialTemplate(std::move(materialTemplate)) {}

    void SetColor(engine::Color sColor);

    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

private:
    void ApplyColor();
};
