/*
 * Drives the AgYp base through the fixture: AgYp::getInst() builds the adapter that fits the
 * current agent id, recorder() becomes its callback, and the test steps the host or hands replies
 * straight to the handlers. Results are read from the recorded stages, the device calls, the
 * requests that reached the hall and the log. The callback returns the shared flag `answer`, so a
 * test sets it before the call whose result it checks. The agent id has to be set before getInst()
 * creates the adapter, because an existing instance is simply returned.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "Game_Logic/Channel/AgYp.h"
#include "Game_Logic/Channel/ag_gg/AgYp_gg.h"
#include "Game_Logic/Channel/ag_is/AgYp_is.h"
#include "Game_Logic/Channel/ag_is/AppStoreKit.h"
#include "Game_Logic/Channel/ag_tobb/AgYp_tobb.h"
#include "Game_Logic/Lobby/HttpMsg/Lb_HttpMsgId.h"
#include "ChannelFixture.h"
#include "engine/core/Scenes.h"
#include "engine/core/Time.h"
#include "support/LogCapture.h"

namespace channeltest {
namespace {

using DispatcherTest = ChannelTest;

TEST_F(DispatcherTest, TheMainAdapterFollowsTheAgentAndStartsItsSdk) {
    struct Case {
        int32_t agent;
        bool tobb;
    };
    for (const Case& c : {Case{10001, false}, Case{10003, true}, Case{10006, true}}) {
        SCOPED_TRACE(c.agent);
        // Drops the calls of the previous agent, so the count of one initSdk below belongs to this
        // adapter alone.
        side->clearCalls();
        Bs_AgentConf::getInst()->m_iAgentID = c.agent;
        AgYp* inst = AgYp::getInst();
        EXPECT_EQ(AgYp::getInst(), inst);  // made once
        EXPECT_EQ(inst->name(), "AgYp");
        EXPECT_EQ(dynamic_cast<AgYp_tobb*>(inst) != nullptr, c.tobb);
        EXPECT_EQ(dynamic_cast<AgYp_gg*>(inst) != nullptr, !c.tobb);
        // getInst() has run twice by now, so a single initSdk shows that the start belongs to
        // creation and not to each lookup.
        const auto init = side->callsTo(kSdk, "initSdk");
        ASSERT_EQ(init.size(), 1u);
        EXPECT_EQ(init[0].args, std::vector<engine::DeviceValue>{c.agent});
        EXPECT_EQ(side->callsTo(kSdk, "SetDebugMode").size(), c.tobb ? 1u : 0u);
        // It survives a scene switch.
        engine::Scenes::load("elsewhere");
        host.step(0.1);
        EXPECT_EQ(AgYp::getInst(), inst);
        // Destroying the scene object also empties g_pYpSdk. Without this the next round would get
        // the adapter of the previous agent back.
        engine::destroyNow(inst->sceneObject());
        EXPECT_EQ(AgYp::g_pYpSdk.get(), nullptr);
    }
}

TEST_F(DispatcherTest, AnAgentWithoutAdapterThrowsAndMakesNothing) {
    Bs_AgentConf::getInst()->m_iAgentID = 10002;
    // Caught by hand because the message is checked too: it has to carry the rejected id.
    try {
        AgYp::getInst();
        FAIL() << "no throw";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "invalid agent id=10002");
    }
    // The adapter's scene object is looked up by name, so this shows that the failed call left no
    // half-built object behind for the retry below.
    EXPECT_EQ(engine::SceneObject::find("AgYp"), nullptr);
    Bs_AgentConf::getInst()->m_iAgentID = 10001;  // the next call tries again
    EXPECT_NE(AgYp::getInst(), nullptr);
}

TEST_F(DispatcherTest, StageReportsGoToTheOneCallbackAndAThrowingOneIsDropped) {
    AgYp* yp = AgYp::getInst();
    EXPECT_FALSE(yp->callHandler(ORDER_INFO, true, "x"));  // no callback
    yp->addHandler(recorder());
    answer = true;
    // The result is the callback's own answer passed through, true here and false for the next
    // stage. A missing callback also counts as false.
    EXPECT_TRUE(yp->callHandler(ORDER_INFO, true, "a"));
    answer = false;
    EXPECT_FALSE(yp->callHandler(SK_OVER, false, "b"));
    EXPECT_EQ(stages, (std::vector<Stage>{{ORDER_INFO, true, "a"}, {SK_OVER, false, "b"}}));
    // The lambda passed here was never registered, yet the recorder goes: the argument does not
    // select a callback. The stage count therefore stays at two.
    yp->dropHandler([](int32_t, bool, std::string) { return true; });  // whatever is passed
    EXPECT_FALSE(yp->callHandler(REFRESH_MY, true, ""));
    EXPECT_EQ(stages.size(), 2u);

    LogCapture logs;
    int calls = 0;
    yp->addHandler([&](int32_t, bool, std::string) -> bool {
        ++calls;
        throw std::runtime_error("script broke");
    });
    EXPECT_FALSE(yp->callHandler(SK_OVER, true, ""));
    // The first call caught the exception, logged it and dropped the callback, so this one finds
    // none: one run, one log line, and false both times.
    EXPECT_FALSE(yp->callHandler(SK_OVER, true, ""));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(logs.count("AgYp.callHandler exception: script broke"), 1);
}

TEST_F(DispatcherTest, AGamePollAsksNineteenTimesTwoSecondsApartThenGivesUpAt38s) {
    AgYp* yp = AgYp::getInst();
    yp->addHandler(recorder());
    std::vector<double> asked;
    const double start = engine::Time::time();
    // With false the poll asks through the function given here; with true it sends a request to
    // the hall. The function notes the time of each ask relative to the start.
    yp->setRefreshInfo(false, [&] { asked.push_back(engine::Time::time() - start); });
    yp->startRefreshVacMy();
    EXPECT_EQ(yp->m_iRefreshMyCount, 1);
    std::optional<double> gaveUp;
    // 450 steps of 0.1 s cover 45 s, enough for the expected 38 s. A poll that never gives up ends
    // the loop with gaveUp empty, which the assertion below reports.
    for (int i = 0; i < 450 && !gaveUp; ++i) {
        host.step(0.1);
        if (!stages.empty()) gaveUp = engine::Time::time() - start;
    }
    ASSERT_EQ(asked.size(), 19u);
    // The first ask comes one interval after the start, not at once: index 0 is due at 2 s and
    // index 18 at 38 s, the moment at which the poll also gives up.
    for (size_t i = 0; i < asked.size(); ++i) EXPECT_NEAR(asked[i], 2.0 * double(i + 1), 1e-3) << i;
    ASSERT_TRUE(gaveUp);
    EXPECT_NEAR(*gaveUp, 38.0, 1e-3);
    EXPECT_EQ(stages, (std::vector<Stage>{{REFRESH_MY, false, "lobby.msgbox.spirit.order.delay"}}));
    EXPECT_EQ(yp->m_iRefreshMyCount, 0);
    // Five more seconds span two further intervals, so a timer still running would show as extra
    // asks.
    for (int i = 0; i < 50; ++i) host.step(0.1);
    EXPECT_EQ(asked.size(), 19u);  // stopped
    ASSERT_TRUE(settle(40977, 1));
    // Only code and step are compared, here code 1 at step 4; the rest of the detail is cut off.
    EXPECT_EQ(eventDetails()[0].substr(0, 4), "1:4:");
}

TEST_F(DispatcherTest, GameMoneyRepliesCreditOnlyTheirOwnOrder) {
    AgYp* yp = AgYp::getInst();
    yp->addHandler(recorder());
    yp->setRefreshInfo(false, {});
    yp->spirit(7, 300);
    yp->centerOrderNo = "C-9";
    yp->startRefreshVacMy();
    LogCapture logs;
    yp->handleRefreshMyRes(12, Bytes(40, 0));  // too short
    EXPECT_EQ(logs.count("handleRefreshMyRes  RefreshMyResDef is NULL"), 1);
    // The first value is the result. In this message 0 means success, while in the hall's money
    // reply 1 does.
    yp->handleRefreshMyRes(12, gameMoneyMessage(1, 500, 3, 8, "C-9", 11));  // not a success
    yp->handleRefreshMyRes(12, gameMoneyMessage(0, 500, 3, 8, "C-8", 11));  // another order
    EXPECT_TRUE(stages.empty());
    // spirit(7, 300) set an ordered amount of 300, but the credited amount stays 0 until a
    // matching success arrives.
    EXPECT_EQ(yp->getCgMy(), 0);
    EXPECT_TRUE(yp->isInvoking("timerRefreshVacMy"));

    // The blanks around C-9 are trimmed before the order numbers are compared, so this reply
    // matches and ends the poll.
    yp->handleRefreshMyRes(12, gameMoneyMessage(0, 500, 3, 8, " C-9 ", 11));
    EXPECT_EQ(stages, (std::vector<Stage>{{REFRESH_MY, true, ""}}));
    EXPECT_EQ(yp->getCgMy(), 500);
    EXPECT_EQ(yp->getCgTicket(), 3);
    EXPECT_EQ(yp->getPId(), 8);
    EXPECT_EQ(yp->getCgSilver(), 11);
    EXPECT_FALSE(yp->isInvoking("timerRefreshVacMy"));

    // A credit seen when no poll runs updates the values and reports nothing.
    yp->handleRefreshMyRes(12, gameMoneyMessage(0, 900, 4, 9, "C-9", 12));
    EXPECT_EQ(stages.size(), 1u);
    EXPECT_EQ(yp->getCgMy(), 900);
}

TEST_F(DispatcherTest, AHallPollEndsWhenTheHallShowsItsOrderCredited) {
    AgYp* yp = AgYp::getInst();
    yp->addHandler(recorder());
    yp->setRefreshInfo(true, {});
    yp->spirit(7, 300);
    yp->centerOrderNo = "C-1";
    peer.setReplyFor(Lb_HttpMsgId::REFRESH_MY, str(hallMoneyReply(1, 500, 2, 8, "C-2", 30)));  // another order
    yp->startRefreshVacMy();
    // A second request goes out only if the poll outlived the first, so waiting for two shows that
    // the credit for C-2 did not end it.
    ASSERT_TRUE(stepUntil([&] { return sentOf(40965).size() >= 2; }));
    EXPECT_TRUE(stages.empty());
    EXPECT_EQ(sentOf(40965)[0].body, R"({"user_id":1001,"user_token":"tok-1","version":125,"centOrderNo":"C-1"})");

    // Blanks and the tab around the number are ignored here as well. The new reply is picked up by
    // a later ask of the same poll.
    peer.setReplyFor(Lb_HttpMsgId::REFRESH_MY, str(hallMoneyReply(1, 500, 2, 8, "  C-1 \t", 30)));
    ASSERT_TRUE(stepUntil([&] { return !stages.empty(); }));
    EXPECT_EQ(stages, (std::vector<Stage>{{REFRESH_MY, true, ""}}));
    EXPECT_EQ(yp->getCgMy(), 500);
    EXPECT_EQ(yp->getCgTicket(), 2);
    EXPECT_EQ(yp->getPId(), 8);
    EXPECT_EQ(yp->getCgSilver(), 30);
    EXPECT_FALSE(Bs_GlobalHttpLogic::getInst()->hasHandler(Lb_HttpMsgId::REFRESH_MY));
    // The count is taken after the credit; five seconds without a further request prove that the
    // timer stopped.
    const size_t asked = sentOf(40965).size();
    for (int i = 0; i < 50; ++i) host.step(0.1);
    EXPECT_EQ(sentOf(40965).size(), asked);
    ASSERT_TRUE(stepUntil([&] { return !eventDetails().empty(); }));
    EXPECT_EQ(eventDetails().back().substr(0, 4), "0:4:");
}

TEST_F(DispatcherTest, BadHallMoneyRepliesAreLoggedAndThePollGoesOn) {
    AgYp* yp = AgYp::getInst();
    yp->addHandler(recorder());
    yp->centerOrderNo = "C-1";
    yp->startRefreshVacMy();
    LogCapture logs;
    // Four bad replies, three outcomes: the failed request and the answer without a body both log
    // null, twenty bytes that do not parse log an error, and a readable reply with result 0 logs
    // that result.
    yp->handleRefreshUserMy(failedRequest(), std::nullopt);
    yp->handleRefreshUserMy(answered(), std::nullopt);
    yp->handleRefreshUserMy(answered(Bytes(20, 1)), std::nullopt);
    yp->handleRefreshUserMy(answered(hallMoneyReply(0, 1, 1, 1, "C-1", 1)), std::nullopt);
    EXPECT_EQ(logs.count("handleRefreshUserMy: null"), 2);
    EXPECT_EQ(logs.count(engine::log::Level::Error, "handleRefreshUserMy: unreadable reply"), 1);
    EXPECT_EQ(logs.count("handleRefreshUserMy: iResult=0"), 1);
    EXPECT_TRUE(stages.empty());
    EXPECT_TRUE(yp->isInvoking("timerRefreshVacMy"));
}

TEST_F(DispatcherTest, TheOrderBodyKeepsItsOrderAndLeavesOutEmptyPackageData) {
    // Only GetAppleIDFV matters here. The test keeps its own pointer to the kit, so it can change
    // the value while the kit is installed.
    struct Kit : IAppStoreKit {
        void AppStoreCg(int32_t, const std::string&, const std::string&) override {}
        void CloseSpiritment(const std::string&) override {}
        void CheckFailedSpirit(const std::string&) override {}
        std::string GetAppleIDFV() override { return idfv; }
        std::string idfv;
    };
    auto kit = std::make_shared<Kit>();
    setAppStoreKit(kit);
    const std::string head =
        R"({"user_id":1001,"user_name":"player1","agent_id":10001,"mac":"dev-1","imsi":"dev-1","os_name":"android",)"
        R"("version":125,"il_amount":300,)";
    struct Case {
        std::string idfv;
        std::string tail;
    };
    for (const Case& c : {Case{"", R"("il_type":14,"source":"app","cpparam":"cp-1","product_info":"com.hall.app","product_name":"禮包"})"},
                          Case{"IDFV-1", R"("il_type":14,"source":"app","cpparam":"cp-1","product_info":"com.hall.app","product_name":"禮包","package_data":"IDFV-1"})"}}) {
        SCOPED_TRACE(c.idfv);
        // Forgets the first case's request, so index 0 below is the body of this case.
        peer.clear();
        kit->idfv = c.idfv;
        auto* is = engine::SceneObject::create("AppStore")->add<AgYp_is>();
        is->spirit(7, 300);
        is->sendGetOIdReq(300, "cp-1", "ignored", "ignored");
        EXPECT_TRUE(Bs_GlobalHttpLogic::getInst()->hasHandler(Lb_HttpMsgId::FUZHI_ORDER_MSG));
        ASSERT_TRUE(settle(40968, 1));
        // The body is compared as text, so the field order counts. With an empty IDFV the
        // package_data key is missing altogether instead of being sent as an empty string.
        EXPECT_EQ(sentOf(40968)[0].body, head + c.tail);
        engine::destroyNow(is->sceneObject());
    }
    // The kit is set globally, so it is taken out again before another test runs.
    setAppStoreKit(nullptr);
}

TEST_F(DispatcherTest, AttributionNamesAreFoundByAmount) {
    AgYp* yp = AgYp::getInst();
    EXPECT_EQ(yp->getKeyByAmount(100), std::nullopt);  // both unset
    // Amounts and names are matched by index: 100 is at index 0 and finds buy_small, while 200 is
    // at index 1, where no name exists.
    yp->g_iAmount = {100, 200};
    EXPECT_EQ(yp->getKeyByAmount(100), std::nullopt);  // names unset
    yp->g_strKey = {"buy_small"};
    EXPECT_EQ(yp->getKeyByAmount(100), "buy_small");
    EXPECT_EQ(yp->getKeyByAmount(200), std::nullopt);  // no name at that index
    EXPECT_EQ(yp->getKeyByAmount(300), std::nullopt);
    yp->g_iAmount.clear();
    EXPECT_EQ(yp->getKeyByAmount(100), std::nullopt);
}

TEST_F(DispatcherTest, CoinCountsStayInsideTheirTenSlots) {
    AgYp* yp = AgYp::getInst();
    LogCapture logs;
    // Index 9 is the last valid slot. It holds 100 + 20 = 120; the final argument, 5, is not part
    // of the sum.
    yp->setCgCoin(9, 0, 100, 20, 5);
    yp->setCgCoin(10, 0, 1, 1, 1);
    yp->setCgCoin(-1, 0, 1, 1, 1);
    yp->setCgCoin(0, 0, INT32_MAX, 1, 0);  // wraps: the added coins are a 32-bit sum
    EXPECT_EQ(yp->m_iAddMy[9], 120);
    // INT32_MAX + 1 is expected to come out as INT32_MIN. Plain signed addition is undefined on
    // overflow in C++, so this result depends on an addition that wraps.
    EXPECT_EQ(yp->m_iAddMy[0], INT32_MIN);
    EXPECT_EQ(logs.count(engine::log::Level::Error, "setCgCoin: index"), 2);
}

}  // namespace
}  // namespace channeltest
