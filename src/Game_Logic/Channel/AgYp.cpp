/*
 * Carries a purchase from order to credited money for whichever channel adapter is active. It
 * sends the order, takes the reply, reports the finished payment and then polls until the credit
 * arrives or the tries run out. Results go to one stored stage callback, which has to be set
 * beforehand, since finishAccepted starts the poll only if that callback returns true. The steps
 * share centerOrderNo, which refresh replies must match, m_iPId, which tags the logged events, and
 * the Bs_TimeChecker clock, which is restarted between steps.
 */
#include "Game_Logic/Channel/AgYp.h"

#include <cctype>
#include <exception>
#include <stdexcept>

#include "Game_Logic/Base/Bs_AgentConf.h"
#include "Game_Logic/Base/Bs_FBHelper.h"
#include "Game_Logic/Base/Bs_GlobalData.h"
#include "Game_Logic/Base/Bs_LuaManager.h"
#include "Game_Logic/Base/Bs_TimeChecker.h"
#include "Game_Logic/Base/Bs_Tools.h"
#include "Game_Logic/Base/HttpLogic/Bs_GlobalHttpLogic.h"
#include "Game_Logic/Base/LuaGameBase/Lua_LogicRunner.h"
#include "Game_Logic/Channel/ag_gg/AgYp_gg.h"
#include "Game_Logic/Channel/ag_tobb/AgYp_tobb.h"
#include "Game_Logic/Lobby/HttpMsg/Lb_HttpMsgId.h"
#include "Game_Logic/Lobby/HttpMsg/Lb_HttpMsgRecords.h"
#include "Game_Logic/Lobby/Lb_EventLog.h"
#include "Game_Logic/Lobby/Lb_GameEventInfo.h"
#include "Game_Logic/Lobby/Lb_HttpFacts.h"
#include "Game_Logic/Lobby/Lb_UserInfo.h"
#include "PexaBase5/AppInfo.h"
#include "PexaBase5/AppsFlyerKit.h"
#include "PexaBase5/CHttpRequest.h"
#include "PexaBase5/GameRecorders/GameRecorderAdapter.h"
#include "PexaBase5/LocalizationHelper.h"
#include "PexaBase5/LogManager.h"
#include "PexaBase5/PlatformApi/PlatformAPI.h"
#include "PexaBase5/StringUtils.h"
#include "PexaBase5/XConvert.h"
#include "engine/core/Numeric.h"

namespace {

LogManager& logs() { return *LogManager::getInst(); }

const Lb_UserInfo* userInfo() {
    Bs_GlobalData* data = Bs_GlobalData::current();
    return data ? data->userInfo.get() : nullptr;
}

// An empty but present text passes here and is turned down later by the JSON parser.
bool failed(const std::shared_ptr<CHttpRequest>& request, const std::optional<std::string>& content) {
    return !request || !request->GetError().empty() || !content;
}

// A reply handler that reaches the adapter only while it exists.
template <class T>
HttpMsgHandler bound(T* self, void (T::*handler)(const std::shared_ptr<CHttpRequest>&, const std::optional<std::string>&)) {
    return [ref = engine::Ref<T>(self), handler](const std::shared_ptr<CHttpRequest>& req,
                                                 const std::optional<std::string>& text) {
        if (T* p = ref.get()) (p->*handler)(req, text);
    };
}

// Takes an unsigned char because isalnum is undefined for negative char values.
bool isIdChar(unsigned char c) { return std::isalnum(c) || c == '.' || c == '_' || c == '-' || c == ':'; }

}  // namespace

