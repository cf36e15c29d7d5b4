#pragma once
// Payload cipher of the table socket: the base library's AES payload cipher
// under the table pass phrase, or the bytes unchanged while it is off. A
// received frame is deciphered exactly when this side has encryption on,
// whatever its frame says, so a peer on the path cannot turn it off.
//
// The pass phrase (12 lower-case letters and digits) must equal the table
// server's: a deployment setting, taken from SetPassPhrase, else the
// environment (HALL_TABLE_PASS_PHRASE), else the socket pass phrase
// (AESCrypt::KEY()). Shared by every client, so it keeps the bytes from
// casual view only; it is never logged.
#include <string>

#include "PexaBase5/CTcpDefCryptor.h"

class QARV_CUdpDefCryptor : public CTcpDefCryptor {
public:
    std::optional<NetBytes> EnCrypt(std::span<const uint8_t> oriData) override;
    // iFlag is ignored (see above); none when the payload does not decipher.
    std::optional<NetBytes> DeCrypt(std::span<const uint8_t> oriData, int32_t iDataLen, int32_t iFlag) override;

    static std::string PassPhrase();
    // Empty: back to the environment or the socket pass phrase.
    static void SetPassPhrase(std::string passPhrase);
};
