#pragma once
// The socket payload cipher as a peer speaks it, written from the format: key
// = pass phrase bytes cut or padded to 16 with the pad byte; output = E(V),
// then CBC blocks chained from V, then a stolen-ciphertext tail (the last
// chained block encrypted once more when the input is whole blocks); always
// 16 bytes longer than the input.
#include <array>
#include <optional>
#include <string_view>

#include "operator/Layouts.h"

namespace localop {

class PayloadCipher {
public:
    using Block = std::array<uint8_t, 16>;

    PayloadCipher(std::string_view passPhrase, uint8_t padByte);
    Bytes encrypt(const Bytes& plain) const;  // V from the system's random source
    Bytes encrypt(const Bytes& plain, const Block& v) const;
    // None when shorter than one block.
    std::optional<Bytes> decrypt(const Bytes& sealed) const;

private:
    Block E(const uint8_t* in) const;
    Block D(const uint8_t* in) const;
    Block key_{};
};

}  // namespace localop
