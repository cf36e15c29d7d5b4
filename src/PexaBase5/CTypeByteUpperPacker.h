#pragma once
// Upper packer of the fishing games' table sockets: a record's bytes with the
// message id written into byte 0 (their table records carry no inner head).
#include <vector>

#include "PexaBase5/INetClient.h"
#include "PexaBase5/INetPacker.h"

class CTypeByteUpperPacker : public INetPacker {
public:
    void Reset() override {}
    // A record, or bytes, with byte 0 set to the low 8 bits of iType; none
    // (logged by the record's name) when there are no bytes to send.
    std::optional<NetBytes> Pack(const PackInput& oriData, int32_t iType) override;
    // The payload unchanged; iType = byte 0, or 0 for an empty payload.
    std::optional<NetBytes> UnPack(std::span<const uint8_t> oriData, int32_t iLen, int32_t& iType) override;
    int32_t PeekType(std::span<const uint8_t> unit) override { return unit.empty() ? 0 : unit[0]; }
    void SetNetClient(INetClient* client) override { m_pNetClient = client; }

    // Several records end to end as one message without the upper packer;
    // -2 (logged) when a record does not encode or the whole is over one frame.
    static int32_t SendRecords(INetClient& client, int32_t iType, const std::vector<XRecordRef>& records);

private:
    INetClient* m_pNetClient = nullptr;
};
