/*
 * Exposes the top-up dispatcher, the channel adapters and the login adapter to the scripts. A
 * single guarded entry runs four binding groups in order: the dispatcher comes first, since the
 * store, cashier and card classes name AgYp as their base, and the login class comes last. Shared
 * helpers bind the two HTTP reply handlers for each adapter and turn a script value into optional
 * text. The bindings keep no state of their own; script calls go straight to the adapter object or
 * through a thin lambda where an overload, an optional or a container needs converting.
 */
#include "Game_Logic/Channel/AgLog.h"
#include "Game_Logic/Channel/AgYp.h"
#include "Game_Logic/Channel/FuzhiProduct.h"
#include "Game_Logic/Channel/ag_fp/AgYp_fp.h"
#include "Game_Logic/Channel/ag_g/AgYp_g.h"
#include "Game_Logic/Channel/ag_gg/AgYp_gg.h"
#include "Game_Logic/Channel/ag_ib/AgYp_ib.h"
#include "Game_Logic/Channel/ag_in/AgYp_lWin.h"
#include "Game_Logic/Channel/ag_is/AgYp_is.h"
#include "Game_Logic/Channel/ag_ln/AgYp_ln.h"
#include "Game_Logic/Channel/ag_tobb/AgYp_tobb.h"
#include "Game_Logic/Channel/ag_tobb/PcYp_tobb.h"
#include "Game_Logic/Channel/ag_tobb/TobbYp.h"
#include "PexaBase5/CHttpRequest.h"
#include "engine/lua/Bind.h"
#include "engine/lua/LuaHost.h"
#include "engine/core/SceneObject.h"

namespace reg = engine::reg;

