#pragma once
// The top-up dispatcher and the base of every channel adapter: one order at a
// time. It sends the order (40968), lets the adapter hand it to its channel,
// polls the player's money (40965) after the payment until the order shows
// credited, and reports each stage to the one stage callback of the scripts.
// Every step also goes out as a user event of type 100 ("code:step:ms").
//
// Scene component: the poll is a repeating delayed call by name. Main thread
// only.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/lua/Callback.h"
#include "engine/text/Json.h"

class CHttpRequest;
namespace engine::lua {
class LuaHost;
}

enum FUZHI_STAGE : int32_t {
    FUCK_INFO = 0,   // never reported by the native code
    ORDER_INFO = 1,  // the order request was answered (or failed)
    SK_OVER = 2,     // the channel's payment and the finish request are over (or failed)
    REFRESH_MY = 3,  // the money poll saw the order credited, or gave up
};

// (stage, bOk, strInfo) -> whether the scripts want the top-up to go on.
using YpStageCallback = engine::Callback<bool(int32_t, bool, std::string)>;
using YpRefreshMyReq = engine::Callback<void()>;

class AgYp : public engine::Component {
public:
    // Steps of the top-up event log.
    static constexpr int32_t kEventType = 100;
    static constexpr int32_t kStepOrder = 1;
    static constexpr int32_t kStepPay = 2;
    static constexpr int32_t kStepFinish = 3;
    static constexpr int32_t kStepPoll = 4;
    // Values of the game-progress recorder (state 0).
    static constexpr int32_t kRecOrderAccepted = 25;
    static constexpr int32_t kRecOrderRefused = 20;
    static constexpr int32_t kRecPayFailed = 35;
    static constexpr int32_t kRecPayFailedOther = 37;
    static constexpr int32_t kRecFinishRefused = 38;
    static constexpr float kRefreshInterval = 2.0f;
    static constexpr size_t kAddMyCount = 10;

    int32_t m_iPId = 0;
    int64_t m_iCgAmount = 0;
    int64_t m_iCgMy = 0;
    int64_t m_iCgSilver = 0;
    int64_t m_iCgDiamond = 0;
    int32_t m_iRefreshMyCount = 0;
    YpStageCallback m_pFunStageCallback;
    static inline engine::Ref<AgYp> g_pYpSdk;
    std::string m_szCgSource = "app";
    static constexpr int32_t m_iTotalRefreshCount = 20;
    std::array<int32_t, kAddMyCount> m_iAddMy{};
    bool m_bInLobby = false;
    YpRefreshMyReq m_pSendRefreshMyReq;
    std::string centerOrderNo;
    // The attribution table: empty means unset.
    std::vector<int32_t> g_iAmount;
    std::vector<std::string> g_strKey;
    std::string g_strValue;

    // The main adapter, chosen by the agent id on first use (on the persistent
    // object "AgYp"). An agent without an adapter throws "invalid agent id=N".
    static AgYp* getInst();

    // ---- virtual operations, in slot order ----
    virtual void initSdk();
    virtual int32_t getYpAgId();
    virtual void setCgCoin(int32_t i, int32_t r, int32_t my, int32_t extra_my, int32_t extra_ticket);
    virtual void spirit(int32_t pId, int32_t r);
    virtual std::string GetProductName();
    virtual std::string GetProductInfo();
    virtual std::string GetPackageData();
    virtual void handleGetOIdRes(const std::shared_ptr<CHttpRequest>& request, const std::optional<std::string>& content);
    virtual void sendFuzhiFinishReq(int32_t iR, const std::string& strOId, const std::string& thirdSpiritId);
    virtual void handleFuzhiFinishRes(const std::shared_ptr<CHttpRequest>& request, const std::optional<std::string>& strInfo);
    virtual bool checkHasFailedSpirit();

    // ---- the dispatcher ----
    void addHandler(YpStageCallback callback);
    void dropHandler(const YpStageCallback& callback);
    // The callback's answer; false without one, or when it throws (it is then dropped).
    bool callHandler(int32_t stage, bool bOk, const std::string& strInfo);
    void setRefreshInfo(bool bInLobby, YpRefreshMyReq refreshMyReq);
    // szProductInfo and reserved are not used.
    void sendGetOIdReq(int32_t iIlAmount, const std::string& szCpParam, const std::string& szProductInfo,
                       const std::string& reserved);
    void startRefreshVacMy();
    void timerRefreshVacMy();
    void refreshUserMy();
    void handleRefreshUserMy(const std::shared_ptr<CHttpRequest>& request, const std::optional<std::string>& content);
    // The running game's money reply (the record behind its 8-byte head).
    void handleRefreshMyRes(int32_t iMsgType, const std::vector<uint8_t>& pMsg);
    int64_t getCgMy() const { return m_iCgMy; }
    int64_t getPId() const { return m_iPId; }
    int64_t getCgSilver() const { return m_iCgSilver; }
    int64_t getCgTicket() const { return m_iCgDiamond; }
    static engine::lua::LuaHost* getLuaSvr();
    std::optional<std::string> getKeyByAmount(int64_t iAmount) const;
    void checkSendEvent();