// The first call builds the adapter, later calls return the same one. Agent 10001 gets AgYp_gg,
// 10003 and 10006 get AgYp_tobb, and other ids throw.
AgYp* AgYp::getInst() {
    if (AgYp* existing = g_pYpSdk.get()) return existing;
    registerChannelBindings();
    const int32_t agentId = Bs_AgentConf::getInst()->m_iAgentID;
    // Decided before any object is made, so a refused agent leaves nothing behind.
    if (agentId != 10001 && agentId != 10003 && agentId != 10006)
        throw std::runtime_error("invalid agent id=" + std::to_string(agentId));
    engine::SceneObject* obj = engine::SceneObject::create("AgYp");
    obj->keepAcrossScenes();
    AgYp* adapter = agentId == 10001 ? static_cast<AgYp*>(obj->add<AgYp_gg>()) : obj->add<AgYp_tobb>();
    // Stored before initSdk, so a getInst call made from inside it finds this adapter instead of
    // building a second.
    g_pYpSdk = adapter;
    adapter->initSdk();
    return adapter;
}

engine::SceneObject* AgYp::newAdapterObject(const char* objectName) {
    registerChannelBindings();
    return engine::SceneObject::create(objectName);
}

void AgYp::onDestroy() {
    // Another adapter object being destroyed must not clear the active one. Once cleared, the next
    // getInst builds a new adapter.
    if (g_pYpSdk.get() == this) g_pYpSdk = nullptr;
}

// ---- virtual operations ----

void AgYp::initSdk() { logs().Log("AgYp.initSdk"); }

int32_t AgYp::getYpAgId() { return 51; }

void AgYp::setCgCoin(int32_t i, int32_t, int32_t my, int32_t extra_my, int32_t) {
    // The sign is tested first, because a negative index cast to size_t would become a huge
    // number.
    if (i < 0 || size_t(i) >= kAddMyCount) {
        logs().LogError("setCgCoin: index " + std::to_string(i) + " outside 0.." + std::to_string(kAddMyCount - 1));
        return;
    }
    m_iAddMy[size_t(i)] = engine::wrapAdd32(my, extra_my);
}

// Starts a purchase with its id and amount, and zeroes the credited sums so that those of the
// previous purchase can't be read as this one's.
void AgYp::spirit(int32_t pId, int32_t r) {
    m_iPId = pId;
    m_iCgAmount = r;
    m_iCgMy = 0;
    m_iCgSilver = 0;
    m_iCgDiamond = 0;
}

std::string AgYp::GetProductName() { return "禮包"; }

std::string AgYp::GetProductInfo() { return PlatformAPI::getSelfPackageName(); }

std::string AgYp::GetPackageData() { return {}; }

void AgYp::handleGetOIdRes(const std::shared_ptr<CHttpRequest>&, const std::optional<std::string>&) {}

void AgYp::sendFuzhiFinishReq(int32_t, const std::string&, const std::string&) {}

void AgYp::handleFuzhiFinishRes(const std::shared_ptr<CHttpRequest>&, const std::optional<std::string>&) {}

bool AgYp::checkHasFailedSpirit() { return false; }

// ---- stage callback ----

void AgYp::addHandler(YpStageCallback callback) { m_pFunStageCallback = std::move(callback); }

// The argument is ignored: whichever callback is stored gets dropped.
void AgYp::dropHandler(const YpStageCallback&) { m_pFunStageCallback.reset(); }

// Passes on the callback's own answer. It is false when there is no callback or when it throws,
// and a callback that throws is also removed.
bool AgYp::callHandler(int32_t stage, bool bOk, const std::string& strInfo) {
    if (!m_pFunStageCallback) return false;
    const YpStageCallback callback = m_pFunStageCallback;  // it may replace itself
    try {
        return callback(stage, bOk, strInfo);
    } catch (const std::exception& e) {
        logs().LogError(std::string("AgYp.callHandler exception: ") + e.what());
        m_pFunStageCallback.reset();
        return false;
    }
}

// Chooses how the poll asks for the balance: by HTTP in the lobby, otherwise through the given
// function.
void AgYp::setRefreshInfo(bool bInLobby, YpRefreshMyReq refreshMyReq) {
    m_bInLobby = bInLobby;
    m_pSendRefreshMyReq = std::move(refreshMyReq);
}

// ---- order ----

