#pragma once
// Record <-> payload: serialises the record and stamps its 8-byte inner head
// with version 3 and the message type; reads the type back from a payload.
#include "PexaBase5/INetPacker.h"

class CTcpUpperPacker : public INetPacker {
public:
    void Reset() override {}
    // A record (or bytes that already start with a head) for type iType; the
    // head's body length is kept as the record carries it.
    std::optional<NetBytes> Pack(const PackInput& oriData, int32_t iType) override;
    // The payload unchanged; iType = its head's cMsgType (0-255).
    std::optional<NetBytes> UnPack(std::span<const uint8_t> oriData, int32_t iLen, int32_t& iType) override;
    void SetNetClient(INetClient* client) override { m_pNetClient = client; }

private:
    INetClient* m_pNetClient = nullptr;
};
