/*
 * Exposes the background, coin drop, effect manager and fish animation classes to scripts, and
 * plugs their native makers into the table's hook slots. The two public functions work apart from
 * each other: one fills static slots with lambdas that capture nothing, the other registers names,
 * fields and methods with engine::reg. Bindings are thin forwards that fix the argument types.
 * Script callbacks pass through the logged() overloads before native code sees them. The effect
 * manager and the background are looked up at the moment of a call, so no pointer to a particular
 * table is kept here.
 */
#include "Game_Logic/By/Game/Effects/PresentationBindings.h"

#include "Game_Logic/By/Fish/By_FishBase.h"
#include "Game_Logic/By/Fish/By_FishKindHooks.h"
#include "Game_Logic/By/Game/Effects/By_CoinDrop.h"
#include "Game_Logic/By/Game/Effects/By_EffectManager.h"
#include "Game_Logic/By/Game/FishLogic/FishAnimation/By_FishAnimManage.h"
#include "Game_Logic/By/Game/FishLogic/ItemManager/By_BackGroundContain.h"
#include "Game_Logic/By/Game/FishLogic/ItemManager/By_FishContain.h"
#include "Game_Logic/By/Game/FishLogic/ItemManager/By_GameContain.h"
#include "Game_Logic/By/Game/FishLogic/By_PlayerNode.h"
#include "Game_Logic/By/Net/By_UdpTableMsg.h"
#include "Game_Logic/Utils/CameraShake.h"
#include "PexaBase5/CallbackGuard.h"
#include "engine/assets/Asset.h"
#include "engine/core/SceneObject.h"
#include "engine/lua/Bind.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace reg = engine::reg;