std::string AgYp::buildOrderJson(int64_t ilAmount, const std::string& source, const std::string& cpParam,
                                 const std::string& packageData) {
    const Lb_HttpFacts& facts = Lb_HttpFacts::current();
    const Lb_UserInfo* user = userInfo();
    const std::string mac = facts.deviceId();
    engine::Json j;
    // Without user data the order still goes out, with id 0 and an empty name.
    j["user_id"] = user ? user->iUserId : 0;
    j["user_name"] = user ? user->sUserName : std::string();
    j["agent_id"] = facts.agentId();
    j["mac"] = mac;
    j["imsi"] = mac;
    j["os_name"] = facts.osName();
    j["version"] = facts.appVerNum();
    j["il_amount"] = ilAmount;
    j["il_type"] = getYpAgId();
    j["source"] = source;
    j["cpparam"] = cpParam;
    j["product_info"] = GetProductInfo();
    j["product_name"] = GetProductName();
    // The key is left out altogether when there is no package data, rather than sent empty.
    if (!packageData.empty()) j["package_data"] = packageData;
    return Lb_EventLog::toJsonText(j);
}

void AgYp::sendOrderJson(const std::string& json) {
    Bs_GlobalHttpLogic* http = Bs_GlobalHttpLogic::getInst();
    // The handler is in place before the request goes out, so the reply always finds it.
    http->addHandler(Lb_HttpMsgId::FUZHI_ORDER_MSG, bound(this, &AgYp::handleGetOIdRes));
    http->SendMsgJson(Lb_HttpMsgId::FUZHI_ORDER_MSG, json);
    // Starts the clock that acceptOrderReply reads as the duration of the order step.
    Bs_TimeChecker::reset();
}

void AgYp::sendGetOIdReq(int32_t iIlAmount, const std::string& szCpParam, const std::string&, const std::string&) {
    sendOrderJson(buildOrderJson(iIlAmount, m_szCgSource, szCpParam, GetPackageData()));
}

std::optional<engine::Json> AgYp::acceptOrderReply(const std::shared_ptr<CHttpRequest>& request,
                                                   const std::optional<std::string>& content) {
    // Read before any other work, so the logged time doesn't include handling the reply.
    const int64_t ms = Bs_TimeChecker::interval();
    // One reply settles the order whatever it says; the next order adds the handler again.
    Bs_GlobalHttpLogic::getInst()->dropHandler(Lb_HttpMsgId::FUZHI_ORDER_MSG);
    std::optional<engine::Json> reply =
        readReplyObject(request, content, ORDER_INFO, kStepOrder, ms, ".handleGetOIdRes: unreadable order reply");
    if (!reply) return std::nullopt;
    // jsonText turns the number 0 and the string "0" into the same text, so either form counts as
    // accepted.
    const std::string ret = jsonText(*reply, "ret");
    if (ret != "0") {
        record(kRecOrderRefused);
        logEvent(ret, kStepOrder, ms);
        const std::string message = jsonText(*reply, "message");
        callHandler(ORDER_INFO, false, message.empty() ? tip("lobby.msgbox.spirit.maintain") : message);
        logs().Log(typeName() + ".handleGetOIdRes: order refused, ret=" + ret);
        return std::nullopt;
    }
    takeAcceptedOrder(*reply);
    logEvent("0", kStepOrder, ms);
    // The order's duration is logged by now, so the clock can start again for the next step.
    Bs_TimeChecker::reset();
    record(kRecOrderAccepted);
    // The poll compares this number with the one in each refresh reply to find the credit for this
    // order.
    centerOrderNo = jsonText(*reply, "cent_order");
    // Ids only: the reply's auth code opens the payment.
    logs().Log(typeName() + ".handleGetOIdRes: cent_order=" + centerOrderNo);
    return reply;
}

