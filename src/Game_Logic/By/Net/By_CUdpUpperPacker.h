#pragma once
// Upper packer of the table socket: the record's bytes with the message id
// written into byte 0 (table records carry no inner head).
#include "PexaBase5/INetPacker.h"

class By_CUdpUpperPacker : public INetPacker {
public:
    void Reset() override {}
    // A record, or bytes, with byte 0 set to the low 8 bits of iType; none
    // (logged by the record's name) when there are no bytes to send.
    std::optional<NetBytes> Pack(const PackInput& oriData, int32_t iType) override;
    // The payload unchanged; iType = byte 0, or 0 for an empty payload.
    std::optional<NetBytes> UnPack(std::span<const uint8_t> oriData, int32_t iLen, int32_t& iType) override;
    void SetNetClient(INetClient* client) override { m_pNetClient = client; }

private:
    INetClient* m_pNetClient = nullptr;
};
