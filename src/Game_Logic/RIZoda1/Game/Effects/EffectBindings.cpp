/*
 * Describes the effect classes to Lua and connects the effect manager to callbacks that the rest
 * of the game calls. The two public functions are independent: one assigns the hooks, the other
 * registers the script classes. Script calls pass through small lambdas that convert arguments,
 * such as a component to a fish or a script array to a vector, and then forward to the C++ method.
 * The hooks find the manager anew at each call and hold no pointer to it.
 */
#include "Game_Logic/RIZoda1/Game/Effects/EffectBindings.h"

#include "Game_Logic/RIZoda1/Game/Effects/RiZoda1_CoinDrop.h"
#include "Game_Logic/RIZoda1/Game/Effects/RiZoda1_CoinEffMono.h"
#include "Game_Logic/RIZoda1/Game/Effects/RiZoda1_DrawLines.h"
#include "Game_Logic/RIZoda1/Game/Effects/RiZoda1_EffectManager.h"
#include "Game_Logic/RIZoda1/Game/Effects/RiZoda1_EffectSeats.h"
#include "Game_Logic/RIZoda1/Game/Effects/RiZoda1_Lighting.h"
#include "Game_Logic/RIZoda1/Game/Effects/RiZoda1_Lighting1.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/ItemManager/RiZoda1_GameContain.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/Items/Fish/FishBindings.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/Items/Fish/RiZoda1_FishBase.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/Session/RiZoda1_FishUdpLogic.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/Session/RiZoda1_PlayerNode.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/Session/RiZoda1_TableCoreLink.h"
#include "Game_Logic/Utils/CameraShake.h"
#include "engine/assets/Asset.h"
#include "PexaBase5/CallbackGuard.h"
#include "engine/core/SceneObject.h"
#include "engine/lua/Bind.h"
#include "engine/render/Camera.h"

namespace reg = engine::reg;