std::optional<engine::Json> AgYp::readReplyObject(const std::shared_ptr<CHttpRequest>& request,
                                                  const std::optional<std::string>& content, int32_t stage,
                                                  int32_t step, int64_t ms, const char* unreadable) {
    // A failed request and an unreadable reply end alike, with a false stage report and code 100
    // in the log, but only the unreadable one writes an error line. Callers get nullopt and have
    // nothing more to report.
    if (!failed(request, content)) {
        auto parsed = engine::parseJson(*content);
        // Valid JSON that is an array or a bare value is refused too, since the callers look up
        // keys.
        if (parsed && parsed->is_object()) return std::move(*parsed);
        logs().LogError(typeName() + unreadable);
    }
    callHandler(stage, false, tip("lobby.msgbox.net.error"));
    logEvent("100", step, ms);
    return std::nullopt;
}

void AgYp::reportCashierOrder(const engine::Json& reply) {
    // Three fields joined by bars: with the default type 51, order A1 and code X9 the callback
    // gets "51|A1|X9".
    callHandler(ORDER_INFO, true,
                std::to_string(getYpAgId()) + "|" + centerOrderNo + "|" + jsonText(reply, "auth_code"));
}

// ---- finish ----

engine::Json AgYp::finishHead(int32_t finishType) const {
    const Lb_HttpFacts& facts = Lb_HttpFacts::current();
    engine::Json j;
    j["user_id"] = AppInfo::iUserId;
    j["agent_id"] = facts.agentId();
    j["version"] = facts.appVerNum();
    j["p_id"] = m_iPId;
    j["finish_type"] = finishType;
    return j;
}

void AgYp::sendFinishJson(const engine::Json& body) {
    Bs_GlobalHttpLogic* http = Bs_GlobalHttpLogic::getInst();
    http->addHandler(Lb_HttpMsgId::FUZHI_FINISH_MSG, bound(this, &AgYp::handleFuzhiFinishRes));
    http->SendMsgJson(Lb_HttpMsgId::FUZHI_FINISH_MSG, Lb_EventLog::toJsonText(body));
}

std::optional<AgYp::FinishReply> AgYp::readFinishReply(const std::shared_ptr<CHttpRequest>& request,
                                                       const std::optional<std::string>& strInfo) {
    Bs_GlobalHttpLogic::getInst()->dropHandler(Lb_HttpMsgId::FUZHI_FINISH_MSG);
    const int64_t ms = Bs_TimeChecker::interval();
    std::optional<engine::Json> body =
        readReplyObject(request, strInfo, SK_OVER, kStepFinish, ms, ".handleFuzhiFinishRes: unreadable finish reply");
    if (!body) return std::nullopt;
    FinishReply reply;
    reply.ret = jsonText(*body, "ret");
    reply.accepted = reply.ret == "0";
    reply.body = std::move(*body);
    logEvent(reply.ret, kStepFinish, ms);
    // Restarted only on acceptance, so the time logged by the poll counts from the accepted
    // finish.
    if (reply.accepted) Bs_TimeChecker::reset();
    return reply;
}

void AgYp::finishAccepted() {
    // The callback decides whether to wait for the credit. If it returns false, throws or is not
    // set, no poll starts.
    if (callHandler(SK_OVER, true, "")) startRefreshVacMy();
}

void AgYp::finishRefused(const FinishReply& reply) {
    const std::string message = jsonText(reply.body, "message");
    callHandler(SK_OVER, false, message.empty() ? tip("lobby.msgbox.spirit.finish.error") : message);
    record(kRecFinishRefused);
}

void AgYp::settleFinishReply(const std::shared_ptr<CHttpRequest>& request, const std::optional<std::string>& strInfo) {
    const std::optional<FinishReply> reply = readFinishReply(request, strInfo);
    // readReplyObject has already told the callback about the failure.
    if (!reply) return;
    if (reply->accepted)
        finishAccepted();
    else
        finishRefused(*reply);
}

void AgYp::logFinishRequest(const std::shared_ptr<CHttpRequest>& request) {
    logs().Log("handleFuzhiFinishRes:request=" +
               (request ? "#" + std::to_string(request->GetReqID()) + " type=" + std::to_string(request->GetMsgType())
                        : std::string("null")));
}

// ---- money poll ----

