#include "Game_Logic/Qelt/QELT_JudgeCd.h"

int8_t QELT_JudgeCd::MakeCdNumToChar(int32_t iCdNum) {
    if (iCdNum == -1) return -1;
    // Numbers outside 0..33 are the caller's; the byte keeps what fits, as on the wire.
    const uint32_t v = static_cast<uint32_t>((iCdNum % 9) + 1) | (static_cast<uint32_t>(iCdNum / 9) << 4);
    return static_cast<int8_t>(static_cast<uint8_t>(v & 0xFF));
}

int32_t QELT_JudgeCd::MakeCharToCdNum(int32_t cCd) {
    const int32_t b = static_cast<int8_t>(static_cast<uint8_t>(static_cast<uint32_t>(cCd) & 0xFF));
    if (b == -1) return -1;
    return (b & 0x0F) + (b >> 4) * 9 - 1;
}
