/*
 * Drives the look changes behind a fish body's render states: fading its materials in and out,
 * showing its ice parts and running the hit overlay. A fade sorts a material into a family by
 * property or shader name, records the value needed later, and starts a tween on the matching
 * shader property. Fade-in counts its running tweens and requests the normal state when the last
 * one completes, while fade-out requests no state by itself. RestoreState stops the tweens and
 * writes the recorded values back, so entering and leaving a fade belong in pairs.
 */
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Panel/GamePanel/FishRenderer/FishRenderStateHandlers.h"

#include <fmt/format.h>

#include <optional>

#include "Game_Logic/QARV/NewAdd/Main/Game/View/Panel/GamePanel/FishRenderer/DefaultFishRenderer.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Panel/GamePanel/FishRenderer/FishRenderStateContext.h"
#include "PexaBase5/LogManager.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Shortcuts.h"

namespace {

const int32_t kAlphaClip = engine::propertyId("_AlphaClip");
const int32_t kPower = engine::propertyId("_Power");
const int32_t kColor = engine::propertyId("_Color");
const int32_t kClipOffset = engine::propertyId("_ClipOffset");
const int32_t kClipHide = engine::propertyId(FishFadeShaders::CLIP_HIDE_KEY);

void killTweens(engine::Material& m) { engine::Tweens::kill(&m, false); }

void setAlpha(engine::Material& m, float a) {
    engine::Color c = m.getColor(kColor);
    c.a = a;
    m.setColor(kColor, c);
}

void logUnhandled(engine::Material& m, const char* what) {
    LogManager::getInst()->Log(fmt::format("该Mat:{0},Shader:{1}{2}", m.name(), m.shaderName(), what));
}

constexpr const char* kNoFadeIn = "未实现淡入功能";
constexpr const char* kNoFadeOut = "未实现淡出功能";

// Keeps "no record" apart from a recorded 0, so a caller can leave the property alone or choose a
// fallback.
std::optional<float> remembered(const std::map<engine::Material*, float>& props, engine::Material* m) {
    auto it = props.find(m);
    if (it == props.end()) return std::nullopt;
    return it->second;
}

}  // namespace

FishFadeFamily FishFadeShaders::FamilyOf(const engine::Material* m) {
    if (!m) return FishFadeFamily::None;
    // Tested before the shader name, so the property wins: a "Qv/Addmul" material that has it
    // fades by clipping, not by colour alpha.
    if (m->hasProperty(kClipHide)) return FishFadeFamily::ClipHide;
    const std::string& s = m->shaderName();
    if (s == SHADER_FRESNEL) return FishFadeFamily::Fresnel;
    if (s == SHADER_ADDMUL_NIUQU || s == SHADER_ADDMUL_MASK || s == SHADER_ADDMUL_NIUQU_CUSTOM ||
        s == SHADER_ADDMUL_DISSOLVES || s == SHADER_ADDMUL)
        return FishFadeFamily::ColorAlpha;
    if (s == SHADER_FISH_SPECIAL) return FishFadeFamily::Special;
    if (s == SHADER_SKIN_ICE) return FishFadeFamily::SkinIce;
    return FishFadeFamily::Other;
}

// ---- fade in ----

bool FishRenderStateHandler_FadeIn::Condition(FishRenderStateContext& context) {
    // Restarting a running fade would read half-faded values as the targets to fade towards, so
    // the renderer's own request is refused meanwhile.
    return context.DefaultFishRenderer->GetCurrentState() != FishRendererStates::FadeIn;
}

void FishRenderStateHandler_FadeIn::ChangeState(FishRenderStateContext& context) {
    // Old tweens have to stop before the loop below reads and zeroes the properties, or they would
    // go on writing to them.
    for (const auto& m : context.FishMaterials)
        if (m) killTweens(*m);
    _targetProps.clear();
    _counter->Value = 0;
    for (const auto& m : context.FishMaterials)
        if (m && !m->shaderName().empty()) FadeIn(context, *m);
    // With no tween started there is no completion to end the fade, so the normal state is
    // requested at once. This covers a body without materials and one whose shaders are all
    // unhandled.
    if (_counter->Value == 0) context.DefaultFishRenderer->SetRenderState(FishRendererStates::Normal);
}

