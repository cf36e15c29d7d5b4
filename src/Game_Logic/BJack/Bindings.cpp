/*
 * Makes the blackjack classes available to the scripts by name. registerBJackBindings is the
 * entry: it adds a hook that resets the static state, then runs the two binding groups once. Most
 * entries forward straight to a member; lambdas stand where a type has to be converted, a static
 * reached or a callback stored. The names given as strings are what scripts use, so changing one
 * breaks the scripts that call it.
 */
#include "Game_Logic/BJack/Bindings.h"

#include "Game_Logic/BJack/BJ_BetTipChange.h"
#include "Game_Logic/BJack/BJ_GameLogic.h"
#include "Game_Logic/BJack/BJ_GroupLogic.h"
#include "Game_Logic/BJack/BJ_LoginTester.h"
#include "Game_Logic/BJack/BJ_LogicRunner.h"
#include "Game_Logic/BJack/BJ_LuaCall.h"
#include "Game_Logic/BJack/BJ_MsgBox.h"
#include "Game_Logic/BJack/BJ_SinglePoker.h"
#include "Game_Logic/BJack/BJ_SoundPlayer.h"
#include "PexaBase5/SpriteAtlas/SpriteAtlas.h"
#include "engine/core/EngineHost.h"
#include "engine/core/SceneObject.h"
#include "engine/lua/Bind.h"
#include "engine/ui/Canvas.h"

namespace reg = engine::reg;

