// The fishing table's receive side over arbitrary bytes: the table frame ring
// fed in chunks whose size the first byte picks, and every payload read as
// the table messages with counted records. Counts from the bytes may say
// anything; the readers may only hand back records that lie inside them.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "Game_Logic/QARV/Game/UdpSocketMsg/QARV_CUdpLowerPacker.h"
#include "Game_Logic/QARV/Game/UdpSocketMsg/QARV_UdpMsgReader.h"
#include "Game_Logic/QARV/Game/UdpSocketMsg/QARV_UdpPacked.h"
#include "Game_Logic/QARV/Game/UdpSocketMsg/QARV_UdpSpareMsg.h"
#include "engine/core/Log.h"

namespace {

// Checks a record without a counted list: what decodes must encode back to its type's fixed size,
// and a refused decode passes.
template <class T>
void readOne(std::span<const uint8_t> data) {
    auto r = XConvert::ToObject<T>(data);
    if (!r) return;
    auto again = XConvert::ToByte(*r);
    if (!again || again->size() != size_t(XConvert::GetObjectSize<T>())) std::abort();
}

// Reads one message as each table type in turn, whatever it really is. It runs on the raw input
// and again on each payload the ring yields, so its limits come from `m` and not from the size of
// the whole input.
void readMessage(std::span<const uint8_t> m) {
    const auto net = QARV_UdpMsgReader::ReadShotNet(m);
    size_t bytes = 32;
    // Each fish takes 16 bytes here, or 24 with its extra part, after 32 bytes of head: two fish,
    // one with an extra, need 72.
    for (const auto& f : net.fish) bytes += 16 + (f.extra ? 8 : 0);
    if (!net.fish.empty() && bytes > m.size()) std::abort();
    // The list may be shorter than the count packed in the head, but never longer.
    if (net.fish.size() > QARV_UdpPacked::FishNumOf(net.head.iPosAndFishNum)) std::abort();
    const auto login = QARV_UdpMsgReader::ReadLoginRes(m);
    if (!login.fish.empty() && 240 + 12 * login.fish.size() > m.size()) std::abort();
    const auto props = QARV_UdpMsgReader::ReadPropList(m);
    if (!props.props.empty() && 4 + 16 * props.props.size() > m.size()) std::abort();
    const auto user = QARV_UdpMsgReader::ReadUserPropInfo(m);
    if (!user.props.empty() && 20 + 16 * user.props.size() > m.size()) std::abort();
    // The nodes are worked out only from a record that decoded, as FillFishNodes takes the record
    // itself and not the bytes.
    if (auto fill = XConvert::ToObject<QARV_FillFishCreateNoticePackDef>(m))
        (void)QARV_UdpMsgReader::FillFishNodes(*fill);
    readOne<QARV_PlayerExtraInfoNoticeDef>(m);
    readOne<QARV_UdpGameConfSer>(m);
    readOne<KillSpecialFishDetailhNoticeDef>(m);
    readOne<LdFishNotice>(m);
    readOne<QARV_MyselfExtraRes>(m);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (engine::log::setStderrEnabled(false), true);
    (void)quiet;
    if (size == 0) return 0;
    // The bytes are read as a message before any framing, so the readers are exercised even when
    // the input holds no valid frame.
    readMessage(std::span(data + 1, size - 1));
    QARV_CUdpLowerPacker lower;
    // A chunk is 1 to 256 bytes. A first byte of 0 feeds the ring one byte at a time, which splits
    // frames at each possible place.
    const size_t chunk = size_t(data[0]) + 1;
    try {
        for (size_t at = 1; at < size;) {
            const size_t n = std::min(chunk, size - at);
            int32_t type = -1;
            auto payload = lower.UnPack(std::span(data + at, n), int32_t(n), type);
            at += n;
            // One chunk may complete several frames, so the ring is drained with empty calls until
            // it has no whole payload left. Only then is the next chunk fed.
            while (payload) {
                if (type != 0 || payload->size() > size_t(CTcpLowerPacker::MAX_PAYLOAD)) std::abort();
                readMessage(*payload);
                payload = lower.UnPack({}, 0, type);
            }
        }
    } catch (const NetPackError&) {
    }
    return 0;
}
