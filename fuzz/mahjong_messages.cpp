// The mahjong dispatcher over arbitrary bytes: the id 147 chain parsed alone,
// then the message handed to HandleMsg under an id the first byte picks. The
// offsets and lengths inside may say anything; an accepted chain must lie
// inside the message, each part at least as long as its record.
#include <array>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "Game_Logic/Qelt/QELT_GameData.h"
#include "Game_Logic/Qelt/QELT_GameViewHandlers.h"
#include "Game_Logic/Qelt/Qelt_MsgHandler.h"
#include "engine/core/Log.h"

namespace {

constexpr std::array<int32_t, 19> kIds{104, 105, 128, 130, 133, 135, 136, 140, 142, 144,
                                       147, 148, 149, 150, 151, 154, 155, 132, 9};

struct CountingView : QELT_GameViewHandlers {
    int calls = 0;
    void HandleSpcSever(const SpcSeverMsgDef& m) override {
        ++calls;
        const bool any = m.cSpcStatu[0] == 1 || m.cSpcStatu[1] == 1 || m.cSpcStatu[2] == 1 || m.cSpcStatu[3] == 1;
        // An offered part read from inside the leading record.
        if (any && m.iLen < XConvert::GetObjectSize<SpcSeverMsgDef>()) std::abort();
    }
    void HandleAgainLoginRes(const AgainLoginResDef&) override { ++calls; }
};

void checkChain(const engine::Bytes& msg) {
    QeltSpcOffer out;
    std::string why;
    if (!Qelt_MsgHandler::ParseSpcSever(msg, out, why)) {
        if (why.empty()) std::abort();
        return;
    }
    if (!why.empty()) std::abort();
    const auto& st = out.server.cSpcStatu;
    if (st[0] != 1 && st[1] != 1 && st[2] != 1 && st[3] != 1) return;
    int64_t end = out.server.iLen;
    if (end < XConvert::GetObjectSize<SpcSeverMsgDef>()) std::abort();
    auto part = [&](bool offered, int32_t len, int64_t size) {
        if (!offered) return;
        if (len < size) std::abort();
        end += len;
    };
    part(st[0] == 1, out.chi.iLen, XConvert::GetObjectSize<SpcChiInfoDef>());
    part(st[1] == 1, out.pen.iLen, XConvert::GetObjectSize<SpcPenInfoDef>());
    part(st[2] == 1, out.gun.iLen, XConvert::GetObjectSize<SpcGunInfoDef>());
    part(st[3] == 1, out.ting.iLen, XConvert::GetObjectSize<SpcTingInfoDef>());
    if (end > int64_t(msg.size())) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (engine::log::setStderrEnabled(false), true);
    (void)quiet;
    if (size == 0) return 0;
    const engine::Bytes msg(data + 1, size - 1);
    checkChain(msg);
    auto view = std::make_shared<CountingView>();
    auto handler = Qelt_MsgHandler::GetInst();
    handler->SetView(view);
    const int32_t id = data[0] < kIds.size() ? kIds[data[0]] : int32_t(data[0]);
    const bool taken = handler->HandleMsg(id, msg);
    if (!taken && view->calls != 0) std::abort();
    Qelt_MsgHandler::Close();
    QELT_GameData::Close();
    return 0;
}
