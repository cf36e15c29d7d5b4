/*
 * Stamps a serialised request with its head: Pack turns the input into bytes and PackBytes
 * overwrites their start, choosing the layout by m_bSignature. The endpoint sets that flag
 * together with the signer's switch before each send.
 */
#include "Game_Logic/Base/HttpLogic/Bs_HttpUpperPacker.h"

#include "Game_Logic/Base/HttpLogic/Bs_HttpMsgHead.h"
#include "PexaBase5/CHttpUpperPacker.h"
#include "PexaBase5/LocalizationHelper.h"
#include "PexaBase5/LogManager.h"
#include "engine/core/Time.h"

namespace {

constexpr int64_t kEightHours = 8 * 3600;

}  // namespace

// On a device set to UTC+8 this equals Unix time; on one set to UTC it is 28800 seconds less.
// Fractions of a second are dropped.
int32_t Bs_HttpUpperPacker::GetTimeStamp() {
    const int64_t local = (engine::WallClock::localTicks() - engine::WallClock::kUnixEpochTicks) /
                          engine::WallClock::kTicksPerSecond;
    return static_cast<int32_t>(local - kEightHours);
}

NetBytes Bs_HttpUpperPacker::PlainHead(int32_t gameId, int32_t iType) {
    Bs_HttpMsgHead head;
    // Doubling leaves the low bit clear, which marks the head as plain: game id 5 gives 10 here
    // and 11 in a signed head. The unsigned arithmetic avoids signed overflow.
    head.iExtraInfo = int32_t(uint32_t(gameId) * 2u);
    head.iMsgType = iType;
    head.iTimestamp = GetTimeStamp();
    head.language = LocalizationHelper::Language;
    return *XConvert::ToByte(head);
}

std::optional<NetBytes> Bs_HttpUpperPacker::Pack(const PackInput& oriData, int32_t iType) {
    std::optional<NetBytes> bytes = CHttpUpperPacker::Serialise(oriData);
    if (!bytes) return std::nullopt;
    return PackBytes(std::move(*bytes), iType);
}

std::optional<NetBytes> Bs_HttpUpperPacker::PackBytes(NetBytes bytes, int32_t iType) const {
    const size_t need = m_bSignature ? kSignedHeadSize : kPlainHeadSize;
    // The copy below needs this check, as it writes the whole head without growing the buffer.
    if (bytes.size() < need) {
        LogManager::getInst()->LogError("Bs_HttpUpperPacker: message of type " + std::to_string(iType) + " has " +
                                        std::to_string(bytes.size()) + " bytes, less than its " +
                                        std::to_string(need) + "-byte head");
        return std::nullopt;
    }
    NetBytes head;
    if (m_bSignature) {
        Bs_HttpMsgSignatureHead h;
        h.iExtraInfo = int32_t(uint32_t(g_iGameID) * 2u + 1u);
        h.iMsgType = iType;
        h.iTimestamp = GetTimeStamp();
        h.language = LocalizationHelper::Language;
        // The signature field is still empty at this point; Bs_HttpCryptor::EnCrypt fills it.
        head = *XConvert::ToByte(h);
    } else {
        head = PlainHead(g_iGameID, iType);
    }
    std::copy(head.begin(), head.end(), bytes.begin());
    return bytes;
}

std::optional<NetBytes> Bs_HttpUpperPacker::UnPack(std::span<const uint8_t> oriData, int32_t iLen, int32_t& iType) {
    iType = 0;
    return CHttpUpperPacker::Passthrough(oriData, iLen);
}
