/*
 * Turns table payloads into AES and back under one shared pass phrase, or copies them unchanged
 * while encryption is off. Both directions look the phrase up again on each call, so a change
 * applies from the next payload.
 */
#include "Game_Logic/QARV/Game/UdpSocketMsg/QARV_CUdpDefCryptor.h"

#include <algorithm>
#include <cstdlib>
#include <mutex>

#include "PexaBase5/AESCrypt.h"

namespace {

std::mutex g_passMutex;
std::string g_passPhrase;  // set by SetPassPhrase; guarded by g_passMutex

}  // namespace

std::string QARV_CUdpDefCryptor::PassPhrase() {
    {
        std::lock_guard lock(g_passMutex);
        // The copy is made while the lock is still held.
        if (!g_passPhrase.empty()) return g_passPhrase;
    }
    // A variable that is set but empty counts as unset.
    if (const char* env = std::getenv("HALL_TABLE_PASS_PHRASE"); env && *env) return env;
    return AESCrypt::KEY();
}

void QARV_CUdpDefCryptor::SetPassPhrase(std::string passPhrase) {
    std::lock_guard lock(g_passMutex);
    g_passPhrase = std::move(passPhrase);
}

std::optional<NetBytes> QARV_CUdpDefCryptor::EnCrypt(std::span<const uint8_t> oriData) {
    if (!IsCryptEnable()) return NetBytes(oriData.begin(), oriData.end());
    return AESCrypt::Encrypt(oriData, PassPhrase());
}

std::optional<NetBytes> QARV_CUdpDefCryptor::DeCrypt(std::span<const uint8_t> oriData, int32_t iDataLen, int32_t) {
    // Clamps iDataLen to the buffer: for 10 bytes, 32 gives 10 and -1 gives 0.
    const auto data = oriData.first(std::min<size_t>(size_t(std::max(iDataLen, 0)), oriData.size()));
    if (!IsCryptEnable()) return NetBytes(data.begin(), data.end());
    return AESCrypt::Decrypt(data, PassPhrase());
}
