#pragma once
// Tile numbers (0..33: suit = n / 9, rank = n % 9 + 1; -1 no tile) and the tile
// bytes of the wire ((suit << 4) | rank; 0xFF no tile).
#include <cstdint>

class QELT_JudgeCd {
public:
    static int8_t MakeCdNumToChar(int32_t iCdNum);
    // Reads the low 8 bits as a signed byte.
    static int32_t MakeCharToCdNum(int32_t cCd);
};