void AgYp::startRefreshVacMy() {
    // The count starts at 1 and grows after each request, so a total of 5 allows four: the count
    // goes 2, 3, 4, 5, and the fourth tick gives up right after sending.
    m_iRefreshMyCount = 1;
    Bs_GlobalHttpLogic::getInst()->addHandler(Lb_HttpMsgId::REFRESH_MY, bound(this, &AgYp::handleRefreshUserMy));
    cancelInvoke("timerRefreshVacMy");  // a second start restarts the poll, never runs two
    invokeRepeating("timerRefreshVacMy", kRefreshInterval, kRefreshInterval);
}

void AgYp::timerRefreshVacMy() {
    refreshUserMy();
    ++m_iRefreshMyCount;
    if (m_iRefreshMyCount < m_iTotalRefreshCount) return;
    logEvent("1", kStepPoll, Bs_TimeChecker::interval());
    // The poll is fully closed before the callback runs, so a new poll started from the callback
    // isn't cancelled here. A credit that arrives later is still stored by takeCredit, but with
    // the count at 0 it isn't reported.
    m_iRefreshMyCount = 0;
    cancelInvoke("timerRefreshVacMy");
    callHandler(REFRESH_MY, false, tip("lobby.msgbox.spirit.order.delay"));
}

void AgYp::refreshUserMy() {
    if (!m_bInLobby) {
        if (m_pSendRefreshMyReq) {
            try {
                // A throwing request function is only logged, so the timer still counts this try
                // and the poll comes to its end.
                m_pSendRefreshMyReq();
            } catch (const std::exception& e) {
                logs().LogError(std::string("refreshUserMy: ") + e.what());
            }
        }
        return;
    }
    const Lb_UserInfo* user = userInfo();
    engine::Json j;
    j["user_id"] = user ? user->iUserId : 0;
    j["user_token"] = user ? user->sUserToken : std::string();
    j["version"] = Lb_HttpFacts::current().appVerNum();
    j["centOrderNo"] = centerOrderNo;
    Bs_GlobalHttpLogic::getInst()->SendMsgJson(Lb_HttpMsgId::REFRESH_MY, Lb_EventLog::toJsonText(j));
}

void AgYp::handleRefreshUserMy(const std::shared_ptr<CHttpRequest>& request, const std::optional<std::string>&) {
    const NetBytes bytes = request && request->GetError().empty() ? request->GetResBytes() : NetBytes();
    if (bytes.empty()) {
        logs().Log("handleRefreshUserMy: null");
        // This and the other early returns leave handler and timer alone, so the next tick simply
        // asks again.
        return;
    }
    auto res = XConvert::ToObject<Lb_RefreshMyRes>(bytes);
    if (!res) {
        logs().LogError("handleRefreshUserMy: unreadable reply: " + res.error());
        return;
    }
    // The reply's order number is trimmed before the comparison. A reply for an earlier order is
    // passed over and can't be credited to the current one.
    if (res->iResult != 1 || StringUtils::Trim(res->orderNo.text()) != centerOrderNo) {
        logs().Log("handleRefreshUserMy: iResult=" + std::to_string(res->iResult) + " pId=" + std::to_string(m_iPId) +
                   " resPId=" + std::to_string(res->pId));
        return;
    }
    // Dropped only on a match, because several requests may go out before the credit shows up.
    Bs_GlobalHttpLogic::getInst()->dropHandler(Lb_HttpMsgId::REFRESH_MY);
    takeCredit(res->iFuzhiMy, res->iFuzhiTicket, res->iDifSilver, res->pId);
}

void AgYp::handleRefreshMyRes(int32_t, const std::vector<uint8_t>& pMsg) {
    auto res = XConvert::ToObject<GameRefreshMyRes>(pMsg);
    if (!res) {
        logs().LogError("handleRefreshMyRes  RefreshMyResDef is NULL");
        return;
    }
    // In this record 0 is the good result, while handleRefreshUserMy expects 1.
    if (res->iResult != 0 || StringUtils::Trim(res->orderNo.text()) != centerOrderNo) {
        logs().Log("handleRefreshMyRes: iResult=" + std::to_string(res->iResult) + " pId=" + std::to_string(m_iPId) +
                   " resPId=" + std::to_string(res->iPId));
        return;
    }
    takeCredit(res->iDifMy, res->iDifDiamond, res->iDifSilver, res->iPId);
}

