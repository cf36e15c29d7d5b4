#pragma once
// A packer turns what is sent into bytes and received bytes into whole units.
// Socket clients chain an upper packer (record <-> payload), a cryptor and a
// lower packer (payload <-> frame); other clients plug in their own.
#include <optional>
#include <span>

#include "PexaBase5/NetTypes.h"

class INetClient;

class INetPacker {
public:
    virtual ~INetPacker() = default;
    // Clears the receive state (called only while disconnected).
    virtual void Reset() = 0;
    // The packed bytes, or none when the input cannot be packed (Send then returns -2).
    virtual std::optional<NetBytes> Pack(const PackInput& oriData, int32_t iType) = 0;
    // Takes newly received bytes (iLen of them; an empty span asks for what is
    // already held) and returns the next whole unit, or none; iType is set from
    // the unit (0 when none). Throws NetPackError when the stream is malformed.
    virtual std::optional<NetBytes> UnPack(std::span<const uint8_t> oriData, int32_t iLen, int32_t& iType) = 0;
    // The type UnPack reports for one whole unit, when only the type is wanted;
    // packers that can read it in place skip UnPack's copy.
    virtual int32_t PeekType(std::span<const uint8_t> unit) {
        int32_t type = 0;
        UnPack(unit, int32_t(unit.size()), type);
        return type;
    }
    virtual void SetNetClient(INetClient* client) = 0;
};