namespace {

// Scripts pass a fish as a plain component. A null pointer or a component of another type becomes
// null here, so the methods that receive the result can be handed a null fish.
RiZoda1_FishBase* fishOf(engine::Component* c) { return dynamic_cast<RiZoda1_FishBase*>(c); }

// Asks HasInstance first because Instance makes the manager on first use. Code that merely clears
// or updates effects can then do nothing when there is no manager.
RiZoda1_EffectManager* live() {
    return RiZoda1_EffectManager::HasInstance() ? RiZoda1_EffectManager::Instance() : nullptr;
}

using BakkaDone = engine::lua::Callback<void(RiZoda1_BakkaGold*)>;

// A script's arrival callback: a failing one is logged, the burst is freed.
std::function<void(RiZoda1_BakkaGold*)> logged(BakkaDone done) {
    // Returns an empty function for an empty callback, so the receiver can still test whether one
    // was given. A wrapper around nothing would look like a real callback.
    if (!done) return nullptr;
    // The lambda owns the script callback, which therefore lives as long as the stored function
    // does.
    return [done = std::move(done)](RiZoda1_BakkaGold* b) { Utilities::callLogged("RiZoda1_CoinDrop arrival", done, b); };
}

// Describes the manager to scripts. Entries made with prop have a getter and no setter here, and
// those for owned objects hand out the raw pointer from get(), so a script does not keep the
// object alive through them.
void bindManager() {
    using M = RiZoda1_EffectManager;
    // The static Instance entry calls Instance() directly and not live(), so a script that reads
    // it can bring the manager into being. Scripts that run after a table has closed should keep
    // that in mind.
    reg::Class<M>("RiZoda1_EffectManager")
        .base<engine::Component>()
        .staticProp("Instance", [] { return M::Instance(); })
        .staticMethod("Close", [] { M::Close(); })
        .staticMethod("GetFishTipsName", [](int32_t t) { return M::GetFishTipsName(t); })
        .constant("m_iSpecialFishIdStart", engine::Value(M::m_iSpecialFishIdStart))
        .constant("m_iSpecialFishIdEnd", engine::Value(M::m_iSpecialFishIdEnd))
        .constant("m_iBossIdStart", engine::Value(M::m_iBossIdStart))
        .constant("m_iBossIdEnd", engine::Value(M::m_iBossIdEnd))
        .prop("effectCamera", [](const M& m) { return m.effectCamera.get(); })
        .prop("cameraShake", [](const M& m) { return m.cameraShake.get(); })
        .prop("bigFishAtlas", [](const M& m) { return m.bigFishAtlas; })
        .prop("fishTipsAtlas", [](const M& m) { return m.fishTipsAtlas; })
        .prop("fishIconAtlas", [](const M& m) { return m.fishIconAtlas; })
        .prop("coinDrop", [](const M& m) { return m.coinDrop.get(); })
        .field("luaCoinDrop", &M::luaCoinDrop)
        .field("luaPropDrop", &M::luaPropDrop)
        .field("luaLighting", &M::luaLighting)
        .field("luaBomb", &M::luaBomb)
        .field("luaSpeak", &M::luaSpeak)
        .field("luaLock", &M::luaLock)
        .field("chuansongLayerIndex", &M::chuansongLayerIndex)
        .method("ShowNormalDropCoin",
                [](M& m, int64_t prize, int32_t pos, engine::Vector3 at) { m.ShowNormalDropCoin(prize, pos, at); })
        .method("ShowGoldNum", [](M& m, int64_t num, int32_t pos, engine::Vector3 at) { m.ShowGoldNum(num, pos, at); })
        .method("ShowUnlockAward",
                [](M& m, int64_t gold, RiZoda1_PlayerNode* node, engine::Vector3 at) { m.ShowUnlockAward(gold, node, at); })
        .method("ShowDial", [](M& m, RiZoda1_PlayerNode* node, int32_t type, int64_t win) { m.ShowDial(node, type, win); })
        .method("ShowBonusFishDial", [](M& m, int32_t pos, int32_t type, int32_t prize, int64_t win) {
            // The order is position, type, prize, win. The prize is 32-bit and the win is 64-bit,
            // so swapping the two would compile and could cut a large win short.
            m.ShowBonusFishDial(pos, type, prize, win);
        })
        .method("ShowSpecialFishExtraWinTips", [](M& m, int32_t pos, int32_t type, int64_t win, int32_t delay) {
            // The manager takes a delay as its last argument; the coin drop's method of the same
            // name, bound further down, has none.
            m.ShowSpecialFishExtraWinTips(pos, type, win, delay);
        })
        .method("AddFlyProp", [](M& m, RiZoda1_PlayerNode* node, engine::Vector3 at, int32_t id, int32_t num) {
            // The id comes before the count. Both are int32, so the compiler does not notice if
            // they are exchanged.
            m.AddFlyProp(node, at, id, num);
        })
        .method("AddDropThroughGun",
                [](M& m, RiZoda1_PlayerNode* node, engine::Component* fish) { m.AddDropThroughGun(node, fishOf(fish)); })
        .method("ShowLighting", [](M& m, engine::Array<engine::Vector3> points) { m.ShowLighting(points.vec()); })
        .method("ClearLighting", [](M& m) { m.ClearLighting(); })
        .method("ShowExplosion", [](M& m, engine::Vector3 at) { m.ShowExplosion(at); })
        .method("ShowBakkaGold", [](M& m, int32_t type, engine::Vector3 origin, engine::Vector3 target,
                                    RiZoda1_PlayerNode* node, int64_t amount, BakkaDone done) {
            // Wrapping the callback keeps a script error at arrival from spreading into the
            // burst's own handling. The parameter is a by-value copy, so it can be moved from.
            m.ShowBakkaGold(type, origin, target, node, amount, logged(std::move(done)));
        })
        .method("ShowSpeak", [](M& m, engine::Component* fish, std::string text) { m.ShowSpeak(fishOf(fish), text); })
        .method("RemoveSpeak", [](M& m, engine::Component* fish) { m.RemoveSpeak(fishOf(fish)); })
        .method("ShowLock", [](M& m, RiZoda1_PlayerNode* node, engine::Component* fish, int32_t gunPos) {
            // A component that is not a fish arrives as null, the same value the showNoLock hook
            // passes on purpose.
            m.ShowLock(node, fishOf(fish), gunPos);
        })
        .method("RemoveEffect", [](M& m, RiZoda1_PlayerNode* node) { m.RemoveEffect(node); })
        .method("NotifyFishOutBoard", [](M& m, engine::Component* fish) { m.NotifyFishOutBoard(fishOf(fish)); })
        .method("ShowGodLamp", [](M& m, engine::Component* fish) { m.ShowGodLamp(fishOf(fish)); })
        .method("ShowFuncFishCome", [](M& m, int64_t gold, int32_t type) { m.ShowFuncFishCome(gold, type); })
        .method("ShowBossCome", [](M& m, int64_t gold, int32_t type) { m.ShowBossCome(gold, type); })
        .method("ShowNewSpecFishCome", [](M& m, int32_t type) { m.ShowNewSpecFishCome(type); })
        .method("ShowWheelFishCome", [](M& m) { m.ShowWheelFishCome(); })
        .method("ShowElectricCome", [](M& m) { m.ShowElectricCome(); })
        .method("ShowWaveCome", [](M& m) { m.ShowWaveCome(); })
        .method("ShowNewBonusCome", [](M& m, int32_t type) { m.ShowNewBonusCome(type); })
        .method("ShowNormalBossCome", [](M& m, int64_t gold, int32_t type) { m.ShowNormalBossCome(gold, type); })
        .method("ShowBonusFishCome", [](M& m) { m.ShowBonusFishCome(); })
        .method("ShowByWhaleCome", [](M& m) { m.ShowByWhaleCome(); })
        .method("ShakeCamera", [](M& m) { m.ShakeCamera(); })
        .method("ShakeCameraNew",
                [](M& m, int32_t n, engine::Vector3 amount, engine::Vector3 rotation, float distance, float speed,
                   float decay, float gui, bool byTimeScale) {
                    // All eight values go through in the order the script gives them. The four
                    // floats in the middle are distance, speed, decay and gui, and nothing checks
                    // their order.
                    m.ShakeCameraNew(n, amount, rotation, distance, speed, decay, gui, byTimeScale);
                })
        .method("DrawCollision", [](M& m, bool draw) { m.DrawCollision(draw); })
        .method("GenObject", [](M& m, std::string path, engine::Transform* parent) { return m.GenObject(path, parent); })
        .method("fishPos2EffectPos", [](const M& m, engine::Vector3 p) { return m.fishPos2EffectPos(p); })
        .method("ShowEffectObject", [](M& m, engine::SceneObject* go) { m.ShowEffectObject(go); })
        .method("Ut50Millic", [](M& m) { m.Ut50Millic(); });
}

// Describes the coin drop and the burst object that arrival callbacks receive. The burst's class
// has to be known to scripts, since a callback gets a pointer to it as its argument. Unlike the
// types in bindComponents, neither is given a component base or registered as a component type
// here.
void bindCoinDrop() {
    using B = RiZoda1_BakkaGold;
    // The timer id and amounts are bound as members, while node has a getter alone, so a script
    // cannot attach the burst to another player through this entry.
    reg::Class<B>("RiZoda1_BakkaGold")
        .field("goldType", &B::goldType)
        .field("userGet", &B::userGet)
        .field("timerId", &B::timerId)
        .prop("node", [](const B& b) { return b.node; });
    using C = RiZoda1_CoinDrop;
    // Scripts reach this object through the manager's coinDrop entry. The queuedDials entry is the
    // current length of listDialQueue, worked out at each read and narrowed to int32;
    // isPlayingDial is a separate flag and is not counted in it.
    reg::Class<C>("RiZoda1_CoinDrop")
        .field("isPlayingDial", &C::isPlayingDial)
        .prop("goldParent", [](const C& c) { return c.goldParent.get(); })
        .prop("numParent", [](const C& c) { return c.numParent.get(); })
        .prop("bakkaParent", [](const C& c) { return c.bakkaParent.get(); })
        .prop("dialParent", [](const C& c) { return c.dialParent.get(); })
        .prop("queuedDials", [](const C& c) { return static_cast<int32_t>(c.listDialQueue.size()); })
        .staticMethod("GetGoldNum", [](int32_t m) { return C::GetGoldNum(m); })
        .method("ShowNormalDropCoin",
                [](C& c, int64_t amount, int32_t pos, engine::Vector3 at) { c.ShowNormalDropCoin(amount, pos, at); })
        .method("ShowNum", [](C& c, int64_t amount, int32_t pos, engine::Vector3 at) { c.ShowNum(amount, pos, at); })
        .method("ShowBakkaGold", [](C& c, int32_t type, engine::Vector3 origin, engine::Vector3 target,
                                    RiZoda1_PlayerNode* node, int64_t amount, BakkaDone done) {
            // Uses the same wrapper as the manager's entry, so a failing callback is logged
            // whichever of the two a script calls.
            c.ShowBakkaGold(type, origin, target, node, amount, logged(std::move(done)));
        })
        .method("ShowUnlockAward",
                [](C& c, int64_t amount, RiZoda1_PlayerNode* node, engine::Vector3 at) { c.ShowUnlockAward(amount, node, at); })
        .method("ShowDial", [](C& c, RiZoda1_PlayerNode* node, int32_t type, int64_t win) { c.ShowDial(node, type, win); })
        .method("ShowSpecialFishExtraWinTips",
                [](C& c, int32_t pos, int32_t type, int64_t win) { c.ShowSpecialFishExtraWinTips(pos, type, win); })
        .method("ShowBonusFishDial", [](C& c, int32_t pos, int32_t type, int32_t prize, int64_t win) {
            // Same argument order as the manager's method, so a script can switch between them
            // without changing the call.
            c.ShowBonusFishDial(pos, type, prize, win);
        })
        .method("RemoveEffect", [](C& c, RiZoda1_PlayerNode* node) { c.RemoveEffect(node); })
        .method("RemoveFly", [](C& c, RiZoda1_PlayerNode* node) { c.RemoveFly(node); })
        .method("RemoveBakka", [](C& c, RiZoda1_PlayerNode* node) { c.RemoveBakka(node); })
        .method("RemoveDial", [](C& c, RiZoda1_PlayerNode* node) { c.RemoveDial(node); })
        .method("ToGoldLocal", [](C& c, engine::Vector3 p) { return c.ToGoldLocal(p); });
}

// Handles the types that are engine components. Every one is described to the script layer and
// then registered as a component type under the same string; a renamed type needs both strings
// changed.
void bindComponents() {
    reg::Class<RiZoda1_CoinEffMono>("RiZoda1_CoinEffMono")
        .base<engine::Component>()
        .field("moveCompleted", &RiZoda1_CoinEffMono::moveCompleted)
        .method("showShake", [](RiZoda1_CoinEffMono& m, bool show) { m.showShake(show); })
        .method("stopMove", [](RiZoda1_CoinEffMono& m) { m.stopMove(); });
    engine::registerComponentType<RiZoda1_CoinEffMono>("RiZoda1_CoinEffMono");
    // Has the same three methods as RiZoda1_Lighting1 below, so a script can drive either kind
    // with the same calls. The point array is unwrapped with vec() before it is passed on.
    reg::Class<RiZoda1_Lighting>("RiZoda1_Lighting")
        .base<engine::Component>()
        .method("ShowLighting",
                [](RiZoda1_Lighting& l, engine::Array<engine::Vector3> points) { l.ShowLighting(points.vec()); })
        .method("ClearLighting", [](RiZoda1_Lighting& l) { l.ClearLighting(); })
        .method("Init", [](RiZoda1_Lighting& l, RiZoda1_EffectManager* m) { l.Init(m); });
    engine::registerComponentType<RiZoda1_Lighting>("RiZoda1_Lighting");
    // A separate registration is needed although the methods match, because the two are distinct
    // C++ types with their own lambdas.
    reg::Class<RiZoda1_Lighting1>("RiZoda1_Lighting1")
        .base<engine::Component>()
        .method("ShowLighting",
                [](RiZoda1_Lighting1& l, engine::Array<engine::Vector3> points) { l.ShowLighting(points.vec()); })
        .method("ClearLighting", [](RiZoda1_Lighting1& l) { l.ClearLighting(); })
        .method("Init", [](RiZoda1_Lighting1& l, RiZoda1_EffectManager* m) { l.Init(m); });
    engine::registerComponentType<RiZoda1_Lighting1>("RiZoda1_Lighting1");
    reg::Class<RiZoda1_DrawLines>("RiZoda1_DrawLines")
        .base<engine::Component>()
        .field("drawInfo", &RiZoda1_DrawLines::drawInfo)
        .method("ShowCollision", [](RiZoda1_DrawLines& d, bool show) { d.ShowCollision(show); });
    engine::registerComponentType<RiZoda1_DrawLines>("RiZoda1_DrawLines");
    // This shared helper carries no game prefix, so its script name is common to whatever else
    // uses CameraShake. The manager's cameraShake entry returns this type.
    reg::Class<CameraShake>("CameraShake")
        .base<engine::Component>()
        .method("Shake", [](CameraShake& s) { s.Shake(); })
        .method("CancelShake", [](CameraShake& s) { s.CancelShake(); })
        .method("IsShaking", [](const CameraShake& s) { return s.IsShaking(); });
    engine::registerComponentType<CameraShake>("CameraShake");
}

}  // namespace

