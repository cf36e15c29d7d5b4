/*
 * Runs the hit overlay of a fish body as a small state machine advanced by OnUpdate.
 * EnableBehaviour starts the rise, which leads through a hold into a pulse; the pulse lasts until
 * DisableBehaviour starts the fade, and the fade ends by clearing the look. Materials get their
 * own hit colour, while the renderers share one reference colour through the property block.
 */
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Panel/GamePanel/FishRenderer/OnHitColorChangeBehaviour.h"

#include <algorithm>
#include <cmath>

#include "Game_Logic/QARV/NewAdd/Main/Game/View/Panel/GamePanel/FishRenderer/FishRenderStateContext.h"
#include "engine/core/Time.h"

namespace {

// Alpha counts too, so black with alpha 0.9 is not clear; the all-zero default of a material
// without the overlay property is.
bool isClear(const engine::Color& c) { return c.r * c.r + c.g * c.g + c.b * c.b + c.a * c.a < 1e-10f; }

engine::Color withAlpha(engine::Color c, float a) {
    c.a = a;
    return c;
}

}  // namespace

// The renderer lists and the property block are held by reference, so the context must outlive
// this object. The materials are copied into records once, here.
OnHitColorChangeBehaviour::OnHitColorChangeBehaviour(FishRenderStateContext& context)
    : _overlayColor(engine::propertyId("_OverlayColor")),
      _fishRenderers(context.FishRenderers),
      _fishMeshRenderers(context.FishMeshRenderers),
      _block(context.PropertyBlock()) {
    _fishMaterialInfos.reserve(context.FishMaterials.size());
    for (const auto& m : context.FishMaterials) {
        MaterialInfo info;
        info.material = m;
        if (m && m->hasProperty(_overlayColor)) {
            const engine::Color c = m->getColor(_overlayColor);
            // A black overlay would not read as a hit, so it becomes red. Other colours keep their
            // hue at alpha 0.9: {0.2, 0.5, 0, 1} becomes {0.2, 0.5, 0, 0.9}.
            info.hitColor = (c.r == 0 && c.g == 0 && c.b == 0) ? engine::Color{1, 0, 0, 0.9f}
                                                                : engine::Color{c.r, c.g, c.b, 0.9f};
        }
        // Remembered so that ClearLook turns the rim back on just for materials that had it at
        // this moment.
        info.isRimEnable = m && m->isKeywordEnabled(RIM_ENABLE_KEYWORD);
        _fishMaterialInfos.push_back(std::move(info));
    }
}

engine::Color OnHitColorChangeBehaviour::ReferenceColor() const {
    for (const MaterialInfo& i : _fishMaterialInfos)
        if (!isClear(i.hitColor)) return i.hitColor;
    return {0, 0, 0, 0};
}

void OnHitColorChangeBehaviour::EnableBehaviour() {
    for (MaterialInfo& i : _fishMaterialInfos) {
        if (!i.material) continue;
        if (i.isRimEnable) i.material->disableKeyword(RIM_ENABLE_KEYWORD);
        i.material->enableKeyword(HIT_ENABLE_KEYWORD);
    }
    // Calling this during a hit restarts the rise from zero.
    _state = EHitColorState::FadeIn;
    _timer = 0;
}

void OnHitColorChangeBehaviour::DisableBehaviour() {
    // The fade starts from the full hit alpha of 0.9, whatever alpha the pulse had reached.
    _state = EHitColorState::FadeOut;
    _timer = 0;
}

void OnHitColorChangeBehaviour::ClearLook() {
    for (MaterialInfo& i : _fishMaterialInfos) {
        if (!i.material) continue;
        i.material->disableKeyword(HIT_ENABLE_KEYWORD);
        if (i.isRimEnable) i.material->enableKeyword(RIM_ENABLE_KEYWORD);
    }
    ApplyToRenderers({0, 0, 0, 0});
}

void OnHitColorChangeBehaviour::ForceReset() {
    _state = EHitColorState::Normal;
    _timer = 0;
    _enterStayTimer = 0;
    ClearLook();
}

