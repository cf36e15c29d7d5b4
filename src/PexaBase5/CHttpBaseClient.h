#pragma once
// The HTTP client of the base library: message records go through the upper
// packer, the cryptor and the lower packer into the text appended to the base
// address, wait in one queue and are fetched when the owner pumps. Every third
// pump walks the queue: finished requests are retried once on the backup
// address or delivered, timed-out ones cancelled, queued ones started while
// fewer than m_iMaxPendingReqs are in flight.
//
// Delivery: listener->HandleMsg(client id, type, std::shared_ptr<CHttpRequest>,
// 0); the listener reads GetError (a text: failed) and GetResBytes (the reply
// decoded by the three plug-ins). Main thread only.
#include <list>
#include <memory>
#include <string>

#include "PexaBase5/CHttpRequest.h"
#include "PexaBase5/INetClient.h"

struct RequestDef {
    int64_t uid = 0;
    std::shared_ptr<CHttpRequest> request;
};

class CHttpBaseClient : public INetClient {
public:
    static constexpr int32_t kPumpCheckEvery = 3;
    static constexpr int32_t kPumpCounterWrap = 100000;

    CHttpBaseClient();
    ~CHttpBaseClient() override;

    void SetClientID(int32_t iID) override { m_iClientID = iID; }
    int32_t GetClientID() const override { return m_iClientID; }
    // The socket side is inert.
    void Connect(const std::string&, uint16_t, bool) override {}
    std::string GetHost() const override { return m_strMainUrl; }
    uint16_t GetPort() const override { return 0; }
    void SetPyInfo(std::optional<PyInfo>) override {}
    std::optional<PyInfo> GetPyInfo() const override { return std::nullopt; }
    void DisConnect() override {}
    bool IsConnect() const override { return true; }
    void LockMsg(bool bLock) override { m_iLockRef += bLock ? 1 : -1; }
    int32_t GetLockStatus() const override { return m_iLockRef; }
    // The length of the queued text; 0 (nothing queued) when the record or a
    // plug-in is missing; -2 (logged) when a plug-in refuses the message.
    int32_t Send(int32_t type, const PackInput& msg) override { return Send(type, msg, m_fDefTimeOut); }
    int32_t Send(int32_t type, const PackInput& msg, float fTimeOut);
    // Bytes that already are the serialised message with its head.
    int32_t SendRaw(int32_t type, std::span<const uint8_t> oriObj) override;
    void PumpMsg() override;
    // Requests are put back with the overload below; bytes have no meaning here.
    void PutBackMsg(NetBytes) override {}
    void PutBackMsg(std::shared_ptr<CHttpRequest> request);
    void SetListener(IMsgListener* listener) override { m_pMsgListener = listener; }
    IMsgListener* GetListener() const override { return m_pMsgListener; }
    void SetUpperPacker(std::shared_ptr<INetPacker> packer) override;
    std::shared_ptr<INetPacker> GetUpperPacker() const override { return m_pUpperPacker; }
    void SetCryptor(std::shared_ptr<ICryptor> cryptor) override;
    std::shared_ptr<ICryptor> GetCryptor() const override { return m_pCryptor; }
    void SetLowerPacker(std::shared_ptr<INetPacker> packer) override;
    std::shared_ptr<INetPacker> GetLowerPacker() const override { return m_pLowerPacker; }

    void SetTimeout(int32_t seconds) { m_fDefTimeOut = float(seconds); }
    float GetTimeout() const { return m_fDefTimeOut; }
    void SetMaxPendingReqs(int32_t n) { m_iMaxPendingReqs = n; }
    void SetMainHost(std::string url) { m_strMainUrl = std::move(url); }
    const std::string& GetMainHost() const { return m_strMainUrl; }
    void SetSlaveHost(std::string url) { m_strSlaveUrl = std::move(url); }
    const std::string& GetSlaveHost() const { return m_strSlaveUrl; }
    int64_t getUniqueID() { return m_iUniqueID++; }
    size_t QueuedCount() const { return m_listAllRequest.size(); }
    const std::list<RequestDef>& Requests() const { return m_listAllRequest; }

    int32_t m_iPendingReqs = 0;
    int32_t m_iMaxPendingReqs = 2;
    int64_t m_iUniqueID = 0;
    std::shared_ptr<ICryptor> m_pCryptor;
    std::shared_ptr<INetPacker> m_pUpperPacker;
    std::shared_ptr<INetPacker> m_pLowerPacker;
    IMsgListener* m_pMsgListener = nullptr;
    std::string m_strMainUrl;
    std::string m_strSlaveUrl;
    std::list<RequestDef> m_listAllRequest;
    int32_t m_iLockRef = 0;
    int32_t m_iLastCheck = 0;
    float m_fDefTimeOut = 20;
    int32_t m_iClientID = 0;

private:
    int32_t queue(int32_t type, const NetBytes& text, float fTimeOut);
    void checkRequests();
    void deliver(const std::shared_ptr<CHttpRequest>& req);
};