void AgYp::takeCredit(int64_t my, int64_t diamond, int64_t silver, int32_t pId) {
    // Logged before m_iPId is replaced below, so the event carries the id held during the
    // purchase.
    logEvent("0", kStepPoll, Bs_TimeChecker::interval());
    m_iCgMy = my;
    m_iCgDiamond = diamond;
    m_iCgSilver = silver;
    m_iPId = pId;
    cancelInvoke("timerRefreshVacMy");
    // Noted before the count is cleared. Clearing comes ahead of the callback, which may start a
    // new poll of its own.
    const bool polling = m_iRefreshMyCount >= 1;
    m_iRefreshMyCount = 0;  // the poll is over: a second credit reports nothing
    if (polling) callHandler(REFRESH_MY, true, "");
}

engine::lua::LuaHost* AgYp::getLuaSvr() {
    if (AppInfo::iGameId > 0) {
        // Inside a game the runner's Lua host is used; without a runner, or outside a game, the
        // manager's.
        if (Lua_LogicRunner* runner = Lua_LogicRunner::getInst()) return runner->getLuaSvr();
    }
    return Bs_LuaManager::getLuaSvr();
}

// ---- attribution by amount ----

std::optional<std::string> AgYp::getKeyByAmount(int64_t iAmount) const {
    if (g_iAmount.empty() || g_strKey.empty()) return std::nullopt;
    // The two lists are matched by index and the first equal amount decides. With amounts 100,
    // 300, 500 and keys a, b, the amount 300 gives b, while 500 has no key and 200 isn't listed,
    // so both give nothing.
    for (size_t i = 0; i < g_iAmount.size(); ++i) {
        if (g_iAmount[i] != iAmount) continue;
        if (i < g_strKey.size()) return g_strKey[i];
        return std::nullopt;
    }
    return std::nullopt;
}

void AgYp::checkSendEvent() {
    const std::optional<std::string> key = getKeyByAmount(m_iCgAmount);
    if (!key || g_strValue.empty()) return;
    logs().Log("checkSendEvent strKey:" + *key + " g_strValue:" + g_strValue + " m_iCgAmount:" +
               std::to_string(m_iCgAmount));
    Bs_Tools::appsFlyerEvent(*key, g_strValue);
}

// Sends the whole set of purchase reports on each call, using the amount from spirit and the
// current order number. No record is kept of orders already reported, so it belongs in one place
// per paid order.
void AgYp::reportPurchase() {
    const std::string amount = std::to_string(m_iCgAmount);
    engine::Json values;
    values["user_id"] = std::to_string(AppInfo::iUserId);
    values["mac"] = PlatformAPI::GetMacAddress();
    values["recharge_id"] = centerOrderNo;
    values["amount"] = Bs_Tools::getHexString(amount);
    values["currency"] = "TWD";
    Bs_Tools::appsFlyerEvent("game_recharge", engine::dumpJson(values));
    Lb_GameEventInfo::sendGameEventInfo("game_recharge", centerOrderNo, double(m_iCgAmount));
    Bs_FBHelper::LogPs(float(m_iCgAmount), "TWD", values);
    appsFlyerKit().sendEvent("af_purchase", {{"af_currency", "TWD"}, {"af_revenue", amount}, {"af_quantity", "1"}});
    checkSendEvent();
}

// ---- shared pieces ----

void AgYp::logEvent(const std::string& code, int32_t step, int64_t ms, const std::string& tail) {
    // Code "0", step 2 and 350 ms make "0:2:350". The tail is appended as it is, so it has to
    // bring its own separator.
    Lb_EventLog::sendEventLog(m_iPId, kEventType, code + ":" + std::to_string(step) + ":" + std::to_string(ms) + tail);
}

