#pragma once
// Record -> bytes for the base HTTP requests: the record serialised, its
// leading iMsgType overwritten with the message type. Replies pass unchanged.
#include "PexaBase5/INetPacker.h"

class CHttpUpperPacker : public INetPacker {
public:
    void Reset() override {}
    // A record or already serialised bytes; none when shorter than the 4-byte head.
    std::optional<NetBytes> Pack(const PackInput& oriData, int32_t iType) override;
    std::optional<NetBytes> UnPack(std::span<const uint8_t> oriData, int32_t iLen, int32_t& iType) override;
    void SetNetClient(INetClient*) override {}

    // The serialised record or the bytes themselves; none (logged) otherwise.
    static std::optional<NetBytes> Serialise(const PackInput& oriData);
    // The first len bytes unchanged: what every reply-side plug-in of the HTTP
    // sets gives back.
    static NetBytes Passthrough(std::span<const uint8_t> data, int32_t len);
};
