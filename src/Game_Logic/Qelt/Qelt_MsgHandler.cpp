/*
 * Turns received mahjong messages into typed records and sends the player's requests to the game's
 * Lua script. HandleMsg picks a handler by message id, and most handlers go through toView, which
 * decodes one record and calls one method of the table view. The start information goes to
 * QELT_GameData instead, and the offered actions go to both, the data first. The view is held
 * weakly, so messages are still decoded and their results still reported while no table is open.
 * Requests share callScript, which needs a current Lua host.
 */
#include "Game_Logic/Qelt/Qelt_MsgHandler.h"

#include <fmt/format.h>

#include <span>

#include "Game_Logic/Base/Bs_LuaCall.h"
#include "Game_Logic/Qelt/QELT_GameData.h"
#include "Game_Logic/Qelt/Qelt_MsgIds.h"
#include "PexaBase5/LogManager.h"
#include "engine/lua/LuaHost.h"

namespace {

// The span only borrows the message's storage, so it must not outlive the message.
std::span<const uint8_t> bytesOf(const engine::Bytes& b) { return {b.data(), b.size()}; }

// The whole record or nothing: a short tile array fails the read.
template <class T>
bool decode(const engine::Bytes& msg, T& out) {
    // A failed read leaves `out` as it was, since the record is moved into it only after the error
    // check.
    auto r = XConvert::ToObject<T>(bytesOf(msg));
    if (!r) {
        LogManager::getInst()->LogError(std::string("qelt msg dropped, ") + T::recordName + ": " + r.error());
        return false;
    }
    out = std::move(*r);
    return true;
}

// Decoding comes before the test for a view, so a malformed message is logged and reported as
// false even with no table open, while a good one returns true although nobody receives it. The
// caller's locked pointer keeps the view alive until the handler returns.
template <class T>
bool toView(const engine::Bytes& msg, const std::shared_ptr<QELT_GameViewHandlers>& view,
            void (QELT_GameViewHandlers::*handler)(const T&)) {
    T rec;
    if (!decode(msg, rec)) return false;
    if (view) ((*view).*handler)(rec);
    return true;
}

}  // namespace

// Created on first use. After Close the next call makes a new dispatcher that has no view until
// SetView is called on it again.
std::shared_ptr<Qelt_MsgHandler> Qelt_MsgHandler::GetInst() {
    if (!s_pInst) s_pInst = std::make_shared<Qelt_MsgHandler>();
    return s_pInst;
}

// Drops only the shared reference; a caller that still holds the pointer from GetInst keeps the
// old dispatcher alive.
void Qelt_MsgHandler::Close() { s_pInst.reset(); }

bool Qelt_MsgHandler::HandleMsg(int32_t iMsgType, const engine::Bytes& pMsgBytes) {
    using I = Qelt_MsgIds;
    switch (iMsgType) {
        case I::USE_SEE_CD_ITEM_RES_MSG: return handleUseSeeCdItemRes(pMsgBytes);
        case I::QELT_INFO_NOTICE_MSG: return handleQeltInfoNotice(pMsgBytes);
        case I::MJ_DEAL_SERVER_MSG: return handleDealSever(pMsgBytes);
        case I::CHANGE_MJ_RES_MSG: return handleChangeMjRes(pMsgBytes);
        case I::SEND_MJ_SERVER_MSG: return handleSendMjServer(pMsgBytes);
        case I::SEND_MJ_NOTICE_MSG: return handleSendMjNotice(pMsgBytes);
        case I::SO_MJ_SERVER_MGS: return handleSoMjSever(pMsgBytes);
        case I::CHEA_NOTICE_MSG: return handleCheaNotice(pMsgBytes);
        case I::PEN_NOTICE_MSG: return handlePenNotice(pMsgBytes);
        case I::GUN_NOTICE_MSG: return handleGunNotice(pMsgBytes);
        case I::SPC_SERVER_MSG: return handleSpcSever(pMsgBytes);
        case I::HAIDI_GAME_SERVER: return handleHaiDiGameSever(pMsgBytes);
        case I::DUIHUA_GAME_SERVER: return handleDuiHuaGameServer(pMsgBytes);
        case I::RESULT_SERVER_MSG: return handleResultServer(pMsgBytes);
        case I::FLUSH_HD_CD_SERVER_MSG: return handleFlushHdCdServer(pMsgBytes);
        case I::LISTEN_CD_SERVER: return handleListenCdSever(pMsgBytes);
        case I::AGAIN_LOGIN_RES_MSG: return handleAgainLoginRes(pMsgBytes);
        // Request ids end up here too, because only received ids have a case. The id is logged in
        // hexadecimal, so 129 appears as 81.
        default:
            LogManager::getInst()->Log(fmt::format("qelt recv other msg: {:02X}", static_cast<uint32_t>(iMsgType)));
            return false;
    }
}

