// Decrypts arbitrary payloads, and checks that what was encrypted comes back.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "PexaBase5/AESCrypt.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::span<const uint8_t> in(data, size);
    auto plain = AESCrypt::Decrypt(in, "fuzzphrase01");
    // Decrypt must refuse 15 bytes, while 16 bytes of any content must give an empty plaintext.
    if ((size < 16) != !plain) std::abort();
    if (plain && plain->size() != size - 16) std::abort();
    // Longer inputs test Decrypt alone, which bounds the cost of the round trip.
    if (size <= 4096) {
        auto enc = AESCrypt::Encrypt(in, "fuzzphrase01");
        // Encrypting adds exactly 16 bytes: 100 become 116.
        if (!enc || enc->size() != size + 16) std::abort();
        auto back = AESCrypt::Decrypt(*enc, "fuzzphrase01");
        if (!back || !std::equal(back->begin(), back->end(), in.begin(), in.end())) std::abort();
    }
    return 0;
}
