// Decoding one mahjong message of each received id (147 with all four
// sub-records) against a plain copy of the same bytes; also the whole
// dispatcher path (decode plus the round-data update). Ends with the time per
// message and the decode-to-copy ratio.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "Report.h"

#include "Game_Logic/Qelt/Qelt_MsgHandler.h"
#include "Game_Logic/Qelt/Qelt_MsgIds.h"
#include "Game_Logic/Qelt/QeltMsgRecords.h"
#include "PexaBase5/LogManager.h"

namespace {

// Builds one encoded message per id once, then runs the same list through three loops: decoding
// alone, a raw copy, and the handler's full dispatch. The id stored beside the bytes selects the
// record type when decoding, so the list and the switch in decode have to agree on each pair. All
// three loops walk the whole list per iteration, which makes their times directly comparable; main
// divides by the list's length for a time per message.
struct Message {
    int32_t id;
    engine::Bytes bytes;
};

template <class T>
Message plain(int32_t id) {
    T rec;
    rec.msgHeadInfo.cVersion = 3;
    // The type field is one byte wide here; the ids in use, 104 to 155, fit without loss.
    rec.msgHeadInfo.cMsgType = uint8_t(id);
    rec.msgHeadInfo.iMsgBodyLen = XConvert::GetObjectSize<T>();
    // The encoder's result is dereferenced at once, so a record type used here must be one that
    // encodes successfully.
    return {id, engine::Bytes(*XConvert::ToByte(rec))};
}

// 147: the leading record, then a sequence, a triplet, a quad and a ready hand.
Message offer() {
    SpcSeverMsgDef lead;
    lead.msgHeadInfo.cVersion = 3;
    lead.msgHeadInfo.cMsgType = 147;
    lead.iLen = XConvert::GetObjectSize<SpcSeverMsgDef>();
    // The count and the four leading ones in the status array match the four sub-records appended
    // below; change them together.
    lead.cSpcNum = 4;
    lead.cSpcStatu = {1, 1, 1, 1, 0, 0};
    SpcChiInfoDef chi;
    chi.iLen = XConvert::GetObjectSize<SpcChiInfoDef>();
    SpcPenInfoDef pen;
    pen.iLen = XConvert::GetObjectSize<SpcPenInfoDef>();
    SpcGunInfoDef gun;
    gun.iLen = XConvert::GetObjectSize<SpcGunInfoDef>();
    SpcTingInfoDef ting;
    ting.iLen = XConvert::GetObjectSize<SpcTingInfoDef>();
    XConvert::Bytes out;
    std::string err;
    // Each call adds to the end of the same buffer, so the call order is the order of the
    // sub-records in the message. Each record's iLen holds its own size, not the total.
    XConvert::AppendBytes(lead, out, err);
    XConvert::AppendBytes(chi, out, err);
    XConvert::AppendBytes(pen, out, err);
    XConvert::AppendBytes(gun, out, err);
    XConvert::AppendBytes(ting, out, err);
    return {147, engine::Bytes(std::move(out))};
}

const std::vector<Message>& messages() {
    // Built on the first call and shared afterwards, so the loops read identical bytes and pay for
    // no encoding after that.
    static const std::vector<Message> all{
        plain<UseSeeCdItemResDef>(104), plain<QeltInfoNoticeDef>(105), plain<MJDealServerMsgDef>(128),
        plain<ChangeMjResMsgDef>(130),  plain<SendMjServerMsgDef>(133), plain<SendMjNoticeMsgDef>(135),
        plain<SoMjServerMsgDef>(136),   plain<CheaNoticeMsgDef>(140),   plain<PenNoticeMsgDef>(142),
        plain<GunNoticeMsgDef>(144),    offer(),                        plain<HaiDiGameServerDef>(148),
        plain<DuiHuaGameSeverDef>(149), plain<ResultServerMsgDef>(150), plain<FlushHDCdServerDef>(151),
        plain<ListenCdSeverDef>(154),   plain<AgainLoginResDef>(155)};
    return all;
}

template <class T>
void decodeOne(const engine::Bytes& b) {
    // The span only views the message's bytes, so no copy of the input is counted as decoding
    // time.
    auto r = XConvert::ToObject<T>(std::span<const uint8_t>(b.data(), b.size()));
    benchmark::DoNotOptimize(r);
}

void decode(const Message& m) {
    switch (m.id) {
        case 104: return decodeOne<UseSeeCdItemResDef>(m.bytes);
        case 105: return decodeOne<QeltInfoNoticeDef>(m.bytes);
        case 128: return decodeOne<MJDealServerMsgDef>(m.bytes);
        case 130: return decodeOne<ChangeMjResMsgDef>(m.bytes);
        case 133: return decodeOne<SendMjServerMsgDef>(m.bytes);
        case 135: return decodeOne<SendMjNoticeMsgDef>(m.bytes);
        case 136: return decodeOne<SoMjServerMsgDef>(m.bytes);
        case 140: return decodeOne<CheaNoticeMsgDef>(m.bytes);
        case 142: return decodeOne<PenNoticeMsgDef>(m.bytes);
        case 144: return decodeOne<GunNoticeMsgDef>(m.bytes);
        // This message is several records in a row, so one ToObject call cannot cover it. The
        // output and the error string are created anew each time, and their cost is part of the
        // figure.
        case 147: {
            QeltSpcOffer out;
            std::string why;
            benchmark::DoNotOptimize(Qelt_MsgHandler::ParseSpcSever(m.bytes, out, why));
            benchmark::DoNotOptimize(out);
            return;
        }
        case 148: return decodeOne<HaiDiGameServerDef>(m.bytes);
        case 149: return decodeOne<DuiHuaGameSeverDef>(m.bytes);
        case 150: return decodeOne<ResultServerMsgDef>(m.bytes);
        case 151: return decodeOne<FlushHDCdServerDef>(m.bytes);
        case 154: return decodeOne<ListenCdSeverDef>(m.bytes);
        case 155: return decodeOne<AgainLoginResDef>(m.bytes);
        // An id without a case costs almost nothing yet still counts as a message, which would
        // lower the mean. A new entry in messages() therefore needs a case here too.
        default: return;
    }
}

int64_t totalBytes() {
    int64_t n = 0;
    for (const Message& m : messages()) n += int64_t(m.bytes.size());
    return n;
}

void BM_QeltDecodeEach(benchmark::State& state) {
    for (auto _ : state)
        for (const Message& m : messages()) decode(m);
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(messages().size()));
    state.SetBytesProcessed(int64_t(state.iterations()) * totalBytes());
}