bool Qelt_MsgHandler::handleUseSeeCdItemRes(const engine::Bytes& pMsg) {
    UseSeeCdItemResDef rec;
    return decode(pMsg, rec);  // the view has no use for it
}

bool Qelt_MsgHandler::handleQeltInfoNotice(const engine::Bytes& pMsg) {
    QeltInfoNoticeDef rec;
    if (!decode(pMsg, rec)) return false;
    // The round data takes this record directly, so it is stored whether or not a table view
    // exists.
    QELT_GameData::GetInst()->SetStartInfo(rec);
    return true;
}

bool Qelt_MsgHandler::handleDealSever(const engine::Bytes& pMsg) {
    return toView(pMsg, view(), &QELT_GameViewHandlers::HandleDealSever);
}
bool Qelt_MsgHandler::handleChangeMjRes(const engine::Bytes& pMsg) {
    return toView(pMsg, view(), &QELT_GameViewHandlers::HandleChangeMjRes);
}
bool Qelt_MsgHandler::handleSendMjServer(const engine::Bytes& pMsg) {
    return toView(pMsg, view(), &QELT_GameViewHandlers::HandleSendMjServer);
}
bool Qelt_MsgHandler::handleSendMjNotice(const engine::Bytes& pMsg) {
    return toView(pMsg, view(), &QELT_GameViewHandlers::HandleSendMjNotice);
}
bool Qelt_MsgHandler::handleSoMjSever(const engine::Bytes& pMsg) {
    return toView(pMsg, view(), &QELT_GameViewHandlers::HandleSoMjSever);
}
bool Qelt_MsgHandler::handleCheaNotice(const engine::Bytes& pMsg) {
    return toView(pMsg, view(), &QELT_GameViewHandlers::HandleCheaNotice);
}
bool Qelt_MsgHandler::handlePenNotice(const engine::Bytes& pMsg) {
    return toView(pMsg, view(), &QELT_GameViewHandlers::HandlePenNotice);
}
bool Qelt_MsgHandler::handleGunNotice(const engine::Bytes& pMsg) {
    return toView(pMsg, view(), &QELT_GameViewHandlers::HandleGunNotice);
}
bool Qelt_MsgHandler::handleHaiDiGameSever(const engine::Bytes& pMsg) {
    return toView(pMsg, view(), &QELT_GameViewHandlers::HandleHaiDiGameSever);
}
bool Qelt_MsgHandler::handleDuiHuaGameServer(const engine::Bytes& pMsg) {
    LogManager::getInst()->Log("=====进入对花游戏@handleDuiHuaGameServer:");
    return toView(pMsg, view(), &QELT_GameViewHandlers::HandleDuiHuaGameServer);
}
bool Qelt_MsgHandler::handleResultServer(const engine::Bytes& pMsg) {
    return toView(pMsg, view(), &QELT_GameViewHandlers::HandleResultServer);
}
bool Qelt_MsgHandler::handleFlushHdCdServer(const engine::Bytes& pMsg) {
    return toView(pMsg, view(), &QELT_GameViewHandlers::HandleFlushHdCdServer);
}
bool Qelt_MsgHandler::handleListenCdSever(const engine::Bytes& pMsg) {
    return toView(pMsg, view(), &QELT_GameViewHandlers::HandleListenCdSever);
}
bool Qelt_MsgHandler::handleAgainLoginRes(const engine::Bytes& pMsg) {
    return toView(pMsg, view(), &QELT_GameViewHandlers::HandleAgainLoginRes);
}

bool Qelt_MsgHandler::handle(const engine::Bytes& pMsg) {
    MJDealServerMsgDef rec;
    return decode(pMsg, rec);
}

// Parses into a local offer first, so a message that fails halfway leaves the previously stored
// offer untouched.
bool Qelt_MsgHandler::handleSpcSever(const engine::Bytes& pMsg) {
    QeltSpcOffer offer;
    std::string why;
    if (!ParseSpcSever(pMsg, offer, why)) {
        LogManager::getInst()->LogError("qelt msg dropped, SpcSeverMsgDef: " + why);
        return false;
    }
    auto data = QELT_GameData::GetInst();
    // The old offer is cleared before the new fields are stored. Actions that are not offered
    // receive default sub-records, because the parser starts from an empty offer.
    data->CleanSpecialInfo();
    data->m_spcServer = offer.server;
    data->m_spcChi = offer.chi;
    data->m_spcPen = offer.pen;
    data->m_spcGun = offer.gun;
    data->m_spcTing = offer.ting;
    // The view is called last and is handed only the leading record; the sub-records are by then
    // already in QELT_GameData.
    if (auto v = view()) v->HandleSpcSever(offer.server);
    return true;
}

