// Decodes server bytes as the records the base session reads, including the
// counted runs whose counts come from the bytes themselves.
#include <cstdint>
#include <cstdlib>
#include <span>

#include "PexaBase5/CHttpBaseMsg.h"
#include "PexaBase5/CTcpBaseMsg.h"

namespace {

// A refused decode is a normal outcome, since the bytes are arbitrary. Once a record is accepted,
// though, it must encode again to exactly the fixed size GetObjectSize gives for its type.
template <class T>
void readOne(std::span<const uint8_t> data) {
    auto r = XConvert::ToObject<T>(data);
    if (!r) return;
    (void)XConvert::ToDebugString(*r);
    auto again = XConvert::ToByte(*r);
    if (!again || again->size() != size_t(XConvert::GetObjectSize<T>())) std::abort();
}

// Reads a head, then the list that follows it, with `pos` carried from one read to the next.
// `count` takes the item count out of the head unchecked, so zero, negative or huge counts reach
// ToObjectList as they came.
template <class Head, class Item>
void readRun(std::span<const uint8_t> data, int64_t (*count)(const Head&)) {
    int32_t pos = 0;
    auto head = XConvert::ToObject<Head>(data, pos);
    if (!head) return;
    const int32_t start = pos;
    auto list = XConvert::ToObjectList<Item>(data, pos, count(*head));
    // An accepted list must have moved `pos` by whole items: three items move it three times the
    // item size past `start`.
    if (list && pos != start + int32_t(list->size()) * XConvert::GetObjectSize<Item>()) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace CTcpBaseMsg;
    std::span<const uint8_t> in(data, size);
    readOne<MsgHeadDef>(in);
    readOne<AuthenResDef>(in);
    readOne<AuthenReqDef>(in);
    readOne<ChatNoticeDef>(in);
    readOne<LevelUpNoticeDef>(in);
    readOne<CHttpBaseMsg::UserLoginRes>(in);
    readOne<CHttpBaseMsg::EnterGameRes>(in);
    readRun<CenterServerResDef, ServerInfoDef>(in, [](const CenterServerResDef& h) { return int64_t(h.iNum); });
    readRun<UserPropInfoResDef, PropInfoMDef>(in, [](const UserPropInfoResDef& h) { return int64_t(h.iNum); });
    readRun<PlayerInfoNoticeDef, PlayerInfoResExtraDef>(
        in, [](const PlayerInfoNoticeDef& h) { return int64_t(h.cPlayerNum); });
    // A record read at every offset, as a run reader may do.
    for (int32_t start = 0; start <= int32_t(size) && start < 64; ++start) {
        // The decode gets its own copy because it moves the position, while `start` must step by
        // one.
        int32_t pos = start;
        (void)XConvert::ToObject<CHttpBaseMsg::HttpRoomInfoDef>(in, pos);
    }
    return 0;
}
