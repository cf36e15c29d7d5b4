/*
 * Wraps outgoing payloads in a frame and cuts the incoming byte stream back into payloads. Pack
 * keeps no state, while UnPack appends to the ring described by m_iOffset and m_iDataLen and
 * yields at most one payload a call, so further complete frames come out by calling again with
 * length 0.
 */
#include "PexaBase5/CTcpLowerPacker.h"

#include <algorithm>
#include <cstring>

#include "PexaBase5/INetClient.h"

CTcpLowerPacker::CTcpLowerPacker() : m_pDataBuf(std::make_unique<std::array<uint8_t, BUFFER_SIZE>>()) {}

void CTcpLowerPacker::Reset() {
    m_pDataBuf->fill(0);
    m_iDataLen = 0;
    m_iOffset = 0;
}

std::optional<NetBytes> CTcpLowerPacker::Pack(const PackInput& oriData, int32_t) {
    const auto* payload = std::get_if<NetBytes>(&oriData);
    if (!payload || payload->size() > size_t(MAX_PAYLOAD)) return std::nullopt;
    bool encrypted = false;
    // Nothing is encrypted here: the mark reports the cryptor's switch, so the payload must
    // already be in that form.
    if (m_pNetClient) {
        auto cryptor = m_pNetClient->GetCryptor();
        encrypted = cryptor && cryptor->IsCryptEnable();
    }
    const auto total = uint16_t(payload->size() + HEADER_SIZE);
    NetBytes frame;
    frame.reserve(total);
    frame.push_back(MESSAGE_VER);
    frame.push_back(encrypted ? 0 : 1);
    frame.push_back(uint8_t(total >> 8));
    frame.push_back(uint8_t(total & 0xff));
    frame.insert(frame.end(), payload->begin(), payload->end());
    return frame;
}

std::optional<NetBytes> CTcpLowerPacker::UnPack(std::span<const uint8_t> oriData, int32_t iLen, int32_t& iType) {
    iType = 0;
    const auto n = int32_t(std::min<int64_t>(std::max(iLen, 0), int64_t(oriData.size())));
    if (n >= 1) {
        // Tested before the copy, so an overflow leaves the ring and its counters as they were.
        if (int64_t(m_iDataLen) + n > BUFFER_SIZE) throw NetPackError("recv buffer overflow.");
        // With offset 40950 and 4 bytes held, 10 new bytes start at 40954: 6 fill the end and 4 go
        // to index 0.
        const int32_t start = (m_iOffset + m_iDataLen) % BUFFER_SIZE;
        const int32_t first = std::min(n, BUFFER_SIZE - start);
        std::memcpy(m_pDataBuf->data() + start, oriData.data(), size_t(first));
        if (n > first) std::memcpy(m_pDataBuf->data(), oriData.data() + first, size_t(n - first));
        m_iDataLen += n;
    }
    if (m_iDataLen == 0) return std::nullopt;
    if (at(m_iOffset) != MESSAGE_VER) throw NetPackError("msg flag error.");
    if (m_iDataLen < HEADER_SIZE) return std::nullopt;
    const uint8_t type = at(m_iOffset + 1);
    m_pHeadDataBuf = {at(m_iOffset + 2), at(m_iOffset + 3)};
    // Bytes 01 02 give 258, so a 254-byte payload; 80 00 turns negative as int16 and the next test
    // refuses it.
    const auto length = int32_t(int16_t(uint16_t(m_pHeadDataBuf[0] << 8 | m_pHeadDataBuf[1])));
    if (length < HEADER_SIZE) throw NetPackError("msg length error: " + std::to_string(length));
    if (m_iDataLen < length) return std::nullopt;
    NetBytes payload(size_t(length - HEADER_SIZE));
    const int32_t from = (m_iOffset + HEADER_SIZE) % BUFFER_SIZE;
    const int32_t first = std::min<int32_t>(int32_t(payload.size()), BUFFER_SIZE - from);
    if (first > 0) std::memcpy(payload.data(), m_pDataBuf->data() + from, size_t(first));
    if (payload.size() > size_t(first))
        std::memcpy(payload.data() + first, m_pDataBuf->data(), payload.size() - size_t(first));
    m_iDataLen -= length;
    m_iOffset = (m_iOffset + length) % BUFFER_SIZE;
    iType = type;
    return payload;
}
