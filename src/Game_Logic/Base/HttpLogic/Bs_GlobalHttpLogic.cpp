/*
 * Owns the hall's HTTP client and routes each finished request to the handler registered for its
 * message type. Outgoing messages pass through send, which has the client write the head, or
 * through sendRaw, which takes bytes that already carry one; both set the signing switches first.
 * UtLogic pumps the client, whose listener is this object, and HandleMsg decodes the reply and
 * calls the handler. The IHallHttpMessaging methods are adapters over the same registry and send
 * path.
 */
#include "Game_Logic/Base/HttpLogic/Bs_GlobalHttpLogic.h"

#include <stdexcept>

#include "Game_Logic/Base/HttpLogic/Bs_HttpCryptor.h"
#include "Game_Logic/Base/HttpLogic/Bs_HttpLowerPacker.h"
#include "Game_Logic/Base/HttpLogic/Bs_HttpUpperPacker.h"
#include "PexaBase5/AppInfo.h"
#include "PexaBase5/LogManager.h"
#include "PexaBase5/StringUtils.h"
#include "engine/core/SceneObject.h"

Bs_GlobalHttpLogic* Bs_GlobalHttpLogic::getInst() {
    if (Bs_GlobalHttpLogic* self = g_pSelf.get()) return self;
    registerHttpLogicBindings();  // the pump is called by name
    engine::SceneObject* obj = engine::SceneObject::create("GlobalHttpLogic");
    // Without this a scene switch would take the object away together with its handlers and host
    // addresses.
    obj->keepAcrossScenes();
    g_pSelf = obj->add<Bs_GlobalHttpLogic>();
    return g_pSelf.get();
}

// Only looks and never creates the instance, so it stays false until getInst has run and setURL
// has given a non-empty main address.
bool Bs_GlobalHttpLogic::IsReadyForSend() {
    const Bs_GlobalHttpLogic* self = g_pSelf.get();
    return self && self->m_httpClient && self->m_pUpperPacker && !self->m_strMainUrl.empty();
}

Bs_GlobalHttpLogic::Bs_GlobalHttpLogic() {
    m_httpClient = std::make_unique<CHttpBaseClient>();
    m_httpClient->SetTimeout(kTimeOutSeconds);
    m_httpClient->SetListener(this);
    // The signer and the upper packer are kept as members as well as handed to the client, because
    // send and sendRaw switch them for each message. The state set here lasts only until the first
    // such call.
    m_pCryptor = std::make_shared<Bs_HttpCryptor>();
    m_pCryptor->EnableCrypt(true);
    m_httpClient->SetCryptor(m_pCryptor);
    m_pUpperPacker = std::make_shared<Bs_HttpUpperPacker>(AppInfo::iGameId);
    m_httpClient->SetUpperPacker(m_pUpperPacker);
    m_httpClient->SetLowerPacker(std::make_shared<Bs_HttpLowerPacker>());
    m_httpClient->SetMainHost(m_strMainUrl);
    IHallHttpMessaging::SetCurrent(this);
}

// The comparison keeps a dying instance from clearing a newer one that has since become current.
// The listener is detached because the client holds a pointer to this object.
Bs_GlobalHttpLogic::~Bs_GlobalHttpLogic() {
    if (IHallHttpMessaging::Current() == this) IHallHttpMessaging::SetCurrent(nullptr);
    if (m_httpClient) m_httpClient->SetListener(nullptr);
}

void Bs_GlobalHttpLogic::onCreate() { invokeRepeating("UtLogic", kPumpInterval, kPumpInterval); }

// Clearing g_pSelf lets the next getInst build a new object, which starts with no handlers and no
// address.
void Bs_GlobalHttpLogic::onDestroy() {
    if (g_pSelf.get() == this) g_pSelf = nullptr;
    if (IHallHttpMessaging::Current() == this) IHallHttpMessaging::SetCurrent(nullptr);
}

void Bs_GlobalHttpLogic::RegHandler(int32_t iMsgType, Handler handler) {
    if (!handler) {
        dropHandler(iMsgType);
        return;
    }
    // Wraps the handler so that it gets the raw reply bytes instead of the decoded text. A missing
    // request counts as an error and leaves the bytes empty.
    addHandler(iMsgType, [handler = std::move(handler)](const std::shared_ptr<CHttpRequest>& req,
                                                        const std::optional<std::string>&) {
        HallHttpReply reply;
        reply.bError = !req || !req->GetError().empty();
        if (req) {
            reply.bytes = req->GetResBytes();
            reply.bSecure = req->GetURL().compare(0, 6, "https:") == 0 || req->GetURL().compare(0, 6, "HTTPS:") == 0;
        }
        handler(reply);
    });
}

