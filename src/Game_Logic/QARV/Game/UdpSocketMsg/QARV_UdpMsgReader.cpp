#include "Game_Logic/QARV/Game/UdpSocketMsg/QARV_UdpMsgReader.h"

#include <cstring>
#include <string>

#include "Game_Logic/QARV/Game/UdpSocketMsg/QARV_UdpPacked.h"
#include "PexaBase5/LogManager.h"

namespace {

void logShortfall(const char* what, int64_t announced, size_t read, size_t bytes) {
    LogManager::getInst()->LogError(std::string(what) + ": " + std::to_string(announced) + " records announced, " +
                                    std::to_string(read) + " fit in " + std::to_string(bytes) + " bytes");
}

// A head read tolerantly from offset 0 into `head`; `pos` ends past its
// padded size. A head that does not read (a text or byte array cut off) is
// all zeros and announces nothing.
template <class T>
void readHead(T& head, std::span<const uint8_t> msg, int32_t& pos, const char* what, bool& complete) {
    constexpr int32_t size = XConvert::GetObjectSize<T>();
    pos = size;
    std::string err;
    // The common case: the head lies whole in the message, read at its fixed offsets.
    if (msg.size() >= size_t(size) && xconvert_detail::decodeWhole(head, msg.data(), err)) return;
    pos = 0;
    auto r = XConvert::ToObject<T>(msg, pos);
    if (r) {
        head = *r;
        return;
    }
    LogManager::getInst()->LogError(std::string(what) + ": head unreadable in " + std::to_string(msg.size()) +
                                    " bytes (" + r.error() + ")");
    complete = false;
    pos = size;
    head = T{};
}

// Records of T that lie wholly inside the message; always reads at most `count`.
template <class T>
std::vector<T> readFitting(std::span<const uint8_t> msg, int32_t& pos, int64_t count, const char* what,
                           bool& complete) {
    constexpr int64_t size = XConvert::GetObjectSize<T>();
    const int64_t room = pos < int64_t(msg.size()) ? (int64_t(msg.size()) - pos) / size : 0;
    const int64_t n = std::max<int64_t>(0, std::min(count, room));
    std::vector<T> out;
    out.reserve(size_t(n));
    for (int64_t i = 0; i < n; ++i) out.push_back(*XConvert::ToObject<T>(msg, pos));
    if (n == count) return out;
    complete = false;
    logShortfall(what, count, out.size(), msg.size());
    return out;
}

}  // namespace

QARV_UdpShotNetMsg QARV_UdpMsgReader::ReadShotNet(std::span<const uint8_t> msg) {
    QARV_UdpShotNetMsg out;
    int32_t pos = 0;
    readHead(out.head, msg, pos, "shot net message", out.complete);
    const uint32_t count = QARV_UdpPacked::FishNumOf(out.head.iPosAndFishNum);
    constexpr size_t fishSize = XConvert::GetObjectSize<QARV_UdpShotDeadFishInfoDef>();
    constexpr size_t extraSize = XConvert::GetObjectSize<QARV_DeadFishExtraInfoDef>();
    const uint8_t* in = msg.data() + std::min<size_t>(size_t(pos), msg.size());
    const uint8_t* const end = msg.data() + msg.size();
    // Filled as a list of its own and moved in: the compiler then keeps the
    // list's end in a register instead of reloading it past every store.
    std::vector<QARV_UdpDeadFish> list;
    list.reserve(std::min<size_t>(count, size_t(end - in) / fishSize));
    // Each record is checked to lie whole inside the message first, so it is
    // read at its fixed offsets straight into its place in the list.
    std::string err;
    for (uint32_t i = 0; i < count && size_t(end - in) >= fishSize; ++i) {
        uint64_t info = 0;
        std::memcpy(&info, in, sizeof info);  // iFishInfo leads the record
        const bool drops = QARV_UdpPacked::HasExtraInfo(info);
        // A fish whose drops are cut off is not settled half-known.
        if (drops && size_t(end - in) < fishSize + extraSize) break;
        QARV_UdpDeadFish& fish = list.emplace_back();
        xconvert_detail::decodeWhole(fish.info, in, err);
        in += fishSize;
        if (drops) {
            xconvert_detail::decodeWhole(fish.extra.emplace(), in, err);
            in += extraSize;
        }
    }
    out.fish = std::move(list);
    if (out.fish.size() == count) return out;
    out.complete = false;
    logShortfall("shot net message", count, out.fish.size(), msg.size());
    return out;
}

QARV_UdpLoginResMsg QARV_UdpMsgReader::ReadLoginRes(std::span<const uint8_t> msg) {
    QARV_UdpLoginResMsg out;
    int32_t pos = 0;
    readHead(out.res, msg, pos, "udp login result", out.complete);
    out.fish = readFitting<QARV_UdpFishInTollGateDef>(
        msg, pos, QARV_UdpPacked::FishNumOfDataLen(out.res.iFishNumDataLen), "udp login result", out.complete);
    return out;
}

QARV_UdpPropListMsg QARV_UdpMsgReader::ReadPropList(std::span<const uint8_t> msg) {
    QARV_UdpPropListMsg out;
    int32_t pos = 0;
    readHead(out.head, msg, pos, "udp prop list", out.complete);
    out.props = readFitting<CTcpBaseMsg::PropInfoMDef>(msg, pos, out.head.sPropTypeNum, "udp prop list", out.complete);
    return out;
}

QARV_UserPropInfoMsg QARV_UdpMsgReader::ReadUserPropInfo(std::span<const uint8_t> msg) {
    QARV_UserPropInfoMsg out;
    int32_t pos = 0;
    readHead(out.head, msg, pos, "user prop info", out.complete);
    out.props = readFitting<CTcpBaseMsg::PropInfoMDef>(msg, pos, std::max(out.head.iAllPropNum, 0), "user prop info",
                                                       out.complete);
    if (out.head.iAllPropNum < 0) {
        out.complete = false;
        logShortfall("user prop info", out.head.iAllPropNum, 0, msg.size());
    }
    return out;
}

std::array<QARV_FillFishCreateNoticeNodeDef, 10> QARV_UdpMsgReader::FillFishNodes(
    const QARV_FillFishCreateNoticePackDef& pack) {
    std::array<QARV_FillFishCreateNoticeNodeDef, 10> out{};
    for (size_t i = 0; i < out.size(); ++i) {
        const uint32_t* w = &pack.iFillfishData[i * 6];
        auto& n = out[i];
        n.cFishType = uint16_t(w[0] & 0xFFFF);
        n.iCreateFrame = uint16_t(w[0] >> 16);
        n.iTrackAndFrame = w[1];
        n.iMainID = w[2];
        n.iMultiFishFlag = w[3];
        n.iExtraInfo = w[4];
        n.iSourcePos = w[5];
    }
    return out;
}