void FishRenderStateHandler_FadeIn::FadeIn(FishRenderStateContext& context, engine::Material& m) {
    std::shared_ptr<engine::Tweener> tw;
    switch (FishFadeShaders::FamilyOf(&m)) {
        case FishFadeFamily::ClipHide:
            // The clip family runs between the fixed ends 0 and 1, so nothing is recorded in
            // _targetProps for it.
            m.enableKeyword(FishFadeShaders::CLIP_HIDE_KEY);
            m.setFloat(kAlphaClip, 0);
            tw = engine::tween::materialFloat(&m, "_AlphaClip", 1, FishFadeShaders::FADE_TIME);
            break;
        case FishFadeFamily::Fresnel: {
            // The value found on the material is taken as the fully visible one, so it has to be
            // read before the property is set to 0.
            const float target = m.getFloat(kPower);
            _targetProps[&m] = target;
            m.setFloat(kPower, 0);
            tw = engine::tween::materialFloat(&m, "_Power", target, FishFadeShaders::FADE_TIME);
            break;
        }
        case FishFadeFamily::ColorAlpha:
        case FishFadeFamily::Special: {
            const engine::Color full = m.getColor(kColor);
            _targetProps[&m] = full.a;
            setAlpha(m, 0);
            // The tween runs on the whole colour, but just the alpha differs between start and
            // end: an alpha of 0.8 is recorded, set to 0 and brought back to 0.8.
            tw = engine::tween::materialColor(&m, "_Color", full, FishFadeShaders::FADE_TIME);
            break;
        }
        case FishFadeFamily::SkinIce: {
            const float target = m.getFloat(kClipOffset);
            _targetProps[&m] = target;
            // Here 1 is the hidden end, so this family fades in from 1 towards its own value
            // instead of up from 0.
            m.setFloat(kClipOffset, 1);
            tw = engine::tween::materialFloat(&m, "_ClipOffset", target, FishFadeShaders::FADE_TIME);
            break;
        }
        case FishFadeFamily::Other:
            logUnhandled(m, kNoFadeIn);
            return;
        case FishFadeFamily::None:
            return;
    }
    // A tween that was not created must not be counted, as its completion would never bring the
    // counter down.
    if (!tw) return;
    ++_counter->Value;
    // The completion holds the counter itself rather than the handler, so the count stays valid
    // however long the tween lives.
    std::shared_ptr<IntRef> counter = _counter;
    engine::Ref<FishRenderer> renderer(context.DefaultFishRenderer);
    tw->onComplete([counter, renderer] {
        // Three tweens count 3, 2, 1, 0, and the last to finish requests the normal state. The
        // renderer is tested because it may be gone by then.
        if (--counter->Value <= 0 && renderer) renderer->SetRenderState(FishRendererStates::Normal);
    });
}

// Jumps to the end of the fade-in without a tween. Fresnel and ice materials without a record keep
// their current value, since no general default is known for them; colour materials fall back to
// alpha 1.
void FishRenderStateHandler_FadeIn::MakeVisible(engine::Material& m) {
    const auto target = remembered(_targetProps, &m);
    switch (FishFadeShaders::FamilyOf(&m)) {
        case FishFadeFamily::ClipHide:
            m.disableKeyword(FishFadeShaders::CLIP_HIDE_KEY);
            m.setFloat(kAlphaClip, 1);
            break;
        case FishFadeFamily::Fresnel:
            if (target) m.setFloat(kPower, *target);
            break;
        case FishFadeFamily::ColorAlpha:
        case FishFadeFamily::Special:
            setAlpha(m, target.value_or(1.0f));
            break;
        case FishFadeFamily::SkinIce:
            if (target) m.setFloat(kClipOffset, *target);
            break;
        default:
            break;
    }
}

