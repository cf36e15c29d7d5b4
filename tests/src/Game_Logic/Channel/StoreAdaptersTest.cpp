/*
 * Runs top-ups through the Google Play, SDK and App Store adapters: an order reply starts the
 * payment, the payment result leads to a finish request, and an accepted finish starts the credit
 * poll. Most tests enter this chain in the middle by calling a handler directly on an adapter that
 * ready() has given an order. The first two adapters come from AgYp::getInst() and depend on the
 * agent id, while the App Store one is added by hand to its own scene object with a fake store
 * kit. Each stage is checked by what the callback saw, what the hall received, what was recorded
 * and what the device side was told.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "Game_Logic/Channel/AgYp.h"
#include "Game_Logic/Channel/ag_gg/AgYp_gg.h"
#include "Game_Logic/Channel/ag_is/AgYp_is.h"
#include "Game_Logic/Channel/ag_is/AppStoreKit.h"
#include "Game_Logic/Channel/ag_tobb/AgYp_tobb.h"
#include "Game_Logic/Lobby/HttpMsg/Lb_HttpMsgId.h"
#include "ChannelFixture.h"
#include "support/LogCapture.h"

namespace channeltest {
namespace {

using engine::DeviceValue;
using Args = std::vector<DeviceValue>;

// What the store adapters start from: an accepted order C-1 for product 7 at 300.
class StoreTest : public ChannelTest {
protected:
    template <class T>
    T* ready(T* yp) {
        // Setting the order number directly lets a test begin at the payment result without asking
        // the hall for an order. True selects the hall poll, which needs no ask function, hence
        // the empty one.
        yp->addHandler(recorder());
        yp->setRefreshInfo(true, {});
        yp->spirit(7, 300);
        yp->centerOrderNo = "C-1";
        return yp;
    }
    // The one top-up event of a case, waited for at the hall. A case that sends a
    // finish request names its step: the finish reply brings an event of its own,
    // and when that one arrives depends on the loopback round trip.
    std::string onlyEvent(int32_t step = 0) {
        // Evaluated again on each use, since events keep arriving while the host steps. Step 0
        // takes events of any step.
        const auto found = [&] {
            std::vector<std::string> out;
            for (const std::string& d : eventDetails())
                if (step == 0 || stepOf(d) == step) out.push_back(d);
            return out;
        };
        // EXPECT and not ASSERT, because gtest's fatal assertions return without a value and so
        // cannot be used in a function that returns a string.
        EXPECT_TRUE(stepUntil([&] { return !found().empty(); }));
        // Half a second more gives a surplus event time to arrive, so that the size check below
        // can catch it.
        for (int i = 0; i < 5; ++i) host.step(0.1);
        const std::vector<std::string> d = found();
        EXPECT_EQ(d.size(), 1u);
        return d.empty() ? std::string() : d.back();
    }
    // The step of an event detail "code:step:ms[:more]".
    static int32_t stepOf(const std::string& detail) {
        // For "1-3:2:250" the colons are at 3 and 5, so the text between them is "2" and the step
        // is 2. A detail without a colon gives -1; one with a single colon is read to its end.
        const size_t from = detail.find(':');
        if (from == std::string::npos) return -1;
        const size_t to = detail.find(':', from + 1);
        return std::atoi(detail.substr(from + 1, to == std::string::npos ? std::string::npos : to - from - 1).c_str());
    }
    Args lastCall(const char* cls, const char* method) {
        const auto calls = side->callsTo(cls, method);
        // No call gives an empty list, so the comparison in the test fails with a readable
        // difference instead of reading past the end.
        return calls.empty() ? Args{} : calls.back().args;
    }
    static Args texts(std::initializer_list<const char*> t) {
        Args out;
        // Each value becomes text, because the payment calls pass even numbers as strings: product
        // 7 and amount 300 arrive as "7" and "300".
        for (const char* s : t) out.emplace_back(std::string(s));
        return out;
    }
};

TEST_F(StoreTest, AGooglePlayTopUpRunsFromOrderToCredit) {
    AgYp* yp = ready(AgYp::getInst());
    // Removes the C-1 set by ready(), so the order number checked below can only have come from
    // the hall's reply.
    yp->centerOrderNo.clear();
    peer.setReplyFor(Lb_HttpMsgId::FUZHI_ORDER_MSG,
                     R"({"ret":"0","cent_order":"C-1","o_id":"O-1","auth_code":"AUTH-SECRET"})");
    peer.setReplyFor(Lb_HttpMsgId::FUZHI_FINISH_MSG, R"({"ret":"0"})");
    peer.setReplyFor(Lb_HttpMsgId::REFRESH_MY, str(hallMoneyReply(1, 300, 0, 7, "C-1", 0)));
    LogCapture logs;
    yp->sendGetOIdReq(300, "cp-1", "", "");
    ASSERT_TRUE(stepUntil([&] { return !stages.empty(); }));
    EXPECT_EQ(stages.back(), (Stage{ORDER_INFO, true, ""}));
    // The arguments are product, amount, centre order and o_id; the last two come from the order
    // reply.
    EXPECT_EQ(lastCall(kSdk, "sky"), texts({"7", "300", "C-1", "O-1"}));
    EXPECT_EQ(lastCall(kAndroid, "SetCallBack"), texts({"AgYp", "onGgSpiritResult"}));

    // Fields are split at the bar: source, code 0 for paid, o_id, purchase data, signature and the
    // store's own order number. The last four reappear in the finish request.
    side->sendObjectMessage("AgYp", "onGgSpiritResult", R"(gp|0|O-1|{"orderId":"GPA.1","token":"tk"}|SIG+/==|GPA.1)");
    ASSERT_TRUE(stepUntil([&] { return stages.size() >= 3; }));
    EXPECT_EQ(stages, (std::vector<Stage>{{ORDER_INFO, true, ""}, {SK_OVER, true, ""}, {REFRESH_MY, true, ""}}));
    // An empty method name takes the result receiver away once the result has been handled.
    EXPECT_EQ(lastCall(kAndroid, "SetCallBack"), texts({"AgYp", ""}));
    EXPECT_EQ(lastCall(kSdk, "closeGoogleSpirit"), texts({"0", "", "", "", ""}));
    ASSERT_EQ(sentOf(40975).size(), 1u);
    // The purchase data is itself JSON and travels as a string, so its inner quotes are escaped.
    EXPECT_EQ(sentOf(40975)[0].body,
              R"({"user_id":1001,"agent_id":10001,"version":125,"p_id":7,"finish_type":1,"o_id":"O-1",)"
              R"("pinfo":"{\"orderId\":\"GPA.1\",\"token\":\"tk\"}","data_signature":"SIG+/==","third_order":"GPA.1"})");
    EXPECT_EQ(recorded(), AgYp::kRecOrderAccepted);
    ASSERT_TRUE(stepUntil([&] { return eventDetails().size() >= 4; }));
    std::vector<std::string> steps;
    for (const std::string& d : eventDetails()) steps.push_back(d.substr(0, 4));
    // The four events, one for each step from order to credit, may reach the hall in any order, so
    // they are sorted and compared without their times.
    std::sort(steps.begin(), steps.end());
    EXPECT_EQ(steps, (std::vector<std::string>{"0:1:", "0:2:", "0:3:", "0:4:"}));
    // Ids only in the log: never the purchase data, the signature or the auth code.
    EXPECT_EQ(logs.count("tk\""), 0);
    EXPECT_EQ(logs.count("SIG+/=="), 0);
    EXPECT_EQ(logs.count("AUTH-SECRET"), 0);
    EXPECT_EQ(logs.count("onGgSpiritResult strSpiritRt=gp|0|O-1|<"), 1);
    // Leftover purchases are asked for; they come back as results with code 1.
    EXPECT_FALSE(yp->checkHasFailedSpirit());
    EXPECT_EQ(lastCall(kSdk, "checkLobbyBuDan"), texts({"", "", "", "", ""}));
}

TEST_F(StoreTest, GooglePlayFailuresReportRecordAndLogTheirCode) {
    struct Case {
        std::string result;
        std::string info;
        std::string event;
        int32_t recorded;
    };
    auto* yp = ready(dynamic_cast<AgYp_gg*>(AgYp::getInst()));
    const std::string failed = "lobby.msgbox.spirit.failed";
    // The second field is the code and becomes the first part of the event; text that is no number
    // gives -1. Code 5 records 37 and the others 35, and only code 2 shows checkErrorMsg. Code 0
    // is no success by itself: with fields missing it fails as well.
    const std::vector<Case> cases = {
        {"gp|2", yp->checkErrorMsg, "2:2:250", 35},
        {"gp|5", failed, "5:2:250", 37},
        {"gp|3|x", failed, "3:2:250", 35},
        {"gp|0|O-1|data", failed, "0:2:250", 35},  // a paid result without its fields
        {"gp|oops", failed, "-1:2:250", 35},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.result);
        newCase();
        yp->onGgSpiritResult(c.result);
        EXPECT_EQ(stages, (std::vector<Stage>{{SK_OVER, false, c.info}}));
        EXPECT_EQ(onlyEvent(), c.event);
        EXPECT_EQ(recorded(), c.recorded);
        // A failed payment must not reach the hall as a finish request.
        EXPECT_TRUE(sentOf(40975).empty());
    }
}

TEST_F(StoreTest, AnUnfinishedGooglePlayPurchaseIsFinishedOnlyAfterThePlayerConfirms) {
    auto* yp = ready(dynamic_cast<AgYp_gg*>(AgYp::getInst()));
    // The quarter second that passes here is the 250 in the event detail checked below.
    quarterSecondPasses();
    // Code 1 marks a leftover purchase. It brings its own product 8 and order C-7, which replace
    // product 7 and order C-1 only after the player presses OK.
    yp->onGgSpiritResult("gp|1|8|C-7|DATA|SIG|GPA.7");
    ASSERT_EQ(box.shown.size(), 1u);
    EXPECT_EQ(box.shown[0].msg, "lobby.msgbox.spirit.unfinished");
    // Showing the box reports nothing yet; the stage and the finish request wait for the button.
    EXPECT_TRUE(stages.empty());
    box.pressOk();
    EXPECT_EQ(yp->m_iPId, 8);
    EXPECT_EQ(yp->centerOrderNo, "C-7");
    EXPECT_EQ(stages, (std::vector<Stage>{{SK_OVER, true, "8"}}));
    ASSERT_TRUE(settle(40975, 1));
    EXPECT_EQ(sentOf(40975)[0].body, R"({"user_id":1001,"agent_id":10001,"version":125,"p_id":8,"finish_type":1,)"
                                     R"("o_id":"C-7","pinfo":"DATA","data_signature":"SIG","third_order":"GPA.7"})");
    // The finish reply brings an event of its own, so the payment step is named to keep the two
    // apart.
    EXPECT_EQ(onlyEvent(AgYp::kStepPay), "1:2:250:进入:C-7");

    // A box that cannot show lifts the lock bar and closes the purchase on the store's side.
    peer.clear();
    box.fail = true;
    // Set to a known text so that the lifting of the bar can be seen.
    Bs_Lockbar::showEnterTip = "waiting";
    quarterSecondPasses();
    yp->onGgSpiritResult("gp|1|8|C-7|DATA|SIG|GPA.7");
    EXPECT_EQ(Bs_Lockbar::showEnterTip, "");
    EXPECT_EQ(lastCall(kSdk, "closeGoogleSpirit"), texts({"0", "", "", "", ""}));
    // Looks through all events instead of expecting exactly one, as others may arrive in the same
    // time.
    EXPECT_TRUE(stepUntil([&] {
        const auto d = eventDetails();
        return std::find(d.begin(), d.end(), "1:2:250:异常") != d.end();
    }));
}

TEST_F(StoreTest, TheSdkPaysOnlyWithReturnCodeOneAndPayResultThree) {
    // The adapter is chosen when it is created, so the id has to be in place before getInst()
    // runs.
    Bs_AgentConf::getInst()->m_iAgentID = 10003;
    auto* yp = ready(dynamic_cast<AgYp_tobb*>(AgYp::getInst()));
    ASSERT_NE(yp, nullptr);
    yp->handleGetOIdRes(answered(), R"({"ret":"0","cent_order":"C-1","auth_code":"AC-1"})");
    EXPECT_EQ(lastCall(kSdk, "sky"), texts({"0", "0", "AC-1", "no"}));
    EXPECT_EQ(lastCall(kAndroid, "SetCallBack"), texts({"AgYp", "onTobbSpiritResult"}));
    EXPECT_EQ(stages, (std::vector<Stage>{{ORDER_INFO, true, ""}}));
    // Waits until the order event has arrived; otherwise it could turn up among the events of the
    // first case below.
    ASSERT_TRUE(settle(40977, 1));  // the accepted order's event

    struct Case {
        std::string result;
        std::string event;
        int32_t recorded;  // 0: nothing recorded
    };
    // The event code joins returnCode and payResult, so "1" and "2" give "1-2", and unreadable
    // JSON leaves both empty, which gives "-". Only "1-3" counts as paid. A result with code 1
    // never gets as far as the JSON and is reported as 2.
    const std::vector<Case> cases = {
        {"sdk|1", "2:2:250", 37},
        {R"(sdk|0|{"returnCode":"1","payResult":"2"})", "1-2:2:250", 35},
        {"sdk|0|not json", "-:2:250", 35},
        {R"(sdk|0|{"returnCode":"1","payResult":"3","paymentType":"atm"})", "1-3:2:250", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.result);
        newCase();
        yp->onTobbSpiritResult(c.result);
        const std::vector<Stage> reported = stages;  // before the finish reply can add one
        EXPECT_EQ(onlyEvent(AgYp::kStepPay), c.event);
        EXPECT_EQ(recorded(), c.recorded);
        // A recorded value of 0 doubles as the mark of the paid case, the only one that sends a
        // finish request.
        if (c.recorded) {
            EXPECT_EQ(reported, (std::vector<Stage>{{SK_OVER, false, "lobby.msgbox.spirit.failed"}}));
            EXPECT_TRUE(sentOf(40975).empty());
        } else {
            EXPECT_TRUE(reported.empty());
            ASSERT_TRUE(settle(40975, 1));
            // This SDK delivers no receipt or signature: the order number C-1 fills both o_id and
            // pinfo, data_signature is left out, and third_order carries the payment type.
            EXPECT_EQ(sentOf(40975)[0].body, R"({"user_id":1001,"agent_id":10001,"version":125,"p_id":7,)"
                                             R"("finish_type":1,"o_id":"C-1","pinfo":"C-1","third_order":"atm"})");
        }
    }
}

TEST_F(StoreTest, APaymentTheAndroidSideCannotStartFailsTheOrderAndClearsTheReceiver) {
    // Stays in force for both agents, so either adapter meets the same exception when it starts
    // the payment.
    side->failWith(kSdk, "sky", "java.lang.IllegalStateException");
    for (int32_t agent : {10001, 10003}) {
        SCOPED_TRACE(agent);
        Bs_AgentConf::getInst()->m_iAgentID = agent;
        AgYp* yp = ready(AgYp::getInst());
        stages.clear();
        LogCapture logs;
        yp->handleGetOIdRes(answered(), R"({"ret":"0","cent_order":"C-1","o_id":"O-1","auth_code":"AC-1"})");
        // The hall accepted the order, yet the stage reports failure: ORDER_INFO succeeds only
        // once the payment has been started.
        EXPECT_EQ(stages, (std::vector<Stage>{{ORDER_INFO, false, "lobby.msgbox.spirit.failed"}}));
        EXPECT_EQ(lastCall(kAndroid, "SetCallBack"), texts({"AgYp", ""}));
        EXPECT_EQ(logs.count(engine::log::Level::Error, "payment not started: java.lang.IllegalStateException"), 1);
        // The instance outlives the round unless destroyed, and the second agent would then be
        // tested on the first one's adapter.
        engine::destroyNow(yp->sceneObject());
    }
}

TEST_F(StoreTest, FinishRepliesEndTheTopUpOrStartThePoll) {
    struct Case {
        std::optional<std::string> reply;  // none: the request failed
        Stage stage;
        std::string event;
        int32_t recorded;
        bool polls;
    };
    // A failed request and an unreadable body are treated alike, as network errors with code 100
    // and nothing recorded. A refusal records 38 and shows the hall's message, or a default text
    // if there is none. The ret value may be text or a number, as "4" and 9 show.
    const std::vector<Case> cases = {
        {std::nullopt, {SK_OVER, false, "lobby.msgbox.net.error"}, "100:3:250", 0, false},
        {"garbage", {SK_OVER, false, "lobby.msgbox.net.error"}, "100:3:250", 0, false},
        {R"({"ret":"0"})", {SK_OVER, true, ""}, "0:3:250", 0, true},
        {R"({"ret":"4","message":"order closed"})", {SK_OVER, false, "order closed"}, "4:3:250", 38, false},
        {R"({"ret":9})", {SK_OVER, false, "lobby.msgbox.spirit.finish.error"}, "9:3:250", 38, false},
    };
    Bs_AgentConf::getInst()->m_iAgentID = 10003;
    auto* yp = ready(AgYp::getInst());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.event);
        newCase();
        // Stops a poll left by an earlier case, so the isInvoking check speaks for this reply
        // alone.
        yp->cancelInvoke();
        yp->handleFuzhiFinishRes(c.reply ? answered() : failedRequest(), c.reply);
        EXPECT_EQ(stages, (std::vector<Stage>{c.stage}));
        EXPECT_EQ(onlyEvent(), c.event);
        EXPECT_EQ(recorded(), c.recorded);
        // onlyEvent() has moved the clock on by at least half a second, but the first ask is due
        // after 2 s, so a started poll is still running here.
        EXPECT_EQ(yp->isInvoking("timerRefreshVacMy"), c.polls);
    }
    // The poll waits for the scripts' yes.
    answer = false;
    stages.clear();
    yp->cancelInvoke();
    yp->handleFuzhiFinishRes(answered(), R"({"ret":"0"})");
    // The stage is still reported once; the callback's false only keeps the poll from starting.
    EXPECT_EQ(stages.size(), 1u);
    EXPECT_FALSE(yp->isInvoking("timerRefreshVacMy"));
}

// ---- App Store ----

struct FakeStore : IAppStoreKit {
    // The fake only notes what it is asked for and never answers. Store results are fed in by the
    // tests through onAppStoreResult.
    struct Purchase {
        int32_t amount;
        std::string id, extra;
    };
    std::vector<Purchase> purchases;
    std::vector<std::string> closed, checked;
    void AppStoreCg(int32_t iMy, const std::string& id, const std::string& extra) override {
        purchases.push_back({iMy, id, extra});
    }
    void CloseSpiritment(const std::string& id) override { closed.push_back(id); }
    void CheckFailedSpirit(const std::string& userId) override { checked.push_back(userId); }
    std::string GetAppleIDFV() override { return "IDFV"; }
};

// Adds the App Store adapter and its fake kit to the order that ready() sets up. The adapter lives
// on a scene object named AppStore, which is also the name that results from the device side are
// addressed to.
class AppStoreTest : public StoreTest {
protected:
    AppStoreTest() {
        // The store member has a default initializer, so it already exists when the constructor
        // body runs and can be installed before the adapter is added.
        setAppStoreKit(store);
        is = ready(engine::SceneObject::create("AppStore")->add<AgYp_is>());
    }
    // The installed kit is global and would otherwise stay in place for the tests that follow.
    ~AppStoreTest() override { setAppStoreKit(nullptr); }
    static std::string earlier(const std::string& user, const std::string& order = "C-5") {
        // Builds a result with code 5, an earlier order that was never finished. The user id
        // inside decides whose order it is; spirit_my is text while spirit_id is a number, and the
        // adapter has to read both.
        return R"(5|{"user_id":")" + user + R"(","o_id":")" + order +
               R"(","spirit_my":"3000","spirit_id":9,"data":"RECEIPT","trans_id":"T-5"})";
    }
    std::shared_ptr<FakeStore> store = std::make_shared<FakeStore>();
    AgYp_is* is = nullptr;
};

TEST_F(AppStoreTest, TheStoreGetsTheCappedAmountAndTheOrderOfTheUser) {
    // One amount above the cap and one exactly at it: 2147000000 is cut to 2100000000, and
    // 2100000000 passes unchanged.
    for (int32_t amount : {2147000000, 2100000000}) {
        is->spirit(7, amount);
        is->handleGetOIdRes(answered(), R"({"ret":"0","cent_order":"C-1","o_id":"O-1"})");
    }
    ASSERT_EQ(store->purchases.size(), 2u);
    EXPECT_EQ(store->purchases[0].amount, 2100000000);
    EXPECT_EQ(store->purchases[1].amount, 2100000000);
    EXPECT_EQ(store->purchases[0].id, "O-1");
    // The extra text joins user, product and centre order with underscores: 1001, 7 and C-1.
    EXPECT_EQ(store->purchases[0].extra, "1001_7_C-1");
    EXPECT_EQ(lastCall(kAndroid, "SetCallBack"), texts({"AppStore", "onAppStoreResult"}));
    EXPECT_EQ(stages, (std::vector<Stage>{{ORDER_INFO, true, ""}, {ORDER_INFO, true, ""}}));
}

TEST_F(AppStoreTest, APaidPurchaseIsFinishedUnderTheDealingTip) {
    quarterSecondPasses();
    // The fields are code 0, the transaction id and the receipt; the last two become third_order
    // and pinfo of the finish request.
    is->onAppStoreResult("0|T-1|RECEIPT-DATA");
    ASSERT_TRUE(settle(40975, 1));
    // finish_type is 0 here, while the other two adapters send 1.
    EXPECT_EQ(sentOf(40975)[0].body, R"({"user_id":1001,"agent_id":10001,"version":125,"p_id":7,"finish_type":0,)"
                                     R"("o_id":"C-1","pinfo":"RECEIPT-DATA","third_order":"T-1"})");
    EXPECT_EQ(Bs_Lockbar::showEnterTip, "lobby.msgbox.spirit.dealing");
    EXPECT_TRUE(Bs_Lockbar::showTipMask);
    EXPECT_EQ(onlyEvent(AgYp::kStepPay), "0:2:250");
    // The stage of the finish reply has to arrive before the lists are cleared, or it would show
    // up in the second half, which expects none.
    ASSERT_TRUE(stepUntil([&] { return !stages.empty(); }));  // the finish reply (none here)

    // Without an order of this run a paid result waits for the leftover check.
    peer.clear();
    stages.clear();
    is->centerOrderNo.clear();
    is->onAppStoreResult("0|T-2|RECEIPT-DATA");
    // A second of steps gives a wrongly sent request time to reach the hall before its absence is
    // checked.
    for (int i = 0; i < 10; ++i) host.step(0.1);
    EXPECT_TRUE(sentOf(40975).empty());
    EXPECT_TRUE(stages.empty());
}

TEST_F(AppStoreTest, StoreFailuresRecordTheirValue) {
    struct Case {
        std::string result;
        std::string event;
        int32_t recorded;
    };
    // The raw result is added to the event as a last part, so "4|x" ends up as "4:2:250:4|x". Code
    // 2 records 37, the other two 35.
    for (const Case& c : {Case{"2|cancelled", "2:2:250:2|cancelled", 37}, Case{"4|x", "4:2:250:4|x", 35},
                          Case{"5|", "5:2:250:5|", 35}}) {
        SCOPED_TRACE(c.result);
        newCase();
        is->onAppStoreResult(c.result);
        EXPECT_EQ(stages, (std::vector<Stage>{{SK_OVER, false, "lobby.msgbox.spirit.failed"}}));
        EXPECT_EQ(onlyEvent(), c.event);
        EXPECT_EQ(recorded(), c.recorded);
    }
}

TEST_F(AppStoreTest, ResultsBeforeLoginWaitAndFlushInArrivalOrder) {
    // User id 0 stands for nobody being logged in; results are queued or dropped as long as it
    // holds.
    AppInfo::iUserId = 0;
    LogCapture logs;
    is->onAppStoreResult("3|declined");  // dropped
    is->onAppStoreResult("");            // dropped
    is->onAppStoreResult(earlier("2002", "C-OTHER"));
    is->onAppStoreResult("0|T-1|RECEIPT-DATA");
    is->onAppStoreResult(earlier("1001"));
    is->onAppStoreResult("x|T-9|RECEIPT-DATA");  // no number: counts as 0, queued
    // Six results came in. The decline and the empty one were dropped; the two earlier orders, the
    // paid one and the one without a number wait.
    EXPECT_EQ(is->m_pendingAppStoreResults.size(), 4u);
    EXPECT_EQ(logs.count("onAppStoreResult ignore before login: "), 2);
    EXPECT_EQ(logs.count("onAppStoreResult defer until login, queued=4"), 1);
    // Without a user the flush leaves the queue as it is, so a call that comes too early loses
    // nothing.
    is->FlushPendingAppStoreResults();  // nobody logged in yet
    EXPECT_EQ(is->m_pendingAppStoreResults.size(), 4u);

    AppInfo::iUserId = 1001;
    // Removes the order set by ready(), so the queued paid result meets no order of this run and
    // is left to the leftover check.
    is->centerOrderNo.clear();
    logs.clear();
    // This call first empties the queue and then asks the store for leftovers. False does not mean
    // there are none; they come back later as results.
    EXPECT_FALSE(is->checkHasFailedSpirit());
    EXPECT_TRUE(is->m_pendingAppStoreResults.empty());
    std::vector<std::string> order;
    for (const auto& l : logs.lines)
        if (l.text.rfind("FlushPendingAppStoreResults", 0) == 0) order.push_back(l.text);
    // Order texts are logged by length only. Both are built alike and differ in the order number
    // alone: C-OTHER is four characters longer than C-5, hence 102 against 98 bytes.
    EXPECT_EQ(order, (std::vector<std::string>{
                         "FlushPendingAppStoreResults: 5|<102 bytes>",
                         "FlushPendingAppStoreResults skip, user_id mismatch. cur=1001",
                         "FlushPendingAppStoreResults: 0|T-1|RECEIPT-DATA",
                         "FlushPendingAppStoreResults skip finish, wait CheckFailedSpirit",
                         "FlushPendingAppStoreResults: 5|<98 bytes>",
                         "FlushPendingAppStoreResults: x|T-9|RECEIPT-DATA",
                     }));
    // The own earlier order asks the player; the one of another user never shows.
    ASSERT_EQ(box.shown.size(), 1u);
    EXPECT_EQ(store->checked, std::vector<std::string>{"1001"});
    EXPECT_EQ(lastCall(kAndroid, "SetCallBack"), texts({"AppStore", "onAppStoreResult"}));

    box.pressOk();
    // Order, amount and product are taken from the order text only after OK; the amount "3000" is
    // turned into a number on the way.
    EXPECT_EQ(is->centerOrderNo, "C-5");
    EXPECT_EQ(is->m_iCgMy, 3000);
    EXPECT_EQ(is->m_iPId, 9);
    EXPECT_EQ(stages.back(), (Stage{SK_OVER, true, "9"}));
    ASSERT_TRUE(stepUntil([&] { return !sentOf(40975).empty(); }));
    EXPECT_EQ(sentOf(40975)[0].body, R"({"user_id":1001,"agent_id":10001,"version":125,"p_id":9,"finish_type":0,)"
                                     R"("o_id":"C-5","pinfo":"RECEIPT","third_order":"T-5"})");
}

TEST_F(AppStoreTest, AnotherUsersEarlierOrderIsNeverFinished) {
    LogCapture logs;
    is->onAppStoreResult(earlier("2002"));
    // A missing user id is treated like a foreign one, so both results write the mismatch line and
    // no box opens.
    is->onAppStoreResult(R"(5|{"o_id":"C-5"})");  // no user at all
    EXPECT_TRUE(box.shown.empty());
    EXPECT_EQ(logs.count("HandleAppStoreResult skip unfinished, user_id mismatch. cur=1001"), 2);
    // Broken order text: the lock bar lifts and the store's transaction is closed.
    Bs_Lockbar::showEnterTip = "waiting";
    is->onAppStoreResult("5|{broken");
    EXPECT_EQ(Bs_Lockbar::showEnterTip, "");
    // The text could not be read, so no transaction id is known and the close goes out with an
    // empty one.
    EXPECT_EQ(store->closed, std::vector<std::string>{""});
    for (int i = 0; i < 10; ++i) host.step(0.1);
    EXPECT_TRUE(sentOf(40975).empty());
}

TEST_F(AppStoreTest, TheStoreTransactionClosesWhenTheFinishIsAcceptedOrAnsweredTwo) {
    struct Case {
        std::string reply;
        std::vector<std::string> closed;
        bool ok;
    };
    // Closing needs both a ret of 0 or 2 and a third_order in the reply. Ret 2 closes the
    // transaction although the stage reports failure, and ret 0 without the id succeeds but closes
    // nothing.
    for (const Case& c : {Case{R"({"ret":"0","third_order":"T-1"})", {"T-1"}, true},
                          Case{R"({"ret":"2","third_order":"T-1"})", {"T-1"}, false},
                          Case{R"({"ret":"3","third_order":"T-1"})", {}, false},
                          Case{R"({"ret":"0"})", {}, true}}) {
        SCOPED_TRACE(c.reply);
        store->closed.clear();
        stages.clear();
        is->handleFuzhiFinishRes(answered(), c.reply);
        EXPECT_EQ(store->closed, c.closed);
        ASSERT_EQ(stages.size(), 1u);
        EXPECT_EQ(stages[0].ok, c.ok);
    }
}

}  // namespace
}  // namespace channeltest
