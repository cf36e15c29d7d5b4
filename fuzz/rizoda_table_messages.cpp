// The second fishing game's table messages over arbitrary bytes: every record
// decoded at offset 0 and each message with counted entries read. A reader
// either refuses the message or hands back entries lying inside the bytes.
#include <cstdint>
#include <cstdlib>
#include <span>

#include "Game_Logic/RIZoda1/Game/UdpSocketMsg/RiZoda1_MainSocketMsg.h"
#include "Game_Logic/RIZoda1/Game/UdpSocketMsg/RiZoda1_UdpMsgReader.h"
#include "Game_Logic/RIZoda1/Game/UdpSocketMsg/RiZoda1_UdpPacked.h"
#include "Game_Logic/RIZoda1/Game/UdpSocketMsg/RiZoda1_UdpSpareMsg.h"
#include "engine/core/Log.h"

namespace {

// Runs the decode and encode check once per listed type. The null pointers only carry the type
// into the generic lambda and are not dereferenced. A refused type returns from the lambda alone,
// so the types after it are still tried.
template <class... T>
void readEach(std::span<const uint8_t> data) {
    auto one = [&](auto* tag) {
        using R = std::remove_pointer_t<decltype(tag)>;
        auto r = XConvert::ToObject<R>(data);
        if (!r) return;
        auto again = XConvert::ToByte(*r);
        if (!again || again->size() != size_t(XConvert::GetObjectSize<R>())) std::abort();
    };
    (one(static_cast<T*>(nullptr)), ...);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The comma expression runs once, on the first input, and yields true just to initialise the
    // static.
    static const bool quiet = (engine::log::setStderrEnabled(false), true);
    (void)quiet;
    const std::span<const uint8_t> m(data, size);
    if (auto net = RiZoda1_UdpMsgReader::ReadShotNet(m)) {
        // Counts the least bytes the accepted fish can occupy: 32 before the list, 8 per fish and
        // 8 more for one with an extra part. Three fish, one of them with an extra, need 32 + 24 +
        // 8 = 64 bytes.
        size_t bytes = 32;
        for (const auto& f : net->fish) bytes += 8 + (f.extra ? 8 : 0);
        if (!net->fish.empty() && bytes > size) std::abort();
        // An accepted message must hand back exactly the number of fish packed into its head, not
        // a shortened list.
        if (net->fish.size() != RiZoda1_UdpPacked::FishNumOf(net->head.iPosAndFishNum)) std::abort();
    }
    // The three list checks below work alike: fixed bytes before the list plus a fixed size per
    // entry. Two login fish need 232 + 24 = 256 bytes. An empty list is not measured.
    if (auto login = RiZoda1_UdpMsgReader::ReadLoginRes(m))
        if (!login->fish.empty() && 232 + 12 * login->fish.size() > size) std::abort();
    if (auto props = RiZoda1_UdpMsgReader::ReadPropList(m))
        if (!props->props.empty() && 4 + 16 * props->props.size() > size) std::abort();
    if (auto user = RiZoda1_UdpMsgReader::ReadUserPropInfo(m))
        if (!user->props.empty() && 20 + 16 * user->props.size() > size) std::abort();
    readEach<RiZoda1_PlayerExtraInfoNoticeDef, RiZoda1_SpeFishCreateNoticeDef, RiZoda1_UdpStoneBossAppearNoticeDef,
             RiZoda1_UdpTollGateNoticeDef, RiZoda1_UdpGameConfSer, RiZoda1_UdpLockFishDef, RiZoda1_MyselfExtraRes,
             RiZoda1_MissionStartNotice, RiZoda1_ForbidRandSwatchCreateFish, RiZoda1_RefreshMyRes,
             RiZoda1_BullNoticeDef, RiZoda1_ServerUdpInfoRes>(m);
    return 0;
}