namespace {

using Request = std::shared_ptr<CHttpRequest>;

// A reply text from a script: nil stands for "no text".
std::optional<std::string> textOf(const engine::Value& v) {
    // Only a real string counts as text. An empty string stays a present, empty text, while a
    // number or a table ends up like nil, so a handler can tell an empty reply from none.
    if (v.isString()) return v.asString();
    return std::nullopt;
}

// The HTTP reply handlers, callable from scripts with (request, text or nil).
template <class T>
void bindReplyHandlers(reg::Class<T>& cls) {
    // Lambdas are needed because the handlers take an optional string, which textOf builds from
    // the raw script value. The request is taken as a shared_ptr by value, so it stays alive until
    // the handler returns. Both handlers are virtual, so a call through T& reaches the override of
    // the actual object.
    cls.method("handleGetOIdRes", [](T& a, Request r, const engine::Value& t) { a.handleGetOIdRes(r, textOf(t)); })
        .method("handleFuzhiFinishRes", [](T& a, Request r, const engine::Value& t) { a.handleFuzhiFinishRes(r, textOf(t)); });
}

void bindDispatcher() {
    // Names for the stage number that the stage callback gets as its first argument, for example 3
    // for REFRESH_MY.
    reg::Enum<FUZHI_STAGE>("FUZHI_STAGE")
        .value("FUCK_INFO", FUCK_INFO)
        .value("ORDER_INFO", ORDER_INFO)
        .value("SK_OVER", SK_OVER)
        .value("REFRESH_MY", REFRESH_MY);
    reg::Class<FuzhiProduct>("FuzhiProduct")
        .constant("PRODUCT_COIN", engine::Value(int64_t(FuzhiProduct::PRODUCT_COIN)))
        .constant("PRODUCT_DIAMOND", engine::Value(int64_t(FuzhiProduct::PRODUCT_DIAMOND)))
        .constant("PRODUCT_ONE", engine::Value(int64_t(FuzhiProduct::PRODUCT_ONE)));

    // The two callbacks of AgYp are not bound as fields; scripts hand them over through addHandler
    // and setRefreshInfo. m_iAddMy is read as a fresh list of its 10 entries, so changing that
    // list in a script leaves the array as it was. timerRefreshVacMy carries reg::message like the
    // platform result methods below: it is called by name, so its string has to stay equal to the
    // name the poll uses.
    auto cls = reg::Class<AgYp>("AgYp");
    cls.base<engine::Component>()
        .staticMethod("getInst", [] { return AgYp::getInst(); })
        .staticMethod("getLuaSvr", [] { return AgYp::getLuaSvr(); })
        .field("m_iPId", &AgYp::m_iPId)
        .field("m_iCgAmount", &AgYp::m_iCgAmount)
        .field("m_iCgMy", &AgYp::m_iCgMy)
        .field("m_iCgSilver", &AgYp::m_iCgSilver)
        .field("m_iCgDiamond", &AgYp::m_iCgDiamond)
        .field("m_iRefreshMyCount", &AgYp::m_iRefreshMyCount)
        .field("m_szCgSource", &AgYp::m_szCgSource)
        .prop("m_iAddMy", [](const AgYp& a) { return std::vector<int32_t>(a.m_iAddMy.begin(), a.m_iAddMy.end()); })
        .field("m_bInLobby", &AgYp::m_bInLobby)
        .field("centerOrderNo", &AgYp::centerOrderNo)
        .field("g_iAmount", &AgYp::g_iAmount)
        .field("g_strKey", &AgYp::g_strKey)
        .field("g_strValue", &AgYp::g_strValue)
        .constant("m_iTotalRefreshCount", engine::Value(int64_t(AgYp::m_iTotalRefreshCount)))
        .method("initSdk", &AgYp::initSdk)
        .method("getYpAgId", &AgYp::getYpAgId)
        .method("setCgCoin", &AgYp::setCgCoin)
        .method("spirit", &AgYp::spirit)
        .method("GetProductName", &AgYp::GetProductName)
        .method("GetProductInfo", &AgYp::GetProductInfo)
        .method("GetPackageData", &AgYp::GetPackageData)
        .method("sendFuzhiFinishReq",
                [](AgYp& a, int32_t iR, const std::string& oId, const std::string& third) { a.sendFuzhiFinishReq(iR, oId, third); })
        .method("checkHasFailedSpirit", &AgYp::checkHasFailedSpirit)
        .method("addHandler", &AgYp::addHandler)
        .method("dropHandler", &AgYp::dropHandler)
        .method("callHandler", &AgYp::callHandler)
        .method("setRefreshInfo", &AgYp::setRefreshInfo)
        .method("sendGetOIdReq", &AgYp::sendGetOIdReq)
        .method("startRefreshVacMy", &AgYp::startRefreshVacMy)
        .method("timerRefreshVacMy", &AgYp::timerRefreshVacMy, reg::message)
        .method("refreshUserMy", &AgYp::refreshUserMy)
        .method("handleRefreshUserMy", [](AgYp& a, Request r, const engine::Value& t) { a.handleRefreshUserMy(r, textOf(t)); })
        .method("handleRefreshMyRes",
                [](AgYp& a, int32_t type, const engine::Bytes& msg) { a.handleRefreshMyRes(type, msg.vec()); })
        .method("getCgMy", &AgYp::getCgMy)
        .method("getPId", &AgYp::getPId)
        .method("getCgSilver", &AgYp::getCgSilver)
        .method("getCgTicket", &AgYp::getCgTicket)
        .method("getKeyByAmount",
                [](const AgYp& a, int64_t amount) {
                    // The reverse of textOf: an amount without a key gives an empty Value, not an
                    // empty string, so scripts can tell "no key" from a key that is "".
                    const std::optional<std::string> key = a.getKeyByAmount(amount);
                    return key ? engine::Value(*key) : engine::Value();
                })
        .method("checkSendEvent", &AgYp::checkSendEvent);
    bindReplyHandlers(cls);
}

void bindStoreAdapters() {
    // This adapter's finish request takes four texts, while the base version takes a number and
    // two texts. The lambda selects the four-text overload, which a plain member pointer could not
    // do without a cast.
    auto gg = reg::Class<AgYp_gg>("AgYp_gg");
    gg.base<AgYp>()
        .field("checkErrorMsg", &AgYp_gg::checkErrorMsg)
        .method("onGgSpiritResult", &AgYp_gg::onGgSpiritResult, reg::message)
        .method("sendFuzhiFinishReq", [](AgYp_gg& a, const std::string& o, const std::string& info, const std::string& sig,
                                         const std::string& gp) { a.sendFuzhiFinishReq(o, info, sig, gp); });
    bindReplyHandlers(gg);

    auto tobb = reg::Class<AgYp_tobb>("AgYp_tobb");
    tobb.base<AgYp>().method("onTobbSpiritResult", &AgYp_tobb::onTobbSpiritResult, reg::message);
    bindReplyHandlers(tobb);

    // Here the finish request is a number and three texts, one text more than in the base, and iR
    // is 64 bits wide instead of 32.
    auto is = reg::Class<AgYp_is>("AgYp_is");
    is.base<AgYp>()
        .field("m_pendingAppStoreResults", &AgYp_is::m_pendingAppStoreResults)
        .method("onAppStoreResult", &AgYp_is::onAppStoreResult, reg::message)
        .method("FlushPendingAppStoreResults", &AgYp_is::FlushPendingAppStoreResults)
        .method("sendFuzhiFinishReq", [](AgYp_is& a, int64_t iR, const std::string& o, const std::string& third,
                                         const std::string& order) { a.sendFuzhiFinishReq(iR, o, third, order); });
    bindReplyHandlers(is);
}

// Instance is a getter, so T::Instance() runs when a script reads it and not during registration.
// An adapter made again after a scene switch is therefore picked up on the next read, as long as
// the script does not hold on to the old one. The class object is returned so that the caller can
// chain the adapter's own methods.
template <class T>
reg::Class<T> singleton(const char* name) {
    reg::Class<T> cls(name);
    // "template" is required here: cls depends on T, and without the keyword the "<" would be
    // parsed as a comparison.
    cls.template base<AgYp>().staticProp("Instance", [] { return T::Instance(); });
    bindReplyHandlers(cls);
    return cls;
}

void bindCashiersAndCard() {
    singleton<AgYp_fp>("AgYp_fp").method("sendFunSpiritReq", &AgYp_fp::sendFunSpiritReq);
    singleton<AgYp_lWin>("AgYp_lWin").method("sendlWinSpiritReq", &AgYp_lWin::sendlWinSpiritReq);
    // These three add no methods of their own; the call is made for the registration alone and its
    // result is dropped.
    singleton<AgYp_g>("AgYp_g");
    singleton<AgYp_ib>("AgYp_ib");
    singleton<AgYp_ln>("AgYp_ln");
    singleton<PcYp_tobb>("PcYp_tobb").method("sendPcSpiritReq", &PcYp_tobb::sendPcSpiritReq);
    // The lambda fixes the script call at three texts, passed on in the same order.
    singleton<TobbYp>("TobbYp").method(
        "sendCdSpiritReq", [](TobbYp& a, const std::string& no, const std::string& pin, const std::string& cp) {
            a.sendCdSpiritReq(no, pin, cp);
        });
}

void bindLoginAdapter() {
    // Unlike the adapters above, this class is registered without a base. notifyLogin is entered
    // twice under one name, once with three arguments and once with four, each lambda naming one
    // exact C++ call.
    reg::Class<AgLog>("AgLog")
        .staticMethod("getInst", [] { return AgLog::getInst(); })
        .field("m_pRegOkFunc", &AgLog::m_pRegOkFunc)
        .field("m_pLoginOkFunc", &AgLog::m_pLoginOkFunc)
        .method("initSdk", &AgLog::initSdk)
        .method("readyToEnterGame", &AgLog::readyToEnterGame)
        .method("regist", &AgLog::regist)
        .method("notifyRegist", &AgLog::notifyRegist)
        .method("login", &AgLog::login)
        .method("notifyLogin", [](AgLog& a, bool ok, const std::string& u, const std::string& t) { a.notifyLogin(ok, u, t); })
        .method("notifyLogin", [](AgLog& a, bool ok, const std::string& u, const std::string& t, const std::string& x) {
            // Reached by the four-argument form, such as notifyLogin(true, u, t, x); without x the
            // entry before it applies.
            a.notifyLogin(ok, u, t, x);
        })
        .method("setUserInfo", &AgLog::setUserInfo)
        .method("hasSkAccount", &AgLog::hasSkAccount)
        .method("channelQuit", &AgLog::channelQuit)
        .method("channelLogout", &AgLog::channelLogout)
        .method("channelEnterGame", &AgLog::channelEnterGame)
        .method("channelPause", &AgLog::channelPause)
        .method("getChannelId", &AgLog::getChannelId);
}

}  // namespace

// Calling this again does nothing, because runOnce remembers the key. The key must stay unique:
// another block using the same one would keep one of the two from running.
void registerChannelBindings() {
    reg::runOnce("Game_Logic.Channel", [] {
        bindDispatcher();
        bindStoreAdapters();
        bindCashiersAndCard();
        bindLoginAdapter();
        // The store adapters are also registered as component types under their script class
        // names. The adapters bound through singleton() are not in this list; singleInstance adds
        // its component by C++ type, without a name lookup.
        engine::registerComponentType<AgYp_gg>("AgYp_gg");
        engine::registerComponentType<AgYp_tobb>("AgYp_tobb");
        engine::registerComponentType<AgYp_is>("AgYp_is");
    });
}