// The zero bytes are room for the upper packer to overwrite: a 10-byte body becomes 26 bytes, with
// the head in 0..15 and the body from 16 on.
void Bs_GlobalHttpLogic::SendUnsigned(int32_t iMsgType, const std::vector<uint8_t>& body) {
    NetBytes msg(Bs_HttpUpperPacker::kPlainHeadSize, 0);
    msg.insert(msg.end(), body.begin(), body.end());
    send(iMsgType, msg, false);
}

void Bs_GlobalHttpLogic::UtLogic() {
    if (m_httpClient) m_httpClient->PumpMsg();
}

// Both switches must change together. Signing a message with a plain head would put the 32
// signature characters over bytes 4..35, destroying most of the head and the first 20 bytes of the
// body.
int32_t Bs_GlobalHttpLogic::send(int32_t iMsgType, const PackInput& msg, bool bAddSignature) {
    m_pCryptor->EnableCrypt(bAddSignature);
    m_pUpperPacker->SetIfSignature(bAddSignature);
    return m_httpClient->Send(iMsgType, msg);
}

// The switches keep their last value, so they are turned off here in case the previous message was
// signed.
int32_t Bs_GlobalHttpLogic::sendRaw(int32_t iMsgType, std::span<const uint8_t> bytes) {
    m_pCryptor->EnableCrypt(false);
    m_pUpperPacker->SetIfSignature(false);
    return m_httpClient->SendRaw(iMsgType, bytes);
}

// The head takes the game id from AppInfo, so a SetGameId on the upper packer does not affect
// messages sent this way.
int32_t Bs_GlobalHttpLogic::SendMsgFromLua(int32_t iMsgType, std::span<const uint8_t> body) {
    NetBytes buf = Bs_HttpUpperPacker::PlainHead(AppInfo::iGameId, iMsgType);
    buf.insert(buf.end(), body.begin(), body.end());
    return sendRaw(iMsgType, buf);
}

int32_t Bs_GlobalHttpLogic::SendMsgJson(int32_t iMsgType, const std::string& json) {
    return SendMsgFromLua(iMsgType, std::span(reinterpret_cast<const uint8_t*>(json.data()), json.size()));
}

// Each pair of hex digits gives one byte, so "4F4B" becomes "OK". invalid_argument is caught
// before its base class exception so that bad hex gets its own log line.
std::optional<std::string> Bs_GlobalHttpLogic::ReplyText(const CHttpRequest& request) {
    const std::string text = request.GetResMsg();
    if (text.empty()) return std::nullopt;
    try {
        const NetBytes bytes = StringUtils::HexString2Bytes(text);
        return std::string(bytes.begin(), bytes.end());
    } catch (const std::invalid_argument& e) {
        LogManager::getInst()->LogError(std::string("HandleMsg: Invalid hex string format - ") + e.what());
    } catch (const std::exception& e) {
        LogManager::getInst()->LogError(std::string("HandleMsg: Error converting hex string - ") + e.what());
    }
    return std::nullopt;
}

bool Bs_GlobalHttpLogic::HandleMsg(int32_t, int32_t iMsgType, const MsgContent& oMsgContent, int32_t) {
    // The pointer form of any_cast gives null for other content instead of throwing; the handler
    // then receives a null request and no text.
    const auto* held = std::any_cast<std::shared_ptr<CHttpRequest>>(&oMsgContent);
    const std::shared_ptr<CHttpRequest> request = held ? *held : nullptr;
    std::optional<std::string> text;
    if (request && request->GetError().empty()) text = ReplyText(*request);
    auto it = m_httpMsgHandler.find(iMsgType);
    if (it == m_httpMsgHandler.end()) return false;
    const HttpMsgHandler handler = it->second;  // it may drop itself
    // An exception from a handler is logged here and does not reach the pump.
    try {
        if (handler) handler(request, text);
    } catch (const std::exception& e) {
        LogManager::getInst()->LogError("HandleMsg: handler of type " + std::to_string(iMsgType) + " failed: " + e.what());
    }
    return false;
}

// A second handler for the same type replaces the first.
void Bs_GlobalHttpLogic::addHandler(int32_t iMsgType, HttpMsgHandler handler) {
    m_httpMsgHandler[iMsgType] = std::move(handler);
}

void Bs_GlobalHttpLogic::dropHandler(int32_t iMsgType, const HttpMsgHandler&) { m_httpMsgHandler.erase(iMsgType); }

void Bs_GlobalHttpLogic::clearHandler() { m_httpMsgHandler.clear(); }

void Bs_GlobalHttpLogic::setURL(const std::string& url) {
    LogManager::getInst()->Log("setForestURL:" + url);
    m_strMainUrl = url;
    if (m_httpClient) m_httpClient->SetMainHost(url);
}

// The second address goes to the client only and does not count for IsReadyForSend.
void Bs_GlobalHttpLogic::setURL2(const std::string& url) {
    LogManager::getInst()->Log("setForestURL2:" + url);
    if (m_httpClient) m_httpClient->SetSlaveHost(url);
}
