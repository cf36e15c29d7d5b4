/*
 * Exposes the coin, lock, laser and room logic classes to scripts and connects two C++ hooks to
 * them. One public function runs the private bind functions, then fills the hooks through which
 * the table loading and the game container reach the coin-back component and the effect manager.
 * Calls from script go mostly straight to member functions; lambdas step in where an overload must
 * be chosen, a holder unwrapped, a script callback adapted or a task started. Classes that are
 * engine components are also registered by name as component types.
 */
#include "Game_Logic/QARV/Game/Effects/EffectBindings.h"

#include <string>
#include <vector>

#include "Game_Logic/QARV/Game/Effects/QARV_CoinBack.h"
#include "Game_Logic/QARV/Game/Effects/QARV_CoinDrop.h"
#include "Game_Logic/QARV/Game/Effects/QARV_CoinEffMono.h"
#include "Game_Logic/QARV/Game/Effects/QARV_EffectManager.h"
#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/QARV_FishBase.h"
#include "Game_Logic/QARV/Game/Effects/QARV_LaserBeamEffect.h"
#include "Game_Logic/QARV/Game/Effects/QARV_LockManager.h"
#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_GameContain.h"
#include "Game_Logic/QARV/Game/FishLogic/QARV_PlayerNode.h"
#include "Game_Logic/QARV/Game/FishLogic/QARV_TableLoading.h"
#include "Game_Logic/QARV/Lobby/QARV_RoomLogic.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/ui/Label.h"
#include "engine/lua/Bind.h"
#include "engine/render/Camera.h"

namespace reg = engine::reg;

