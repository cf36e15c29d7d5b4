/*
 * Exercises the top-up channels from the order message they send to the result the scripts see. A
 * reply is either passed straight to handleGetOIdRes or fetched from a loopback hall, and its
 * outcome reaches one stage callback, whose answer also decides whether the card channel starts
 * polling. The channels are single shared objects that keep their callback and order number
 * between calls, so the tables of cases clear the recorded stages or messages before each row. The
 * card tests also check where a PIN may travel and that it stays out of the logs.
 */
#include <gtest/gtest.h>

#include <functional>

#include "Game_Logic/Base/Bs_Tools.h"
#include "Game_Logic/Channel/AgLog.h"
#include "Game_Logic/Channel/ag_fp/AgYp_fp.h"
#include "Game_Logic/Channel/ag_g/AgYp_g.h"
#include "Game_Logic/Channel/ag_ib/AgYp_ib.h"
#include "Game_Logic/Channel/ag_in/AgYp_lWin.h"
#include "Game_Logic/Channel/ag_ln/AgYp_ln.h"
#include "Game_Logic/Channel/ag_tobb/PcYp_tobb.h"
#include "Game_Logic/Channel/ag_tobb/TobbYp.h"
#include "Game_Logic/Lobby/Bindings.h"
#include "Game_Logic/Lobby/HttpMsg/Lb_HttpMsgId.h"
#include "ChannelFixture.h"
#include "engine/core/Scenes.h"
#include "engine/net/HttpClient.h"
#include "support/LogCapture.h"
#include "support/ScriptHost.h"
#include "operator/TestCertificates.h"

namespace channeltest {
namespace {

using CashierTest = ChannelTest;

// Shared by the channels that pass on a plain auth_code: the order number and the code become the
// second and third parts of their text, as in 80206|C-1|AC.
const std::string kAccepted = R"({"ret":"0","cent_order":"C-1","auth_code":"AC"})";

TEST_F(CashierTest, AcceptedOrdersReachTheScriptsAsTheCashiersText) {
    struct Case {
        std::function<AgYp*()> make;
        std::string object;
        std::string reply;
        std::string info;
        bool unlocks;
    };
    const std::vector<Case> cases = {
        {[] { return AgYp_fp::Instance(); }, "FunYp", kAccepted, "80206|C-1|AC", false},
        {[] { return AgYp_lWin::Instance(); }, "lWinYp", kAccepted, "80224|C-1|AC", false},
        {[] { return AgYp_ib::Instance(); }, "Ibon", kAccepted, "80284|C-1|AC", false},
        {[] { return PcYp_tobb::Instance(); }, "PcYp", kAccepted, "80091|C-1|AC", false},
        {[] { return AgYp_g::Instance(); }, "GYp",
         R"({"ret":"0","cent_order":"C-1","auth_code":{"url":"a\/b","q":"x\"y","zh":"\u4e2d"}})",
         R"(80227|{"url":"a/b","q":"x"y","zh":"中"})", true},
        {[] { return AgYp_ln::Instance(); }, "LnYp",
         R"({"ret":"0","cent_order":"C-1","auth_code":{"Version":"1.5","TradeInfo":"INFO","MerchantID":"M1","TradeSha":"SHA"}})",
         "80222|C-1|M1|SHA|INFO|1.5", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.object);
        AgYp* yp = c.make();
        EXPECT_EQ(c.make(), yp);
        EXPECT_EQ(yp->name(), c.object);
        stages.clear();
        yp->addHandler(recorder());
        // Preset to some text so that clearing it can be seen: the GYp and LnYp rows expect it
        // emptied, and the other rows expect it left as it was.
        Bs_Lockbar::showEnterTip = "waiting";
        yp->handleGetOIdRes(answered(), c.reply);
        EXPECT_EQ(stages, (std::vector<Stage>{{ORDER_INFO, true, c.info}}));
        EXPECT_EQ(yp->centerOrderNo, "C-1");
        EXPECT_EQ(Bs_Lockbar::showEnterTip.empty(), c.unlocks);
        EXPECT_FALSE(yp->isInvoking("timerRefreshVacMy"));  // the poll is the scripts' part
    }
    // A scene switch destroys them; the next use makes a new one with no order.
    AgYp* before = AgYp_fp::Instance();
    // The fixture registers this scene with an empty builder. The loop above left C-1 in the FunYp
    // channel, so an empty order number afterwards can only come from a new object.
    engine::Scenes::load("elsewhere");
    host.step(0.1);
    AgYp* after = AgYp_fp::Instance();
    EXPECT_NE(after, before);
    EXPECT_EQ(after->centerOrderNo, "");
}

