#include "IosFixture.h"
#include "PexaBase5/CHttpBaseMsgID.h"
#include "engine/core/Messages.h"

namespace iostest {
namespace {

using Lines = std::vector<std::string>;

std::string errorReply(int32_t result, const std::string& message) { return le32(result) + text(message, 128); }

TEST_F(IosTest, RegistrationsSendTheirRecordsAndReportEachOutcome) {
    struct Case {
        const char* name;
        int type;
        std::function<void(IosAppHelper&)> send;
        std::string reply;  // "" with status 500
        std::string heard;
    };
    const std::string randOk = le32(0) + text("", 128) + text("guest42", 16) + text("pw9", 20);
    const std::vector<Case> cases = {
        {"rand ok", 26, [](IosAppHelper& h) { h.RandRegistAccount("udid-1", "spread"); }, randOk,
         "OnRandRegOk guest42 pw9"},
        {"rand refused", 26, [](IosAppHelper& h) { h.RandRegistAccount("udid-1", "spread"); },
         errorReply(7, "too many"), "OnRandRegFailed 7 too many"},
        {"rand request failed", 26, [](IosAppHelper& h) { h.RandRegistAccount("udid-1", "spread"); }, "",
         "OnRandRegFailed -1 "},
        {"ordinary ok", 40966, [](IosAppHelper& h) { h.RegistAccount("newname", "s3cret!", "spread"); }, le32(0),
         "OnRegOk"},
        {"ordinary taken", 40966, [](IosAppHelper& h) { h.RegistAccount("newname", "s3cret!", "spread"); },
         errorReply(3, "name taken"), "OnRegFailed 3 name taken"},
        {"ordinary request failed", 40966, [](IosAppHelper& h) { h.RegistAccount("newname", "s3cret!", "x"); }, "",
         "OnRegFailed -1 "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        heard.heard.clear();
        if (c.reply.empty())
            peer.failWith(c.type, 500);
        else {
            peer.failWith(c.type, 0);
            peer.reply(c.type, c.reply);
        }
        c.send(*helper);
        ASSERT_TRUE(heardCount(1));
        EXPECT_EQ(heard.heard, Lines{c.heard});
    }
    // The records as laid out on the wire.
    const std::string rand = peer.messages(26).at(0);
    EXPECT_EQ(rand, le32(26) + text("AA:BB:CC:DD", 40) + text("udid-1", 36) + le32(10003) + text("spread", 16) +
                        le32(0) + text("", 36));
    const std::string ordinary = peer.messages(40966).at(0);
    EXPECT_EQ(ordinary, le32(40966) + text("newname", 16) + text("s3cret!", 20) + text("AA:BB:CC:DD", 40) +
                            text("iphone", 12) + le32(1402) + le32(10003));
    EXPECT_EQ(helper->UserName(), "newname");
}

TEST_F(IosTest, PasswordsNeverReachTheLog) {
    engine::log::LogCapture capture;
    peer.reply(40966, le32(0));
    helper->RegistAccount("newname", "s3cret!", "");
    helper->Login("s3cret!");
    ASSERT_TRUE(heardCount(2));
    ASSERT_TRUE(settled());
    ASSERT_GT(capture.lines().size(), 0u);  // the client does log its requests
    for (const auto& line : capture.lines()) {
        EXPECT_EQ(line.text.find("s3cret!"), std::string::npos) << line.text;
        EXPECT_EQ(line.text.find(hexOf("s3cret!")), std::string::npos) << line.text;
        EXPECT_EQ(line.text.find(md5Hex("s3cret!", false)), std::string::npos) << line.text;
        EXPECT_EQ(line.text.find(hexOf(md5Hex("s3cret!", false))), std::string::npos) << line.text;
    }
}

TEST_F(IosTest, ALoginSendsTheDigestAndThenTheLoginLogEvenWithoutAListener) {
    std::string res = le32(0) + le32(4242) + text("Nick", 24) + text("real", 16) + text("tok", 20);
    for (int i = 0; i < 8; ++i) res += le32(i + 1);
    res += text("13800", 12);
    peer.reply(40965, res);
    helper->Login("pass");
    ASSERT_TRUE(heardCount(1));
    EXPECT_EQ(heard.heard, Lines{"OnLoginOk 4242"});
    EXPECT_EQ(heard.login->szUserToken.text(), "tok");
    ASSERT_TRUE(framesUntil([&] { return peer.messages(40974).size() == 1; }));
    EXPECT_EQ(peer.messages(40965).at(0), le32(40965) + text("player1", 16) + text(md5Hex("pass", false), 36) +
                                               text("AA:BB:CC:DD", 40) + text("iphone", 12) + le32(1402) + le32(0));
    EXPECT_EQ(peer.messages(40974).at(0), le32(40974) + le32(777) + text("player1", 16) + text("AA:BB:CC:DD", 40) +
                                               text("WIFI", 8) + text("iphone", 12) + text("1280x720", 12) +
                                               text("17.1", 12) + le32(1402) + le32(0) + le32(10003));

    helper->SetListener(static_cast<IosAppHelperListener*>(nullptr));
    helper->Login("pass");
    ASSERT_TRUE(framesUntil([&] { return peer.messages(40974).size() == 2; }));
    EXPECT_EQ(heard.heard.size(), 1u);

    helper->SetListener(&heard);
    peer.reply(40965, errorReply(2, "bad password"));
    helper->Login("wrong");
    ASSERT_TRUE(heardCount(2));
    EXPECT_EQ(heard.heard.back(), "OnLoginFailed 2 bad password");
    ASSERT_TRUE(settled());
    EXPECT_EQ(peer.messages(40974).size(), 2u);
}

TEST_F(IosTest, AStoreTopUpChecksBuysThroughThePlatformAndUploadsTheReceipt) {
    peer.reply(40981, le32(0));
    peer.reply(40979, le32(0));
    helper->AppStoreCg(600, 6000, 1, "com.hall.coins600");
    ASSERT_TRUE(heardCount(1));
    EXPECT_EQ(heard.heard, Lines{"OnCheckFuzhiOk"});
    EXPECT_EQ(peer.messages(40981).at(0),
              le32(40981) + le32(777) + text("player1", 16) + le32(600) + le32(1401));
    ASSERT_EQ(device->purchases.size(), 1u);
    EXPECT_EQ(device->purchases[0], (std::pair<int32_t, std::string>{600, "com.hall.coins600"}));
    ASSERT_EQ(device->callbacks.size(), 1u);
    EXPECT_EQ(device->callbacks[0], (std::pair<std::string, std::string>{"IosHelper", "OnAppStoreCgResult"}));

    // The platform answers by name on the helper's object.
    engine::postMessage("IosHelper", "OnAppStoreCgResult", "0|done|UkVDRUlQVA==");
    ASSERT_TRUE(heardCount(3));
    EXPECT_EQ(heard.heard[1], "OnAppStoreOk 600 6000 UkVDRUlQVA==");
    EXPECT_EQ(heard.heard[2], "OnFuzhiOk 600 6000");
    // Record then the receipt's bytes, not through the record packer.
    EXPECT_EQ(peer.messages(40979).at(0), le32(40979) + le32(777) + text("player1", 16) + le32(14) + le32(5) +
                                               le32(600) + le32(1) + le32(12) + "UkVDRUlQVA==");
}

TEST_F(IosTest, StoreAnswersThatStopTheTopUp) {
    struct Case {
        const char* answer;
        bool storeAnswer;
        Lines heard;
    };
    const Case cases[] = {
        {"3|cancelled", true, {"OnAppStoreFailed 3 cancelled"}},
        {"-2", true, {"OnAppStoreFailed -2 "}},
        {"0|ok|R", false, {"OnAppStoreOk 5 50 R"}},
    };
    // A refused check never reaches the store.
    heard.checkAnswer = false;
    helper->AppStoreCg(5, 50, 2, "id");
    ASSERT_TRUE(heardCount(1));
    EXPECT_EQ(heard.heard, Lines{"OnCheckFuzhiOk"});
    EXPECT_TRUE(device->purchases.empty());
    EXPECT_TRUE(device->callbacks.empty());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        heard.heard.clear();
        heard.storeAnswer = c.storeAnswer;
        helper->OnAppStoreCgResult(c.answer);
        EXPECT_EQ(heard.heard, c.heard);
    }
    ASSERT_TRUE(settled());
    EXPECT_TRUE(peer.messages(40979).empty());
}

TEST_F(IosTest, PhoneRegistrationTakesASequenceAnSmsAndTheServersAnswer) {
    peer.reply(40976, le32(0) + text("ABCDE", 20));
    helper->PhoneRegistAccount("13800138000");
    ASSERT_TRUE(heardCount(1));
    const std::string seq = helper->m_szPhoneRegSeq;
    ASSERT_EQ(seq.size(), 18u);
    EXPECT_EQ(seq.substr(2, 5), "ABCDE");
    EXPECT_EQ(heard.heard[0], "OnPhoneRegSeqOk " + seq);
    EXPECT_EQ(peer.messages(40976).at(0), le32(40976) + le32(0));
    EXPECT_EQ(device->callbacks.back(), (std::pair<std::string, std::string>{"IosHelper", "OnSendRegSMSFinished"}));

    const std::pair<const char*, const char*> smsAnswers[] = {
        {"1", "OnPhoneRegSmsSendFailed 1"}, {"busy", "OnPhoneRegSmsSendFailed 2"}, {"0", "OnPhoneRegSmsSendOk"}};
    for (const auto& [answer, line] : smsAnswers) {
        engine::postMessage("IosHelper", "OnSendRegSMSFinished", answer);
        host.step(0.02);
        EXPECT_EQ(heard.heard.back(), line);
    }

    struct Case {
        std::string reply;
        std::string heard;  // "" when the answer is kept pending
    };
    const std::vector<Case> cases = {
        {le32(1) + text("number in use", 128), "OnPhoneRegFailed 1 number in use"},
        {le32(9) + text("later", 128) + text("", 36), ""},
        {le32(0) + text("", 128) + text("phone_user", 16) + text("pw", 20), "OnPhoneRegOk phone_user pw"},
    };
    for (const Case& c : cases) {
        heard.heard.clear();
        peer.reply(40977, c.reply);
        helper->HttpSendPhoneNumRegMsg("13800138000");
        ASSERT_TRUE(settled());
        host.step(0.02);
        EXPECT_EQ(heard.heard, c.heard.empty() ? Lines{} : Lines{c.heard});
        if (c.heard.empty()) {
            ASSERT_TRUE(helper->m_cTmpMsgRes);
            EXPECT_EQ(helper->m_cTmpMsgRes->iResult, 9);
        }
    }
    EXPECT_EQ(helper->UserName(), "phone_user");
    EXPECT_EQ(peer.messages(40977).at(0), le32(40977) + text("13800138000", 12) + le32(0) + text(seq, 20) +
                                               text("AA:BB:CC:DD", 40));
}

TEST_F(IosTest, EightPendingAnswersInARowEndThePhoneRegistration) {
    // The wait restarts on a sent text message; each pending answer is held 8 s.
    helper->OnSendRegSMSFinished("0");
    heard.heard.clear();
    for (int answer = 1; answer <= 8; ++answer) {
        SCOPED_TRACE(answer);
        helper->m_cTmpMsgRes.emplace();
        host.step(0.02);
        if (answer == 8) break;
        for (int i = 0; i < 395; ++i) host.step(0.02);  // 7.9 s: still held
        EXPECT_TRUE(helper->m_cTmpMsgRes);
        for (int i = 0; i < 10 && helper->m_cTmpMsgRes; ++i) host.step(0.02);
        EXPECT_FALSE(helper->m_cTmpMsgRes);
        EXPECT_TRUE(heard.heard.empty());
    }
    host.step(0.02);
    EXPECT_EQ(heard.heard, Lines{"OnPhoneRegFailed 2 抱歉, 注册失败!"});
    EXPECT_FALSE(helper->m_cTmpMsgRes);
    // A restart begins the count again.
    heard.heard.clear();
    helper->OnSendRegSMSFinished("0");
    helper->m_cTmpMsgRes.emplace();
    for (int i = 0; i < 50; ++i) host.step(0.02);
    EXPECT_EQ(heard.heard, Lines{"OnPhoneRegSmsSendOk"});
}

TEST(IosPhoneRegSeq, LongValuesStayAndShortOnesArePaddedTo18) {
    engine::Random::initState(3);
    EXPECT_EQ(IosAppHelper::MakePhoneRegSeq("0123456789ABCDEF"), "0123456789ABCDEF");
    EXPECT_EQ(IosAppHelper::MakePhoneRegSeq("0123456789ABCDEFGH"), "0123456789ABCDEFGH");
    for (const std::string value : {"", "ABCDE", "0123456789ABCDE"}) {
        SCOPED_TRACE(value);
        for (int round = 0; round < 50; ++round) {
            const std::string seq = IosAppHelper::MakePhoneRegSeq(value);
            ASSERT_EQ(seq.size(), 18u);
            EXPECT_EQ(seq.substr(2, value.size()), value);
            for (size_t i = 0; i < seq.size(); ++i) {
                if (i >= 2 && i < 2 + value.size()) continue;
                EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(seq[i])) || std::isupper(static_cast<unsigned char>(seq[i])));
                EXPECT_NE(seq[i], 'O');
            }
        }
    }
}