void FishRenderStateHandler_FadeIn::RestoreState(FishRenderStateContext& context) {
    for (const auto& m : context.FishMaterials) {
        if (!m) continue;
        // The tween is stopped before the final value is written, otherwise its next step would
        // overwrite that value.
        killTweens(*m);
        if (!m->shaderName().empty()) MakeVisible(*m);
    }
    _counter->Value = 0;
    _targetProps.clear();
}

// ---- fade out ----

bool FishRenderStateHandler_FadeOut::Condition(FishRenderStateContext& context) {
    return context.DefaultFishRenderer->GetCurrentState() != FishRendererStates::FadeOut;
}

// No tweens are counted and no completion is attached, so the body stays in the fade-out state
// until something else changes it.
void FishRenderStateHandler_FadeOut::ChangeState(FishRenderStateContext& context) {
    for (const auto& m : context.FishMaterials)
        if (m) FadeOut(*m);
}

void FishRenderStateHandler_FadeOut::FadeOut(engine::Material& m) {
    switch (FishFadeShaders::FamilyOf(&m)) {
        case FishFadeFamily::ClipHide:
            m.enableKeyword(FishFadeShaders::CLIP_HIDE_KEY);
            m.setFloat(kAlphaClip, 1);
            engine::tween::materialFloat(&m, "_AlphaClip", 0, FishFadeShaders::FADE_TIME);
            break;
        case FishFadeFamily::Fresnel:
            // Recorded before the tween starts, because the material itself ends at 0 and PutBack
            // has no other source for the old value.
            DefaultMatProp[&m] = m.getFloat(kPower);
            engine::tween::materialFloat(&m, "_Power", 0, FishFadeShaders::FADE_TIME);
            break;
        case FishFadeFamily::ColorAlpha:
        case FishFadeFamily::Special: {
            engine::Color c = m.getColor(kColor);
            DefaultMatProp[&m] = c.a;
            c.a = 0;
            engine::tween::materialColor(&m, "_Color", c, FishFadeShaders::FADE_TIME);
            break;
        }
        case FishFadeFamily::SkinIce:
            DefaultMatProp[&m] = m.getFloat(kClipOffset);
            // Mirrors the fade-in: this family is hidden at 1, not at 0.
            engine::tween::materialFloat(&m, "_ClipOffset", 1, FishFadeShaders::FADE_TIME);
            break;
        case FishFadeFamily::Other:
            logUnhandled(m, kNoFadeOut);
            break;
        case FishFadeFamily::None:
            break;
    }
}

// Undoes the fade from DefaultMatProp, so it has to run before RestoreState clears that map.
// Without a record, Fresnel, colour-alpha and ice materials are left untouched.
void FishRenderStateHandler_FadeOut::PutBack(engine::Material& m) {
    const auto old = remembered(DefaultMatProp, &m);
    switch (FishFadeShaders::FamilyOf(&m)) {
        case FishFadeFamily::ClipHide:
            m.disableKeyword(FishFadeShaders::CLIP_HIDE_KEY);
            m.setFloat(kAlphaClip, 0);
            break;
        case FishFadeFamily::Fresnel:
            if (old) m.setFloat(kPower, *old);
            break;
        case FishFadeFamily::ColorAlpha:
            if (old) setAlpha(m, *old);
            break;
        case FishFadeFamily::Special:
            // Unlike the other colour family, this one is made opaque when no value was recorded.
            setAlpha(m, old.value_or(1.0f));
            break;
        case FishFadeFamily::SkinIce:
            if (old) m.setFloat(kClipOffset, *old);
            break;
        case FishFadeFamily::Other:
            logUnhandled(m, kNoFadeOut);
            break;
        case FishFadeFamily::None:
            break;
    }
}

void FishRenderStateHandler_FadeOut::RestoreState(FishRenderStateContext& context) {
    for (const auto& m : context.FishMaterials) {
        if (!m) continue;
        killTweens(*m);
        PutBack(*m);
    }
    DefaultFishRenderer::RemoveShadowRenderers(context);
    DefaultMatProp.clear();
}

// ---- freeze ----

