#pragma once
// Common ground of the top-up tests: a manual-clock host, a loopback hall
// (every hall message is recorded and answered by type), a logged-in user,
// the device's scripted Android side with the store class defined, a fresh
// game-progress recorder, texts that name their key, and a recording stage
// callback.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Game_Logic/Base/Bs_AgentConf.h"
#include "Game_Logic/Base/Bs_GlobalData.h"
#include "Game_Logic/Base/Bs_Lockbar.h"
#include "Game_Logic/Base/Bs_TimeChecker.h"
#include "Game_Logic/Base/HttpLogic/Bs_GlobalHttpLogic.h"
#include "Game_Logic/Channel/AgYp.h"
#include "Game_Logic/Lobby/Lb_HttpFacts.h"
#include "Game_Logic/Lobby/Lb_UserInfo.h"
#include "PexaBase5/AppInfo.h"
#include "PexaBase5/CAsyncTcpClient.h"
#include "PexaBase5/CHttpRequest.h"
#include "PexaBase5/CMsgBox.h"
#include "PexaBase5/GameRecorders/GameRecorderAdapter.h"
#include "PexaBase5/LocalizationHelper.h"
#include "PexaBase5/LogManager.h"
#include "engine/core/EngineHost.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Scenes.h"
#include "engine/platform/Platform.h"
#include "operator/HallMessagePeer.h"
#include "operator/HttpServer.h"
#include "support/TempDir.h"
#include "operator/Wait.h"

