/*
 * Runs a fish body's render states by handing each change to the handler registered for that
 * state, with one shared context as the data they work on. Init must come first, since state
 * changes, hits and updates do nothing without a context. The hit overlay has its own handler and
 * is switched and updated independently of the current state. Along the way the body's skinned
 * renderers are entered in and taken off the background's shadow list.
 */
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Panel/GamePanel/FishRenderer/DefaultFishRenderer.h"

#include <exception>
#include <string>

#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_BackGroundContain.h"
#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_GameContain.h"
#include "PexaBase5/LogManager.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

const char* FishRendererStateName(FishRendererStates state) {
    switch (state) {
        case FishRendererStates::Normal: return "Normal";
        case FishRendererStates::FadeIn: return "FadeIn";
        case FishRendererStates::FadeOut: return "FadeOut";
        case FishRendererStates::Hit: return "Hit";
        case FishRendererStates::Freeze: return "Freeze";
    }
    return "Unknown";
}

namespace {

// Null when there is no game container or its background is of another type; both shadow methods
// then do nothing.
QARV_BackGroundContain* background() {
    QARV_GameContain* game = QARV_GameContain::Instance();
    return game ? dynamic_cast<QARV_BackGroundContain*>(game->m_bgContain.get()) : nullptr;
}

}  // namespace

DefaultFishRenderer::DefaultFishRenderer() { MakeHandlers(); }

DefaultFishRenderer::DefaultFishRenderer(const DefaultFishRenderer& other) : FishRenderer(other) { MakeHandlers(); }

DefaultFishRenderer::~DefaultFishRenderer() = default;

void DefaultFishRenderer::MakeHandlers() {
    _renderStateHandlerDic.clear();
    _renderStateHandlerDic[FishRendererStates::Normal] = std::make_unique<FishRenderStateHandler_Normal>();
    _renderStateHandlerDic[FishRendererStates::FadeIn] = std::make_unique<FishRenderStateHandler_FadeIn>();
    _renderStateHandlerDic[FishRendererStates::FadeOut] = std::make_unique<FishRenderStateHandler_FadeOut>();
    _renderStateHandlerDic[FishRendererStates::Freeze] = std::make_unique<FishRenderStateHandler_Freeze>();
    _hitState = std::make_unique<FishRenderStateHandler_Hit>();
}

// Returns null for Hit, which is not in the map. SetRenderState(Hit) therefore only logs an error,
// and a hit has to go through SetHitState.
IFishRenderStateHandler* DefaultFishRenderer::Handler(FishRendererStates state) const {
    auto it = _renderStateHandlerDic.find(state);
    return it == _renderStateHandlerDic.end() ? nullptr : it->second.get();
}

// With onlyEligible, renderers that carry the ignore tag or are switched off themselves are left
// out. Init asks for this filter, onEnable does not.
void DefaultFishRenderer::AddShadowRenderers(FishRenderStateContext& context, bool onlyEligible) {
    QARV_BackGroundContain* bg = background();
    if (!bg) return;
    for (const auto& r : context.FishRenderers) {
        if (!r) continue;
        if (onlyEligible &&
            (r->sceneObject()->compareTag(FishRenderStateContext::kIgnoreTag) || !r->sceneObject()->activeSelf()))
            continue;
        bg->AddShadowRenderer(r.get());
    }
}

void DefaultFishRenderer::RemoveShadowRenderers(FishRenderStateContext& context) {
    QARV_BackGroundContain* bg = background();
    if (!bg) return;
    for (const auto& r : context.FishRenderers)
        if (r) bg->RemoveShadowRenderer(r.get());
}

void DefaultFishRenderer::Init(IFishEntity* fish) {
    // The hit overlay of the old context refers to it until the handlers are
    // prepared on the new one.
    std::unique_ptr<FishRenderStateContext> old = std::move(_stateContext);
    _stateContext = std::make_unique<FishRenderStateContext>(fish, this);
    for (auto& [state, handler] : _renderStateHandlerDic) handler->Init(*_stateContext);
    _hitState->Init(*_stateContext);
    AddShadowRenderers(*_stateContext, true);
    old.reset();
}

// A change runs in a fixed order: the new handler must accept it, the current handler restores its
// changes, and only then is the new state entered. A refusal therefore leaves the fish exactly as
// it was. Setting the same state again also restores and re-enters it, if its condition allows.
void DefaultFishRenderer::SetRenderState(FishRendererStates state) {
    IFishRenderStateHandler* next = Handler(state);
    if (!next) {
        LogManager::getInst()->LogError(std::string("Fish Renderer Error => Fish state:") + FishRendererStateName(state) +
                                        ",this state handler is null");
        return;
    }
    if (!_stateContext) return;
    const FishRendererStates before = _currentState;
    try {
        if (!next->Condition(*_stateContext)) return;
        if (IFishRenderStateHandler* current = Handler(_currentState)) current->RestoreState(*_stateContext);
        const uint32_t serial = ++_changeSerial;
        // Set before ChangeState, so that a nested request made by the handler sees this state as
        // the current one and restores it first.
        _currentState = state;
        next->ChangeState(*_stateContext);
        // If this call took serial 5 and the handler requests another state, the nested call makes
        // it 6. The outer call then stops here and does not remove the shadows for a fade-out that
        // is already over.
        if (serial != _changeSerial) return;  // the handler moved on by itself
        if (state == FishRendererStates::FadeOut) RemoveShadowRenderers(*_stateContext);
    } catch (const std::exception& e) {
        // The recorded state goes back to the earlier one, and the error is logged instead of
        // reaching the caller.
        _currentState = before;
        engine::log::write(engine::log::Level::Exception,
                           std::string("FishRenderer Error => Fish state:") + FishRendererStateName(state) +
                               " (inner: " + e.what() + ")",
                           __FILE__, __LINE__);
    }
}

// Asks Condition1 without changing anything. A missing handler, a missing context and an exception
// all count as no.
bool DefaultFishRenderer::CheckSetRenderState(FishRendererStates state) {
    IFishRenderStateHandler* h = Handler(state);
    if (!h || !_stateContext) return false;
    try {
        return h->Condition1(*_stateContext);
    } catch (const std::exception&) {
        return false;
    }
}

// Leaves _currentState alone, so a hit can start and end during any state.
void DefaultFishRenderer::SetHitState(bool enable) {
    if (!_stateContext) return;
    if (enable)
        _hitState->ChangeState(*_stateContext);
    else
        _hitState->RestoreState(*_stateContext);
}

void DefaultFishRenderer::onEnable() {
    if (_stateContext) AddShadowRenderers(*_stateContext, false);
}

void DefaultFishRenderer::onDisable() {
    if (_stateContext && QARV_GameContain::Instance()) RemoveShadowRenderers(*_stateContext);
}

void DefaultFishRenderer::onUpdate() {
    if (_stateContext) _hitState->Update(engine::Time::deltaTime());
}

// Handlers get OnDestroy while the context still exists, because they receive it as their
// argument. A second call returns at once.
void DefaultFishRenderer::DestroyContext() {
    if (!_stateContext) return;
    for (auto& [state, handler] : _renderStateHandlerDic) handler->OnDestroy(*_stateContext);
    _hitState->OnDestroy(*_stateContext);
    _stateContext.reset();
}

void DefaultFishRenderer::onDestroy() { DestroyContext(); }
