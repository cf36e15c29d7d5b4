#pragma once
// The interface every socket and HTTP client of the base library offers its
// owner and the scripts.
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "PexaBase5/ICryptor.h"
#include "PexaBase5/IMsgListener.h"
#include "PexaBase5/INetPacker.h"
#include "PexaBase5/PyInfo.h"

class INetClient {
public:
    virtual ~INetClient() = default;
    virtual void SetClientID(int32_t iID) = 0;
    virtual int32_t GetClientID() const = 0;
    // bReconnect: connect in the background; the result comes through PumpMsg.
    virtual void Connect(const std::string& strHost, uint16_t uIP, bool bReconnect) = 0;
    virtual std::string GetHost() const = 0;
    virtual uint16_t GetPort() const = 0;
    virtual void SetPyInfo(std::optional<PyInfo> info) = 0;
    virtual std::optional<PyInfo> GetPyInfo() const = 0;
    virtual void DisConnect() = 0;
    virtual bool IsConnect() const = 0;
    virtual void LockMsg(bool bLock) = 0;
    virtual int32_t GetLockStatus() const = 0;
    // -2: nothing to send or a plug-in missing or failing; -1: no socket or the
    // send failed; otherwise the bytes written.
    virtual int32_t Send(int32_t type, const PackInput& msg) = 0;
    virtual int32_t SendRaw(int32_t type, std::span<const uint8_t> oriObj) = 0;
    virtual void PumpMsg() = 0;
    virtual void PutBackMsg(NetBytes msg) = 0;
    // The listener is not owned; it must outlive the client or be unset first.
    virtual void SetListener(IMsgListener* listener) = 0;
    virtual IMsgListener* GetListener() const = 0;
    virtual void SetUpperPacker(std::shared_ptr<INetPacker> packer) = 0;
    virtual std::shared_ptr<INetPacker> GetUpperPacker() const = 0;
    virtual void SetCryptor(std::shared_ptr<ICryptor> cryptor) = 0;
    virtual std::shared_ptr<ICryptor> GetCryptor() const = 0;
    virtual void SetLowerPacker(std::shared_ptr<INetPacker> packer) = 0;
    virtual std::shared_ptr<INetPacker> GetLowerPacker() const = 0;
};
