// Where the time of a 1 KiB message goes through the socket plug-ins: the
// packers with the cipher (head stamp + encrypt + frame, then the receive
// side's unframe + decrypt + head read) against the cipher alone on the same
// bytes, so the packers' own share shows; a loopback echo into the pump; and
// the receive pipeline without a socket (framed bytes fed to the client as
// its receive loop would, then pumped into a listener). Ends with packers and
// cipher / cipher alone (no target set).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <thread>

#include "PexaBase5/AESCrypt.h"
#include "Report.h"
#include "PexaBase5/CTcpClient.h"
#include "operator/FramedServer.h"
#include "operator/Layouts.h"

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
    localop::FramedServer server;
    server.onAny([](const localop::ReceivedFrame& f) {
        return localop::PeerActions{localop::FramedServer::frame(f.payload, f.encrypted)};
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

// The client with its receive entry point reachable, so bytes can be fed as
// the socket's receive loop hands them over.
struct FedClient : CTcpClient {
    using CTcpBaseClient::OnRead;
};

constexpr int64_t kBatch = 256;

// kBatch messages of state.range(0) bytes (inner head included), framed plain
// or encrypted (range 1), cut into receive-buffer-sized chunks; each iteration
// feeds them all, then pumps once per message (one lock-queue packet per pump).
void BM_ReceivedFramesThroughThePump(benchmark::State& state) {
    const auto size = size_t(state.range(0));
    const bool encrypted = state.range(1) != 0;
    NetBytes stream;
    for (int64_t i = 0; i < kBatch; ++i) {
        const auto m = localop::message(uint8_t(1 + i % 200), NetBytes(size - localop::kInnerHeadSize, 0x5A));
        const auto frame = localop::outerFrame(encrypted ? *AESCrypt::Encrypt(m, AESCrypt::KEY()) : m, encrypted);
        stream.insert(stream.end(), frame.begin(), frame.end());
    }
    FedClient client;
    Counter counter;
    client.SetListener(&counter);
    client.GetCryptor()->EnableCrypt(encrypted);
    const UdpEndpoint none;
    for (auto _ : state) {
        const int64_t before = counter.messages;
        for (size_t at = 0; at < stream.size(); at += CNetSocket::RECV_BUFFER_SIZE) {
            const size_t n = std::min<size_t>(CNetSocket::RECV_BUFFER_SIZE, stream.size() - at);
            if (!client.OnRead(std::span<const uint8_t>(stream.data() + at, n), none)) {
                state.SkipWithError("the client refused the stream");
                return;
            }
        }
        for (int64_t i = 0; i < kBatch; ++i) client.PumpMsg();
        if (counter.messages - before != kBatch) {
            state.SkipWithError("messages were lost on the way");
            return;
        }
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * kBatch);
    state.SetBytesProcessed(int64_t(state.iterations()) * kBatch * int64_t(size));
}

BENCHMARK(BM_CipherAlone);
BENCHMARK(BM_PackersAndCipher);
BENCHMARK(BM_LoopbackEchoIntoThePump)->Iterations(2000);
BENCHMARK(BM_ReceivedFramesThroughThePump)->ArgNames({"bytes", "encrypted"})->ArgsProduct({{64, 1024}, {0, 1}});

}  // namespace

int main(int argc, char** argv) {
    return bench::run(argc, argv, [](const bench::Report& r) {
        bench::result("socket_packers_and_cipher_vs_cipher", r.ratio("BM_PackersAndCipher", "BM_CipherAlone"), "x");
    });
}
