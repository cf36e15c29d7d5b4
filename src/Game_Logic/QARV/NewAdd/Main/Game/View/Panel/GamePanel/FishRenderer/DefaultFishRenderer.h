#pragma once
// The fish renderer every body gets: a handler per state (Hit has none; the
// hit overlay runs beside the state), a context rebuilt on every spawn.
#include <map>
#include <memory>

#include "Game_Logic/QARV/NewAdd/Main/Game/View/Panel/GamePanel/FishRenderer/FishRenderStateContext.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Panel/GamePanel/FishRenderer/FishRenderStateHandlers.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Panel/GamePanel/FishRenderer/FishRenderer.h"

class DefaultFishRenderer : public FishRenderer {
public:
    DefaultFishRenderer();
    // A copy starts afresh: handlers made, no context.
    DefaultFishRenderer(const DefaultFishRenderer& other);
    ~DefaultFishRenderer() override;

    void Init(IFishEntity* fish) override;
    void SetRenderState(FishRendererStates state) override;
    FishRendererStates GetCurrentState() const override { return _currentState; }
    bool CheckSetRenderState(FishRendererStates state) override;
    void SetHitState(bool enable) override;

    void onEnable() override;
    void onDisable() override;
    void onUpdate() override;
    void onDestroy() override;

    FishRenderStateContext* Context() const { return _stateContext.get(); }
    IFishRenderStateHandler* Handler(FishRendererStates state) const;
    // The overlay of the current context; none before Init.
    IOnHitBehaviour* HitBehaviour() const { return _stateContext ? _hitState->Behaviour() : nullptr; }

    static void RemoveShadowRenderers(FishRenderStateContext& context);

private:
    // The background's shadow list for the context's skinned renderers
    // (skipped without a game container or background).
    static void AddShadowRenderers(FishRenderStateContext& context, bool onlyEligible);
    void MakeHandlers();
    void DestroyContext();

    FishRendererStates _currentState = FishRendererStates::Normal;
    std::map<FishRendererStates, std::unique_ptr<IFishRenderStateHandler>> _renderStateHandlerDic;
    std::unique_ptr<FishRenderStateContext> _stateContext;
    std::unique_ptr<FishRenderStateHandler_Hit> _hitState;
    // Counts state changes, so a change a handler asks for while being
    // entered is not overwritten by the outer request.
    uint32_t _changeSerial = 0;
};
