#pragma once
// Writes the hall head over the first 16 (plain) or 48 (signed) bytes of a
// serialised hall request record; replies pass unchanged.
#include "PexaBase5/INetPacker.h"

class Bs_HttpUpperPacker : public INetPacker {
public:
    static constexpr size_t kPlainHeadSize = 16;
    static constexpr size_t kSignedHeadSize = 48;

    explicit Bs_HttpUpperPacker(int32_t gameId = 0) : g_iGameID(gameId) {}

    void Reset() override {}
    // None (logged) when the record is shorter than the head it receives.
    std::optional<NetBytes> Pack(const PackInput& oriData, int32_t iType) override;
    std::optional<NetBytes> UnPack(std::span<const uint8_t> oriData, int32_t iLen, int32_t& iType) override;
    void SetNetClient(INetClient*) override {}

    std::optional<NetBytes> PackBytes(NetBytes bytes, int32_t iType) const;
    void SetGameId(int32_t id) { g_iGameID = id; }
    void SetIfSignature(bool on) { m_bSignature = on; }
    // Seconds from 1970-01-01 08:00:00 to now, both on the device's local clock.
    static int32_t GetTimeStamp();
    // The plain head's 16 bytes for a message type and game id, as now.
    static NetBytes PlainHead(int32_t gameId, int32_t iType);

    int32_t g_iGameID = 0;
    bool m_bSignature = false;
};
