#pragma once
// Payload cipher of a barrel fishing game's table socket: the base library's
// AES payload cipher under the socket pass phrase (AESCrypt::KEY(), a
// deployment setting), or the bytes unchanged while off. The shared pass
// phrase hides the bytes but authenticates nothing. Each game takes it with
// its rule for a received frame's plain flag:
//   IgnoreFlag:   a payload is deciphered exactly when this side has
//                 encryption on, whatever its frame says;
//   DropMismatch: a frame is taken only when its plain flag matches this
//                 side's switch; a mismatch (or a payload that does not
//                 decipher) is dropped with a log line, so plain bytes are
//                 never deciphered into garbage.
// Either way a peer on the path cannot switch the cipher off. The cipher, the
// switch and the kept key are the socket cryptor's.
#include <optional>
#include <span>

#include "PexaBase5/CTcpDefCryptor.h"

class FishUdpCryptor : public CTcpDefCryptor {
public:
    enum class FlagRule { IgnoreFlag, DropMismatch };
    static constexpr int32_t PLAIN_FLAG = 1;

    explicit FishUdpCryptor(FlagRule rule) : m_rule(rule) {}

    // iFlag is the frame's plain flag, read by the DropMismatch rule alone.
    std::optional<NetBytes> DeCrypt(std::span<const uint8_t> oriData, int32_t iDataLen, int32_t iFlag) override;
    std::optional<NetBytes> DeCryptTaken(NetBytes&& payload, int32_t iFlag) override;

private:
    bool FlagMatches(int32_t iFlag) const;

    FlagRule m_rule;
};
