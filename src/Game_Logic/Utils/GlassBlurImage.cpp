/*
 * Ties a private glass material to the component's life: built at creation, tinted on enabling and
 * on each colour change, taken off the image and released at destruction.
 */
#include "Game_Logic/Utils/GlassBlurImage.h"

#include "Game_Logic/Utils/GlassBlurManager.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"

int32_t GlassBlurImage::s_iGlassColorId() {
    static const int32_t id = engine::propertyId("_GlassColor");
    return id;
}

void GlassBlurImage::onCreate() {
    m_imgTarget = sceneObject()->get<engine::Image>();
    if (m_sMaterialTemplate) {
        // A separate instance keeps this image's tint from changing the template.
        m_sMaterialInstance = m_sMaterialTemplate->instance();
    } else if (engine::Shaders::find(s_strShaderName)) {
        m_sMaterialInstance = std::make_shared<engine::Material>(s_strShaderName);
    } else {
        ENGINE_LOG_ERROR(
            "GlassBlurImage: shader not found, assign a material template or add the shader to Always Included Shaders.");
        // The instance stays null here, which is why ApplyColor and onDestroy test for it.
        return;
    }
    m_sMaterialInstance->setName(s_strInstanceName);
    if (m_imgTarget) m_imgTarget->setMaterial(m_sMaterialInstance);
}

void GlassBlurImage::onEnable() {
    GlassBlurManager::Register(this);
    // Brings in a colour that was set before the material existed.
    ApplyColor();
}

void GlassBlurImage::onDisable() { GlassBlurManager::UnRegister(this); }

void GlassBlurImage::onDestroy() {
    // Does nothing if onDisable already removed it.
    GlassBlurManager::UnRegister(this);
    if (!m_sMaterialInstance) return;
    // A material that someone else has since put on the image is left alone.
    if (m_imgTarget && m_imgTarget->material() == m_sMaterialInstance) m_imgTarget->setMaterial(nullptr);
    m_sMaterialInstance.reset();
}

void GlassBlurImage::SetColor(engine::Color sColor) {
    m_sGlassColor = sColor;
    ApplyColor();
}

void GlassBlurImage::ApplyColor() {
    if (m_sMaterialInstance) m_sMaterialInstance->setColor(s_iGlassColorId(), m_sGlassColor);
}