namespace {

// A coroutine that ends at once. It gives fishAnimStartInit a real Task to return when there is no
// animation manager, so its caller can wait on the result in both cases.
engine::Task nothingToLoad() { co_return; }

// Looks the background up afresh through the current container. The result is null when there is
// no container, when its background slot is empty, or when the slot holds another class, because
// dynamic_cast passes null through and rejects a foreign type.
By_BackGroundContain* background() {
    By_GameContain* g = By_GameContain::Instance();
    return g ? dynamic_cast<By_BackGroundContain*>(g->m_bgContain.get()) : nullptr;
}



using BakkaDone = engine::lua::Callback<void(By_CoinDrop::BakkaGold*)>;
using OneCoinDone = engine::lua::Callback<void(engine::Transform*, engine::Value)>;
using AllCoinsDone = engine::lua::Callback<void(engine::Value)>;

// Script callbacks run from tweens and timers: a failing one is logged and
// the burst is still freed.
std::function<void(By_CoinDrop::BakkaGold*)> logged(BakkaDone done) {
    // An empty callback becomes an empty std::function and not a wrapper around nothing, so the
    // receiver can still test whether a callback was given.
    if (!done) return nullptr;
    // The lambda owns the script callback by capture, so the callback lives as long as some copy
    // of the returned function object does.
    return [done = std::move(done)](By_CoinDrop::BakkaGold* b) { Utilities::callLogged("By_CoinDrop arrival", done, b); };
}
// The callback's alias type picks the overload, so the bindings below can call logged() on
// whatever they received. This one passes on the transform together with a script value.
std::function<void(engine::Transform*, engine::Value)> logged(OneCoinDone done) {
    if (!done) return nullptr;
    return [done = std::move(done)](engine::Transform* t, engine::Value p) {
        Utilities::callLogged("By_CoinDrop coin", done, t, std::move(p));
    };
}
// The same guard for the callback that gets a value without a transform. Its log label differs by
// one letter from the one above ("coins" against "coin"), which tells the two apart in the log.
std::function<void(engine::Value)> logged(AllCoinsDone done) {
    if (!done) return nullptr;
    return [done = std::move(done)](engine::Value p) { Utilities::callLogged("By_CoinDrop coins", done, std::move(p)); };
}

// Registers the records that the coin drop and manager bindings take or hand out. The two with a
// script constructor can be built by a script and passed by value; the two gold records have none
// here, so a script meets them as objects made by native code.
void bindRecords() {
    using D = By_FishDeadInfo;
    // The fish goes through a getter and setter pair that deals in a plain By_FishBase pointer,
    // while the other members are bound directly.
    reg::Class<D>("By_FishDeadInfo")
        .ctor<>()
        .prop("fish", [](const D& d) { return d.fish; }, [](D& d, By_FishBase* f) { d.fish = f; })
        .field("userPos", &D::userPos)
        .field("deadPos", &D::deadPos)
        .field("poolGet", &D::poolGet)
        .field("userGet", &D::userGet)
        .field("betValue", &D::betValue);
    using X = By_DeadFishExtraInfoDef;
    reg::Class<X>("By_DeadFishExtraInfoDef")
        .ctor<>()
        .field("sPropID1", &X::sPropID1)
        .field("sPropID2", &X::sPropID2)
        .field("cPropNum1", &X::cPropNum1)
        .field("cPropNum2", &X::cPropNum2)
        .field("cAvoidGold", &X::cAvoidGold)
        .field("cUnused", &X::cUnused);
    using G = By_CoinDrop::FlyGold;
    // objGold is unwrapped with get(), so the script receives the bare object. It has a getter and
    // no setter: a script can move the flight data around but has no way here to swap the object.
    reg::Class<G>("By_CoinDrop.FlyGold")
        .prop("objGold", [](const G& g) { return g.objGold.get(); })
        .field("flyTarget", &G::flyTarget)
        .field("flyOrigin", &G::flyOrigin)
        .field("goldValue", &G::goldValue)
        .field("goldType", &G::goldType)
        .field("delay", &G::delay)
        .field("pos", &G::pos);
    using K = By_CoinDrop::BakkaGold;
    // eff and node are likewise bound with a getter alone, while the timer id, type and amount are
    // bound as fields.
    reg::Class<K>("By_CoinDrop.BakkaGold")
        .prop("eff", [](const K& k) { return k.eff.get(); })
        .prop("node", [](const K& k) { return k.node; })
        .field("timerId", &K::timerId)
        .field("goldType", &K::goldType)
        .field("userGet", &K::userGet);
    using M = By_CoinEffMono;
    reg::Class<M>("By_CoinEffMono")
        .base<engine::Component>()
        .field("moveCompleted", &M::moveCompleted)
        .method("showShake", [](M& m, bool show) { m.showShake(show); })
        .method("stopMove", [](M& m) { m.stopMove(); });
    // The class binding above describes what scripts can call; this makes the type known to the
    // engine as a component under the same name. The two names have to stay equal.
    engine::registerComponentType<M>("By_CoinEffMono");
}

// Binds the coin drop object itself. A script can reach it through the manager's coinDrop
// property, and the manager also offers several of the same calls directly.
void bindCoinDrop() {
    using C = By_CoinDrop;
    using N = By_PlayerNode;
    using V = engine::Vector3;
    // ShowDial is bound twice under one name, once with a By_FishDeadInfo and once with a type and
    // a win amount, so the arguments of the script call decide which native overload runs.
    reg::Class<C>("By_CoinDrop")
        .staticMethod("GetGoldNum", &C::GetGoldNum)
        .prop("numParent", [](const C& c) { return c.numParent.get(); })
        .field("isPlayingDial", &C::isPlayingDial)
        .method("Init", [](C& c, By_EffectManager* m) { c.Init(m); })
        // Filled on the manager's own clock; the script waits for nothing.
        .method("PreInitEff", [](C& c) {
            // The task is started on the manager and not on the coin drop object. While no manager
            // is set, the coroutine is not even created and the call does nothing.
            if (c.manager) c.manager->startTask(c.PreInitEff());
        })
        .method("ShowNormalDropCoin", [](C& c, int64_t prize, int32_t pos, V at) { c.ShowNormalDropCoin(prize, pos, at); })
        .method("ShowDropCoin", [](C& c, By_FishDeadInfo d) { c.ShowDropCoin(d); })
        .method("ShowNum", [](C& c, int64_t num, int32_t pos, V at) { c.ShowNum(num, pos, at); })
        .method("ShowUnlockAward", [](C& c, int64_t gold, N* node, V at) { c.ShowUnlockAward(gold, node, at); })
        .method("ShowBakkaGold", [](C& c, int32_t type, V origin, V target, N* node, int64_t get, BakkaDone done) {
            // The callback is moved because the lambda already owns its own copy; wrapping it here
            // means native code receives an ordinary std::function and needs no knowledge of the
            // script type.
            c.ShowBakkaGold(type, origin, target, node, get, logged(std::move(done)));
        })
        .method("ShowSingleBakkaGold",
                [](C& c, V origin, V target, N* node, int64_t get, engine::SceneObject* go, int32_t order,
                   OneCoinDone one, AllCoinsDone all) {
                    // The two callbacks are wrapped separately, so an error in the one for a
                    // single coin is caught and logged apart from the one for the whole group.
                    // Either may be left out.
                    c.ShowSingleBakkaGold(origin, target, node, get, go, order, logged(std::move(one)),
                                          logged(std::move(all)));
                })
        .method("OnGoldMoveComplete", [](C& c, C::FlyGold* g) {
            // A nil record from the script is ignored here, so OnGoldMoveComplete can count on a
            // non-null pointer from this path.
            if (g) c.OnGoldMoveComplete(g);
        })
        .method("ShowDial", [](C& c, N* node, By_FishDeadInfo d) { c.ShowDial(node, d); })
        .method("ShowDial", [](C& c, N* node, int32_t type, int64_t win) { c.ShowDial(node, type, win); })
        .method("ShowSpecialFishExtraWinTips",
                [](C& c, int32_t pos, int32_t type, int64_t win) { c.ShowSpecialFishExtraWinTips(pos, type, win); })
        .method("ShowBonusFishDial", [](C& c, int32_t pos, int32_t type, int32_t prize, int64_t win) {
            c.ShowBonusFishDial(pos, type, prize, win);
        })
        .method("RemoveEffect", [](C& c, N* node) { c.RemoveEffect(node); });
}

// Binds the effect manager. Where a method shares its name with one of By_CoinDrop, check the
// argument list before changing either, since the two are not identical throughout.
void bindManager() {
    using E = By_EffectManager;
    using N = By_PlayerNode;
    using F = By_FishBase;
    using V = engine::Vector3;
    // Instance is a computed property, so a script that reads it again after Close sees the state
    // at that moment. effectCamera, cameraShake and coinDrop are unwrapped with get();
    // bigFishAtlas is returned as it stands. PreInitEff starts its task on the manager itself and
    // does not wait for it.
    reg::Class<E>("By_EffectManager")
        .base<engine::Component>()
        .staticProp("Instance", [] { return E::Instance(); })
        .staticMethod("Close", [] { E::Close(); })
        .prop("effectCamera", [](const E& e) { return e.effectCamera.get(); })
        .prop("cameraShake", [](const E& e) { return e.cameraShake.get(); })
        .prop("bigFishAtlas", [](const E& e) { return e.bigFishAtlas; })
        .prop("coinDrop", [](const E& e) { return e.coinDrop.get(); })
        .method("PreInitEff", [](E& e) { e.startTask(e.PreInitEff()); })
        .method("Ut50Millic", [](E& e) { e.Ut50Millic(); })
        .method("OnFishDead", [](E& e, By_FishDeadInfo d, int32_t delay) { e.OnFishDead(d, delay); })
        .method("ShowDropCoin", [](E& e, By_FishDeadInfo d) { e.ShowDropCoin(d); })
        .method("ShowBakkaGold", [](E& e, int32_t type, V origin, V target, N* node, int64_t get, BakkaDone done) {
            // Wrapped at this entry point as well, since a call made here does not pass through
            // the By_CoinDrop binding.
            e.ShowBakkaGold(type, origin, target, node, get, logged(std::move(done)));
        })
        .method("ShowGoldNum", [](E& e, int64_t num, int32_t pos, V at) { e.ShowGoldNum(num, pos, at); })
        .method("ShowUnlockAward", [](E& e, int64_t gold, N* node, V at) { e.ShowUnlockAward(gold, node, at); })
        .method("AddDropProp", [](E& e, N* node, F* fish, By_DeadFishExtraInfoDef drops) { e.AddDropProp(node, fish, drops); })
        .method("AddFlyProp", [](E& e, N* node, V at, int32_t id, int32_t num) { e.AddFlyProp(node, at, id, num); })
        .method("ShowExplosion", [](E& e, V at) { e.ShowExplosion(at); })
        .method("ShowSpeak", [](E& e, F* fish, std::string text) { e.ShowSpeak(fish, text); })
        .method("RemoveSpeak", [](E& e, F* fish) { e.RemoveSpeak(fish); })
        .method("ShowLock", [](E& e, N* node, F* fish, int32_t gunPos) { e.ShowLock(node, fish, gunPos); })
        .method("ShowLighting", [](E& e, engine::Array<V> points) { e.ShowLighting(points.vec()); })
        .method("ClearLighting", [](E& e) { e.ClearLighting(); })
        .method("RemoveEffect", [](E& e, N* node) { e.RemoveEffect(node); })
        .method("NotifyFishOutBoard", [](E& e, F* fish) { e.NotifyFishOutBoard(fish); })
        .method("ShowNormalDropCoin", [](E& e, int64_t prize, int32_t pos, V at) { e.ShowNormalDropCoin(prize, pos, at); })
        .method("ShowSingleBakkaGold",
                [](E& e, V origin, V target, N* node, int64_t get, engine::SceneObject* go, int32_t order,
                   OneCoinDone one, AllCoinsDone all) {
                    // As in the By_CoinDrop binding, an omitted callback stays empty and a given
                    // one is guarded on its own.
                    e.ShowSingleBakkaGold(origin, target, node, get, go, order, logged(std::move(one)),
                                          logged(std::move(all)));
                })
        .method("ShowDial", [](E& e, N* node, int32_t type, int64_t win) { e.ShowDial(node, type, win); })
        .method("ShowBonusFishDial", [](E& e, int32_t pos, int32_t type, int32_t prize, int64_t win) {
            e.ShowBonusFishDial(pos, type, prize, win);
        })
        .method("ShowSpecialFishExtraWinTips", [](E& e, int32_t pos, int32_t type, int64_t win, int32_t delay) {
            // This version takes a delay as a fourth argument; the By_CoinDrop method of the same
            // name takes three.
            e.ShowSpecialFishExtraWinTips(pos, type, win, delay);
        })
        .method("AddDropThroughGun", [](E& e, N* node, F* fish) { e.AddDropThroughGun(node, fish); })
        .method("ShowFuncFishCome", [](E& e, int64_t gold, int32_t type) { e.ShowFuncFishCome(gold, type); })
        .method("ShowBossCome", [](E& e, int64_t gold, int32_t type) { e.ShowBossCome(gold, type); })
        .method("ShowElectricCome", [](E& e) { e.ShowElectricCome(); })
        .method("ShowWheelFishCome", [](E& e) { e.ShowWheelFishCome(); })
        .method("ShowNormalBossCome", [](E& e, int64_t gold, int32_t type) { e.ShowNormalBossCome(gold, type); })
        .method("ShowWaveCome", [](E& e) { e.ShowWaveCome(); })
        .method("ShowBonusFishCome", [](E& e) { e.ShowBonusFishCome(); })
        .method("ShowByWhaleCome", [](E& e) { e.ShowByWhaleCome(); })
        .method("ShowByPolarBearCome", [](E& e) { e.ShowByPolarBearCome(); })
        .method("ShowByBigFlameCome", [](E& e) { e.ShowByBigFlameCome(); })
        .method("ShowGodLamp", [](E& e, F* fish) { e.ShowGodLamp(fish); })
        .method("ShowEffectObject", [](E& e, engine::SceneObject* go) { e.ShowEffectObject(go); })
        .method("fishPos2EffectPos", [](const E& e, V p) { return e.fishPos2EffectPos(p); })
        .method("ShakeCamera", [](E& e) { e.ShakeCamera(); })
        .method("DrawCollision", [](E& e, bool draw) { e.DrawCollision(draw); })
        .method("GenObject", [](E& e, std::string path, engine::Transform* parent) { return e.GenObject(path, parent); });
    // The name must match the class name given above, as for By_CoinEffMono.
    engine::registerComponentType<E>("By_EffectManager");
}

}  // namespace

