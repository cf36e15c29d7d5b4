#pragma once
// A fishing game's group channel beside a loopback hall: the hall's message
// peer takes the event-log entries, a counting box stands in for the message
// box, and the channel's settle timing is cut to none.
#include <gtest/gtest.h>

#include <string>

#include "Game_Logic/Base/Bs_GlobalData.h"
#include "Game_Logic/Base/HttpLogic/Bs_GlobalHttpLogic.h"
#include "PexaBase5/CAsyncTcpClient.h"
#include "PexaBase5/CHttpRequest.h"
#include "PexaBase5/CMsgBox.h"
#include "PexaBase5/IMsgBox.h"
#include "PexaBase5/LogManager.h"
#include "engine/core/EngineHost.h"
#include "operator/HallMessagePeer.h"
#include "operator/HttpServer.h"
#include "operator/Wait.h"
#include "support/LogCapture.h"

namespace fishtest {

struct CountingBox : IMsgBox {
    void show(const std::string&, VoidFunc, VoidFunc, bool, int32_t) override { ++shown; }
    void SetDefTime(int32_t) override {}
    int32_t GetDefTime() override { return 0; }
    bool IsVisible() override { return shown > 0; }
    void SetDefFun(VoidFunc) override {}
    void SetDefFun(VoidFunc, engine::Ref<engine::Object>) override {}
    int shown = 0;
};

class GroupLossTest : public ::testing::Test {
protected:
    void SetUp() override {
        LogManager::getInst()->resetRates();
        CAsyncTcpClient::s_iConnectSettleMs = 0;
        CHttpRequest::ResetFailCounts();
        peer.attach(server, "/hall");
        Bs_GlobalHttpLogic::getInst()->setURL(server.url("/hall?d="));
        CMsgBox::sharedInst().ImpMsgBox(&box);
    }
    void TearDown() override {
        CMsgBox::sharedInst().ImpMsgBox(nullptr);
        CAsyncTcpClient::s_iConnectSettleMs = 500;
        CHttpRequest::ResetFailCounts();
        Bs_GlobalData::current()->iIsTreadForceQuitOpen = 0;
    }
    // Steps until the hall has `n` entries, then a little more: true when it
    // has exactly `n`.
    bool settle(size_t n) {
        bool ok = localop::waitFor([&] {
            host.step(0.01);
            return peer.count() >= n;
        }, localop::Ms(5000));
        for (int i = 0; i < 20; ++i) host.step(0.01);
        return ok && peer.count() == n;
    }
    // The event detail of the hall's entry `i`.
    std::string detail(size_t i) const {
        const std::string body = peer.messages()[i].body;
        const size_t at = body.find("\"event_detail\":\"");
        return at == std::string::npos ? body : body.substr(at + 16, body.size() - at - 18);
    }
    testsupport::LogCapture log;
    engine::EngineHost host;
    localop::HallMessagePeer peer;
    localop::HttpServer server;
    CountingBox box;
};

}  // namespace fishtest
