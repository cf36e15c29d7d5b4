/*
 * Holds one fish's active buffs, updates them each frame and trades them with the shared pool.
 * OnFishResetInfo has to come first, since it makes the context passed to every buff call.
 * Listeners hear of additions, refreshes and explicit removals.
 */
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Entity/Fish/Buff/DefaultFishBuffUpdater.h"

#include "Game_Logic/QARV/NewAdd/Main/Game/View/Entity/Fish/Buff/BuffSystem.h"

void DefaultFishBuffUpdater::OnFishResetInfo(IFishEntity* fish, QARV_FishGeneralInfo&) {
    // Later resets keep the first context, so running buffs go on seeing the same one.
    if (!_buffContext) _buffContext = std::make_unique<FishBuffContext>(fish);
}

void DefaultFishBuffUpdater::OnMonoUpdate() {
    // The index stays put after an erase: if buff 1 of 0, 1, 2 ends, the old 2 slides into slot 1
    // and is updated next.
    for (size_t i = 0; i < _buffs.size();) {
        _buffs[i]->BuffUpdate(_buffContext.get());
        if (_buffs[i]->GetDuration() > 0) {
            ++i;
            continue;
        }
        std::unique_ptr<IBuffLogic> ended = std::move(_buffs[i]);
        _buffs.erase(_buffs.begin() + static_cast<long>(i));
        BuffSystem::Instance()->ReturnBuff(std::move(ended), _buffContext.get());
    }
}

void DefaultFishBuffUpdater::AddBuff(const BuffKind& kind) {
    BuffSystem* system = BuffSystem::Instance();
    std::unique_ptr<IBuffLogic> buff = system->TakeIdle(kind);
    if (!buff->CanCreate(_buffContext.get())) {
        system->Pool(std::move(buff));
        return;
    }
    // A present buff of the same id is refreshed; no second one is started,
    // so its start (the hit look switched on) is not run twice.
    const int id = buff->GetTypeID();
    for (auto& active : _buffs) {
        if (active->GetTypeID() != id) continue;
        // The idle buff was needed just for its id, so it goes back unstarted.
        system->Pool(std::move(buff));
        _onBuffAdded(active.get());
        active->OnBuffRefresh(_buffContext.get());
        return;
    }
    buff->OnBuffCreate(_buffContext.get());
    // Listeners are told after the start but before the buff joins the list.
    _onBuffAdded(buff.get());
    _buffs.push_back(std::move(buff));
}

// Removes the first match and stops there.
void DefaultFishBuffUpdater::RemoveBuff(const BuffKind& kind) {
    for (size_t i = 0; i < _buffs.size(); ++i) {
        if (!kind.isA(_buffs[i].get())) continue;
        std::unique_ptr<IBuffLogic> buff = std::move(_buffs[i]);
        _buffs.erase(_buffs.begin() + static_cast<long>(i));
        IBuffLogic* raw = buff.get();
        BuffSystem* system = BuffSystem::Instance();
        system->ReturnBuff(std::move(buff), _buffContext.get());
        _onBuffRemoved(raw);  // the buff now sits in the pool
        return;
    }
}

void DefaultFishBuffUpdater::RemoveAllBuff() {
    // The list is emptied before any callback runs, so a listener that adds a buff cannot disturb
    // this loop.
    std::vector<std::unique_ptr<IBuffLogic>> buffs = std::move(_buffs);
    _buffs.clear();
    for (auto& buff : buffs) {
        IBuffLogic* raw = buff.get();
        BuffSystem::Instance()->ReturnBuff(std::move(buff), _buffContext.get());
        _onBuffRemoved(raw);
    }
}

bool DefaultFishBuffUpdater::ContainsBuff(const BuffKind& kind) {
    for (const auto& b : _buffs)
        if (kind.isA(b.get())) return true;
    return false;
}

void DefaultFishBuffUpdater::OnDestroy() {
    // Dropped with the list: neither ended nor pooled.
    _buffs.clear();
    _onBuffAdded.clear();
    _onBuffRemoved.clear();
}