namespace {

void bindSession() {
    using G = BJ_GameLogic;
    // As yields null when the session is of another type, so a script can test the result.
    // Messages arrive as engine bytes and are unwrapped to the vector that the C++ method takes,
    // and GenAllStack is handed out as its base type. The three callbacks are write-only: scripts
    // can install a handler but not read it back.
    reg::Class<G>("BJ_GameLogic")
        .base<Lua_GameLogic>()
        .ctor<>()
        // The session the runner hands to the scripts, as blackjack's own.
        .staticMethod("As", [](Lua_GameLogic* logic) { return dynamic_cast<G*>(logic); })
        .method("CallSitdownFailed", &G::CallSitdownFailed)
        .method("CallPlayerChanged", &G::CallPlayerChanged)
        .method("HandleGameResultMsg", [](G& g, const engine::Bytes& msg, int32_t len) { g.HandleGameResultMsg(msg.vec(), len); })
        .method("Initialise", &G::Initialise)
        .method("GetServerPos", &G::GetServerPos)
        .method("GetMaxPlayers", &G::GetMaxPlayers)
        .method("GenAllStack", [](G& g) { return std::shared_ptr<AllStackBase>(g.GenAllStack()); })
        .method("GetServerNode", &G::GetServerNode)
        .writeOnly("onPlayerChanged", [](G& g, engine::Callback<void(int32_t, bool)> f) { g.onPlayerChanged = std::move(f); })
        .writeOnly("gameResultMsg", [](G& g, engine::Callback<void(engine::Bytes, int32_t)> f) { g.gameResultMsg = std::move(f); })
        .writeOnly("onSitDownFailedHandler", [](G& g, engine::Callback<void(int32_t)> f) { g.onSitDownFailedHandler = std::move(f); });

    using P = BJ_GroupLogic;
    // Constructed with the session it belongs to. The luaProcess callback returns a handled flag,
    // so the script can report whether it dealt with a message.
    reg::Class<P>("BJ_GroupLogic")
        .base<AllStackBase>()
        .ctor<GameLogicBase*>()
        .method("HandleAllStack", [](P& p, int32_t type, const engine::Bytes& msg, int32_t len) { return p.HandleAllStack(type, msg.vec(), len); })
        .writeOnly("luaProcess", [](P& p, engine::Callback<engine::AsHandled(int32_t, engine::Bytes)> f) { p.luaProcess = std::move(f); });

    reg::Class<BJ_LogicRunner>("BJ_LogicRunner")
        .base<Lua_LogicRunner>()
        .staticMethod("As", [](Lua_LogicRunner* runner) { return dynamic_cast<BJ_LogicRunner*>(runner); })
        .method("clearWhenQuit", &BJ_LogicRunner::clearWhenQuit);
    // The class binding exposes the methods; this second registration makes the type known as a
    // component under the same name. The card and the bet tip below need both as well.
    engine::registerComponentType<BJ_LogicRunner>("BJ_LogicRunner");
}

void bindPieces() {
    using C = BJ_SinglePoker;
    // The card does not load its own icons, so the script has to set m_pCdIcons before the first
    // face-up code. The group is exposed so that the script can raise the alpha that onCreate set
    // to 0.
    reg::Class<C>("BJ_SinglePoker")
        .base<engine::Component>()
        .method("setCdValue", &C::setCdValue)
        .field("m_pCdIcons", &C::m_pCdIcons)
        .prop("m_pCanvasGroup", [](const C& c) { return c.m_pCanvasGroup.get(); },
              [](C& c, engine::UiGroup* g) { c.m_pCanvasGroup = g; });
    engine::registerComponentType<C>("BJ_SinglePoker");

    using T = BJ_BetTipChange;
    reg::Class<T>("BJ_BetTipChange")
        .base<engine::Component>()
        .method("SetTips", &T::SetTips)
        .method("StartChange", &T::StartChange)
        .method("StopChange", &T::StopChange);
    engine::registerComponentType<T>("BJ_BetTipChange");

    using M = BJ_MsgBox;
    // uiState belongs to the class, not to one box, so a script can set it before the box is
    // shown. Setting uiAtlas from a script keeps CallVisible from loading the default one, because
    // it loads only when the atlas is empty.
    reg::Class<M>("BJ_MsgBox")
        .base<Bs_MsgBox>()
        .method("CallClickOK", &M::CallClickOK)
        .method("CallClickCancel", &M::CallClickCancel)
        .method("CallClickExit", &M::CallClickExit)
        .staticMethod("InitMsgBox", [] { M::InitMsgBox(); })
        .prop("uiAtlas", [](const M& m) { return m.uiAtlas; }, [](M& m, std::shared_ptr<SpriteAtlas> a) { m.uiAtlas = std::move(a); })
        .staticProp("uiState", [] { return M::uiState; }, [](int32_t v) { M::uiState = v; });

    using S = BJ_SoundPlayer;
    // Playing and closing are static, so scripts need no player object; reading Instance creates
    // the player if there is none yet.
    reg::Class<S>("BJ_SoundPlayer")
        .base<engine::Component>()
        .staticMethod("Close", [] { S::Close(); })
        .staticMethod("PlaySound", [](const std::string& name) { S::PlaySound(name); })
        .staticMethod("PlayBGM", [](const std::string& name, bool loop) { S::PlayBGM(name, loop); })
        .staticMethod("Milliseconds", [] { return S::Milliseconds(); })
        .staticProp("Instance", [] { return S::Instance(); })
        .method("StartChangeBGM", &S::StartChangeBGM);

    using L = BJ_LuaCall;
    // Call goes through the shared object, while CallLuaFunc works on the object it is called on
    // and uses that object's cache.
    reg::Class<L>("BJ_LuaCall")
        .base<engine::Component>()
        .staticMethod("getInst", [] { return L::getInst(); })
        .staticMethod("Close", [] { L::Close(); })
        .staticMethod("Call", [](const std::string& t, const std::string& f, const engine::ValueArray& args) { return L::Call(t, f, args); })
        .method("setLuaSvr", &L::setLuaSvr)
        .method("CallLuaFunc", &L::CallLuaFunc);
}

}  // namespace

void registerBJackBindings() {
    // Statics outlive the objects of a run, so they are cleared by name here; a new static in
    // these classes that carries state needs a line as well. The two instance refs are only
    // dropped, not destroyed as Close would do, and the next access creates a new object.
    engine::EngineHost::addResetHook("BJack.statics", [] {
        BJ_MsgBox::uiState = 0;
        BJ_SoundPlayer::soundTime.clear();
        BJ_SoundPlayer::asked.clear();
        BJ_SoundPlayer::_instance = {};
        BJ_LuaCall::_instance = {};
    });
    // Keyed by name, so calling this function again does not register the classes and the scene a
    // second time. The reset hook above stands outside this guard.
    reg::runOnce("Game_Logic.BJack", [] {
        bindSession();
        bindPieces();
#ifdef HALL_DEVELOPER_BUILD
        BJ_LoginTester::RegisterScene();
#endif
    });
}