TEST_F(CashierTest, RefusedAndFailedOrdersSayWhyAndRecordTheRefusal) {
    struct Case {
        bool transportFails;
        std::optional<std::string> reply;
        std::string info;
        std::string event;
        int32_t recorded;
    };
    // Without a usable reply (failed request, no body or not JSON) the event carries code 100 and
    // nothing is recorded. With one, its ret is used, as text or as a number, and 20 is recorded.
    // The player sees the reply's message, or the maintenance text if it has none. The fixture's
    // texts are their own keys, so info shows which one was chosen.
    const std::vector<Case> cases = {
        {true, std::nullopt, "lobby.msgbox.net.error", "100:1:250", 0},
        {false, std::nullopt, "lobby.msgbox.net.error", "100:1:250", 0},
        {false, "<html>busy</html>", "lobby.msgbox.net.error", "100:1:250", 0},
        {false, R"({"ret":"3","message":"closed for today"})", "closed for today", "3:1:250", 20},
        {false, R"({"ret":5})", "lobby.msgbox.spirit.maintain", "5:1:250", 20},
    };
    AgYp* yp = AgYp_fp::Instance();
    yp->addHandler(recorder());
    // Product 7 is chosen once for all the cases and has to turn up as event_pos in each event.
    yp->spirit(7, 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.event);
        // Comes right before the reply is handled: it resets the stopwatch and moves the clock on
        // by 250 ms, which is the last part of each expected event. Frames stepped in between
        // would add to that time.
        newCase();
        yp->handleGetOIdRes(c.transportFails ? failedRequest() : answered(), c.reply);
        EXPECT_EQ(stages, (std::vector<Stage>{{ORDER_INFO, false, c.info}}));
        // settle wants exactly one event and waits a few more frames, so a second report of the
        // same failure would fail here.
        ASSERT_TRUE(settle(40977, 1));
        EXPECT_EQ(eventDetails()[0], c.event);
        EXPECT_NE(sentOf(40977)[0].body.find("\"event_pos\":7,"), std::string::npos);
        EXPECT_EQ(recorded(), c.recorded);
    }
}

TEST_F(CashierTest, CashierOrdersCarryTheirSourceAndAmount) {
    struct Case {
        std::function<void()> send;
        std::string tail;
    };
    // Channels whose send takes no amount order 1, while the others pass on theirs, 500 or 200.
    // The source is the player's nickname except for Ibon, which sends "app".
    const std::vector<Case> cases = {
        {[] { AgYp_fp::Instance()->sendFunSpiritReq("cp-1"); },
         R"("il_amount":1,"il_type":80206,"source":"Nick","cpparam":"cp-1","product_info":"FunYp","product_name":"立即儲"})"},
        {[] { AgYp_lWin::Instance()->sendlWinSpiritReq("cp-1"); },
         R"("il_amount":1,"il_type":80224,"source":"Nick","cpparam":"cp-1","product_info":"plovik","product_name":"lwin"})"},
        {[] { PcYp_tobb::Instance()->sendPcSpiritReq(500, "cp-1"); },
         R"("il_amount":500,"il_type":80091,"source":"Nick","cpparam":"cp-1","product_info":"QOTR","product_name":"禮包"})"},
        {[] {
             // A debug build orders under another product_info, QOTMA instead of QOTR. The flag is
             // global, so it is put back at once; otherwise the following cases would run as debug
             // too.
             Bs_Tools::isDebugBuild = true;
             PcYp_tobb::Instance()->sendPcSpiritReq(500, "cp-1");
             Bs_Tools::isDebugBuild = false;
         },
         R"("il_amount":500,"il_type":80091,"source":"Nick","cpparam":"cp-1","product_info":"QOTMA","product_name":"禮包"})"},
        {[] { AgYp_ib::Instance()->sendGetOIdReq(200, "cp-1", "", ""); },
         R"("il_amount":200,"il_type":80284,"source":"app","cpparam":"cp-1","product_info":"Ibon","product_name":"Ibon"})"},
    };
    // The part every order shares, filled from the fixture's user and device facts. The body is
    // compared as a whole, so the order of the fields matters as well as their values.
    const std::string head =
        R"({"user_id":1001,"user_name":"player1","agent_id":10001,"mac":"dev-1","imsi":"dev-1","os_name":"android","version":125,)";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tail);
        peer.clear();
        c.send();
        ASSERT_TRUE(settle(40968, 1));
        EXPECT_EQ(sentOf(40968)[0].body, head + c.tail);
    }
}