namespace {

// The two records are plain data with a default constructor, so a script can build one, set its
// fields and hand it to a bound method.
void bindRecords() {
    using S = QARV_FishScoreEventInfo;
    // FireFishScoreShown on the effect manager takes this record by value, so changes made to the
    // script's object after the call don't reach the event.
    reg::Class<S>("QARV_FishScoreEventInfo")
        .ctor<>()
        .field("fishType", &S::fishType)
        .field("mainID", &S::mainID)
        .field("playerPos", &S::playerPos)
        .field("scoreAmount", &S::scoreAmount)
        .field("shotBet", &S::shotBet)
        .field("fishKind", &S::fishKind);
    using D = QARV_FishDeadInfo;
    // One of the two ShowDial forms of QARV_CoinDrop takes this record in place of separate type,
    // win and bet numbers.
    reg::Class<D>("QARV_FishDeadInfo")
        .ctor<>()
        .field("userPos", &D::userPos)
        .field("deadPos", &D::deadPos)
        .field("userGet", &D::userGet)
        .field("betValue", &D::betValue)
        .field("iMainID", &D::iMainID)
        .field("iSubID", &D::iSubID)
        .field("iFishType", &D::iFishType)
        .field("iRandMultiple", &D::iRandMultiple)
        .field("sPropID1Extra", &D::sPropID1Extra)
        .field("bIsKilledBySpeFish", &D::bIsKilledBySpeFish);
}

// Binds the manager that the container hook at the end of registration also hands out. Scripts can
// ask HasInstance before they read Instance, which is the same order that hook uses.
void bindEffectManager() {
    using E = QARV_EffectManager;
    // The camera and parent entries have getters only, so scripts can use these objects but not
    // replace them. coinDrop is held under a more general type, and the dynamic_cast yields null
    // when it is empty or is some other kind of object. PreloadBossEffects produces a task that
    // does nothing for the caller until startTask takes it over; the task handle isn't returned,
    // so a script can't wait on it through this call.
    reg::Class<E>("QARV_EffectManager")
        .base<FishBehaviour>()
        .staticProp("Instance", [] { return E::Instance(); })
        .staticProp("HasInstance", [] { return E::HasInstance(); })
        .staticMethod("Close", [] { E::Close(); })
        .staticMethod("FireFishScoreShown", [](QARV_FishScoreEventInfo info) { E::FireFishScoreShown(info); })
        .constant("DROP_GUN_SHOW_DELAY", engine::Value(static_cast<double>(E::DROP_GUN_SHOW_DELAY)))
        .prop("effectCamera", [](const E& e) { return e.effectCamera.get(); })
        .prop("fishEffectParent", [](const E& e) { return e.fishEffectParent.get(); })
        .prop("uiParent", [](const E& e) { return e.uiParent.get(); })
        .field("bShakeInited", &E::bShakeInited, reg::readOnly)
        .field("luaCoinDrop", &E::luaCoinDrop)
        .field("luaPropDrop", &E::luaPropDrop)
        .field("luaLock", &E::luaLock)
        .field("m_cameraPosition", &E::m_cameraPosition)
        .field("m_cameraRotation", &E::m_cameraRotation)
        .method("PreInitEff", [](E& e) { e.PreInitEff(); })
        .method("Ut20Millic", [](E& e) { e.Ut20Millic(); })
        .method("Ut50Millic", [](E& e) { e.Ut50Millic(); })
        .method("ShowGoldNum", &E::ShowGoldNum)
        .method("ShowNormalDropCoin", &E::ShowNormalDropCoin)
        .method("ShowSpecialFishExtraWinTips", &E::ShowSpecialFishExtraWinTips)
        .method("CoinFly", &E::CoinFly)
        .method("ShowSingleBakkaGold", &E::ShowSingleBakkaGold)
        .method("ShowDialNew", &E::ShowDialNew)
        .method("ShowDial", &E::ShowDial)
        .method("ShowBonusFishDial", &E::ShowBonusFishDial)
        .method("GetPosition", &E::GetPosition)
        .method("GetWorldPosition", &E::GetWorldPosition)
        .method("DoShakeFish", &E::DoShakeFish)
        .method("CancelShakeFish", &E::CancelShakeFish)
        .method("ShakeCamera", &E::ShakeCamera)
        .method("fishPos2EffectPos", &E::fishPos2EffectPos)
        .method("GenObject", [](E& e, std::string path, engine::Transform* parent) { return e.GenObject(path, parent); })
        .method("DrawCollision", &E::DrawCollision)
        .method("LuaProcess", [](E& e, std::string f) { return e.LuaProcess(f); })
        .method("LuaProcessWithArgs",
                [](E& e, std::string f, engine::ValueArray args) { return e.LuaProcessWithArgs(f, args); })
        .prop("coinDrop", [](const E& e) { return dynamic_cast<QARV_CoinDrop*>(e.coinDrop.get()); })
        .method("ShowDropCoinDirect", &E::ShowDropCoinDirect)
        .method("ShowBossCome", &E::ShowBossCome)
        .staticMethod("IsSmallBossFishType", [](int32_t t) { return E::IsSmallBossFishType(t); })
        .staticMethod("GetMaxValueByShowComingFishId", [](int32_t t) { return E::GetMaxValueByShowComingFishId(t); })
        .method("doShowNormalBossCome", &E::doShowNormalBossCome)
        .method("ShowSmallBossCome", &E::ShowSmallBossCome)
        .method("ShowCrabCome", &E::ShowCrabCome)
        .method("ShowWaveCome", &E::ShowWaveCome)
        .method("ShowFuncFishCome", &E::ShowFuncFishCome)
        .method("ShowEffectObject", &E::ShowEffectObject)
        .method("GetPooledBossEffect", &E::GetPooledBossEffect)
        .method("ReturnBossEffectDelayed", &E::ReturnBossEffectDelayed)
        .method("PreloadBossEffects", [](E& e) { e.startTask(e.PreloadBossEffects()); })
        .method("ShowGodLamp", &E::ShowGodLamp)
        .method("MoveToPlayer", &E::MoveToPlayer);
    // The class binding above and this component registration are separate steps that use the same
    // name. Keep the two strings equal when renaming, so that a component is known by one name on
    // both sides.
    engine::registerComponentType<E>("QARV_EffectManager");
}

// Covers three related classes: the coin drop effects, the moving coin component and the coin-back
// label. Most of the lambdas here adapt script callbacks, which may be absent, to the callback
// types of the C++ methods.
void bindCoinDrop() {
    using C = QARV_CoinDrop;
    using V = engine::Vector3;
    // Unlike the other effect classes this one is bound without a base and without a component
    // registration. The two range radii are static, so a script that changes them affects every
    // QARV_CoinDrop. ShowDial is chosen by its arguments: player, type, win and bet for the first
    // form, player and QARV_FishDeadInfo for the second.
    reg::Class<C>("QARV_CoinDrop")
        .constant("COIN_TEXT_TOTAL_LIFE", engine::Value(static_cast<double>(C::COIN_TEXT_TOTAL_LIFE)))
        .constant("COIN_FLY_DURATION", engine::Value(static_cast<double>(C::COIN_FLY_DURATION)))
        .staticField("m_iGoldRangeRadius", &C::m_iGoldRangeRadius)
        .staticField("m_iGoldRangeRadiusPlus", &C::m_iGoldRangeRadiusPlus)
        .prop("m_pZhuanpanPanel", [](const C& c) { return c.m_pZhuanpanPanel.get(); })
        .prop("numParent", [](const C& c) { return c.numParent.get(); })
        .field("isPlayingDial", &C::isPlayingDial, reg::readOnly)
        .method("PreInitEff", [](C& c) { c.PreInitEff(); })
        .staticMethod("GetGoldNum", [](int32_t m) { return C::GetGoldNum(m); })
        .method("ShowNormalDropCoin", &C::ShowNormalDropCoin)
        .method("ShowDropCoin", &C::ShowDropCoin)
        .method("ShowDropCoinDirect", &C::ShowDropCoinDirect)
        .method("ShowGold",
                [](C& c, int32_t seat, int64_t amount, int32_t multiple, QARV_PlayerNode* player, int32_t layer,
                   int32_t kind, engine::lua::Callback<void()> landed, V origin, V target, bool sound, bool big) {
                    // Stays empty when the script gives no callback, so ShowGold can tell that
                    // nobody is waiting for the landing.
                    C::GoldLanded onLanded;
                    // The C++ callback receives the FlyGold that landed, but the script's function
                    // takes no arguments, so the gold is dropped here. The callback is captured by
                    // value because the closure can outlive this call; a reference would then
                    // point to a parameter that no longer exists.
                    if (landed) onLanded = [landed](C::FlyGold&) { landed(); };
                    // The callback sits in the middle of the argument list, between kind and
                    // origin, in the script's order as well as in the C++ one.
                    c.ShowGold(seat, amount, multiple, player, layer, kind, onLanded, origin, target, sound, big);
                })
        .method("ShowNum", &C::ShowNum)
        .method("ShowNewGoldBomb",
                [](C& c, int32_t kind, V origin, V target, QARV_PlayerNode* player, int64_t amount, bool sound) {
                    // The last parameter can't be set from script; it receives a
                    // default-constructed value.
                    c.ShowNewGoldBomb(kind, origin, target, player, amount, sound, {});
                })
        .method("ShowSingleBakkaGold", &C::ShowSingleBakkaGold)
        .method("ShowDial",
                [](C& c, QARV_PlayerNode* p, int32_t type, int64_t win, int64_t bet) { c.ShowDial(p, type, win, bet); })
        .method("ShowDial", [](C& c, QARV_PlayerNode* p, QARV_FishDeadInfo info) { c.ShowDial(p, info); })
        .method("ShowSpecialZhuanPan", &C::ShowSpecialZhuanPan)
        .method("ShowBonusFishDial", &C::ShowBonusFishDial)
        .method("ShowSpecialFishExtraWinTips", &C::ShowSpecialFishExtraWinTips)
        .method("RemoveDial", &C::RemoveDial)
        .method("RemoveEffect", &C::RemoveEffect)
        .method("RemoveSpecialFishExtraWinTips", &C::RemoveSpecialFishExtraWinTips)
        .method("RemoveBonusFishDial", &C::RemoveBonusFishDial);
    using M = QARV_CoinEffMono;
    // param and the move methods are open to scripts, but moveCompleted is read-only, so a script
    // can watch for the end of a move without being able to fake it.
    reg::Class<M>("QARV_CoinEffMono")
        .base<FishBehaviour>()
        .field("moveCompleted", &M::moveCompleted, reg::readOnly)
        .field("param", &M::param)
        .method("showShake", &M::showShake)
        .method("moveTo",
                [](M& m, V target, engine::lua::Callback<void(engine::Value)> done) {
                    // Here the wrapper is passed even when the script gave no callback, and the
                    // test runs when the move reports back. Removing the test would call an empty
                    // callback for a script that passed only a target.
                    m.moveTo(target, [done](engine::Value p) { if (done) done(p); });
                })
        .method("moveTo2",
                [](M& m, V target, engine::lua::Callback<void(engine::Transform*, engine::Value)> one,
                   engine::lua::Callback<void(engine::Value)> done) {
                    // Two callbacks with different shapes: the first receives a transform and a
                    // value, the second a value alone. Each is tested separately, so a script may
                    // give either one, both or neither.
                    m.moveTo2(
                        target, [one](engine::Transform* t, engine::Value p) { if (one) one(t, p); },
                        [done](engine::Value p) { if (done) done(p); });
                })
        .method("stopMove", &M::stopMove);
    engine::registerComponentType<M>("QARV_CoinEffMono");
    using B = QARV_CoinBack;
    // The root, text and animation members sit in holders, so the getters unwrap them and the
    // setters take raw engine objects; binding them as plain fields would expose the holder
    // itself. ShowCoinBack has a form that takes just the coin and works on this component, and
    // one that also takes root and label.
    reg::Class<B>("QARV_CoinBack")
        .base<FishBehaviour>()
        .prop("m_coinBackRoot", [](const B& b) { return b.m_coinBackRoot.get(); },
              [](B& b, engine::SceneObject* o) { b.m_coinBackRoot = o; })
        .prop("m_coinBackText", [](const B& b) { return b.m_coinBackText.get(); },
              [](B& b, engine::Label* l) { b.m_coinBackText = l; })
        .prop("m_coinBackAnimation", [](const B& b) { return b.m_coinBackAnimation.get(); },
              [](B& b, engine::ClipPlayer* a) { b.m_coinBackAnimation = a; })
        .method("ShowCoinBack", [](B& b, int64_t coin) { b.ShowCoinBack(coin); })
        .method("ShowCoinBack", [](B&, engine::SceneObject* root, engine::Label* text, int64_t coin) {
            // The object the script calls this on is left unnamed and unused. The call goes to a
            // static overload that works on the root and label passed in, so the component's own
            // members play no part.
            B::ShowCoinBack(root, text, coin);
        })
        .method("HideCoinBack", &B::HideCoinBack);
    engine::registerComponentType<B>("QARV_CoinBack");
}

// Scripts reach the lock manager through Current, which is asked again at each read and so
// reflects the manager in place at that moment.
void bindLockManager() {
    using L = QARV_LockManager;
    // refreshCanLockFishPool takes a pointer in C++, while a script passes a list. The lambda
    // receives the list as its own copy and passes its address, so that pointer is valid only
    // until the call returns and must not be stored. An empty list still arrives as a non-null
    // pointer to a vector with no elements.
    reg::Class<L>("QARV_LockManager")
        .base<FishBehaviour>()
        .staticProp("Current", [] { return L::Current(); })
        .field("iCurrAppVer", &L::iCurrAppVer, reg::readOnly)
        .method("loadLockFishList", &L::loadLockFishList)
        .method("checkCanLock", &L::checkCanLock)
        .method("checkHaveCanLockedFish", &L::checkHaveCanLockedFish)
        .method("getCanLockFishNum", &L::getCanLockFishNum)
        .method("setAllLockFishState", &L::setAllLockFishState)
        .method("setLockFishByType", &L::setLockFishByType)
        .method("setLockFishID", &L::setLockFishID)
        .method("refreshCanLockFishPool", [](L& l, std::vector<int32_t> ids) { return l.refreshCanLockFishPool(&ids); })
        .method("getRestoreLockedFishList", &L::getRestoreLockedFishList)
        .method("getLockFishConfig", &L::getLockFishConfig)
        .method("saveLockFishConfig", &L::saveLockFishConfig)
        .method("clearLockFishConfig", &L::clearLockFishConfig)
        .method("printLockFishList", &L::printLockFishList)
        .method("Clear", &L::Clear);
    engine::registerComponentType<L>("QARV_LockManager");
}

// Binds the laser beam component with its defaults and its adjustable duration, width and sorting
// order.
void bindLaserBeam() {
    using B = QARV_LaserBeamEffect;
    // The duration and width constants are cast to double before they are wrapped, while the
    // sorting order is wrapped in its own type. _gunDisplayPos is read-only, so scripts can follow
    // the gun position but not move it by assignment.
    reg::Class<B>("QARV_LaserBeamEffect")
        .base<FishBehaviour>()
        .constant("MIN_DURATION", engine::Value(static_cast<double>(B::MIN_DURATION)))
        .constant("DEFAULT_WIDTH", engine::Value(static_cast<double>(B::DEFAULT_WIDTH)))
        .constant("DEFAULT_SORTING_ORDER", engine::Value(B::DEFAULT_SORTING_ORDER))
        .field("m_iDuration", &B::m_iDuration)
        .field("m_iWidth", &B::m_iWidth)
        .field("m_iSortingOrder", &B::m_iSortingOrder)
        .field("_gunDisplayPos", &B::_gunDisplayPos, reg::readOnly)
        .method("Init", &B::Init)
        .method("IsActive", &B::IsActive)
        .method("PlayFishPosition", &B::PlayFishPosition)
        .method("Stop", &B::Stop)
        .method("Stop2", [](B& b, int32_t cPos) { b.Stop2(cPos); })
        .method("PlayBeamAnimation", &B::PlayBeamAnimation);
    engine::registerComponentType<B>("QARV_LaserBeamEffect");
}

// Three of the methods are tasks in C++. Each lambda starts the task on the same room logic object
// that created it and returns at once with no result.
void bindRoomLogic() {
    using R = QARV_RoomLogic;
    // Bs_RoomLogic is named as the base in place of FishBehaviour. Since getRoomInfo gives the
    // script nothing back, m_iRoomInfoOk and CallRoomInfoDone are the members here that deal with
    // the outcome of the request.
    reg::Class<R>("QARV_RoomLogic")
        .base<Bs_RoomLogic>()
        .field("m_iRoomInfoOk", &R::m_iRoomInfoOk)
        .method("Start", [](R& r) { r.startTask(r.Start()); })
        .method("loadLanguage", [](R& r) { r.startTask(r.loadLanguage()); })
        .method("getRoomInfo", [](R& r) { r.startTask(r.getRoomInfo()); })
        .method("CallRoomInfoDone", [](R& r, int32_t code, std::string extra) {
            // Scripts pass the code as a plain integer and the cast only changes its type: 2
            // arrives as the RoomInfoErrCode whose number is 2. The numbers in that enum are
            // therefore part of the script interface, and renumbering it would change what
            // existing scripts report.
            r.CallRoomInfoDone(static_cast<RoomInfoErrCode>(code), extra);
        });
    engine::registerComponentType<R>("QARV_RoomLogic");
}

}  // namespace

