#pragma once
// A fishing game's table socket against a loopback table server, plain or
// encrypted (the test's parameter). `Setup` is the game's socket set-up and
// `Key` the table cipher's pass phrase (the hall's key unless the game sets its
// own); each game's cases keep their own golden bytes.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "PexaBase5/AESCrypt.h"
#include "PexaBase5/CTcpClient.h"
#include "engine/core/EngineHost.h"
#include "operator/TableServer.h"
#include "operator/Wait.h"

namespace fishtest {

// What the client's listener was handed: notices as -100 - status.
struct SocketRecorder : IMsgListener {
    std::vector<int32_t> types;
    std::vector<localop::Bytes> data;
    bool HandleMsg(int32_t, int32_t type, const MsgContent& content, int32_t) override {
        if (type == -1) {
            types.push_back(-100 - std::any_cast<int32_t>(content));
            data.emplace_back();
        } else {
            types.push_back(type);
            data.push_back(std::any_cast<NetBytes>(content));
        }
        return true;
    }
};

constexpr int32_t kPeerClosed = -100 - NES_DISCONNECT_RT;

// The hall's key, set by nothing.
struct HallKey {
    static std::string phrase() { return AESCrypt::KEY(); }
    static void set() {}
    static void clear() {}
};

template <class Setup, class Key = HallKey>
class FishSocketTest : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        CNetSocket::s_iConnectSettleMs = 5;
        Key::set();
        Setup::Install(client, encrypted());
        client.SetListener(&listener);
        if (encrypted())
            server.useCipher(std::make_shared<localop::PayloadCipher>(Key::phrase(), AESCrypt::KeyPadByte()));
    }
    void TearDown() override {
        client.DisConnect();
        Key::clear();
    }
    bool encrypted() const { return GetParam(); }
    void connect() {
        client.Connect("127.0.0.1", server.port(), false);
        ASSERT_TRUE(client.IsConnect());
        // The server may register the connection a moment after it counts it open.
        ASSERT_TRUE(localop::waitFor([&] { return server.openCount() >= 1; }));
        listener.types.clear();
        listener.data.clear();
    }
    bool serverSend(const localop::PeerActions& actions) {
        return localop::waitFor([&] { return server.send(actions); });
    }
    bool pumpUntil(size_t n, localop::Ms timeout = localop::Ms(3000)) {
        return localop::waitFor(
            [&] {
                host.step(0.02);
                client.PumpMsg();
                return listener.types.size() >= n;
            },
            timeout);
    }
    // The frames the server read, as plain table messages.
    std::vector<localop::ReceivedFrame> frames(size_t n) {
        EXPECT_TRUE(server.waitForFrames(n));
        auto f = server.frames();
        for (const auto& one : f) {
            EXPECT_EQ(one.encrypted, encrypted());
            EXPECT_EQ(one.decrypted, encrypted());
        }
        return f;
    }

    engine::EngineHost host;
    localop::TableServer server;
    SocketRecorder listener;
    CTcpClient client;
};

}  // namespace fishtest
