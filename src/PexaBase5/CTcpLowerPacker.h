#pragma once
// The 4-byte outer frame of every socket message: [3][1 plain / 0 encrypted]
// [total length = payload + 4, big-endian int16][payload]. Received bytes are
// reassembled in a fixed 40,960-byte ring that is never reallocated.
#include <array>
#include <memory>

#include "PexaBase5/INetPacker.h"

class CTcpLowerPacker : public INetPacker {
public:
    static constexpr int32_t HEADER_SIZE = 4;
    static constexpr int32_t BUFFER_SIZE = 40960;
    static constexpr uint8_t MESSAGE_VER = 3;
    static constexpr int32_t MAX_PAYLOAD = 32767 - HEADER_SIZE;  // 32,763

    CTcpLowerPacker();
    void Reset() override;
    // Frames payload bytes (type ignored); none when the payload is too long.
    std::optional<NetBytes> Pack(const PackInput& oriData, int32_t iType) override;
    // iType is frame byte 1. Throws NetPackError "recv buffer overflow.",
    // "msg flag error." or on a length below 4 / of 32,768 and more.
    std::optional<NetBytes> UnPack(std::span<const uint8_t> oriData, int32_t iLen, int32_t& iType) override;
    void SetNetClient(INetClient* client) override { m_pNetClient = client; }

    int32_t held() const { return m_iDataLen; }
    int32_t offset() const { return m_iOffset; }
    // Tests place the ring's start to exercise the wrap.
    void setOffsetForTest(int32_t offset) { m_iOffset = offset % BUFFER_SIZE; }

private:
    uint8_t at(int64_t index) const { return (*m_pDataBuf)[size_t(index % BUFFER_SIZE)]; }

    INetClient* m_pNetClient = nullptr;
    std::unique_ptr<std::array<uint8_t, BUFFER_SIZE>> m_pDataBuf;
    std::array<uint8_t, 2> m_pHeadDataBuf{};
    int32_t m_iDataLen = 0;
    int32_t m_iOffset = 0;
};
