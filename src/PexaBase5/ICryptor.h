#pragma once
// Payload encryption plug-in of a network client.
#include <optional>
#include <span>

#include "PexaBase5/NetTypes.h"

class INetClient;

class ICryptor {
public:
    virtual ~ICryptor() = default;
    // The bytes to frame, or none when they cannot be encrypted.
    virtual std::optional<NetBytes> EnCrypt(std::span<const uint8_t> oriData) = 0;
    // iFlag is what the frame says of its payload; none when the payload is dropped.
    virtual std::optional<NetBytes> DeCrypt(std::span<const uint8_t> oriData, int32_t iDataLen, int32_t iFlag) = 0;
    // DeCrypt over all of a payload the caller gives up; cryptors that pass a
    // payload through unchanged hand these bytes on instead of copying them.
    virtual std::optional<NetBytes> DeCryptTaken(NetBytes&& payload, int32_t iFlag) {
        return DeCrypt(payload, int32_t(payload.size()), iFlag);
    }
    virtual bool IsCryptEnable() const = 0;
    virtual void EnableCrypt(bool bEnable) = 0;
    virtual void SetNetClient(INetClient* client) = 0;
};