TEST_F(IosTest, VersionAnswersTable) {
    helper->SetGameId(56);
    struct Case {
        const char* name;
        std::string reply;  // "" with status 500
        std::string netMode;
        Lines heard;
    };
    auto enter = [](int32_t result, int32_t flag) {
        return le32(result) + le32(flag) + le32(99) + text("new version", 256) + text("http://u/app", 128);
    };
    const std::vector<Case> cases = {
        {"request failed", "", "WIFI", {"OnVersionDisabled "}},
        {"disabled", le32(1) + le32(0) + le32(0) + text("closed for repair", 256), "WIFI",
         {"OnVersionDisabled closed for repair"}},
        {"disabled short text", le32(1) + le32(0) + le32(0) + "shut", "WIFI", {"OnVersionDisabled shut"}},
        {"ok", le32(2), "WIFI", {"OnVersionOk"}},
        {"coming soon", le32(0), "WIFI", {}},
        {"forced", enter(3, 0), "WIFI", {"OnForceUt new version http://u/app"}},
        {"optional on wifi becomes forced", enter(4, 1), "WIFI", {"OnForceUt new version http://u/app"}},
        {"optional on carrier", enter(4, 1), "GPRS", {"OnOptionUt new version http://u/app"}},
        {"optional without the flag", enter(4, 0), "WIFI", {"OnOptionUt new version http://u/app"}},
        {"other", enter(5, 1), "WIFI", {"OnOptionUt new version http://u/app"}},
        {"unreadable", le32(5) + "x", "WIFI", {"OnVersionDisabled "}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        heard.heard.clear();
        device->netMode = c.netMode;
        if (c.reply.empty())
            peer.failWith(40963, 500);
        else {
            peer.failWith(40963, 0);
            peer.reply(40963, c.reply);
        }
        helper->CheckUt();
        ASSERT_TRUE(settled());
        host.step(0.02);
        EXPECT_EQ(heard.heard, c.heard);
    }
    // The game id also rides in bytes 2-3 of the signed message.
    std::string expected = le32(40963 | (56 << 16)) + le32(56) + le32(56) + text("ios", 12) + le32(1402) + le32(1);
    EXPECT_EQ(peer.messages(40963).at(0), expected);
}

TEST_F(IosTest, HandledTypesAndUnreadableReplies) {
    auto request = [](NetBytes bytes, std::string error = "") {
        auto r = std::make_shared<CHttpRequest>();
        r->SetResBytes(std::move(bytes));
        if (!error.empty()) r->SetError(error);
        return MsgContent(r);
    };
    for (int type : {26, 40963, 40965, 40966, 40976, 40977, 40979, 40981})
        EXPECT_TRUE(helper->HandleMsg(0, type, request({}, "refused"), 0)) << type;
    for (int type : {-1, 0, 21, 39, 40974}) EXPECT_FALSE(helper->HandleMsg(0, type, request({0, 0, 0, 0}), 0)) << type;
    heard.heard.clear();
    engine::log::LogCapture capture;
    EXPECT_TRUE(helper->HandleMsg(0, 40966, request({1, 2}), 0));
    EXPECT_TRUE(helper->HandleMsg(0, 40966, MsgContent(std::string("not a request")), 0));
    EXPECT_TRUE(helper->HandleMsg(0, 26, request({0, 0, 0, 0}), 0));  // success without its record
    EXPECT_EQ(heard.heard, (Lines{"OnRegFailed -1 ", "OnRegFailed -1 ", "OnRandRegFailed -1 "}));
    EXPECT_EQ(capture.count(engine::log::Level::Error, "IosAppHelper"), 2u);
}

}  // namespace
}  // namespace iostest
