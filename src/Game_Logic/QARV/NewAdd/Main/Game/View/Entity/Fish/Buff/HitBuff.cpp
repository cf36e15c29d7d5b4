/*
 * Switches a fish's hit overlay on when the buff starts and off when it ends, counting the time
 * down in between. The renderer is looked up from the context each time, so the buff holds no
 * pointer to the fish.
 */
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Entity/Fish/Buff/HitBuff.h"

#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/QARV_FishBase.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Panel/GamePanel/FishRenderer/FishRenderer.h"
#include "PexaBase5/LogManager.h"
#include "engine/core/Time.h"

namespace {

// Gives null when the context is of another type, holds no entity, or holds one that is not a
// QARV_FishBase; dynamic_cast passes null through, so callers test once.
FishRenderer* rendererOf(IBuffContext* context) {
    auto* fishContext = dynamic_cast<FishBuffContext*>(context);
    auto* fish = fishContext ? dynamic_cast<QARV_FishBase*>(fishContext->Entity) : nullptr;
    return fish ? fish->GetFishRenderer() : nullptr;
}

}  // namespace

bool HitBuff::CanCreate(IBuffContext* context) {
    auto* fishContext = dynamic_cast<FishBuffContext*>(context);
    if (!fishContext) {
        LogManager::getInst()->LogError("HitBuff: the context is not a fish buff context");
        return false;
    }
    // A missing entity or a fish in another status refuses the buff without a log line.
    return fishContext->Entity && fishContext->Entity->Status() == FishStatus::NORMAL_FISH_STATUS;
}

void HitBuff::OnBuffCreate(IBuffContext* context) {
    if (FishRenderer* r = rendererOf(context)) r->SetHitState(true);
    // Set here as well as in the member initializer, because a buff reused from the pool comes
    // back with its time used up.
    _duration = BUFF_DURATION;
}

// May pass below 0: with frames of 0.04 s, 0.1 goes to 0.06, 0.02, then -0.02, which counts as
// ended.
void HitBuff::BuffUpdate(IBuffContext*) { _duration -= engine::Time::deltaTime(); }

void HitBuff::OnBuffRemove(IBuffContext* context) {
    if (FishRenderer* r = rendererOf(context)) r->SetHitState(false);
}