// Fills the static slots through which table code reaches these classes without including them.
// Running it again replaces the slots with equal lambdas. They capture nothing, so they can
// outlive a table and serve the next one.
void installByPresentationHooks() {
    // Taken by reference, as assignments to a copy would never reach the shared slots.
    auto& s = By_GameContain::s_services;
    // The background gets both logic pointers and the container itself, so the container must have
    // those two set before it calls this. The unique_ptr hands ownership to the caller.
    s.makeBgContain = [](By_GameContain& g) {
        return std::make_unique<By_BackGroundContain>(g.fishMainLogic, g.fishUdpLogic, &g);
    };
    // Asks for the instance at each call instead of storing it, so a manager closed through the
    // next hook is not handed out from an old copy.
    s.effectManager = [] { return static_cast<IBy_EffectManager*>(By_EffectManager::Instance()); };
    s.closeEffectManager = [] { By_EffectManager::Close(); };
    // The stored animation manager is reached through a general type, so it is cast back before
    // StartInit. If the cast gives null, the finished task stands in.
    s.fishAnimStartInit = [] {
        auto* m = dynamic_cast<By_FishAnimManage*>(By_FishContain::g_fishAnimManage.get());
        return m ? m->StartInit() : nothingToLoad();
    };
    // The new component is returned as a plain engine::Component, so By_FishContain need not know
    // the class. The host must not be null, as it is used at once.
    By_FishContain::s_makeFishAnimManage = [](engine::SceneObject* host) -> engine::Component* {
        return host->add<By_FishAnimManage>();
    };
    // Adds a lightning component and ties it to the current effect manager before returning it, so
    // the caller receives it already initialised. A null object gives a null result.
    By_FishKindHooks::makeLighting = [](engine::SceneObject* o) -> IBy_FishLighting* {
        if (!o) return nullptr;
        auto* l = o->add<By_Lighting>();
        l->Init(By_EffectManager::Instance());
        return l;
    };
}