TEST_F(CashierTest, ACardPinNeverGoesToAPlainHttpHall) {
    LogCapture logs;
    TobbYp* card = TobbYp::Instance();
    card->addHandler(recorder());
    // The fixture's hall address is plain http. The refusal reaches the callback within this call,
    // before any frame has run.
    card->sendCdSpiritReq("1234", "PIN-9876", "cp-1");
    EXPECT_EQ(stages, (std::vector<Stage>{{ORDER_INFO, false, "lobby.msgbox.net.error"}}));
    EXPECT_EQ(logs.count(engine::log::Level::Error, "TobbYp.sendCdSpiritReq: refused"), 1);
    // A full second of frames, so that a message queued in spite of the refusal would have time to
    // arrive.
    for (int i = 0; i < 10; ++i) host.step(0.1);
    EXPECT_TRUE(peer.messages().empty());
    // Nor where the backup address is plain.
    Bs_GlobalHttpLogic::getInst()->setURL("https://127.0.0.1:1/hall?d=");
    // Both addresses have to be https: a secure main address with a plain backup still counts as
    // insecure. Only the addresses are examined here, and no card is sent.
    Bs_GlobalHttpLogic::getInst()->setURL2(server.url("/hall?d="));
    EXPECT_FALSE(TobbYp::hallIsSecure());
    Bs_GlobalHttpLogic::getInst()->setURL2("https://127.0.0.1:2/hall?d=");
    EXPECT_TRUE(TobbYp::hallIsSecure());
}

TEST_F(CashierTest, ACardOrderGoesOverVerifiedHttpsAndItsAcceptanceIsThePayment) {
    TestCertificates certs;
    // Set before the first request, so that the local server's certificate can be verified. The
    // setting is process-wide, which is why the test ends by clearing it.
    engine::net::HttpClient::setExtraCaFile(certs.caFile());
    // Declared before the server so that it is destroyed after it, since the server's threads call
    // into it.
    HallMessagePeer securePeer;
    HttpServer secure(&certs);
    securePeer.attach(secure, "/hall");
    Bs_GlobalHttpLogic::getInst()->setURL(secure.url("/hall?d="));
    securePeer.setReplyFor(Lb_HttpMsgId::FUZHI_ORDER_MSG, R"({"ret":"0","cent_order":"C-1","p_id":12})");
    LogCapture logs;
    TobbYp* card = TobbYp::Instance();
    card->addHandler(recorder());
    card->setRefreshInfo(true, {});
    card->sendCdSpiritReq("1234", "PIN-9876", "cp-1");
    // A TLS handshake under the sanitizers takes seconds on a busy machine.
    ASSERT_TRUE(stepUntil([&] { return stages.size() >= 2; }, Ms(15000)));
    // One reply gives both stages: the order with the product id as its text, then SK_OVER with
    // none. The recorder answers true, so the poll starts.
    EXPECT_EQ(stages, (std::vector<Stage>{{ORDER_INFO, true, "12"}, {SK_OVER, true, ""}}));
    EXPECT_TRUE(card->isInvoking("timerRefreshVacMy"));
    std::string order;
    for (const HallMessage& m : securePeer.messages())
        if (m.type == Lb_HttpMsgId::FUZHI_ORDER_MSG) order = m.body;
    // The card number and PIN travel as a JSON text inside package_data, which is why their quotes
    // are escaped.
    EXPECT_EQ(order,
              R"({"user_id":1001,"user_name":"player1","agent_id":10001,"mac":"dev-1","imsi":"dev-1","os_name":"android",)"
              R"("version":125,"il_amount":1,"il_type":80185,"source":"","cpparam":"cp-1","product_info":"QOTR",)"
              R"("product_name":"卡","package_data":"{\"cardId\":\"1234\",\"cardPw\":\"PIN-9876\"}"})");
    for (const HttpRequestRecord& r : secure.requests()) {
        EXPECT_EQ(r.method, "POST");  // the message never shows in a request line
        EXPECT_EQ(r.target.find(Bs_Tools::getHexString("PIN-9876")), std::string::npos);
    }
    EXPECT_EQ(logs.count("PIN-9876"), 0);
    EXPECT_EQ(logs.count(Bs_Tools::getHexString("PIN-9876")), 0);
    engine::net::HttpClient::setExtraCaFile("");
}