void FishRenderStateHandler_Freeze::Init(FishRenderStateContext& context) {
    // Init runs on every spawn of a pooled body: start the lists afresh.
    _iceMaterialObjs.clear();
    _iceEffectObj = nullptr;
    engine::SceneObject* root = context.DefaultFishRenderer->sceneObject();
    // A missing layer name is expected to give a negative index; the tests below then leave the
    // objects on their own layer.
    const int supportLayer = engine::Layers::nameToLayer("toproot_Support");
    for (engine::SkinnedMeshRenderer* r : root->getAllInChildren<engine::SkinnedMeshRenderer>(true)) {
        engine::SceneObject* o = r->sceneObject();
        // A prefix test: "ice_body" is collected, "fish_ice" is not.
        if (o->name().rfind("ice_", 0) != 0) continue;
        _iceMaterialObjs.emplace_back(o);
        o->setActive(false);
        if (supportLayer >= 0) o->setLayer(supportLayer);
        r->lightProbeUsage = 0;
        r->reflectionProbeUsage = 0;
        r->shadowCastingMode = 0;
        r->receiveShadows = false;
    }
    engine::Transform* rootT = root->transform();
    // For a TypeText of "12" the child looked for is "IceEff_12". The search covers direct
    // children of the root and stops at the first match.
    const std::string effName = "IceEff_" + context.TypeText;
    for (int i = 0; i < rootT->childCount(); ++i) {
        engine::Transform* c = rootT->getChild(i);
        if (c->sceneObject()->name() != effName) continue;
        _iceEffectObj = c->sceneObject();
        const int bossLayer = engine::Layers::nameToLayer("FishBoss");
        // Only the effect's direct children change layer; the effect object and anything deeper
        // keep theirs.
        for (int j = 0; j < c->childCount(); ++j)
            if (bossLayer >= 0) c->getChild(j)->sceneObject()->setLayer(bossLayer);
        c->sceneObject()->setActive(false);
        break;
    }
}

// References are tested one by one, as a body may have no effect object and collected parts may
// have been destroyed since Init.
void FishRenderStateHandler_Freeze::SetShown(bool shown) {
    if (_iceEffectObj) _iceEffectObj->setActive(shown);
    for (auto& o : _iceMaterialObjs)
        if (o) o->setActive(shown);
}

void FishRenderStateHandler_Freeze::ChangeState(FishRenderStateContext&) { SetShown(true); }
void FishRenderStateHandler_Freeze::RestoreState(FishRenderStateContext&) { SetShown(false); }

bool FishRenderStateHandler_Freeze::Condition(FishRenderStateContext& context) {
    const auto s = context.DefaultFishRenderer->GetCurrentState();
    // Freezing is refused during either fade, because leaving a fade early would cut its tweens
    // short.
    return s != FishRendererStates::Freeze && s != FishRendererStates::FadeIn && s != FishRendererStates::FadeOut;
}

bool FishRenderStateHandler_Freeze::Condition1(FishRenderStateContext& context) {
    const auto s = context.DefaultFishRenderer->GetCurrentState();
    // Differs from Condition in accepting a body that is already frozen; ChangeState then just
    // sets the same active flags again.
    return s != FishRendererStates::FadeIn && s != FishRendererStates::FadeOut;
}

// ---- hit ----

void FishRenderStateHandler_Hit::Init(FishRenderStateContext& context) {
    // Built anew on each Init so that its material records match the body's current materials. The
    // reset that follows writes a transparent overlay before the first hit.
    _onHitBehaviour = std::make_unique<OnHitColorChangeBehaviour>(context);
    _onHitBehaviour->ForceReset();
}

void FishRenderStateHandler_Hit::ChangeState(FishRenderStateContext&) {
    if (_onHitBehaviour) _onHitBehaviour->EnableBehaviour();
}

void FishRenderStateHandler_Hit::RestoreState(FishRenderStateContext&) {
    if (_onHitBehaviour) _onHitBehaviour->DisableBehaviour();
}

void FishRenderStateHandler_Hit::Update(float deltaTime) {
    if (_onHitBehaviour) _onHitBehaviour->OnUpdate(deltaTime);
}