// Fills three hooks by plain assignment, so calling it again just sets the same behaviour. None of
// the lambdas captures anything, which means a manager that was closed and made again is picked up
// without installing the hooks a second time.
void installRiZoda1EffectHooks() {
    auto& s = RiZoda1_GameContain::s_services;
    // Made on first use once a table is open (its loading asks first).
    s.effectManager = []() -> IRiZoda1_EffectManager* {
        // An existing manager is returned even if there is no table at that moment.
        if (RiZoda1_EffectManager* m = live()) return m;
        // Without a manager or a table the result is null, so callers must be ready for that.
        // Testing the table first keeps an early request from creating a manager outside a game.
        return RiZoda1_GameContain::Instance() ? RiZoda1_EffectManager::Instance() : nullptr;
    };
    // Shows the lock effect for a player who has no target: the null fish is what tells ShowLock
    // so. If no manager exists, the call is dropped silently.
    RiZoda1_TableCoreLink::showNoLock = [](RiZoda1_PlayerNode& node, int32_t barrel) {
        if (RiZoda1_EffectManager* m = live()) m->ShowLock(&node, nullptr, barrel);
    };
    // Clears the effects of a seat that is being emptied. It works from the seat number, so the
    // player node must still be found in that seat when the hook runs; otherwise nothing is
    // removed.
    RiZoda1_FishUdpLogic::s_services.removeSeat = [](int32_t seat) {
        // Goes through live() so that clearing a seat never creates a manager. The seat is looked
        // up only after a manager was found.
        if (RiZoda1_EffectManager* m = live())
            if (RiZoda1_PlayerNode* node = RiZoda1_EffectSeats::Player(seat)) m->RemoveEffect(node);
    };
}

// Entry point for the script classes. It is separate from the hooks, so registering classes does
// not make the manager available to game code, and installing hooks does not expose anything to
// scripts.
void registerRiZoda1EffectBindings() {
    // Stands outside the runOnce block, so it is reached at every call, and it comes first so that
    // the fish classes are handled before the effect classes that take fish.
    registerRiZoda1FishBindings();
    // The string is the key of the one-time guard. Reusing it for another block would make one of
    // the two be skipped.
    reg::runOnce("Game_Logic.RIZoda1.Effects", [] {
        // The manager's coinDrop and cameraShake entries return types that the next two calls
        // describe, so all three belong in the same run.
        bindManager();
        bindCoinDrop();
        bindComponents();
    });
}
