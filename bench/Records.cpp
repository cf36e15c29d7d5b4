// Encode + decode of a mix of base records against copying the same bytes
// twice (record to buffer, buffer to record), the floor any encoder sits on;
// the largest record's decode alone against one such copy. Ends with the
// mix's ratio (target <= 1.5).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>

#include "Report.h"

#include "PexaBase5/CHttpBaseMsg.h"
#include "PexaBase5/CTcpBaseMsg.h"

namespace {

using namespace CTcpBaseMsg;

// Holds one filled instance of each record in the mix, so that the encoding and the copying loop
// work on the same data. The first loop passes each record through roundTrip, the second through
// copyTwice, and both report the same byte count. A second pair of loops isolates ChatNoticeDef,
// with its bytes encoded before timing starts. The main function reports the two ratios, but only
// the mix has a target.
struct Mix {
    SitDownReqDef sit;
    AuthenResDef authen;
    ChatNoticeDef chat;
    LevelUpNoticeDef level;
    ServerInfoDef server{0x0100007F, 9000};
    CHttpBaseMsg::UserLoginRes login;
    Mix() {
        sit.iTableNum = 5;
        authen.PlayerInfo.szNickName = "nick";
        authen.PlayerInfo.iMy = 123456789;
        chat.szContent = "hello there";
        level.iNowExp = 99;
        login.szNickName = "player";
    }
};

// Encoded size of the six records, counted once per iteration although each loop moves the bytes
// out and back. A record added to Mix has to join this sum and both loops, or the rates no longer
// describe the same work.
constexpr size_t kMixBytes = XConvert::GetObjectSize<SitDownReqDef>() + XConvert::GetObjectSize<AuthenResDef>() +
                             XConvert::GetObjectSize<ChatNoticeDef>() + XConvert::GetObjectSize<LevelUpNoticeDef>() +
                             XConvert::GetObjectSize<ServerInfoDef>() +
                             XConvert::GetObjectSize<CHttpBaseMsg::UserLoginRes>();

template <class T>
void roundTrip(const T& rec, XConvert::Bytes& buf, std::string& err) {
    // AppendBytes writes at the end while ToObject reads from the front, so without this every
    // call would decode the first record's bytes again.
    buf.clear();
    XConvert::AppendBytes(rec, buf, err);
    auto back = XConvert::ToObject<T>(buf);
    benchmark::DoNotOptimize(back);
}

void BM_RecordsEncodeDecode(benchmark::State& state) {
    Mix m;
    XConvert::Bytes buf;
    // Reserved ahead so that growing the buffer is not timed for records of up to 1024 bytes.
    buf.reserve(1024);
    std::string err;
    for (auto _ : state) {
        roundTrip(m.sit, buf, err);
        roundTrip(m.authen, buf, err);
        roundTrip(m.chat, buf, err);
        roundTrip(m.level, buf, err);
        roundTrip(m.server, buf, err);
        roundTrip(m.login, buf, err);
    }
    state.SetBytesProcessed(int64_t(state.iterations() * kMixBytes));
}

template <class T>
void copyTwice(const T& rec, uint8_t* buf, T& out) {
    constexpr size_t n = XConvert::GetObjectSize<T>();
    // The copies move n raw bytes out of one T and into another, so n may not exceed the object's
    // size.
    static_assert(n <= sizeof(T));
    std::memcpy(buf, &rec, n);
    // Forces the first copy to reach the buffer; otherwise the compiler could merge the two into
    // one direct copy.
    benchmark::ClobberMemory();
    std::memcpy(static_cast<void*>(&out), buf, n);
    benchmark::DoNotOptimize(out);
}

void BM_RecordsMemcpy(benchmark::State& state) {
    Mix m, out;
    uint8_t buf[1024];
    for (auto _ : state) {
        copyTwice(m.sit, buf, out.sit);
        copyTwice(m.authen, buf, out.authen);
        copyTwice(m.chat, buf, out.chat);
        copyTwice(m.level, buf, out.level);
        copyTwice(m.server, buf, out.server);
        copyTwice(m.login, buf, out.login);
    }
    state.SetBytesProcessed(int64_t(state.iterations() * kMixBytes));
}

void BM_ChatNoticeDecode(benchmark::State& state) {
    Mix m;
    XConvert::Bytes buf;
    std::string err;
    // Encoded once before the loop, so only decoding is measured.
    XConvert::AppendBytes(m.chat, buf, err);
    for (auto _ : state) {
        auto back = XConvert::ToObject<ChatNoticeDef>(buf);
        benchmark::DoNotOptimize(back);
    }
}

void BM_ChatNoticeMemcpy(benchmark::State& state) {
    Mix m;
    XConvert::Bytes buf;
    std::string err;
    XConvert::AppendBytes(m.chat, buf, err);
    constexpr size_t n = XConvert::GetObjectSize<ChatNoticeDef>();
    ChatNoticeDef out;
    for (auto _ : state) {
        // A single copy, because the benchmark it is compared with goes in one direction only.
        std::memcpy(static_cast<void*>(&out), buf.data(), n);
        benchmark::DoNotOptimize(out);
        benchmark::ClobberMemory();
    }
}

}  // namespace

BENCHMARK(BM_RecordsEncodeDecode);
BENCHMARK(BM_RecordsMemcpy);

BENCHMARK(BM_ChatNoticeDecode);
BENCHMARK(BM_ChatNoticeMemcpy);

int main(int argc, char** argv) {
    return bench::run(argc, argv, [](const bench::Report& r) {
        std::printf("ChatNoticeDef decode / one memcpy: %.2fx\n", r.ratio("BM_ChatNoticeDecode", "BM_ChatNoticeMemcpy"));
        // For example, 120 ns against 100 ns gives 1.2x and meets the target. If either run was
        // filtered out the ratio is NaN, which does not.
        bench::result("records_encode_decode_vs_memcpy", r.ratio("BM_RecordsEncodeDecode", "BM_RecordsMemcpy"), "x", "<=", 1.5);
    });
}
