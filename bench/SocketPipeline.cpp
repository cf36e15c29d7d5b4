// Where the time of a 1 KiB message goes through the socket plug-ins: the whole
// send side (head stamp + encrypt + frame), the whole receive side (ring +
// decrypt + head read), over a loopback connection into the pump, and the
// cipher alone on the same bytes, so the packers' own share shows.
#include <benchmark/benchmark.h>

#include <chrono>
#include <thread>

#include "PexaBase5/AESCrypt.h"
#include "PexaBase5/CTcpClient.h"
#include "support/FramedServer.h"

namespace {

NetBytes message1k() {
    NetBytes m(1024, 0x5A);
    m[0] = 3;
    m[1] = 9;
    m[2] = m[3] = 0;
    return m;
}

void BM_CipherAlone(benchmark::State& state) {
    const auto m = message1k();
    for (auto _ : state) {
        auto sealed = AESCrypt::Encrypt(m, AESCrypt::KEY());
        benchmark::DoNotOptimize(AESCrypt::Decrypt(*sealed, AESCrypt::KEY()));
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * 1024);
}

void BM_PackersAndCipher(benchmark::State& state) {
    CTcpClient client;
    client.GetCryptor()->EnableCrypt(true);
    const auto m = message1k();
    auto upper = client.GetUpperPacker();
    auto lower = client.GetLowerPacker();
    auto cryptor = client.GetCryptor();
    for (auto _ : state) {
        auto head = upper->Pack(m, 9);
        auto sealed = cryptor->EnCrypt(*head);
        auto frame = lower->Pack(*sealed, 0);
        int32_t flag = 0, type = 0;
        auto payload = lower->UnPack(*frame, int32_t(frame->size()), flag);
        auto plain = cryptor->DeCrypt(*payload, int32_t(payload->size()), flag);
        benchmark::DoNotOptimize(upper->UnPack(*plain, int32_t(plain->size()), type));
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * 1024);
}

struct Counter : IMsgListener {
    int64_t messages = 0;
    bool HandleMsg(int32_t, int32_t type, const MsgContent&, int32_t) override {
        if (type > 0) ++messages;
        return true;
    }
};

// Frames of 1 KiB sent by the client, echoed by a loopback peer, pumped back.
void BM_LoopbackEchoIntoThePump(benchmark::State& state) {
    CNetSocket::s_iConnectSettleMs = 0;
    testsupport::FramedServer server;
    server.onAny([](const testsupport::ReceivedFrame& f) {
        return testsupport::PeerActions{testsupport::FramedServer::frame(f.payload, f.encrypted)};
    });
    CTcpClient client;
    Counter counter;
    client.SetListener(&counter);
    client.Connect("127.0.0.1", server.port(), false);
    client.GetCryptor()->EnableCrypt(true);
    const auto m = message1k();
    for (auto _ : state) {
        const int64_t before = counter.messages;
        client.SendRaw(0, m);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        while (counter.messages == before && std::chrono::steady_clock::now() < deadline) client.PumpMsg();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * 1024);
}

BENCHMARK(BM_CipherAlone);
BENCHMARK(BM_PackersAndCipher);
BENCHMARK(BM_LoopbackEchoIntoThePump)->Iterations(2000);

}  // namespace