namespace channeltest {

using namespace testsupport;
using namespace localop;
using Bytes = std::vector<uint8_t>;

inline constexpr const char* kSdk = "com.plovik.sdk.SdkLogic";
inline constexpr const char* kAndroid = "com.plovik.base.AndroidApi";

// Little-endian fields and zero-filled texts, as the records lay them out.
inline void le32(Bytes& b, int32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(uint8_t(uint32_t(v) >> (8 * i)));
}
inline void le64(Bytes& b, int64_t v) {
    for (int i = 0; i < 8; ++i) b.push_back(uint8_t(uint64_t(v) >> (8 * i)));
}
inline void text(Bytes& b, std::string_view s, size_t width) {
    for (size_t i = 0; i < width; ++i) b.push_back(i < s.size() ? uint8_t(s[i]) : 0);
}

// The hall's money reply (136 bytes).
inline Bytes hallMoneyReply(int64_t result, int64_t fuzhiMy, int64_t fuzhiTicket, int32_t pId, std::string_view orderNo,
                            int64_t difSilver) {
    Bytes b;
    le64(b, result);
    le64(b, fuzhiMy);
    le64(b, 5000);  // iMy
    le64(b, 7);     // iTicket
    le64(b, fuzhiTicket);
    le32(b, 0);  // levelBstTime
    le32(b, pId);
    le32(b, 0);  // yuekaGetCount
    le32(b, 0);  // matchTicket
    text(b, orderNo, 64);
    le64(b, 900);  // iNowSilver
    le64(b, difSilver);
    return b;
}

// A running game's money message behind its 8-byte head (152 bytes).
inline Bytes gameMoneyMessage(int32_t result, int64_t difMy, int64_t difDiamond, int32_t pId, std::string_view orderNo,
                              int64_t difSilver) {
    Bytes b = {3, 12, 0, 0};
    le32(b, 152);
    le32(b, result);
    le32(b, 0);  // padding before the 64-bit fields
    le64(b, 8000);  // iNowMy
    le64(b, difMy);
    le64(b, 40);  // iDiamond
    le64(b, difDiamond);
    for (int32_t v : {1, 1001, 0, pId, 0, 0}) le32(b, v);  // iRefreshType .. matchTicket
    text(b, orderNo, 60);
    le32(b, 0);  // padding
    le64(b, 300);  // iNowSilver
    le64(b, difSilver);
    return b;
}

inline std::string str(const Bytes& b) { return std::string(b.begin(), b.end()); }

// Records boxes; OK runs the box's callback.
struct Box : IMsgBox {
    struct Shown {
        std::string msg;
        VoidFunc ok;
    };
    std::vector<Shown> shown;
    bool fail = false;
    void show(const std::string& msg, VoidFunc ok, VoidFunc, bool, int32_t) override {
        if (fail) throw std::runtime_error("no message box");
        shown.push_back({msg, std::move(ok)});
    }
    void SetDefTime(int32_t) override {}
    int32_t GetDefTime() override { return 0; }
    bool IsVisible() override { return !shown.empty(); }
    void SetDefFun(VoidFunc) override {}
    void SetDefFun(VoidFunc, engine::Ref<engine::Object>) override {}
    void pressOk() {
        ASSERT_FALSE(shown.empty());
        VoidFunc ok = shown.back().ok;
        ASSERT_TRUE(ok);
        ok();
    }
};

struct QuietSender : Utilities::IHttpSender {
    void send(int32_t, const PackInput&) override {}
    void addHandler(int32_t, Utilities::FunHttpHandler) override {}
    void dropHandler(int32_t, const Utilities::FunHttpHandler&) override {}
};

struct Stage {
    int32_t stage;
    bool ok;
    std::string info;
    bool operator==(const Stage&) const = default;
};
inline std::ostream& operator<<(std::ostream& os, const Stage& s) {
    return os << "{" << s.stage << ", " << s.ok << ", \"" << s.info << "\"}";
}

class ChannelTest : public ::testing::Test {
protected:
    ChannelTest() {
        registerChannelBindings();
        platform = &engine::Platform::reset();
        platform->setSandbox(sandbox.path());
        side = platform->scripted();
        side->defineClass(kSdk);
        side->defineClass(kAndroid);
        side->setStaticResult(kAndroid, "GetMacAddr", std::string("dev-1"));
        side->setStaticResult(kAndroid, "GetSelfPackageName", std::string("com.hall.app"));
        CAsyncTcpClient::s_iConnectSettleMs = 0;
        CHttpRequest::ResetFailCounts();
        LogManager::getInst()->resetRates();
        Lb_HttpFacts& f = Lb_HttpFacts::current();
        f.agentId = [] { return 10001; };
        f.appVerNum = [] { return 125; };
        f.deviceId = [] { return std::string("dev-1"); };
        f.osName = [] { return std::string("android"); };
        Bs_AgentConf::reset();
        Bs_AgentConf::getInst()->m_iAgentID = 10001;
        savedData = Bs_GlobalData::currentShared();
        Bs_GlobalData::setCurrent(std::make_shared<Bs_GlobalData>());
        Lb_UserInfo& u = *Bs_GlobalData::current()->userInfo;
        u.iUserId = 1001;
        u.sUserName = "player1";
        u.sNickName = "Nick";
        u.sUserToken = "tok-1";
        AppInfo::iUserId = 1001;
        AppInfo::iGameId = 0;
        LocalizationHelper::Clear("");
        LocalizationHelper::Language = 0;
        std::string texts = "[0]\n";
        for (const char* key : {"lobby.msgbox.net.error", "lobby.msgbox.spirit.maintain", "lobby.msgbox.spirit.failed",
                                "lobby.msgbox.spirit.finish.error", "lobby.msgbox.spirit.order.delay",
                                "lobby.msgbox.spirit.unfinished", "lobby.msgbox.spirit.dealing"})
            texts += std::string(key) + "=" + key + "\n";
        LocalizationHelper::SetData("channel_test", texts);
        CMsgBox::sharedInst().ImpMsgBox(&box);
        freshRecorder();
        engine::Scenes::registerBuilder("elsewhere", [] {});
        peer.attach(server, "/hall");
        Bs_GlobalHttpLogic::getInst()->setURL(server.url("/hall?d="));
        Bs_Lockbar::showEnterTip.clear();
        Bs_Lockbar::showTipMask = false;
    }
    ~ChannelTest() override {
        Bs_GlobalData::setCurrent(savedData);
        CMsgBox::sharedInst().ImpMsgBox(nullptr);
        LocalizationHelper::Clear("");
        Lb_HttpFacts::reset();
        Bs_AgentConf::reset();
        AppInfo::iUserId = 0;
        AppInfo::iGameId = 0;
        CAsyncTcpClient::s_iConnectSettleMs = 500;
        CHttpRequest::ResetFailCounts();
        Bs_Lockbar::showEnterTip.clear();
        Bs_Lockbar::showTipMask = false;
    }