void BM_QeltCopyEach(benchmark::State& state) {
    // Has to hold the largest message, since the copy's length comes from the message alone.
    alignas(8) uint8_t buf[512];
    for (auto _ : state)
        for (const Message& m : messages()) {
            std::memcpy(buf, m.bytes.data(), m.bytes.size());
            benchmark::DoNotOptimize(buf);
            // Makes the compiler treat the buffer as read, so a copy that the next one overwrites
            // is still carried out.
            benchmark::ClobberMemory();
        }
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(messages().size()));
    state.SetBytesProcessed(int64_t(state.iterations()) * totalBytes());
}

// Through HandleMsg: the decode, the round-data update and the (absent) view.
void BM_QeltHandleMsgEach(benchmark::State& state) {
    LogManager::getInst()->SetLogEnable(false);
    // The same handler serves all iterations, so after the first pass each update lands on round
    // data left by earlier messages.
    auto handler = Qelt_MsgHandler::GetInst();
    for (auto _ : state)
        for (const Message& m : messages()) benchmark::DoNotOptimize(handler->HandleMsg(m.id, m.bytes));
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(messages().size()));
}

}  // namespace

BENCHMARK(BM_QeltDecodeEach);
BENCHMARK(BM_QeltCopyEach);
BENCHMARK(BM_QeltHandleMsgEach);

int main(int argc, char** argv) {
    return bench::run(argc, argv, [](const bench::Report& r) {
        // One iteration covers the whole list, so a reported 1700 ns over 17 messages is 100 ns
        // each. The ratio below needs no such division because the length cancels out.
        const double n = double(messages().size());
        std::printf("per message: decode %.1f ns, dispatch %.1f ns, copy %.1f ns\n", r.real("BM_QeltDecodeEach") / n,
                    r.real("BM_QeltHandleMsgEach") / n, r.real("BM_QeltCopyEach") / n);
        bench::result("qelt_records_decode_vs_copy", r.ratio("BM_QeltDecodeEach", "BM_QeltCopyEach"), "x");
    });
}
