#pragma once
// The mahjong dispatcher: the script hands each mahjong message (head
// included) to HandleMsg, which decodes its record and passes it to the round
// data or the table view. Requests go the other way, as calls of the script
// table "qelt_msg_logic" with their tile bytes.
#include <cstdint>
#include <memory>
#include <string>

#include "Game_Logic/Qelt/QELT_GameViewHandlers.h"
#include "Game_Logic/Qelt/QeltMsgRecords.h"
#include "engine/core/Value.h"

// The offered actions of one id 147 message, parsed whole.
struct QeltSpcOffer {
    SpcSeverMsgDef server;
    SpcChiInfoDef chi;
    SpcPenInfoDef pen;
    SpcGunInfoDef gun;
    SpcTingInfoDef ting;
};

class Qelt_MsgHandler {
public:
    static constexpr const char* kScriptTable = "qelt_msg_logic";

    static std::shared_ptr<Qelt_MsgHandler> GetInst();
    static void Close();

    Qelt_MsgHandler() = default;
    Qelt_MsgHandler(const Qelt_MsgHandler&) = delete;
    Qelt_MsgHandler& operator=(const Qelt_MsgHandler&) = delete;

    // The table view that gets the decoded messages; held weakly.
    void SetView(std::weak_ptr<QELT_GameViewHandlers> view) { m_pView = std::move(view); }
    // The table view while it lives, else none.
    std::shared_ptr<QELT_GameViewHandlers> View() const { return m_pView.lock(); }

    // True for the seventeen received ids when the message decoded whole; a
    // message that does not decode is logged and changes nothing.
    bool HandleMsg(int32_t iMsgType, const engine::Bytes& pMsgBytes);

    bool handleUseSeeCdItemRes(const engine::Bytes& pMsg);
    bool handleQeltInfoNotice(const engine::Bytes& pMsg);
    bool handleDealSever(const engine::Bytes& pMsg);
    bool handleChangeMjRes(const engine::Bytes& pMsg);
    bool handleSendMjServer(const engine::Bytes& pMsg);
    bool handleSendMjNotice(const engine::Bytes& pMsg);
    bool handleSoMjSever(const engine::Bytes& pMsg);
    bool handleCheaNotice(const engine::Bytes& pMsg);
    bool handlePenNotice(const engine::Bytes& pMsg);
    bool handleGunNotice(const engine::Bytes& pMsg);
    bool handleSpcSever(const engine::Bytes& pMsg);
    bool handleHaiDiGameSever(const engine::Bytes& pMsg);
    bool handleDuiHuaGameServer(const engine::Bytes& pMsg);
    bool handleResultServer(const engine::Bytes& pMsg);
    bool handleFlushHdCdServer(const engine::Bytes& pMsg);
    bool handleListenCdSever(const engine::Bytes& pMsg);
    bool handleAgainLoginRes(const engine::Bytes& pMsg);
    // Decodes a deal record and drops it.
    bool handle(const engine::Bytes& pMsg);

    // A head with every field 0, for notices the view builds for itself.
    static MsgHeadDef getClientMsgHead(int32_t cMsgType);

    // Each asks the script to send the request of the matching id.
    void sendChangeMjReq(int8_t cChange);
    void sendMoPaiReq();
    void sendSendMjReq(int8_t cSendMj, int8_t cListen);
    void sendSoMjReq(int8_t cSoMj);
    void sendCheaReq(int8_t cCheaFirstMj);
    void sendPenReq(int8_t cPenMj);
    void sendGunReq(int8_t cGunMj);
    void sendWhoPaiReq(int8_t cWhoType);

    // The id 147 chain: the leading record, then a sub-record per offered
    // sequence, triplet, quad and ready hand. Every offset and length comes
    // from the server and is checked; false (with `why`) leaves `out` unusable.
    static bool ParseSpcSever(const engine::Bytes& pMsg, QeltSpcOffer& out, std::string& why);

private:
    std::shared_ptr<QELT_GameViewHandlers> view() const { return m_pView.lock(); }
    static void callScript(const char* funcName, const engine::ValueArray& args);

    std::weak_ptr<QELT_GameViewHandlers> m_pView;
    static inline std::shared_ptr<Qelt_MsgHandler> s_pInst;
};