// The one entry point of these bindings that other code can call, as the bind functions above have
// internal linkage.
void registerQARVEffectsBindings() {
    // The name is the key for running this block once, so it has to differ from the keys of other
    // binding groups. The hooks are set inside the block too, and so follow the same rule as the
    // class registrations.
    reg::runOnce("Game_Logic.QARV.Effects", [] {
        bindRecords();
        bindEffectManager();
        bindCoinDrop();
        bindLockManager();
        bindLaserBeam();
        bindRoomLogic();
        // The table's four coin-back labels.
        auto& steps = QARV_TableLoading::s_steps;
        // A step that is already set is kept, so code that installs its own version before this
        // runs takes precedence.
        if (!steps.addCoinBack)
            steps.addCoinBack = [](engine::SceneObject* obj, int32_t) {
                // Does nothing for a null object, and adds the component only when the object has
                // none. Running the step twice on one label thus leaves a single QARV_CoinBack.
                // The integer argument isn't needed and stays unnamed.
                if (obj && !obj->get<QARV_CoinBack>()) obj->add<QARV_CoinBack>();
            };
        // The table reaches its effect manager through the container's services.
        auto& s = QARV_GameContain::s_services;
        // Same rule as for the table step: an existing service is left in place.
        if (!s.effectManager)
            s.effectManager = []() -> IQARV_EffectManager* {
                // The manager is looked up at each call and not captured, so one that appears
                // after registration is found and one that has gone is not handed out. With no
                // instance the result is null, which callers of the service must be ready for.
                return QARV_EffectManager::HasInstance() ? QARV_EffectManager::Instance() : nullptr;
            };
    });
}