void AgYp::record(int32_t value) {
    if (Utilities::GameRecorder* recorder = Utilities::GameRecorderAdapter::getRecorder())
        recorder->recordByUserId(Utilities::STATE_FIELD0, value);
}

std::string AgYp::userNickName() {
    const Lb_UserInfo* user = userInfo();
    return user ? user->sNickName : std::string();
}

std::string AgYp::tip(const char* key) { return LocalizationHelper::GetTip(key); }

void AgYp::setPlatformCallback(const std::string& method) {
    try {
        PlatformAPI::SetCallBack(name(), method);
    } catch (const std::exception& e) {
        logs().LogError(typeName() + ": SetCallBack failed: " + e.what());
    }
}

void AgYp::startPlatformPayment(const std::string& resultMethod, const std::function<void()>& start) {
    // Set before the start, since the payment may deliver its result at once. A failure to set it
    // is only logged, and the payment is still tried.
    setPlatformCallback(resultMethod);
    try {
        start();
    } catch (const std::exception& e) {
        // The payment never started: nothing will call back.
        logs().LogError(typeName() + ": payment not started: " + e.what());
        setPlatformCallback("");
        callHandler(ORDER_INFO, false, tip("lobby.msgbox.spirit.failed"));
        // Returns here so that the callback doesn't get a success report after the failure.
        return;
    }
    // True means that the payment was started, not that it was paid; the outcome comes later
    // through resultMethod.
    callHandler(ORDER_INFO, true, "");
}

std::string AgYp::jsonText(const engine::Json& obj, const char* key) {
    if (!obj.is_object()) return {};
    auto it = obj.find(key);
    if (it == obj.end()) return {};
    if (it->is_string()) return it->get<std::string>();
    // Numbers come back as their JSON text, while booleans, null, arrays and objects give an empty
    // string, the same as a missing key.
    if (it->is_number()) return it->dump();
    return {};
}

std::optional<int64_t> AgYp::jsonNumber(const engine::Json& obj, const char* key) {
    if (!obj.is_object()) return std::nullopt;
    auto it = obj.find(key);
    if (it == obj.end()) return std::nullopt;
    // A number with a fraction part, even 3.0, is not an integer to the parser and gives nothing.
    if (it->is_number_integer()) return it->get<int64_t>();
    if (it->is_string()) {
        try {
            size_t used = 0;
            const std::string s = it->get<std::string>();
            const int64_t v = std::stoll(s, &used);
            // The whole string has to be used up: "12" gives 12, "12a" gives nothing. stoll throws
            // on text that isn't a number or doesn't fit, and that ends as nothing too.
            if (used == s.size()) return v;
        } catch (const std::exception&) {
        }
    }
    return std::nullopt;
}

// Makes a payment result fit for the log by keeping only fields that look like ids. "ok|hello
// world" becomes "ok|<11 bytes>", because of the space in the second field.
std::string AgYp::idsOnly(const std::string& result) {
    constexpr size_t kMaxIdLength = 64;
    std::string out;
    const std::vector<std::string> fields = Bs_Tools::splitText(result, '|');
    for (size_t i = 0; i < fields.size(); ++i) {
        const std::string& f = fields[i];
        // An empty field passes and stays empty, so the fields keep their positions.
        bool id = f.size() <= kMaxIdLength;
        for (unsigned char c : f) id = id && isIdChar(c);
        if (i) out += '|';
        out += id ? f : "<" + std::to_string(f.size()) + " bytes>";
    }
    return out;
}

// Gives -1 for a missing or unreadable field, so a caller can't tell these from a field that
// really holds -1.
int32_t AgYp::fieldCode(const std::vector<std::string>& fields, size_t i) {
    if (i >= fields.size()) return -1;
    try {
        return Bs_Tools::parseInt(fields[i]);
    } catch (const std::exception&) {
        return -1;
    }
}
