/*
 * Declares the handler interface and its implementations for normal, fade-in, fade-out, freeze and
 * the hit overlay, plus the shader names that decide how a material fades. A caller runs Init,
 * asks Condition or Condition1, then uses ChangeState to enter and RestoreState to leave. The
 * handlers keep records about one body between those two calls, so an instance must not be shared
 * between bodies.
 */
#pragma once
// One handler per render state: what entering and leaving the state does to
// the body's materials and ice parts, and whether the state may be entered.
#include <map>
#include <memory>
#include <vector>

#include "Game_Logic/QARV/NewAdd/Main/Game/View/Panel/GamePanel/FishRenderer/OnHitColorChangeBehaviour.h"
#include "engine/core/Object.h"
#include "engine/render/Material.h"

class FishRenderStateContext;
namespace engine {
class SceneObject;
}

class IFishRenderStateHandler {
public:
    virtual ~IFishRenderStateHandler() = default;
    virtual void Init(FishRenderStateContext& context) = 0;
    virtual void ChangeState(FishRenderStateContext& context) = 0;
    virtual void RestoreState(FishRenderStateContext& context) = 0;
    // May the renderer enter this state now (its own requests).
    virtual bool Condition(FishRenderStateContext& context) = 0;
    // The same question asked from outside.
    virtual bool Condition1(FishRenderStateContext& context) = 0;
    virtual void OnDestroy(FishRenderStateContext& context) = 0;
};

// Fade tweens still running, shared with their completions.
struct IntRef {
    // Raised when a fade-in tween starts and lowered when it completes; reaching 0 ends the fade.
    int Value = 0;
};

// How a material fades, by its shader.
enum class FishFadeFamily { None, ClipHide, Fresnel, ColorAlpha, Special, SkinIce, Other };

// The names must match the shaders' own names exactly, since FamilyOf compares whole strings; one
// that matches nothing falls into Other and is logged instead of faded.
struct FishFadeShaders {
    static constexpr const char* CLIP_HIDE_KEY = "_CLIP_HIDE";
    static constexpr const char* SHADER_FRESNEL = "Qv/Addmul_Fresnel";
    // Same text as SHADER_FRESNEL, so the single comparison in FamilyOf covers both constants.
    static constexpr const char* SHADER_ADDMUL_FRESNEL = "Qv/Addmul_Fresnel";
    static constexpr const char* SHADER_ADDMUL_NIUQU = "Qv/Addmul_niuqu";
    static constexpr const char* SHADER_ADDMUL_MASK = "Qv/Addmul_mask";
    static constexpr const char* SHADER_ADDMUL_NIUQU_CUSTOM = "Qv/Addmul_niuqu_custom";
    static constexpr const char* SHADER_ADDMUL_DISSOLVES = "Qv/Addmul_Dissolves";
    static constexpr const char* SHADER_ADDMUL = "Qv/Addmul";
    static constexpr const char* SHADER_FISH_SPECIAL = "Custom/Fish/FishSpecial";
    static constexpr const char* SHADER_SKIN_ICE = "SkinIce_URP";
    // Same text as SHADER_SKIN_ICE, which is the one FamilyOf compares.
    static constexpr const char* SHADER_SKIN_ICE_URP = "SkinIce_URP";
    // Shared by the fade-in and fade-out tweens, so materials started in the same pass finish
    // together.
    static constexpr float FADE_TIME = 0.3f;

    // None for a missing material.
    static FishFadeFamily FamilyOf(const engine::Material* material);
};

// Needs no work on entry, because the handler being left puts the materials back in its own
// RestoreState.
class FishRenderStateHandler_Normal : public IFishRenderStateHandler {
public:
    void Init(FishRenderStateContext&) override {}
    void ChangeState(FishRenderStateContext&) override {}
    void RestoreState(FishRenderStateContext&) override {}
    bool Condition(FishRenderStateContext&) override { return true; }
    bool Condition1(FishRenderStateContext&) override { return true; }
    void OnDestroy(FishRenderStateContext&) override {}
};

class FishRenderStateHandler_FadeIn : public IFishRenderStateHandler {
public:
    void Init(FishRenderStateContext&) override {}
    void ChangeState(FishRenderStateContext& context) override;
    void RestoreState(FishRenderStateContext& context) override;
    bool Condition(FishRenderStateContext& context) override;
    // Outside requests are accepted even while fade-in is current, unlike those checked by
    // Condition.
    bool Condition1(FishRenderStateContext&) override { return true; }
    void OnDestroy(FishRenderStateContext&) override { _counter->Value = 0; }

    // Visible value per material, whose meaning depends on the fade family: a power, a colour
    // alpha or a clip offset. The keys are plain addresses that keep no material alive, so the map
    // is cleared on entry and on restore.
    std::map<engine::Material*, float> _targetProps;
    // Created with the handler and shared with the tween completions, so it is reset by value and
    // not replaced.
    std::shared_ptr<IntRef> _counter = std::make_shared<IntRef>();

private:
    void FadeIn(FishRenderStateContext& context, engine::Material& material);
    void MakeVisible(engine::Material& material);
};

class FishRenderStateHandler_FadeOut : public IFishRenderStateHandler {
public:
    void Init(FishRenderStateContext&) override {}
    void ChangeState(FishRenderStateContext& context) override;
    void RestoreState(FishRenderStateContext& context) override;
    bool Condition(FishRenderStateContext& context) override;
    bool Condition1(FishRenderStateContext&) override { return true; }
    void OnDestroy(FishRenderStateContext&) override {}

    // Value of each material before its fade-out. RestoreState has to run between two fade-outs,
    // or the second would record the faded value as the one to return to.
    std::map<engine::Material*, float> DefaultMatProp;

private:
    void FadeOut(engine::Material& material);
    void PutBack(engine::Material& material);
};

class FishRenderStateHandler_Freeze : public IFishRenderStateHandler {
public:
    void Init(FishRenderStateContext& context) override;
    void ChangeState(FishRenderStateContext& context) override;
    void RestoreState(FishRenderStateContext& context) override;
    bool Condition(FishRenderStateContext& context) override;
    bool Condition1(FishRenderStateContext& context) override;
    void OnDestroy(FishRenderStateContext&) override {}

    // Scene objects, not materials: the body's "ice_" parts found by Init, kept inactive until the
    // freeze state is entered.
    std::vector<engine::Ref<engine::SceneObject>> _iceMaterialObjs;
    // Null when the body has no ice effect for its type.
    engine::Ref<engine::SceneObject> _iceEffectObj;

private:
    void SetShown(bool shown);
};

// Not a state of the table: the overlay runs beside the current state.
class FishRenderStateHandler_Hit : public IFishRenderStateHandler {
public:
    void Init(FishRenderStateContext& context) override;
    void ChangeState(FishRenderStateContext&) override;
    void RestoreState(FishRenderStateContext&) override;
    bool Condition(FishRenderStateContext&) override { return true; }
    bool Condition1(FishRenderStateContext&) override { return true; }
    void OnDestroy(FishRenderStateContext&) override {}
    // Not part of the interface, so the owner has to call it through this type; without it the
    // overlay does not advance.
    void Update(float deltaTime);

    // The pointer stays owned by the handler. It is null before Init, and the next Init replaces
    // the object behind it.
    IOnHitBehaviour* Behaviour() const { return _onHitBehaviour.get(); }

private:
    std::unique_ptr<IOnHitBehaviour> _onHitBehaviour;
};