    // The stage callback: records and answers `answer`.
    YpStageCallback recorder() {
        return [this](int32_t stage, bool ok, std::string info) {
            stages.push_back({stage, ok, std::move(info)});
            return answer;
        };
    }

    // Frames of 0.1 s until pred holds (bounded in real time).
    template <class Pred>
    bool stepUntil(Pred pred, Ms timeout = Ms(5000)) {
        return waitFor(
            [&] {
                host.step(0.1);
                return pred();
            },
            timeout);
    }
    // The hall messages of a type received so far.
    std::vector<HallMessage> sentOf(int32_t type) const {
        std::vector<HallMessage> out;
        for (const HallMessage& m : peer.messages())
            if (m.type == type) out.push_back(m);
        return out;
    }
    // Waits for n messages of the type, then a little longer to show no others come.
    bool settle(int32_t type, size_t n) {
        const bool ok = stepUntil([&] { return sentOf(type).size() >= n; });
        for (int i = 0; i < 5; ++i) host.step(0.1);
        return ok && sentOf(type).size() == n;
    }
    // The details of the top-up events (40977) received so far.
    std::vector<std::string> eventDetails() const {
        std::vector<std::string> out;
        for (const HallMessage& m : sentOf(40977)) {
            const size_t at = m.body.find("\"event_detail\":\"");
            if (m.body.find("\"event_type\":100,") == std::string::npos || at == std::string::npos) continue;
            const size_t from = at + 16;
            out.push_back(m.body.substr(from, m.body.rfind('"') - from));
        }
        return out;
    }
    // A recorder whose values stay as recorded (no server confirms or resets them).
    void freshRecorder() {
        Utilities::GameRecorderAdapter::sharedInst()->setRecorder(std::make_unique<Utilities::GameRecorder>());
        Utilities::GameRecorderAdapter::getRecorder()->setHttpSender(&quietRecorderServer);
    }
    // The stopwatch reads 250 ms when the next step arrives.
    void quarterSecondPasses() {
        Bs_TimeChecker::reset();
        host.manualClock().advance(0.2504);  // whole milliseconds: 250
    }
    // A case of a table starts with nothing recorded, sent or reported.
    void newCase() {
        freshRecorder();
        peer.clear();
        stages.clear();
        quarterSecondPasses();
    }
    int32_t recorded() { return Utilities::GameRecorderAdapter::getRecorder()->getRecordOfUserId(0); }
    // A request that got its reply (the handlers read only its error and bytes).
    static std::shared_ptr<CHttpRequest> answered(const Bytes& bytes = {}) {
        auto r = std::make_shared<CHttpRequest>();
        r->SetResBytes(bytes);
        return r;
    }
    static std::shared_ptr<CHttpRequest> failedRequest() {
        auto r = std::make_shared<CHttpRequest>();
        r->SetError("HTTP/1.1 500 Internal Server Error");
        return r;
    }

    std::shared_ptr<Bs_GlobalData> savedData;
    TempDir sandbox;
    engine::EngineHost host;
    engine::Platform* platform = nullptr;
    engine::ScriptedPlatformSide* side = nullptr;
    HallMessagePeer peer;  // outlives the server's threads
    HttpServer server;
    Box box;
    QuietSender quietRecorderServer;
    std::vector<Stage> stages;
    bool answer = true;
};

}  // namespace channeltest
