/*
 * Builds raw message bytes by hand, sends them through Qelt_MsgHandler and keeps the decoded
 * records for comparison. A test fills a Msg at explicit offsets, calls handle, and then looks at
 * the fields and the call list of RecordingView. The helper functions turn decoded arrays and
 * melds into plain int vectors, so that they compare and print easily. The handler and the game
 * data are singletons, so the fixture closes them on both sides of a test.
 */
#pragma once
// Hand-built mahjong messages, a view that records what reaches it, and the
// mahjong singletons reset around each case.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Game_Logic/Qelt/QELT_GameData.h"
#include "Game_Logic/Qelt/QELT_GameViewHandlers.h"
#include "Game_Logic/Qelt/Qelt_MsgHandler.h"
#include "PexaBase5/LogManager.h"
#include "engine/core/Value.h"
#include "support/LogCapture.h"

namespace qelttest {

// A message of `n` bytes, every byte 0xA5 until written, so that padding a
// reader wrongly took for a field shows up.
struct Msg {
    std::vector<uint8_t> b;
    explicit Msg(size_t n, uint8_t fill = 0xA5) : b(n, fill) {}
    Msg& u8(size_t off, int v) {
        // at() throws on an offset past the end, so a wrong layout in a test fails loudly. The
        // value keeps its low byte: -1 is stored as FF.
        b.at(off) = uint8_t(v);
        return *this;
    }
    Msg& le32(size_t off, int64_t v) {
        // Low byte first: 258 becomes 02 01 00 00. The cast to unsigned lets a negative value
        // shift cleanly, so -1 becomes four bytes of FF.
        for (size_t i = 0; i < 4; ++i) b.at(off + i) = uint8_t(uint64_t(v) >> (8 * i));
        return *this;
    }
    Msg& le64(size_t off, int64_t v) {
        for (size_t i = 0; i < 8; ++i) b.at(off + i) = uint8_t(uint64_t(v) >> (8 * i));
        return *this;
    }
    // n bytes first, first + 1, ...
    Msg& run(size_t off, size_t n, int first) {
        for (size_t k = 0; k < n; ++k) u8(off + k, first + int(k));
        return *this;
    }
    Msg& le32run(size_t off, size_t n, int64_t first) {
        for (size_t k = 0; k < n; ++k) le32(off + 4 * k, first + int64_t(k));
        return *this;
    }
    // The inner head: 03, id, two bytes left as they are, the whole length.
    Msg& head(int id) {
        u8(0, 3).u8(1, id);
        // Takes the size at the moment of the call, so bytes appended later with add are not
        // counted in the length.
        return le32(4, int64_t(b.size()));
    }
    Msg& add(const Msg& more) {
        b.insert(b.end(), more.b.begin(), more.b.end());
        return *this;
    }
    engine::Bytes bytes() const { return engine::Bytes(b); }
};

// first, first + 1, ... as the signed values a decoded array holds.
inline std::vector<int> runOf(size_t n, int first) {
    std::vector<int> out;
    // Wraps the way a signed byte does: runOf(3, 127) gives 127, -128, -127.
    for (size_t k = 0; k < n; ++k) out.push_back(int(int8_t(uint8_t(first + int(k)))));
    return out;
}

template <class A>
std::vector<int> vals(const A& a) {
    std::vector<int> out;
    // Widened to int so that byte values are printed as numbers, not as characters, when a
    // comparison fails.
    for (const auto& v : a) out.push_back(int(v));
    return out;
}

template <class A>
std::vector<int> meldBytes(const A& melds) {
    std::vector<int> out;
    // A meld gives four values in a row, so entry k of the result belongs to meld k / 4.
    for (const CPGCdInfoDef& m : melds)
        for (int8_t v : {m.cCPGType, m.cCPGCd, m.cCheaCd, m.cGunType}) out.push_back(v);
    return out;
}

template <class R>
std::vector<uint8_t> wire(const R& rec) {
    return *XConvert::ToByte(rec);
}

// Keeps the latest message of a kind; a second one overwrites the first. The calls list still
// holds both, in the order of arrival, which shows what was dispatched and how often.
struct RecordingView : QELT_GameViewHandlers {
    std::vector<std::string> calls;
    MJDealServerMsgDef deal;
    ChangeMjResMsgDef change;
    SendMjServerMsgDef turn;
    SendMjNoticeMsgDef discard;
    SoMjServerMsgDef soMj;
    CheaNoticeMsgDef chea;
    PenNoticeMsgDef pen;
    GunNoticeMsgDef gun;
    SpcSeverMsgDef spc;
    HaiDiGameServerDef haiDi;
    DuiHuaGameSeverDef duiHua;
    ResultServerMsgDef result;
    FlushHDCdServerDef flush;
    ListenCdSeverDef listen;
    AgainLoginResDef again;