// Registers the script surface: the background first, then the records, coin drop and manager, and
// the fish animation last. The background's current property goes through background(), so a
// script must expect nil when no table is running.
void registerByPresentationBindings() {
    using B = By_BackGroundContain;
    reg::Class<B>("By_BackGroundContain")
        .staticProp("current", [] { return background(); })
        .staticMethod("PrefabLoad", &B::PrefabLoad)
        .field("curBgNum", &B::curBgNum)
        .field("m_iFishBossNum", &B::m_iFishBossNum)
        .method("PlayScreenFreeze", &B::PlayScreenFreeze)
        .method("StopScreenFreeze", &B::StopScreenFreeze)
        .method("FishBossAppear", &B::FishBossAppear)
        .method("FishBossDisAppear", &B::FishBossDisAppear)
        .method("moveBossCamera", &B::moveBossCamera)
        .method("getCameraPos", &B::getCameraPos);
    bindRecords();
    bindCoinDrop();
    bindManager();
    using A = By_FishAnimManage;
    // speed_FishAni is a static field, so a script that writes it changes one value shared by the
    // whole class and not the speed of a single fish.
    reg::Class<A>("By_FishAnimManage")
        .base<engine::Component>()
        .staticField("speed_FishAni", &A::speed_FishAni)
        .staticMethod("IsSkinRes", &A::IsSkinRes);
    engine::registerComponentType<A>("By_FishAnimManage");
}