TEST_F(CashierTest, TheCardOrdersRequestIsWipedAndItsProductIdLogged) {
    TobbYp* card = TobbYp::Instance();
    card->addHandler(recorder());
    answer = false;  // the scripts say no: no poll
    auto request = answered();
    // Stand for the two copies of the sent message that a request holds. The handler has to empty
    // both, as either would keep the PIN in memory after the reply.
    request->m_strMsg = "HEX-WITH-PIN";
    request->m_strReqMsg = "URL-HEX-WITH-PIN";
    card->handleGetOIdRes(request, R"({"ret":"0","cent_order":"C-1","p_id":12})");
    EXPECT_EQ(request->m_strMsg, "");
    EXPECT_EQ(request->m_strReqMsg, "");
    // A callback that answers no still gets both stages; its answer only holds back the poll.
    EXPECT_EQ(stages, (std::vector<Stage>{{ORDER_INFO, true, "12"}, {SK_OVER, true, ""}}));
    EXPECT_FALSE(card->isInvoking("timerRefreshVacMy"));
    ASSERT_TRUE(settle(40977, 1));
    EXPECT_NE(sentOf(40977)[0].body.find("\"event_pos\":12,\"event_type\":100,\"event_detail\":\"0:1:"),
              std::string::npos);  // the reply's product id is already the event's position
}

TEST_F(CashierTest, ScriptsDriveATopUpAndTheirAnswerGatesThePoll) {
    registerLobbyBindings();
    ScriptHost lua;
    // The script's globals outlive this run, so the callback reads goOn afresh at every stage and
    // a later run can change its answer without registering it again.
    ASSERT_TRUE(lua.run(R"(
        seen = {}
        goOn = false
        card = TobbYp.Instance
        card:addHandler(function(stage, ok, info)
            seen[#seen + 1] = stage .. ":" .. tostring(ok) .. ":" .. info
            return goOn
        end)
        card:setRefreshInfo(true, nil)
        card:spirit(FuzhiProduct.PRODUCT_COIN, 1)
        assert(FUZHI_STAGE.SK_OVER == 2 and card:getYpAgId() == 80185)
        assert(AgYp_fp.Instance:GetProductName() == "立即儲")
    )"));
    // The same object the script set up, so replies handled here reach the Lua callback.
    TobbYp* card = TobbYp::Instance();
    card->handleGetOIdRes(answered(), R"({"ret":"0","cent_order":"C-1","p_id":100})");
    EXPECT_FALSE(card->isInvoking("timerRefreshVacMy"));
    ASSERT_TRUE(lua.run(R"(
        assert(#seen == 2 and seen[1] == "1:true:100" and seen[2] == "2:true:", table.concat(seen, ","))
        goOn = true
    )"));
    // The same reply as before; only goOn has changed, so the poll depends on the callback's
    // answer alone.
    card->handleGetOIdRes(answered(), R"({"ret":"0","cent_order":"C-1","p_id":100})");
    EXPECT_TRUE(card->isInvoking("timerRefreshVacMy"));
    // A script error in the callback drops it.
    ASSERT_TRUE(lua.run(R"(card:addHandler(function() error("broken shop") end))"));
    LogCapture logs;
    // The Lua error does not reach the caller: it is logged once, the result is false as if the
    // script had said no, and the callback is cleared so it cannot fail again.
    EXPECT_FALSE(card->callHandler(ORDER_INFO, true, ""));
    EXPECT_EQ(logs.count("AgYp.callHandler exception: "), 1);
    EXPECT_FALSE(card->m_pFunStageCallback);
}

TEST_F(CashierTest, NoChannelLoginAdapterIsRegistered) {
    // Any adapter already held is dropped first, so that getInst has to choose one for the agent
    // id set below.
    AgLog::g_pLoginSdk.reset();
    Bs_AgentConf::getInst()->m_iAgentID = 10002;
    try {
        AgLog::getInst();
        FAIL() << "no throw";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "invalid agent id=10002");
    }
}

}  // namespace
}  // namespace channeltest