    void onDestroy() override;

protected:
    // The order body; "package_data" only when not empty.
    std::string buildOrderJson(int64_t ilAmount, const std::string& source, const std::string& cpParam,
                               const std::string& packageData);
    // Registers this adapter's order reply handler, sends, resets the stopwatch.
    void sendOrderJson(const std::string& json);
    // What every order reply does first: the stopwatch read, the handler
    // dropped, failures reported and recorded. The accepted reply (event,
    // recorder and centerOrderNo done), or none when the top-up ended here.
    std::optional<engine::Json> acceptOrderReply(const std::shared_ptr<CHttpRequest>& request,
                                                 const std::optional<std::string>& content);
    // A reply as a JSON object. A failed request or a text that is no object
    // (logged with `unreadable` behind the type name) is reported at `stage` as
    // a network error and logged as code 100 at `step`: none then.
    std::optional<engine::Json> readReplyObject(const std::shared_ptr<CHttpRequest>& request,
                                                const std::optional<std::string>& content, int32_t stage, int32_t step,
                                                int64_t ms, const char* unreadable);
    // Called with an accepted reply before its event is logged.
    virtual void takeAcceptedOrder(const engine::Json& /*reply*/) {}
    // A cashier's accepted order: "agid|centerOrderNo|auth_code" to the scripts.
    void reportCashierOrder(const engine::Json& reply);

    // "user_id", "agent_id", "version", "p_id", "finish_type": the head of every finish body.
    engine::Json finishHead(int32_t finishType) const;
    void sendFinishJson(const engine::Json& body);
    struct FinishReply {
        bool accepted = false;
        std::string ret;
        engine::Json body;
    };
    // The finish reply read and its event logged (the stopwatch reset when
    // accepted); none when it failed (reported). The adapter closes the
    // store's side, then calls finishAccepted or finishRefused.
    std::optional<FinishReply> readFinishReply(const std::shared_ptr<CHttpRequest>& request,
                                               const std::optional<std::string>& strInfo);
    void finishAccepted();
    void finishRefused(const FinishReply& reply);
    // A finish reply of a channel with nothing to close on its side.
    void settleFinishReply(const std::shared_ptr<CHttpRequest>& request, const std::optional<std::string>& strInfo);
    // "handleFuzhiFinishRes:request=" and the request's id and type (never its text).
    static void logFinishRequest(const std::shared_ptr<CHttpRequest>& request);

    // A money reply that shows this order credited: its values taken, the poll
    // stopped, and REFRESH_MY reported when a poll was running.
    void takeCredit(int64_t my, int64_t diamond, int64_t silver, int32_t pId);
    // "code:step:ms" and a tail, as user event 100 at m_iPId.
    void logEvent(const std::string& code, int32_t step, int64_t ms, const std::string& tail = {});
    static void record(int32_t value);
    // The logged-in user's nickname, the source of the cashier orders.
    static std::string userNickName();
    static std::string tip(const char* key);
    // Attribution, marketing and social reports of a paid order.
    void reportPurchase();
    // This object's result method as the platform's receiver ("" clears it).
    void setPlatformCallback(const std::string& method);

    // Hands the accepted order to the platform's payment (`start`), whose result
    // comes back to resultMethod; ORDER_INFO reports it started, or failed
    // when `start` threw.
    void startPlatformPayment(const std::string& resultMethod, const std::function<void()>& start);

    // A member as text: a string as it is, a number in decimal, else "".
    static std::string jsonText(const engine::Json& obj, const char* key);
    // A member as a number (or a text of digits); none otherwise.
    static std::optional<int64_t> jsonNumber(const engine::Json& obj, const char* key);
    // A platform result for log lines: fields that look like ids kept, the
    // others (purchase data, signatures, tokens) replaced by their length.
    static std::string idsOnly(const std::string& result);
    // Field i as a decimal code; -1 when missing or not a number.
    static int32_t fieldCode(const std::vector<std::string>& fields, size_t i);

    // The singleton of a cashier or card adapter on its own (not persistent)
    // object; made again after a scene switch destroyed it.
    template <class T>
    static T* singleInstance(engine::Ref<T>& self, const char* objectName);
    static engine::SceneObject* newAdapterObject(const char* objectName);
};

template <class T>
T* AgYp::singleInstance(engine::Ref<T>& self, const char* objectName) {
    if (T* existing = self.get()) return existing;
    self = newAdapterObject(objectName)->template add<T>();
    return self.get();
}

// Registers the top-up classes' script surface (once per process).
void registerChannelBindings();