void OnHitColorChangeBehaviour::OnUpdate(float deltaTime) {
    switch (_state) {
        case EHitColorState::Normal:
            break;
        case EHitColorState::FadeIn: {
            // With steps of 0.016 the timer reads 0.016, 0.032, 0.048, 0.064. The fourth gives p =
            // 1.28, which is cut to 1 for the colour and moves on to the hold.
            _timer += deltaTime;
            const float p = _timer / CHANGE_DURATION;
            Rise(std::min(p, 1.0f));
            if (p >= 1) {
                _state = EHitColorState::EnterStay;
                _enterStayTimer = ENTER_STAY_DURATION;
            }
            break;
        }
        case EHitColorState::EnterStay:
            // Nothing is written during the hold, so the overlay keeps the last colour set by
            // Rise.
            _enterStayTimer -= deltaTime;
            if (_enterStayTimer <= 0) {
                _enterStayTimer = 0;
                _state = EHitColorState::Stay;
            }
            break;
        case EHitColorState::Stay:
            Pulse();
            break;
        case EHitColorState::FadeOut: {
            _timer += deltaTime;
            const float p = _timer / RESTORE_DURATION;
            Fade(std::min(p, 1.0f));
            if (p >= 1) {
                _state = EHitColorState::Normal;
                ClearLook();
            }
            break;
        }
    }
}

void OnHitColorChangeBehaviour::Rise(float p) {
    const float t = std::clamp(p, 0.0f, 1.0f);
    for (MaterialInfo& i : _fishMaterialInfos)
        if (i.material && i.material->hasProperty(_overlayColor))
            i.material->setColor(_overlayColor, withAlpha(i.hitColor, i.hitColor.a * t));
    // True just when the context had no materials, as null ones get a record too.
    if (_fishMaterialInfos.empty()) {
        ApplyToRenderers({0, 0, 0, 0});
        return;
    }
    const engine::Color ref = ReferenceColor();
    ApplyToRenderers(withAlpha(ref, ref.a * p));
}

void OnHitColorChangeBehaviour::Pulse() {
    // Four swings a second between 0.3 and 1, on the game clock.
    const float alpha = ((std::sin(engine::Time::time() * 25.132742f) + 1) * 0.5f) * 0.7f + 0.3f;
    for (MaterialInfo& i : _fishMaterialInfos)
        if (i.material && i.material->hasProperty(_overlayColor))
            i.material->setColor(_overlayColor, withAlpha(i.hitColor, alpha));
    const engine::Color ref = ReferenceColor();
    // Without this test a body with no hit colour would get black at a visible alpha. Rise and
    // Fade scale the alpha, so there a zero stays zero.
    ApplyToRenderers(isClear(ref) ? engine::Color{0, 0, 0, 0} : withAlpha(ref, alpha));
}

void OnHitColorChangeBehaviour::Fade(float p) {
    const float t = std::clamp(p, 0.0f, 1.0f);
    for (MaterialInfo& i : _fishMaterialInfos)
        if (i.material && i.material->hasProperty(_overlayColor))
            i.material->setColor(_overlayColor, withAlpha(i.hitColor, i.hitColor.a * (1 - t)));
    if (_fishMaterialInfos.empty()) {
        ApplyToRenderers({0, 0, 0, 0});
        return;
    }
    const engine::Color ref = ReferenceColor();
    // At p = 0.25 an alpha of 0.9 becomes 0.675.
    ApplyToRenderers(withAlpha(ref, ref.a * (1 - p)));
}

void OnHitColorChangeBehaviour::ApplyToRenderers(engine::Color color) {
    for (const auto& r : _fishRenderers) {
        if (!r) continue;
        // The renderer's current properties are read first, so writing the block back changes the
        // overlay colour and keeps the rest.
        r->getPropertyBlock(_block);
        _block.setColor(_overlayColor, color);
        r->setPropertyBlock(_block);
    }
    for (const auto& r : _fishMeshRenderers) {
        if (!r) continue;
        r->getPropertyBlock(_block);
        _block.setColor(_overlayColor, color);
        r->setPropertyBlock(_block);
    }
}