// Walks a chain of records laid end to end. The leading record's iLen gives the offset of the
// first sub-record, and each sub-record's own iLen gives the distance to the next. The offset is
// kept in 64 bits so that adding a large 32-bit length cannot wrap round and pass the range
// checks.
bool Qelt_MsgHandler::ParseSpcSever(const engine::Bytes& pMsg, QeltSpcOffer& out, std::string& why) {
    const std::span<const uint8_t> all = bytesOf(pMsg);
    auto lead = XConvert::ToObject<SpcSeverMsgDef>(all);
    if (!lead) {
        why = lead.error();
        return false;
    }
    out = QeltSpcOffer{};
    out.server = *lead;
    const int64_t length = int64_t(all.size());
    int64_t offset = lead->iLen;
    // One sub-record at `offset`: it and the length it claims lie inside the
    // message, and that length covers at least the sub-record.
    auto next = [&](auto& rec) {
        using T = std::remove_reference_t<decltype(rec)>;
        constexpr int64_t size = XConvert::GetObjectSize<T>();
        auto at = [&] { return std::string(T::recordName) + " at offset " + std::to_string(offset); };
        // The lower bound keeps a sub-record from overlapping the leading record and also refuses
        // a negative starting offset. The upper bound requires the fixed part to fit: with a
        // 100-byte message and a 12-byte record, offset 88 is accepted and 89 is refused.
        if (offset < XConvert::GetObjectSize<SpcSeverMsgDef>() || offset + size > length) {
            why = at() + " lies outside the message of " + std::to_string(length) + " bytes";
            return false;
        }
        int32_t pos = int32_t(offset);
        auto r = XConvert::ToObject<T>(all, pos);
        if (!r) {
            why = at() + ": " + r.error();
            return false;
        }
        // A claimed length below the record's own size, zero and negative included, is refused, so
        // the offset moves forward after every accepted record.
        if (r->iLen < size || offset + r->iLen > length) {
            why = at() + " claims " + std::to_string(r->iLen) + " bytes";
            return false;
        }
        rec = *r;
        // Advances by the claimed length rather than the record size, so extra bytes at the end of
        // a sub-record are skipped. A 12-byte record at offset 40 that claims 16 puts the next one
        // at 56.
        offset += r->iLen;
        return true;
    };
    // Only the value 1 counts as an offer; for any other value no sub-record is expected in the
    // chain.
    auto offered = [&](int32_t action) { return out.server.cSpcStatu[size_t(action)] == 1; };
    // The order of these four tests is the order of the sub-records in the message. Swapping two
    // of them would read one record's bytes as another type whenever both actions are offered.
    if (offered(QELT_GameData::SPC_CHEA) && !next(out.chi)) return false;
    if (offered(QELT_GameData::SPC_PON) && !next(out.pen)) return false;
    if (offered(QELT_GameData::SPC_GUN) && !next(out.gun)) return false;
    if (offered(QELT_GameData::SPC_LISTEN) && !next(out.ting)) return false;
    return true;
}

// The message type is ignored, so a caller that needs it in the head must fill it in.
MsgHeadDef Qelt_MsgHandler::getClientMsgHead(int32_t) { return MsgHeadDef(); }

// A request is dropped with a warning when there is no Lua host or the script table lacks the
// function. Nothing is queued or returned, so the caller cannot tell that it was not sent.
void Qelt_MsgHandler::callScript(const char* funcName, const engine::ValueArray& args) {
    engine::lua::LuaHost* host = engine::lua::LuaHost::current();
    if (!host || !Bs_LuaCall::exist(host, kScriptTable, funcName)) {
        LogManager::getInst()->LogWarning(std::string("qelt request not sent, no script function ") + kScriptTable +
                                          "." + funcName);
        return;
    }
    Bs_LuaCall::Call(host, kScriptTable, funcName, args);
}

// The string in each of these calls must match the function's name in the script table exactly; a
// mismatch shows up only at run time, as the warning in callScript.
void Qelt_MsgHandler::sendChangeMjReq(int8_t cChange) { callScript("sendChangeMjReq", {engine::Value(cChange)}); }
void Qelt_MsgHandler::sendMoPaiReq() { callScript("sendMoPaiReq", {}); }
void Qelt_MsgHandler::sendSendMjReq(int8_t cSendMj, int8_t cListen) {
    callScript("sendSendMjReq", {engine::Value(cSendMj), engine::Value(cListen)});
}
void Qelt_MsgHandler::sendSoMjReq(int8_t cSoMj) { callScript("sendSoMjReq", {engine::Value(cSoMj)}); }
void Qelt_MsgHandler::sendCheaReq(int8_t cCheaFirstMj) { callScript("sendCheaReq", {engine::Value(cCheaFirstMj)}); }
void Qelt_MsgHandler::sendPenReq(int8_t cPenMj) { callScript("sendPenReq", {engine::Value(cPenMj)}); }
void Qelt_MsgHandler::sendGunReq(int8_t cGunMj) { callScript("sendGunReq", {engine::Value(cGunMj)}); }
void Qelt_MsgHandler::sendWhoPaiReq(int8_t cWhoType) { callScript("sendWhoPaiReq", {engine::Value(cWhoType)}); }
