#include "PexaBase5/CHttpBaseClient.h"

#include "PexaBase5/DebugTools.h"
#include "PexaBase5/LocalizationHelper.h"

namespace {

constexpr const char* kConnectFailedKey = "base.msgbox.connect.failed";

std::span<const uint8_t> bytesOf(const std::string& text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

}  // namespace

CHttpBaseClient::CHttpBaseClient() = default;
CHttpBaseClient::~CHttpBaseClient() = default;

void CHttpBaseClient::SetUpperPacker(std::shared_ptr<INetPacker> packer) {
    m_pUpperPacker = std::move(packer);
    if (m_pUpperPacker) m_pUpperPacker->SetNetClient(this);
}

void CHttpBaseClient::SetCryptor(std::shared_ptr<ICryptor> cryptor) {
    m_pCryptor = std::move(cryptor);
    if (m_pCryptor) m_pCryptor->SetNetClient(this);
}

void CHttpBaseClient::SetLowerPacker(std::shared_ptr<INetPacker> packer) {
    m_pLowerPacker = std::move(packer);
    if (m_pLowerPacker) m_pLowerPacker->SetNetClient(this);
}

int32_t CHttpBaseClient::Send(int32_t type, const PackInput& msg, float fTimeOut) {
    if (std::holds_alternative<std::monostate>(msg) || !m_pUpperPacker || !m_pCryptor || !m_pLowerPacker) return 0;
    std::optional<NetBytes> packed = m_pUpperPacker->Pack(msg, type);
    if (packed) packed = m_pCryptor->EnCrypt(*packed);
    if (packed) packed = m_pLowerPacker->Pack(std::move(*packed), type);
    if (!packed) {
        DebugTools::LogError("http send: message of type " + std::to_string(type) + " could not be packed");
        return -2;
    }
    return queue(type, *packed, fTimeOut);
}

int32_t CHttpBaseClient::SendRaw(int32_t type, std::span<const uint8_t> oriObj) {
    if (!m_pCryptor || !m_pLowerPacker) return 0;
    std::optional<NetBytes> packed = m_pCryptor->EnCrypt(oriObj);
    if (packed) packed = m_pLowerPacker->Pack(std::move(*packed), type);
    if (!packed) {
        DebugTools::LogError("http send: raw message of type " + std::to_string(type) + " could not be packed");
        return -2;
    }
    return queue(type, *packed, m_fDefTimeOut);
}

int32_t CHttpBaseClient::queue(int32_t type, const NetBytes& text, float fTimeOut) {
    auto req = std::make_shared<CHttpRequest>(m_strMainUrl, m_strSlaveUrl, std::string(text.begin(), text.end()));
    req->SetUniqueID(getUniqueID());
    req->SetTimeOut(fTimeOut);
    req->SetMsgType(type);
    m_listAllRequest.push_back({req->GetUniqueID(), req});
    return int32_t(text.size());
}

void CHttpBaseClient::PutBackMsg(std::shared_ptr<CHttpRequest> request) {
    if (!request) return;
    for (const auto& r : m_listAllRequest)
        if (r.uid == request->GetUniqueID()) return;
    m_listAllRequest.push_back({request->GetUniqueID(), std::move(request)});
}

void CHttpBaseClient::PumpMsg() {
    if (m_iLockRef > 0) return;
    if (m_iLastCheck % kPumpCheckEvery == 0) checkRequests();
    m_iLastCheck = (m_iLastCheck + 1) % kPumpCounterWrap;
}

void CHttpBaseClient::checkRequests() {
    for (auto it = m_listAllRequest.begin(); it != m_listAllRequest.end();) {
        std::shared_ptr<CHttpRequest> req = it->request;
        if (req->IsSent()) {
            if (req->IsLoaded()) {
                const std::string error = req->GetError();
                if (!error.empty()) {
                    if (!req->IsRetry())
                        DebugTools::Log("try failed 1: " + error + " url=" + req->GetURL());
                    else
                        DebugTools::Log("try failed 2: " + error + " url=" +
                                        (req->GetURL2().empty() ? req->GetURL() : req->GetURL2()));
                    if (req->ReSend()) {
                        ++it;
                        continue;
                    }
                }
                m_iPendingReqs -= 1;
                it = m_listAllRequest.erase(it);
                deliver(req);
                continue;
            }
            if (req->IsTimeOut()) req->CancelRequest();
        } else if (m_iPendingReqs < m_iMaxPendingReqs) {
            req->Send();
            m_iPendingReqs += 1;
        }
        ++it;
    }
}

void CHttpBaseClient::deliver(const std::shared_ptr<CHttpRequest>& req) {
    if (!m_pMsgListener) return;
    int32_t type = 0;
    std::optional<NetBytes> bytes;
    if (m_pLowerPacker && m_pCryptor && m_pUpperPacker) {
        const std::string text = req->GetResMsg();
        try {
            bytes = m_pLowerPacker->UnPack(bytesOf(text), int32_t(text.size()), type);
            if (bytes) bytes = m_pCryptor->DeCrypt(*bytes, int32_t(bytes->size()), 0);
            if (bytes) bytes = m_pUpperPacker->UnPack(*bytes, int32_t(bytes->size()), type);
        } catch (const std::exception& e) {
            DebugTools::LogWarning(std::string("http reply decode: ") + e.what());
            bytes.reset();
        }
    }
    if (bytes) {
        req->SetResBytes(std::move(*bytes));
    } else {
        req->ClearRequest();
        DebugTools::LogWarning("msg type(" + std::to_string(req->GetMsgType()) + ") " + req->GetError());
        std::string text = LocalizationHelper::GetTip(kConnectFailedKey);
        // Without the texts loaded the failure must still read as one.
        req->SetError(text.empty() ? kConnectFailedKey : text);
    }
    m_pMsgListener->HandleMsg(m_iClientID, type != 0 ? type : req->GetMsgType(), MsgContent(req), 0);
}