    void HandleDealSever(const MJDealServerMsgDef& m) override { deal = m; calls.push_back("Deal"); }
    void HandleChangeMjRes(const ChangeMjResMsgDef& m) override { change = m; calls.push_back("ChangeMjRes"); }
    void HandleSendMjServer(const SendMjServerMsgDef& m) override { turn = m; calls.push_back("SendMjServer"); }
    void HandleSendMjNotice(const SendMjNoticeMsgDef& m) override { discard = m; calls.push_back("SendMjNotice"); }
    void HandleSoMjSever(const SoMjServerMsgDef& m) override { soMj = m; calls.push_back("SoMjSever"); }
    void HandleCheaNotice(const CheaNoticeMsgDef& m) override { chea = m; calls.push_back("CheaNotice"); }
    void HandlePenNotice(const PenNoticeMsgDef& m) override { pen = m; calls.push_back("PenNotice"); }
    void HandleGunNotice(const GunNoticeMsgDef& m) override { gun = m; calls.push_back("GunNotice"); }
    void HandleSpcSever(const SpcSeverMsgDef& m) override { spc = m; calls.push_back("SpcSever"); }
    void HandleHaiDiGameSever(const HaiDiGameServerDef& m) override { haiDi = m; calls.push_back("HaiDi"); }
    void HandleDuiHuaGameServer(const DuiHuaGameSeverDef& m) override { duiHua = m; calls.push_back("DuiHua"); }
    void HandleResultServer(const ResultServerMsgDef& m) override { result = m; calls.push_back("Result"); }
    void HandleFlushHdCdServer(const FlushHDCdServerDef& m) override { flush = m; calls.push_back("FlushHdCd"); }
    void HandleListenCdSever(const ListenCdSeverDef& m) override { listen = m; calls.push_back("ListenCd"); }
    void HandleAgainLoginRes(const AgainLoginResDef& m) override { again = m; calls.push_back("AgainLogin"); }
};

class QeltTest : public ::testing::Test {
protected:
    QeltTest() {
        // Closing comes before GetInst so that the test gets a fresh handler, and the view is set
        // on that new instance.
        Qelt_MsgHandler::Close();
        QELT_GameData::Close();
        LogManager::getInst()->SetLogEnable(true);
        LogManager::getInst()->resetRates();
        handler = Qelt_MsgHandler::GetInst();
        handler->SetView(view);
    }
    // The body runs before the members are destroyed, so the singletons are closed while the view
    // and the log capture still exist.
    ~QeltTest() override {
        Qelt_MsgHandler::Close();
        QELT_GameData::Close();
    }
    // The id is passed beside the bytes, so it is independent of the id that head writes into the
    // message.
    bool handle(int id, const Msg& m) { return handler->HandleMsg(id, m.bytes()); }

    testsupport::LogCapture log;
    std::shared_ptr<RecordingView> view = std::make_shared<RecordingView>();
    std::shared_ptr<Qelt_MsgHandler> handler;
};

}  // namespace qelttest
