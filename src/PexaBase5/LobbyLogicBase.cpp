/*
 * PickRoomInfo sends the room request through an HTTP client built on first use, and LoopLogic
 * pumps that client so that its reply reaches HandleMsg. HandleMsg reduces the possible content
 * types to an error flag and bytes for HandleHttpRoomInfo. Each path through HandleHttpRoomInfo
 * ends in one CallRoomInfoDone. The shared room list is replaced only after the whole reply has
 * parsed, so a failed request leaves the earlier rooms in place.
 */
#include "PexaBase5/LobbyLogicBase.h"

#include <algorithm>
#include <cstring>

#include "PexaBase5/AppInfo.h"
#include "PexaBase5/CHttpBaseMsg.h"
#include "PexaBase5/CHttpClient.h"
#include "PexaBase5/CHttpRequest.h"
#include "PexaBase5/CPlatformAPI.h"
#include "PexaBase5/DebugTools.h"
#include "PexaBase5/RoomInfo.h"

LobbyLogicBase::LobbyLogicBase() = default;

LobbyLogicBase::~LobbyLogicBase() {
    // The client is shared and may outlive this object, so its pointer back here must go; a
    // listener installed by someone else since then stays.
    if (m_sRoomHttp && m_sRoomHttp->GetListener() == this) m_sRoomHttp->SetListener(nullptr);
}

std::shared_ptr<INetClient> LobbyLogicBase::GenRoomHttp() { return std::make_shared<CHttpClient>(); }

INetClient* LobbyLogicBase::RoomHttp() {
    // A null result of GenRoomHttp is not remembered: the next call asks the factory again.
    if (!m_sRoomHttp) {
        m_sRoomHttp = GenRoomHttp();
        if (m_sRoomHttp) m_sRoomHttp->SetListener(this);
    }
    return m_sRoomHttp.get();
}

void LobbyLogicBase::PickRoomInfo() {
    INetClient* http = RoomHttp();
    if (!http) {
        DebugTools::LogError("PickRoomInfo: no HTTP client");
        CallRoomInfoDone(RIEC_HTTP_FAILED, "");
        return;
    }
    if (auto cryptor = http->GetCryptor()) cryptor->EnableCrypt(true);
    CHttpBaseMsg::RoomInfoMsgDef req;
    req.iMsgType = ROOM_INFO_MSG;
    req.iReqGameID = AppInfo::iGameId;
    req.szOsName = CPlatformAPI::sharedInst().GetOsTypeName();
    http->Send(ROOM_INFO_MSG, PackInput(XRecordRef(req)));
}

void LobbyLogicBase::LoopLogic() {
    if (m_sRoomHttp) m_sRoomHttp->PumpMsg();
}

bool LobbyLogicBase::HandleMsg(int32_t, int32_t iMsgType, const MsgContent& oMsgContent, int32_t) {
    if (iMsgType != ROOM_INFO_MSG) return false;
    // The pointer form of any_cast gives null on another type instead of throwing, so the types
    // can be tried in turn. A null request pointer matches none of them and ends as a failed
    // request.
    if (const auto* request = std::any_cast<std::shared_ptr<CHttpRequest>>(&oMsgContent); request && *request)
        HandleHttpRoomInfo(!(*request)->GetError().empty(), (*request)->GetResBytes());
    else if (const auto* bytes = std::any_cast<NetBytes>(&oMsgContent))
        HandleHttpRoomInfo(false, *bytes);
    else if (const auto* reply = std::any_cast<RoomHttpReply>(&oMsgContent))
        HandleHttpRoomInfo(reply->bError, reply->reply);
    else
        HandleHttpRoomInfo(true, {});
    return true;
}

void LobbyLogicBase::HandleHttpRoomInfo(bool bRequestError, std::span<const uint8_t> reply) {
    if (bRequestError) {
        CallRoomInfoDone(RIEC_HTTP_FAILED, "");
        return;
    }
    auto fail = [this](const std::string& why) {
        DebugTools::LogError("HandleHttpRoomInfo: " + why);
        CallRoomInfoDone(RIEC_EXCEPTION_THROWED, "");
    };
    auto res = XConvert::ToObject<CHttpBaseMsg::RoomInfoResDef>(reply);
    // The length check also protects subspan(4) and the list position below, which need the 4
    // result bytes to be there.
    if (!res || reply.size() < 4) return fail(res ? "reply shorter than its result" : res.error());
    if (res->iResult != 0) {
        // The error reply: the result, then the server's text up to its first NUL.
        const auto text = reply.subspan(4);
        // Without a NUL, find returns the end and the whole rest becomes the text.
        const auto nul = std::find(text.begin(), text.end(), uint8_t(0));
        CallRoomInfoDone(RIEC_RETURN_ERROR, std::string(text.begin(), nul));
        return;
    }
    // The list starts behind the 4-byte result. A reply of 8 bytes leaves only 4 there, which
    // ReadList takes as an empty list, so the outcome is RIEC_OK with no rooms.
    int32_t pos = 4;
    auto rooms = ReadList<CHttpBaseMsg::HttpRoomInfoDef>(reply, pos);
    if (!rooms) return fail(rooms.error());
    DebugTools::Log("RoomInfo: " + std::to_string(rooms->size()));
    RoomInfo::SetRoomList(std::move(*rooms));
    CallRoomInfoDone(RIEC_OK, "");
}
