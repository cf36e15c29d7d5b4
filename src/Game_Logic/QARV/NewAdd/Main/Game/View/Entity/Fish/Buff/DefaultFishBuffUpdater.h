/*
 * Keeps the list of buffs running on one fish and tells subscribers when one is added or removed.
 * A buff class reaches it as a BuffKind value, so the templated calls of IBuffHandler all end in
 * the three virtual methods that take a kind. The updater owns both the running buffs and the one
 * context handed to them; callbacks and buff methods get raw pointers into that state.
 */
#pragma once
// The buffs of one fish: added, refreshed, ticked each drawn frame, ended by
// time or removal (ended buffs go back to the buff system's pool).
#include <memory>
#include <vector>

#include "Game_Logic/QARV/NewAdd/Main/Game/View/Entity/Fish/Buff/IBuffLogic.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Entity/Fish/IFishComponent.h"
#include "engine/lua/Callback.h"

// Joins the fish's component life cycle to buff handling, so one pointer serves both the code that
// drives the fish and the code that puts buffs on it.
class IFishBuffUpdater : public IFishComponent, public IBuffHandler {
public:
    using BuffCallback = engine::lua::Callback<void(IBuffLogic*)>;
    virtual void RegisterOnBuffAdd(const BuffCallback& callback) = 0;
    virtual void RegisterOnBuffRemove(const BuffCallback& callback) = 0;
    virtual void UnregisterOnBuffAdded(const BuffCallback& callback) = 0;
    virtual void UnregisterOnBuffRemoved(const BuffCallback& callback) = 0;
};

class DefaultFishBuffUpdater : public IFishBuffUpdater {
public:
    using IBuffHandler::AddBuff;
    using IBuffHandler::ContainsBuff;
    using IBuffHandler::RemoveBuff;

    void RegisterOnBuffAdd(const BuffCallback& callback) override { _onBuffAdded.add(callback); }
    void RegisterOnBuffRemove(const BuffCallback& callback) override { _onBuffRemoved.add(callback); }
    // Works on the same event that RegisterOnBuffAdd fills, although the two names spell it
    // differently.
    void UnregisterOnBuffAdded(const BuffCallback& callback) override { _onBuffAdded.remove(callback); }
    void UnregisterOnBuffRemoved(const BuffCallback& callback) override { _onBuffRemoved.remove(callback); }

    void OnFishResetInfo(IFishEntity* fish, QARV_FishGeneralInfo& generalInfo) override;
    void OnFishLoaded() override {}
    // Empty because buff time runs in OnMonoUpdate, by drawn frames and not by logic frames.
    void OnLogicUpdate() override {}
    void OnMonoUpdate() override;
    void OnDestroy() override;
    void OnFishDead(bool, int64_t, int32_t) override {}

    // Overriding this overload hides the templated AddBuff of the base; the using lines above
    // bring it back, so AddBuff<T>() still compiles on this class.
    void AddBuff(const BuffKind& kind) override;
    void RemoveBuff(const BuffKind& kind) override;
    void RemoveAllBuff() override;
    bool ContainsBuff(const BuffKind& kind) override;

    // The live list, not a copy: adding or ending a buff can invalidate iterators held over it.
    const std::vector<std::unique_ptr<IBuffLogic>>& Buffs() const { return _buffs; }
    // Null as long as no context has been made for a fish.
    FishBuffContext* Context() const { return _buffContext.get(); }

private:
    // Sole owner of the running buffs; a pointer received in a callback does not keep its buff
    // alive.
    std::vector<std::unique_ptr<IBuffLogic>> _buffs;
    std::unique_ptr<FishBuffContext> _buffContext;
    engine::lua::Event<IBuffLogic*> _onBuffAdded;
    engine::lua::Event<IBuffLogic*> _onBuffRemoved;
};
